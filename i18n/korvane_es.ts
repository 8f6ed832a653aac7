<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>korvane::app::CommandLine</name>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit

</source>
        <translation>  -h, --help     muestra esta ayuda y termina
      --version  muestra la versión y termina

</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: opción desconocida «%2»; consulta «%1 --help»</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: argumento inesperado «%2»; consulta «%1 --help»</translation>
    </message>
    <message>
        <source>%1: unexpected second directory &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: segunda carpeta inesperada «%2»; consulta «%1 --help»</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane.exe in GAME-DIRECTORY. Without one, it asks in a folder chooser
which game directory to open; this is what &quot;Korvane&quot; in the Start menu starts.

</source>
        <translation>Uso: korvane-launch [CARPETA-DEL-JUEGO]
     korvane-launch --help | --version

Inicia korvane.exe en CARPETA-DEL-JUEGO. Sin ella, pregunta cuál abrir en un
selector de carpetas; es lo que inicia la entrada «Korvane» del menú Inicio.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See README.txt in
this program&apos;s folder.
</source>
        <translation>Pon «--» delante de una carpeta cuyo nombre empiece por un guion. Consulta
README.txt en la carpeta de este programa.
</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane in GAME-DIRECTORY. Without one, it asks in a folder chooser which
game directory to open; this is what the desktop&apos;s menu entry starts.

</source>
        <translation>Uso: korvane-launch [CARPETA-DEL-JUEGO]
     korvane-launch --help | --version

Inicia korvane en CARPETA-DEL-JUEGO. Sin ella, pregunta cuál abrir en un
selector de carpetas; es lo que inicia la entrada del menú del escritorio.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See korvane-launch(6).
</source>
        <translation>Pon «--» delante de una carpeta cuyo nombre empiece por un guion. Consulta
korvane-launch(6).
</translation>
    </message>
    <message>
        <source>Usage: korvane
       korvane --help | --version

Prices ships for a space strategy game. Start it, without arguments, in the game&apos;s
directory: it reads the game&apos;s catalogue (hullspec.dat, beamspec.dat, torpspec.dat,
engspec.dat), its hull roster (truehull.dat, or hull.txt) and the hull pictures
(BMP/VPL&lt;number&gt;.BMP) from there, and writes nothing.

</source>
        <translation>Uso: korvane
     korvane --help | --version

Calcula el coste de las naves de un juego de estrategia espacial. Inícialo,
sin argumentos, en la carpeta del juego: lee de allí el catálogo del juego
(hullspec.dat, beamspec.dat, torpspec.dat, engspec.dat), su lista de cascos
(truehull.dat o hull.txt) y las imágenes de los cascos (BMP/VPL&lt;número&gt;.BMP),
y no escribe nada.

</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See README.txt in this
program&apos;s folder.
</source>
        <translation>korvane-launch pide primero la carpeta del juego. Consulta README.txt en la
carpeta de este programa.
</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See korvane(6).
</source>
        <translation>korvane-launch pide primero la carpeta del juego. Consulta korvane(6).
</translation>
    </message>
