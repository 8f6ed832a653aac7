<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>korvane::app::CommandLine</name>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit

</source>
        <translation>  -h, --help     diese Hilfe zeigen und beenden
      --version  die Version zeigen und beenden

</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: unbekannte Option „%2“; siehe „%1 --help“</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: unerwartetes Argument „%2“; siehe „%1 --help“</translation>
    </message>
    <message>
        <source>%1: unexpected second directory &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: unerwartetes zweites Verzeichnis „%2“; siehe „%1 --help“</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane.exe in GAME-DIRECTORY. Without one, it asks in a folder chooser
which game directory to open; this is what &quot;Korvane&quot; in the Start menu starts.

</source>
        <translation>Aufruf: korvane-launch [SPIELVERZEICHNIS]
        korvane-launch --help | --version

Startet korvane.exe im SPIELVERZEICHNIS. Ohne eines fragt es in einer
Verzeichnisauswahl, welches Spielverzeichnis es öffnen soll. Der Eintrag
„Korvane“ im Startmenü ruft es so auf.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See README.txt in
this program&apos;s folder.
</source>
        <translation>Setze „--“ vor ein Verzeichnis, dessen Name mit einem Bindestrich beginnt.
Siehe README.txt im Verzeichnis dieses Programms.
</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane in GAME-DIRECTORY. Without one, it asks in a folder chooser which
game directory to open; this is what the desktop&apos;s menu entry starts.

</source>
        <translation>Aufruf: korvane-launch [SPIELVERZEICHNIS]
        korvane-launch --help | --version

Startet korvane im SPIELVERZEICHNIS. Ohne eines fragt es in einer
Verzeichnisauswahl, welches Spielverzeichnis es öffnen soll. Der Menüeintrag
des Desktops ruft es so auf.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See korvane-launch(6).
</source>
        <translation>Setze „--“ vor ein Verzeichnis, dessen Name mit einem Bindestrich beginnt.
Siehe korvane-launch(6).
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
        <translation>Aufruf: korvane
        korvane --help | --version

Berechnet die Kosten von Schiffen für ein Weltraum-Strategiespiel. Starte es
ohne Argumente im Verzeichnis des Spiels: Es liest dort den Katalog des Spiels
(hullspec.dat, beamspec.dat, torpspec.dat, engspec.dat), die Rumpflisten
(truehull.dat oder hull.txt) und die Rumpfbilder (BMP/VPL&lt;Nummer&gt;.BMP) und
schreibt nichts.

</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See README.txt in this
program&apos;s folder.
</source>
        <translation>korvane-launch fragt zuerst nach dem Spielverzeichnis. Siehe README.txt im
Verzeichnis dieses Programms.
</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See korvane(6).
</source>
        <translation>korvane-launch fragt zuerst nach dem Spielverzeichnis. Siehe korvane(6).
</translation>
    </message>
