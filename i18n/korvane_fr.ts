<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>korvane::app::CommandLine</name>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit

</source>
        <translation>  -h, --help     afficher cette aide et quitter
      --version  afficher la version et quitter

</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1&#xa0;: option inconnue «&#xa0;%2&#xa0;»&#xa0;; voir «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1&#xa0;: argument inattendu «&#xa0;%2&#xa0;»&#xa0;; voir «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>%1: unexpected second directory &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1&#xa0;: second dossier inattendu «&#xa0;%2&#xa0;»&#xa0;; voir «&#xa0;%1 --help&#xa0;»</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane.exe in GAME-DIRECTORY. Without one, it asks in a folder chooser
which game directory to open; this is what &quot;Korvane&quot; in the Start menu starts.

</source>
        <translation>Usage&#xa0;: korvane-launch [DOSSIER-DU-JEU]
        korvane-launch --help | --version

Lance korvane.exe dans DOSSIER-DU-JEU. Sans dossier, il demande lequel ouvrir
dans un sélecteur de dossiers&#xa0;; c&apos;est ce que lance l&apos;entrée «&#xa0;Korvane&#xa0;»
du menu Démarrer.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See README.txt in
this program&apos;s folder.
</source>
        <translation>Mettez «&#xa0;--&#xa0;» devant un dossier dont le nom commence par un tiret. Voir
README.txt dans le dossier de ce programme.
</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane in GAME-DIRECTORY. Without one, it asks in a folder chooser which
game directory to open; this is what the desktop&apos;s menu entry starts.

</source>
        <translation>Usage&#xa0;: korvane-launch [DOSSIER-DU-JEU]
        korvane-launch --help | --version

Lance korvane dans DOSSIER-DU-JEU. Sans dossier, il demande lequel ouvrir
dans un sélecteur de dossiers&#xa0;; c&apos;est ce que lance l&apos;entrée de menu du
bureau.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See korvane-launch(6).
</source>
        <translation>Mettez «&#xa0;--&#xa0;» devant un dossier dont le nom commence par un tiret. Voir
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
        <translation>Usage&#xa0;: korvane
        korvane --help | --version

Calcule le coût des vaisseaux d&apos;un jeu de stratégie spatiale. Lancez-le, sans
argument, dans le dossier du jeu&#xa0;: il y lit le catalogue du jeu (hullspec.dat,
beamspec.dat, torpspec.dat, engspec.dat), la liste des coques (truehull.dat ou
hull.txt) et les images des coques (BMP/VPL&lt;numéro&gt;.BMP), et n&apos;écrit rien.

</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See README.txt in this
program&apos;s folder.
</source>
        <translation>korvane-launch demande d&apos;abord le dossier du jeu. Voir README.txt dans le
dossier de ce programme.
</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See korvane(6).
</source>
        <translation>korvane-launch demande d&apos;abord le dossier du jeu. Voir korvane(6).
</translation>
    </message>