</context>
<context>
    <name>korvane::app::Launch</name>
    <message>
        <source>Korvane: choose your game directory</source>
        <translation>Korvane: elige la carpeta del juego</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>No se puede abrir la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>No se puede iniciar %1.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>No se puede iniciar %1: %2.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::EndQuestion</name>
    <message>
        <source>Exit Korvane?</source>
        <translation>¿Salir de Korvane?</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Salir de Korvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Main</name>
    <message>
        <source>Show %1 hulls</source>
        <translation>%1: ver cascos</translation>
    </message>
    <message>
        <source>Opens the list of the hulls this race builds</source>
        <translation>Abre la lista de los cascos que construye esta raza</translation>
    </message>
    <message>
        <source>Use HULL.TXT</source>
        <translation>Usar HULL.TXT</translation>
    </message>
    <message>
        <source>Caption of the HULL.TXT box</source>
        <translation>Etiqueta de la casilla HULL.TXT</translation>
    </message>
    <message>
        <source>Take the races&apos; hulls from HULL.TXT rather than TRUEHULL.DAT</source>
        <translation>Leer los cascos de las razas de HULL.TXT en vez de TRUEHULL.DAT</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Mensaje de error</translation>
    </message>
    <message>
        <source>Paste error message</source>
        <translation>Mensaje de error al pegar</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Salir de Korvane</translation>
    </message>
    <message>
        <source>Pick a ship to delete it from the fleet</source>
        <translation>Elige una nave para borrarla de la flota</translation>
    </message>
    <message>
        <source>Copy Fleet %1</source>
        <translation>Copiar la Flota %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>Pegar en la Flota %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete the picked ship from Fleet %1</source>
        <translation>Borrar de la Flota %1 la nave elegida</translation>
    </message>
    <message>
        <source>Fleet %1</source>
        <translation>Flota %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Words</name>
    <message>
        <source>Tech %1, Mass %2, Crew %3, Fuel %4, Cargo %5, Engines %6, Beams %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</source>
        <translation>Tec. %1, Masa %2, Tripulación %3, Tanque %4, Carga %5, Motores %6, Rayos %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Hangares</translation>
    </message>
    <message>
        <source>Tubes</source>
        <translation>Tubos</translation>
    </message>
    <message>
        <source>Error:  SPEC file not found.  This program must be run from your Winplan directory.</source>
        <translation>Error:  archivo SPEC no encontrado.  Este programa debe ejecutarse desde tu carpeta de Winplan.</translation>
    </message>
    <message>
        <source>Error:  TRUEHULL.DAT not found.  This program must be run from your WinPlan directory, or try checking the HULL.TXT box.</source>
        <translation>Error:  TRUEHULL.DAT no encontrado.  Este programa debe ejecutarse desde tu carpeta de WinPlan, o prueba a marcar la casilla HULL.TXT.</translation>
    </message>
    <message>
        <source>Error:  HULL.TXT not found.  Make sure it is in the same directory as this program, or uncheck the HULL.TXT box.</source>
        <translation>Error:  HULL.TXT no encontrado.  Asegúrate de que está en la misma carpeta que este programa, o desmarca la casilla HULL.TXT.</translation>
    </message>
    <message>
        <source>There is no fleet %1.</source>
        <translation>No existe la Flota %1.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is empty; there is no ship to paste.</source>
        <translation>No se ha pegado nada: la línea %1 está vacía; no hay ninguna nave que pegar.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 begins neither a copied fleet nor a copied ship.</source>
        <translation>No se ha pegado nada: la línea %1 no es el comienzo de ninguna flota ni nave copiada.</translation>
    </message>
    <message>
        <source>Nothing pasted: the fleet at line %1 holds no ship.</source>
        <translation>No se ha pegado nada: la flota de la línea %1 no tiene naves.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is blank; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>No se ha pegado nada: la línea %1 está en blanco; una nave necesita nombre y DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>No se ha pegado nada: la línea %1 tiene %2; una nave necesita nombre y DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a copied ship&apos;s first line is its name alone.</source>
        <translation>No se ha pegado nada: la línea %1 tiene %2; la primera línea de una nave copiada es solo su nombre.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship&apos;s cost is DUR, TRI, MOL, MC.</source>
        <translation>No se ha pegado nada: la línea %1 tiene %2; el coste de una nave es DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the ship has no name.</source>
        <translation>No se ha pegado nada: línea %1: la nave no tiene nombre.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name&apos;s quotation marks do not close it.</source>
        <translation>No se ha pegado nada: línea %1: las comillas del nombre no se cierran.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name holds a character a hull&apos;s name cannot.</source>
        <translation>No se ha pegado nada: línea %1: el nombre lleva un carácter que un nombre de casco no admite.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost is not a whole number.</source>
        <translation>No se ha pegado nada: línea %1: el coste en %2 no es un número entero.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 runs past the %2 KiB a paste reads; a copied fleet or ship is far shorter.</source>
        <translation>No se ha pegado nada: la línea %1 supera los %2 KiB que lee el pegado; una copia es mucho más corta.</translation>
    </message>
    <message>
        <source>Nothing pasted: there is no fleet %1.</source>
        <translation>No se ha pegado nada: no existe la Flota %1.</translation>
    </message>
    <message>
        <source>Add %1 to Fleet %2</source>
        <translation>añadir %1 a la Flota %2</translation>
    </message>
    <message>
        <source>Delete %1 from Fleet %2</source>
        <translation>borrar %1 de la Flota %2</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Undone: %1. %2</source>
        <translation>Se ha deshecho: %1. %2</translation>
    </message>
    <message>
        <source>Redone: %1. %2</source>
        <translation>Se ha rehecho: %1. %2</translation>
    </message>
    <message>
        <source>DUR %1, TRI %2, MOL %3, MC %4</source>
        <translation>DUR %1, TRI %2, MOL %3, MC %4</translation>
    </message>
    <message>
        <source>%1, kill %2, destroy %3</source>
        <translation>%1, bajas %2, daño %3</translation>
    </message>
    <message>
        <source>launcher %1, torpedo MC %2, kill %3, destroy %4</source>
        <translation>tubo %1, torpedo MC %2, bajas %3, daño %4</translation>
    </message>
    <message>
        <source>Ship cost %1</source>
        <translation>Coste de la nave: %1</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Beams %1. %2</source>
        <translation>Rayos %1. %2</translation>
    </message>
    <message>
        <source>Launchers %1. %2</source>
        <translation>Tubos %1. %2</translation>
    </message>
    <message>
        <source>Not added: each cost must be from %1 to %2.</source>
        <translation>No se ha añadido: costes solo de %1 a %2.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost does not fit a fleet entry (%3 to %4).</source>
        <translation>No se ha pegado nada: línea %1: el coste en %2 no cabe en una entrada de flota (%3 a %4).</translation>
    </message>
    <message>
        <source>Added %1 to Fleet %2. %3</source>
        <translation>Se ha añadido %1 a la Flota %2. %3</translation>
    </message>
    <message>
        <source>Deleted %1 from Fleet %2. %3</source>
        <translation>Se ha borrado %1 de la Flota %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n celda</numerusform>
            <numerusform>%n celdas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste of %n ship(s) into Fleet %1</source>
        <translation>
            <numerusform>pegar %n nave en la Flota %1</numerusform>
            <numerusform>pegar %n naves en la Flota %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not added: fleet %1 already holds %n ship(s).</source>
        <translation>
            <numerusform>No se ha añadido: la Flota %1 ya tiene %n nave.</numerusform>
            <numerusform>No se ha añadido: la Flota %1 ya tiene %n naves.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1: the name is longer than %n character(s).</source>
        <translation>
            <numerusform>No se ha pegado nada: línea %1: el nombre tiene más de %n carácter.</numerusform>
            <numerusform>No se ha pegado nada: línea %1: el nombre tiene más de %n caracteres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n ship(s).</source>
        <translation>
            <numerusform>No se ha pegado nada: la línea %1 sería la nave %2 de la Flota %3; una flota admite como máximo %n nave.</numerusform>
            <numerusform>No se ha pegado nada: la línea %1 sería la nave %2 de la Flota %3; una flota admite como máximo %n naves.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1 ships: %n, total %2</source>
        <translation>
            <numerusform>Flota %1, naves: %n, total %2</numerusform>
            <numerusform>Flota %1, naves: %n, total %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n ship(s) into Fleet %1. %2</source>
        <translation>
            <numerusform>Se ha pegado %n nave en la Flota %1. %2</numerusform>
            <numerusform>Se han pegado %n naves en la Flota %1. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If Korvane ends now, %n ship(s) in your fleets will be gone:</source>
        <translation>
            <numerusform>Si Korvane se cierra ahora, se perderá %n nave de tus flotas:</numerusform>
            <numerusform>Si Korvane se cierra ahora, se perderán %n naves de tus flotas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Flota %1: %n nave</numerusform>
            <numerusform>Flota %1: %n naves</numerusform>
        </translation>
    </message>
    <message>
        <source>Korvane keeps nothing once it ends. To keep a fleet, choose Cancel: Copy Fleet, on the fleet&apos;s list in the main window, keeps it as text to paste in again later.</source>
        <translation>Korvane no guarda nada al cerrarse. Para guardar una flota, elige Cancelar: «Copiar la Flota», en la lista de la flota de la ventana principal, la guarda como texto para pegarla más tarde.</translation>
    </message>
    <message>
        <source>Hull %1 is not in the catalogue</source>
        <translation>El casco %1 no está en el catálogo</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coste total</translation>
    </message>
    <message>
        <source>%1 total cost heading</source>
        <translation>%1: encabezado del coste total</translation>
    </message>
    <message>
        <source>%1 %2 heading</source>
        <translation>%1: encabezado %2</translation>
    </message>
    <message>
        <source>%1 %2 total</source>
        <translation>%1: total %2</translation>
    </message>
    <message>
        <source>Not added: the SPEC files did not load.</source>
        <translation>No añadido: archivos SPEC sin cargar.</translation>
    </message>
    <message>
        <source>Not copied: the SPEC files did not load.</source>
        <translation>No copiado: archivos SPEC sin cargar.</translation>
    </message>
    <message numerus="yes">
        <source>Added to Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Añadido a la Flota %1: %n&#xa0;nave</numerusform>
            <numerusform>Añadido a la Flota %1: %n&#xa0;naves</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>añadir a la Flota %1</translation>
    </message>
    <message>
        <source>Delete from Fleet %1</source>
        <translation>borrar de la Flota %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>pegar en la Flota %1</translation>
    </message>
    <message numerus="yes">
        <source>Keeps Korvane open, with the %n ship(s) in your fleets</source>
        <translation>
            <numerusform>Deja Korvane abierto, con %n nave en tus flotas</numerusform>
            <numerusform>Deja Korvane abierto, con %n naves en tus flotas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ends Korvane: the %n ship(s) in your fleets will be gone</source>
        <translation>
            <numerusform>Cierra Korvane: se perderá %n nave de tus flotas</numerusform>
            <numerusform>Cierra Korvane: se perderán %n naves de tus flotas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmBuildShip</name>
    <message>
        <source>Build Ship</source>
        <translation>Construir nave</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>Back to the hull list</source>
        <translation>Volver a la lista de cascos</translation>
    </message>
    <message>
        <source>Copy Ship</source>
        <translation>Copiar la nave</translation>
    </message>
    <message>
        <source>BEAMS</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>ENGINES</source>
        <translation>Motores</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>TUBES</source>
        <translation>Tubos</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Torps cost</source>
        <translation>Coste torp.</translation>
    </message>
    <message>
        <source>Torpedo cost in MC</source>
        <translation>Coste del torpedo en MC</translation>
    </message>
    <message>
        <source>Kill:</source>
        <translation>Bajas:</translation>
    </message>
    <message>
        <source>Beam kill power</source>
        <translation>Bajas que causa el rayo</translation>
    </message>
    <message>
        <source>Destroy:</source>
        <translation>Daño:</translation>
    </message>
    <message>
        <source>Beam destroy power</source>
        <translation>Daño que causa el rayo</translation>
    </message>
    <message>
        <source>Torpedo kill power</source>
        <translation>Bajas que causa el torpedo</translation>
    </message>
    <message>
        <source>Torpedo destroy power</source>
        <translation>Daño que causa el torpedo</translation>
    </message>
    <message>
        <source>Beam count</source>
        <translation>Número de rayos</translation>
    </message>
    <message>
        <source>Engine count</source>
        <translation>Número de motores</translation>
    </message>
    <message>
        <source>Launcher count, or bay count for a carrier</source>
        <translation>Número de tubos, o de hangares en un portanaves</translation>
    </message>
    <message>
        <source>Sets how many beams the ship mounts</source>
        <translation>Fija cuántos rayos monta la nave</translation>
    </message>
    <message>
        <source>Launcher count</source>
        <translation>Número de tubos</translation>
    </message>
    <message>
        <source>Sets how many torpedo launchers the ship mounts</source>
        <translation>Fija cuántos tubos lanzatorpedos monta la nave</translation>
    </message>
    <message>
        <source>Beam to fit</source>
        <translation>Rayo para montar</translation>
    </message>
    <message>
        <source>Pick the beam weapon the ship mounts</source>
        <translation>Elige el arma de rayos que monta la nave</translation>
    </message>
    <message>
        <source>Engine to fit</source>
        <translation>Motor para montar</translation>
    </message>
    <message>
        <source>Pick the engine the ship mounts</source>
        <translation>Elige el motor que monta la nave</translation>
    </message>
    <message>
        <source>Torpedo system to fit</source>
        <translation>Sistema de torpedos para montar</translation>
    </message>
    <message>
        <source>Pick the torpedo system the launchers fire</source>
        <translation>Elige el sistema de torpedos que disparan los tubos</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>Añadir a la Flota %1</translation>
    </message>
    <message>
        <source>Adds the ship as priced to Fleet %1</source>
        <translation>Añade la nave, con su coste, a la Flota %1</translation>
    </message>
    <message>
        <source>ShipName</source>
        <translation>Nombre de la nave</translation>
    </message>
    <message>
        <source>Hull name</source>
        <translation>Nombre del casco</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Tec.</translation>
    </message>
    <message>
        <source>Hull tech level</source>
        <translation>Nivel tecnológico del casco</translation>
    </message>
    <message>
        <source>Hull picture</source>
        <translation>Imagen del casco</translation>
    </message>
    <message>
        <source>Picture of the hull from the game directory</source>
        <translation>Imagen del casco tomada de la carpeta del juego</translation>
    </message>
    <message>
        <source>Hull picture error message</source>
        <translation>Mensaje de error de la imagen del casco</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Nave</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Hull mass</source>
        <translation>Masa del casco</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Tripul.</translation>
    </message>
    <message>
        <source>Hull crew</source>
        <translation>Tripulación del casco</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Tanque</translation>
    </message>
    <message>
        <source>Hull fuel</source>
        <translation>Tanque de combustible del casco</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Hull cargo</source>
        <translation>Carga del casco</translation>
    </message>
    <message>
        <source>Fleet message</source>
        <translation>Mensaje de la flota</translation>
    </message>
    <message>
        <source>%1 column heading</source>
        <translation>Encabezado de la columna %1</translation>
    </message>
    <message>
        <source>%1 %2 cost</source>
        <translation>%1: coste en %2</translation>
    </message>
    <message>
        <source>BAYS</source>
        <translation>Hangares</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>BMP not found</source>
        <translation>BMP no encontrado</translation>
    </message>
    <message>
        <source>DUR:</source>
        <translation>DUR:</translation>
    </message>
    <message>
        <source>TRI:</source>
        <translation>TRI:</translation>
    </message>
    <message>
        <source>MOL:</source>
        <translation>MOL:</translation>
    </message>
    <message>
        <source>MC:</source>
        <translation>MC:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmHullList</name>
    <message>
        <source>Hull List</source>
        <translation>Lista de cascos</translation>
    </message>
    <message>
        <source>Hull to build</source>
        <translation>Casco para construir</translation>
    </message>
    <message>
        <source>The hulls this race builds; Space or Return opens the current one to fit it out</source>
        <translation>Los cascos que construye esta raza; Espacio o Intro abre el actual para equiparlo</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>Back to the races</source>
        <translation>Volver a las razas</translation>
    </message>
    <message>
        <source>%1 hull to build</source>
        <translation>%1: casco para construir</translation>
    </message>
</context>
</TS>