</context>
<context>
    <name>korvane::app::Launch</name>
    <message>
        <source>Korvane: choose your game directory</source>
        <translation>Korvane: Spielverzeichnis wählen</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Das Verzeichnis %1 lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>%1 lässt sich nicht starten.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>%1 lässt sich nicht starten: %2.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::EndQuestion</name>
    <message>
        <source>Exit Korvane?</source>
        <translation>Korvane beenden?</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Korvane beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Main</name>
    <message>
        <source>Show %1 hulls</source>
        <translation>%1: Rümpfe zeigen</translation>
    </message>
    <message>
        <source>Opens the list of the hulls this race builds</source>
        <translation>Öffnet die Liste der Rümpfe, die dieses Volk baut</translation>
    </message>
    <message>
        <source>Use HULL.TXT</source>
        <translation>Mit HULL.TXT</translation>
    </message>
    <message>
        <source>Caption of the HULL.TXT box</source>
        <translation>Beschriftung des Kästchens HULL.TXT</translation>
    </message>
    <message>
        <source>Take the races&apos; hulls from HULL.TXT rather than TRUEHULL.DAT</source>
        <translation>Die Rümpfe der Völker aus HULL.TXT statt aus TRUEHULL.DAT lesen</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Paste error message</source>
        <translation>Fehlermeldung beim Einfügen</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Korvane beenden</translation>
    </message>
    <message>
        <source>Pick a ship to delete it from the fleet</source>
        <translation>Ein Schiff wählen, um es aus der Flotte zu löschen</translation>
    </message>
    <message>
        <source>Copy Fleet %1</source>
        <translation>Flotte %1 kopieren</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>In Flotte %1 einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the picked ship from Fleet %1</source>
        <translation>Das gewählte Schiff aus Flotte %1 löschen</translation>
    </message>
    <message>
        <source>Fleet %1</source>
        <translation>Flotte %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Words</name>
    <message>
        <source>Tech %1, Mass %2, Crew %3, Fuel %4, Cargo %5, Engines %6, Beams %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</source>
        <translation>Tech %1, Masse %2, Crew %3, Tank %4, Fracht %5, Antriebe %6, Strahler %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Hangars</translation>
    </message>
    <message>
        <source>Tubes</source>
        <translation>Werfer</translation>
    </message>
    <message>
        <source>Error:  SPEC file not found.  This program must be run from your Winplan directory.</source>
        <translation>Fehler:  SPEC-Datei nicht gefunden.  Dieses Programm muss aus deinem Winplan-Verzeichnis gestartet werden.</translation>
    </message>
    <message>
        <source>Error:  TRUEHULL.DAT not found.  This program must be run from your WinPlan directory, or try checking the HULL.TXT box.</source>
        <translation>Fehler:  TRUEHULL.DAT nicht gefunden.  Dieses Programm muss aus deinem WinPlan-Verzeichnis gestartet werden, oder kreuze das Kästchen HULL.TXT an.</translation>
    </message>
    <message>
        <source>Error:  HULL.TXT not found.  Make sure it is in the same directory as this program, or uncheck the HULL.TXT box.</source>
        <translation>Fehler:  HULL.TXT nicht gefunden.  Lege sie in dasselbe Verzeichnis wie dieses Programm, oder nimm den Haken bei HULL.TXT weg.</translation>
    </message>
    <message>
        <source>There is no fleet %1.</source>
        <translation>Es gibt keine Flotte %1.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is empty; there is no ship to paste.</source>
        <translation>Nichts eingefügt: Zeile %1 ist leer; es gibt kein Schiff zum Einfügen.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 begins neither a copied fleet nor a copied ship.</source>
        <translation>Nichts eingefügt: Mit Zeile %1 beginnt weder eine kopierte Flotte noch ein kopiertes Schiff.</translation>
    </message>
    <message>
        <source>Nothing pasted: the fleet at line %1 holds no ship.</source>
        <translation>Nichts eingefügt: Die Flotte in Zeile %1 hat kein Schiff.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is blank; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>Nichts eingefügt: Zeile %1 ist leer; ein Schiff braucht einen Namen und DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>Nichts eingefügt: Zeile %1 hat %2; ein Schiff braucht einen Namen und DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a copied ship&apos;s first line is its name alone.</source>
        <translation>Nichts eingefügt: Zeile %1 hat %2; die erste Zeile eines kopierten Schiffs ist nur sein Name.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship&apos;s cost is DUR, TRI, MOL, MC.</source>
        <translation>Nichts eingefügt: Zeile %1 hat %2; die Kosten eines Schiffs sind DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the ship has no name.</source>
        <translation>Nichts eingefügt: Zeile %1: Das Schiff hat keinen Namen.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name&apos;s quotation marks do not close it.</source>
        <translation>Nichts eingefügt: Zeile %1: Das Anführungszeichen vor dem Namen wird nicht geschlossen.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name holds a character a hull&apos;s name cannot.</source>
        <translation>Nichts eingefügt: Zeile %1: Der Name enthält ein Zeichen, das kein Rumpfname haben kann.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost is not a whole number.</source>
        <translation>Nichts eingefügt: Zeile %1: Die %2-Kosten sind keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 runs past the %2 KiB a paste reads; a copied fleet or ship is far shorter.</source>
        <translation>Nichts eingefügt: Zeile %1 überschreitet die %2 KiB, die das Einfügen liest; Kopien sind kürzer.</translation>
    </message>
    <message>
        <source>Nothing pasted: there is no fleet %1.</source>
        <translation>Nichts eingefügt: Es gibt keine Flotte %1.</translation>
    </message>
    <message>
        <source>Add %1 to Fleet %2</source>
        <translation>Hinzufügen von %1 zu Flotte %2</translation>
    </message>
    <message>
        <source>Delete %1 from Fleet %2</source>
        <translation>Löschen von %1 aus Flotte %2</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Undone: %1. %2</source>
        <translation>Rückgängig gemacht: %1. %2</translation>
    </message>
    <message>
        <source>Redone: %1. %2</source>
        <translation>Wiederhergestellt: %1. %2</translation>
    </message>
    <message>
        <source>DUR %1, TRI %2, MOL %3, MC %4</source>
        <translation>DUR %1, TRI %2, MOL %3, MC %4</translation>
    </message>
    <message>
        <source>%1, kill %2, destroy %3</source>
        <translation>%1, Kill %2, Schaden %3</translation>
    </message>
    <message>
        <source>launcher %1, torpedo MC %2, kill %3, destroy %4</source>
        <translation>Werfer %1, Torpedo MC %2, Kill %3, Schaden %4</translation>
    </message>
    <message>
        <source>Ship cost %1</source>
        <translation>Schiffskosten %1</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Beams %1. %2</source>
        <translation>Strahler %1. %2</translation>
    </message>
    <message>
        <source>Launchers %1. %2</source>
        <translation>Werfer %1. %2</translation>
    </message>
    <message>
        <source>Not added: each cost must be from %1 to %2.</source>
        <translation>Nicht hinzugefügt: je Wert nur %1 bis %2.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost does not fit a fleet entry (%3 to %4).</source>
        <translation>Nichts eingefügt: Zeile %1: Die %2-Kosten passen nicht in einen Flotteneintrag (%3 bis %4).</translation>
    </message>
    <message>
        <source>Added %1 to Fleet %2. %3</source>
        <translation>%1 zu Flotte %2 hinzugefügt. %3</translation>
    </message>
    <message>
        <source>Deleted %1 from Fleet %2. %3</source>
        <translation>%1 aus Flotte %2 gelöscht. %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n Zelle</numerusform>
            <numerusform>%n Zellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste of %n ship(s) into Fleet %1</source>
        <translation>
            <numerusform>Einfügen von %n Schiff in Flotte %1</numerusform>
            <numerusform>Einfügen von %n Schiffen in Flotte %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not added: fleet %1 already holds %n ship(s).</source>
        <translation>
            <numerusform>Nicht hinzugefügt: Flotte %1 hat schon %n Schiff.</numerusform>
            <numerusform>Nicht hinzugefügt: Flotte %1 hat schon %n Schiffe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1: the name is longer than %n character(s).</source>
        <translation>
            <numerusform>Nichts eingefügt: Zeile %1: Der Name ist länger als %n Zeichen.</numerusform>
            <numerusform>Nichts eingefügt: Zeile %1: Der Name ist länger als %n Zeichen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n ship(s).</source>
        <translation>
            <numerusform>Nichts eingefügt: Zeile %1 wäre Schiff %2 von Flotte %3; eine Flotte fasst %n Schiff.</numerusform>
            <numerusform>Nichts eingefügt: Zeile %1 wäre Schiff %2 von Flotte %3; eine Flotte fasst %n Schiffe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1 ships: %n, total %2</source>
        <translation>
            <numerusform>Flotte %1, Schiffe: %n, Summe %2</numerusform>
            <numerusform>Flotte %1, Schiffe: %n, Summe %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n ship(s) into Fleet %1. %2</source>
        <translation>
            <numerusform>%n Schiff in Flotte %1 eingefügt. %2</numerusform>
            <numerusform>%n Schiffe in Flotte %1 eingefügt. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If Korvane ends now, %n ship(s) in your fleets will be gone:</source>
        <translation>
            <numerusform>Wenn Korvane jetzt endet, ist %n Schiff deiner Flotten verloren:</numerusform>
            <numerusform>Wenn Korvane jetzt endet, sind %n Schiffe deiner Flotten verloren:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Flotte %1: %n Schiff</numerusform>
            <numerusform>Flotte %1: %n Schiffe</numerusform>
        </translation>
    </message>
    <message>
        <source>Korvane keeps nothing once it ends. To keep a fleet, choose Cancel: Copy Fleet, on the fleet&apos;s list in the main window, keeps it as text to paste in again later.</source>
        <translation>Korvane behält nichts, wenn es endet. Um eine Flotte zu behalten, wähle Abbrechen: „Flotte kopieren“ in der Liste der Flotte im Hauptfenster behält sie als Text, den du später wieder einfügen kannst.</translation>
    </message>
    <message>
        <source>Hull %1 is not in the catalogue</source>
        <translation>Rumpf %1 ist nicht im Katalog</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>%1 total cost heading</source>
        <translation>Überschrift Gesamtkosten, %1</translation>
    </message>
    <message>
        <source>%1 %2 heading</source>
        <translation>Überschrift %2, %1</translation>
    </message>
    <message>
        <source>%1 %2 total</source>
        <translation>Summe %2, %1</translation>
    </message>
    <message>
        <source>Not added: the SPEC files did not load.</source>
        <translation>Nicht hinzugefügt: SPEC-Dateien nicht geladen.</translation>
    </message>
    <message>
        <source>Not copied: the SPEC files did not load.</source>
        <translation>Nicht kopiert: SPEC-Dateien nicht geladen.</translation>
    </message>
    <message numerus="yes">
        <source>Added to Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Zu Flotte %1 hinzugefügt: %n&#xa0;Schiff</numerusform>
            <numerusform>Zu Flotte %1 hinzugefügt: %n&#xa0;Schiffe</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>Hinzufügen zu Flotte %1</translation>
    </message>
    <message>
        <source>Delete from Fleet %1</source>
        <translation>Löschen aus Flotte %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>Einfügen in Flotte %1</translation>
    </message>
    <message numerus="yes">
        <source>Keeps Korvane open, with the %n ship(s) in your fleets</source>
        <translation>
            <numerusform>Lässt Korvane offen; %n Schiff deiner Flotten bleibt</numerusform>
            <numerusform>Lässt Korvane offen; %n Schiffe deiner Flotten bleiben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ends Korvane: the %n ship(s) in your fleets will be gone</source>
        <translation>
            <numerusform>Beendet Korvane: %n Schiff deiner Flotten ist dann verloren</numerusform>
            <numerusform>Beendet Korvane: %n Schiffe deiner Flotten sind dann verloren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmBuildShip</name>
    <message>
        <source>Build Ship</source>
        <translation>Schiff bauen</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Back to the hull list</source>
        <translation>Zurück zur Rumpfliste</translation>
    </message>
    <message>
        <source>Copy Ship</source>
        <translation>Schiff kopieren</translation>
    </message>
    <message>
        <source>BEAMS</source>
        <translation>Strahler</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Strahler</translation>
    </message>
    <message>
        <source>ENGINES</source>
        <translation>Antriebe</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Antrieb</translation>
    </message>
    <message>
        <source>TUBES</source>
        <translation>Werfer</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Werfer</translation>
    </message>
    <message>
        <source>Torps cost</source>
        <translation>Torpkosten</translation>
    </message>
    <message>
        <source>Torpedo cost in MC</source>
        <translation>Torpedokosten in MC</translation>
    </message>
    <message>
        <source>Kill:</source>
        <translation>Kill</translation>
    </message>
    <message>
        <source>Beam kill power</source>
        <translation>Kill-Wert des Strahlers</translation>
    </message>
    <message>
        <source>Destroy:</source>
        <translation>Schaden</translation>
    </message>
    <message>
        <source>Beam destroy power</source>
        <translation>Schadenswert des Strahlers</translation>
    </message>
    <message>
        <source>Torpedo kill power</source>
        <translation>Kill-Wert des Torpedos</translation>
    </message>
    <message>
        <source>Torpedo destroy power</source>
        <translation>Schadenswert des Torpedos</translation>
    </message>
    <message>
        <source>Beam count</source>
        <translation>Anzahl Strahler</translation>
    </message>
    <message>
        <source>Engine count</source>
        <translation>Anzahl Antriebe</translation>
    </message>
    <message>
        <source>Launcher count, or bay count for a carrier</source>
        <translation>Anzahl Werfer, bei einem Träger Anzahl Hangars</translation>
    </message>
    <message>
        <source>Sets how many beams the ship mounts</source>
        <translation>Legt fest, wie viele Strahler das Schiff trägt</translation>
    </message>
    <message>
        <source>Launcher count</source>
        <translation>Anzahl Werfer</translation>
    </message>
    <message>
        <source>Sets how many torpedo launchers the ship mounts</source>
        <translation>Legt fest, wie viele Torpedowerfer das Schiff trägt</translation>
    </message>
    <message>
        <source>Beam to fit</source>
        <translation>Strahler zum Einbau</translation>
    </message>
    <message>
        <source>Pick the beam weapon the ship mounts</source>
        <translation>Den Strahler wählen, den das Schiff trägt</translation>
    </message>
    <message>
        <source>Engine to fit</source>
        <translation>Antrieb zum Einbau</translation>
    </message>
    <message>
        <source>Pick the engine the ship mounts</source>
        <translation>Den Antrieb wählen, den das Schiff trägt</translation>
    </message>
    <message>
        <source>Torpedo system to fit</source>
        <translation>Torpedosystem zum Einbau</translation>
    </message>
    <message>
        <source>Pick the torpedo system the launchers fire</source>
        <translation>Das Torpedosystem wählen, das die Werfer abfeuern</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>Zu Flotte %1</translation>
    </message>
    <message>
        <source>Adds the ship as priced to Fleet %1</source>
        <translation>Fügt das Schiff mit seinen Kosten zu Flotte %1 hinzu</translation>
    </message>
    <message>
        <source>ShipName</source>
        <translation>Schiffsname</translation>
    </message>
    <message>
        <source>Hull name</source>
        <translation>Rumpfname</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Tech</translation>
    </message>
    <message>
        <source>Hull tech level</source>
        <translation>Techstufe des Rumpfs</translation>
    </message>
    <message>
        <source>Hull picture</source>
        <translation>Rumpfbild</translation>
    </message>
    <message>
        <source>Picture of the hull from the game directory</source>
        <translation>Bild des Rumpfs aus dem Spielverzeichnis</translation>
    </message>
    <message>
        <source>Hull picture error message</source>
        <translation>Fehlermeldung zum Rumpfbild</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Schiff</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Hull mass</source>
        <translation>Masse des Rumpfs</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Crew</translation>
    </message>
    <message>
        <source>Hull crew</source>
        <translation>Crew des Rumpfs</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>Hull fuel</source>
        <translation>Tank des Rumpfs</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Fracht</translation>
    </message>
    <message>
        <source>Hull cargo</source>
        <translation>Frachtraum des Rumpfs</translation>
    </message>
    <message>
        <source>Fleet message</source>
        <translation>Flottenmeldung</translation>
    </message>
    <message>
        <source>%1 column heading</source>
        <translation>Spaltenkopf %1</translation>
    </message>
    <message>
        <source>%1 %2 cost</source>
        <translation>%1, Kosten %2</translation>
    </message>
    <message>
        <source>BAYS</source>
        <translation>Hangars</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>BMP not found</source>
        <translation>BMP nicht gefunden</translation>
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
        <translation>Rumpfliste</translation>
    </message>
    <message>
        <source>Hull to build</source>
        <translation>Zu bauender Rumpf</translation>
    </message>
    <message>
        <source>The hulls this race builds; Space or Return opens the current one to fit it out</source>
        <translation>Die Rümpfe, die dieses Volk baut; Leertaste oder Eingabetaste öffnet den aktuellen zum Ausrüsten</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Back to the races</source>
        <translation>Zurück zu den Völkern</translation>
    </message>
    <message>
        <source>%1 hull to build</source>
        <translation>%1: zu bauender Rumpf</translation>
    </message>
</context>
</TS>