</context>
<context>
    <name>korvane::app::Launch</name>
    <message>
        <source>Korvane: choose your game directory</source>
        <translation>Korvane&#xa0;: choisissez le dossier de votre jeu</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Impossible de lancer %1.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Impossible de lancer %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::EndQuestion</name>
    <message>
        <source>Exit Korvane?</source>
        <translation>Quitter Korvane&#xa0;?</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Quitter Korvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Main</name>
    <message>
        <source>Show %1 hulls</source>
        <translation>%1&#xa0;: voir les coques</translation>
    </message>
    <message>
        <source>Opens the list of the hulls this race builds</source>
        <translation>Ouvre la liste des coques que construit cette race</translation>
    </message>
    <message>
        <source>Use HULL.TXT</source>
        <translation>Lire HULL.TXT</translation>
    </message>
    <message>
        <source>Caption of the HULL.TXT box</source>
        <translation>Légende de la case HULL.TXT</translation>
    </message>
    <message>
        <source>Take the races&apos; hulls from HULL.TXT rather than TRUEHULL.DAT</source>
        <translation>Lire les coques des races dans HULL.TXT plutôt que dans TRUEHULL.DAT</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Message d&apos;erreur</translation>
    </message>
    <message>
        <source>Paste error message</source>
        <translation>Message d&apos;erreur du collage</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Quitter Korvane</translation>
    </message>
    <message>
        <source>Pick a ship to delete it from the fleet</source>
        <translation>Choisissez un vaisseau pour le supprimer de la flotte</translation>
    </message>
    <message>
        <source>Copy Fleet %1</source>
        <translation>Copier la flotte %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>Coller dans la flotte %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the picked ship from Fleet %1</source>
        <translation>Supprimer le vaisseau choisi de la flotte %1</translation>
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
        <translation>Tech %1, Masse %2, Équipage %3, Carburant %4, Fret %5, Moteurs %6, Rayons %7, %8 %9&#xa0;; DUR %10, TRI %11, MOL %12, MC %13</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>Hangars</translation>
    </message>
    <message>
        <source>Tubes</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>Error:  SPEC file not found.  This program must be run from your Winplan directory.</source>
        <translation>Erreur&#xa0;:  fichier SPEC introuvable.  Ce programme doit être lancé depuis votre dossier Winplan.</translation>
    </message>
    <message>
        <source>Error:  TRUEHULL.DAT not found.  This program must be run from your WinPlan directory, or try checking the HULL.TXT box.</source>
        <translation>Erreur&#xa0;:  TRUEHULL.DAT introuvable.  Ce programme doit être lancé depuis votre dossier WinPlan, ou essayez de cocher la case HULL.TXT.</translation>
    </message>
    <message>
        <source>Error:  HULL.TXT not found.  Make sure it is in the same directory as this program, or uncheck the HULL.TXT box.</source>
        <translation>Erreur&#xa0;:  HULL.TXT introuvable.  Vérifiez qu&apos;il se trouve dans le même dossier que ce programme, ou décochez la case HULL.TXT.</translation>
    </message>
    <message>
        <source>There is no fleet %1.</source>
        <translation>Il n&apos;y a pas de flotte %1.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is empty; there is no ship to paste.</source>
        <translation>Collage impossible&#xa0;: la ligne %1 est vide&#xa0;; il n&apos;y a aucun vaisseau à coller.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 begins neither a copied fleet nor a copied ship.</source>
        <translation>Collage impossible&#xa0;: la ligne %1 n&apos;est le début ni d&apos;une flotte copiée ni d&apos;un vaisseau copié.</translation>
    </message>
    <message>
        <source>Nothing pasted: the fleet at line %1 holds no ship.</source>
        <translation>Collage impossible&#xa0;: la flotte de la ligne %1 ne contient aucun vaisseau.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is blank; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>Collage impossible&#xa0;: la ligne %1 est vide&#xa0;; un vaisseau a besoin d&apos;un nom et de DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>Collage impossible&#xa0;: la ligne %1 compte %2&#xa0;; un vaisseau a besoin d&apos;un nom et de DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a copied ship&apos;s first line is its name alone.</source>
        <translation>Collage impossible&#xa0;: la ligne %1 compte %2&#xa0;; un vaisseau copié n&apos;a que son nom en 1re ligne.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship&apos;s cost is DUR, TRI, MOL, MC.</source>
        <translation>Collage impossible&#xa0;: la ligne %1 compte %2&#xa0;; le coût d&apos;un vaisseau se compose de DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the ship has no name.</source>
        <translation>Collage impossible&#xa0;: ligne %1&#xa0;: le vaisseau n&apos;a pas de nom.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name&apos;s quotation marks do not close it.</source>
        <translation>Collage impossible&#xa0;: ligne %1&#xa0;: les guillemets du nom ne sont pas fermés.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name holds a character a hull&apos;s name cannot.</source>
        <translation>Collage impossible&#xa0;: ligne %1&#xa0;: le nom contient un caractère interdit dans un nom de coque.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost is not a whole number.</source>
        <translation>Collage impossible&#xa0;: ligne %1&#xa0;: le coût en %2 n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 runs past the %2 KiB a paste reads; a copied fleet or ship is far shorter.</source>
        <translation>Collage impossible&#xa0;: la ligne %1 dépasse les %2 Kio qu&apos;un collage peut lire&#xa0;; une copie est bien plus courte.</translation>
    </message>
    <message>
        <source>Nothing pasted: there is no fleet %1.</source>
        <translation>Collage impossible&#xa0;: il n&apos;y a pas de flotte %1.</translation>
    </message>
    <message>
        <source>Add %1 to Fleet %2</source>
        <translation>ajout de %1 à la flotte %2</translation>
    </message>
    <message>
        <source>Delete %1 from Fleet %2</source>
        <translation>suppression de %1 de la flotte %2</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undone: %1. %2</source>
        <translation>Annulé&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>Redone: %1. %2</source>
        <translation>Rétabli&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>DUR %1, TRI %2, MOL %3, MC %4</source>
        <translation>DUR %1, TRI %2, MOL %3, MC %4</translation>
    </message>
    <message>
        <source>%1, kill %2, destroy %3</source>
        <translation>%1, létalité %2, dégâts %3</translation>
    </message>
    <message>
        <source>launcher %1, torpedo MC %2, kill %3, destroy %4</source>
        <translation>lance-torpilles %1, torpille MC %2, létalité %3, dégâts %4</translation>
    </message>
    <message>
        <source>Ship cost %1</source>
        <translation>Coût du vaisseau&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>Beams %1. %2</source>
        <translation>Rayons&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>Launchers %1. %2</source>
        <translation>Lance-torpilles&#xa0;: %1. %2</translation>
    </message>
    <message>
        <source>Not added: each cost must be from %1 to %2.</source>
        <translation>Non ajouté&#xa0;: coûts limités de %1 à %2.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost does not fit a fleet entry (%3 to %4).</source>
        <translation>Collage impossible&#xa0;: ligne %1&#xa0;: le coût en %2 ne tient pas dans une entrée de flotte (%3 à %4).</translation>
    </message>
    <message>
        <source>Added %1 to Fleet %2. %3</source>
        <translation>%1 ajouté à la flotte %2. %3</translation>
    </message>
    <message>
        <source>Deleted %1 from Fleet %2. %3</source>
        <translation>%1 supprimé de la flotte %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n cellule</numerusform>
            <numerusform>%n cellules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste of %n ship(s) into Fleet %1</source>
        <translation>
            <numerusform>collage de %n vaisseau dans la flotte %1</numerusform>
            <numerusform>collage de %n vaisseaux dans la flotte %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not added: fleet %1 already holds %n ship(s).</source>
        <translation>
            <numerusform>Non ajouté&#xa0;: la flotte %1 compte déjà %n vaisseau.</numerusform>
            <numerusform>Non ajouté&#xa0;: la flotte %1 compte déjà %n vaisseaux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1: the name is longer than %n character(s).</source>
        <translation>
            <numerusform>Collage impossible&#xa0;: ligne %1&#xa0;: le nom dépasse %n caractère.</numerusform>
            <numerusform>Collage impossible&#xa0;: ligne %1&#xa0;: le nom dépasse %n caractères.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n ship(s).</source>
        <translation>
            <numerusform>Collage impossible&#xa0;: la ligne %1 serait le vaisseau %2 de la flotte %3&#xa0;; une flotte contient au plus %n vaisseau.</numerusform>
            <numerusform>Collage impossible&#xa0;: la ligne %1 serait le vaisseau %2 de la flotte %3&#xa0;; une flotte contient au plus %n vaisseaux.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1 ships: %n, total %2</source>
        <translation>
            <numerusform>Flotte %1, vaisseaux&#xa0;: %n, total %2</numerusform>
            <numerusform>Flotte %1, vaisseaux&#xa0;: %n, total %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n ship(s) into Fleet %1. %2</source>
        <translation>
            <numerusform>%n vaisseau collé dans la flotte %1. %2</numerusform>
            <numerusform>%n vaisseaux collés dans la flotte %1. %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>If Korvane ends now, %n ship(s) in your fleets will be gone:</source>
        <translation>
            <numerusform>Si Korvane se ferme maintenant, %n vaisseau de vos flottes sera perdu&#xa0;:</numerusform>
            <numerusform>Si Korvane se ferme maintenant, %n vaisseaux de vos flottes seront perdus&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Flotte %1&#xa0;: %n vaisseau</numerusform>
            <numerusform>Flotte %1&#xa0;: %n vaisseaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Korvane keeps nothing once it ends. To keep a fleet, choose Cancel: Copy Fleet, on the fleet&apos;s list in the main window, keeps it as text to paste in again later.</source>
        <translation>Korvane ne garde rien une fois fermé. Pour garder une flotte, choisissez Annuler&#xa0;: «&#xa0;Copier la flotte&#xa0;», dans la liste de la flotte de la fenêtre principale, la garde sous forme de texte, à coller plus tard.</translation>
    </message>
    <message>
        <source>Hull %1 is not in the catalogue</source>
        <translation>La coque %1 n&apos;est pas dans le catalogue</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>%1 total cost heading</source>
        <translation>%1&#xa0;: titre du coût total</translation>
    </message>
    <message>
        <source>%1 %2 heading</source>
        <translation>%1&#xa0;: titre de la colonne %2</translation>
    </message>
    <message>
        <source>%1 %2 total</source>
        <translation>%1&#xa0;: total en %2</translation>
    </message>
    <message>
        <source>Not added: the SPEC files did not load.</source>
        <translation>Non ajouté&#xa0;: fichiers SPEC non lus.</translation>
    </message>
    <message>
        <source>Not copied: the SPEC files did not load.</source>
        <translation>Non copié&#xa0;: fichiers SPEC non lus.</translation>
    </message>
    <message numerus="yes">
        <source>Added to Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Ajouté à la flotte %1&#xa0;: %n&#xa0;vaisseau</numerusform>
            <numerusform>Ajouté à la flotte %1&#xa0;: %n&#xa0;vaisseaux</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>Ajout à la flotte %1</translation>
    </message>
    <message>
        <source>Delete from Fleet %1</source>
        <translation>Suppression de la flotte %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>Collage dans la flotte %1</translation>
    </message>
    <message numerus="yes">
        <source>Keeps Korvane open, with the %n ship(s) in your fleets</source>
        <translation>
            <numerusform>Laisse Korvane ouvert, avec %n vaisseau dans vos flottes</numerusform>
            <numerusform>Laisse Korvane ouvert, avec %n vaisseaux dans vos flottes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ends Korvane: the %n ship(s) in your fleets will be gone</source>
        <translation>
            <numerusform>Ferme Korvane&#xa0;: %n vaisseau de vos flottes sera perdu</numerusform>
            <numerusform>Ferme Korvane&#xa0;: %n vaisseaux de vos flottes seront perdus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmBuildShip</name>
    <message>
        <source>Build Ship</source>
        <translation>Construire un vaisseau</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Back to the hull list</source>
        <translation>Retour à la liste des coques</translation>
    </message>
    <message>
        <source>Copy Ship</source>
        <translation>Copier le vaisseau</translation>
    </message>
    <message>
        <source>BEAMS</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>ENGINES</source>
        <translation>Moteurs</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>TUBES</source>
        <translation>Tubes</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Lance-torpilles</translation>
    </message>
    <message>
        <source>Torps cost</source>
        <translation>Coût torp.</translation>
    </message>
    <message>
        <source>Torpedo cost in MC</source>
        <translation>Coût d&apos;une torpille en MC</translation>
    </message>
    <message>
        <source>Kill:</source>
        <translation>Létalité&#xa0;:</translation>
    </message>
    <message>
        <source>Beam kill power</source>
        <translation>Létalité du rayon</translation>
    </message>
    <message>
        <source>Destroy:</source>
        <translation>Dégâts&#xa0;:</translation>
    </message>
    <message>
        <source>Beam destroy power</source>
        <translation>Dégâts du rayon</translation>
    </message>
    <message>
        <source>Torpedo kill power</source>
        <translation>Létalité de la torpille</translation>
    </message>
    <message>
        <source>Torpedo destroy power</source>
        <translation>Dégâts de la torpille</translation>
    </message>
    <message>
        <source>Beam count</source>
        <translation>Nombre de rayons</translation>
    </message>
    <message>
        <source>Engine count</source>
        <translation>Nombre de moteurs</translation>
    </message>
    <message>
        <source>Launcher count, or bay count for a carrier</source>
        <translation>Nombre de lance-torpilles, ou de hangars pour un porte-chasseurs</translation>
    </message>
    <message>
        <source>Sets how many beams the ship mounts</source>
        <translation>Fixe le nombre de rayons montés sur le vaisseau</translation>
    </message>
    <message>
        <source>Launcher count</source>
        <translation>Nombre de lance-torpilles</translation>
    </message>
    <message>
        <source>Sets how many torpedo launchers the ship mounts</source>
        <translation>Fixe le nombre de lance-torpilles montés sur le vaisseau</translation>
    </message>
    <message>
        <source>Beam to fit</source>
        <translation>Rayon à monter</translation>
    </message>
    <message>
        <source>Pick the beam weapon the ship mounts</source>
        <translation>Choisissez l&apos;arme à rayons montée sur le vaisseau</translation>
    </message>
    <message>
        <source>Engine to fit</source>
        <translation>Moteur à monter</translation>
    </message>
    <message>
        <source>Pick the engine the ship mounts</source>
        <translation>Choisissez le moteur monté sur le vaisseau</translation>
    </message>
    <message>
        <source>Torpedo system to fit</source>
        <translation>Système de torpilles à monter</translation>
    </message>
    <message>
        <source>Pick the torpedo system the launchers fire</source>
        <translation>Choisissez le système de torpilles que tirent les lance-torpilles</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>Ajouter à la flotte %1</translation>
    </message>
    <message>
        <source>Adds the ship as priced to Fleet %1</source>
        <translation>Ajoute le vaisseau et son coût à la flotte %1</translation>
    </message>
    <message>
        <source>ShipName</source>
        <translation>Nom du vaisseau</translation>
    </message>
    <message>
        <source>Hull name</source>
        <translation>Nom de la coque</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Tech</translation>
    </message>
    <message>
        <source>Hull tech level</source>
        <translation>Niveau de tech de la coque</translation>
    </message>
    <message>
        <source>Hull picture</source>
        <translation>Image de la coque</translation>
    </message>
    <message>
        <source>Picture of the hull from the game directory</source>
        <translation>Image de la coque, tirée du dossier du jeu</translation>
    </message>
    <message>
        <source>Hull picture error message</source>
        <translation>Message d&apos;erreur de l&apos;image de la coque</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Vaisseau</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Hull mass</source>
        <translation>Masse de la coque</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Équip.</translation>
    </message>
    <message>
        <source>Hull crew</source>
        <translation>Équipage de la coque</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carbur.</translation>
    </message>
    <message>
        <source>Hull fuel</source>
        <translation>Carburant de la coque</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Fret</translation>
    </message>
    <message>
        <source>Hull cargo</source>
        <translation>Fret de la coque</translation>
    </message>
    <message>
        <source>Fleet message</source>
        <translation>Message de flotte</translation>
    </message>
    <message>
        <source>%1 column heading</source>
        <translation>%1&#xa0;: titre de la colonne</translation>
    </message>
    <message>
        <source>%1 %2 cost</source>
        <translation>%1&#xa0;: coût en %2</translation>
    </message>
    <message>
        <source>BAYS</source>
        <translation>Hangars</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>BMP not found</source>
        <translation>BMP introuvable</translation>
    </message>
    <message>
        <source>DUR:</source>
        <translation>DUR&#xa0;:</translation>
    </message>
    <message>
        <source>TRI:</source>
        <translation>TRI&#xa0;:</translation>
    </message>
    <message>
        <source>MOL:</source>
        <translation>MOL&#xa0;:</translation>
    </message>
    <message>
        <source>MC:</source>
        <translation>MC&#xa0;:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmHullList</name>
    <message>
        <source>Hull List</source>
        <translation>Liste des coques</translation>
    </message>
    <message>
        <source>Hull to build</source>
        <translation>Coque à construire</translation>
    </message>
    <message>
        <source>The hulls this race builds; Space or Return opens the current one to fit it out</source>
        <translation>Les coques que construit cette race&#xa0;; Espace ou Entrée ouvre la coque courante pour l&apos;équiper</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Back to the races</source>
        <translation>Retour aux races</translation>
    </message>
    <message>
        <source>%1 hull to build</source>
        <translation>%1&#xa0;: coque à construire</translation>
    </message>
</context>
</TS>
