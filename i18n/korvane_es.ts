<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>korvane::app::CommandLine</name>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unexpected second directory &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane.exe in GAME-DIRECTORY. Without one, it asks in a folder chooser
which game directory to open; this is what &quot;Korvane&quot; in the Start menu starts.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See README.txt in
this program&apos;s folder.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane in GAME-DIRECTORY. Without one, it asks in a folder chooser which
game directory to open; this is what the desktop&apos;s menu entry starts.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See korvane-launch(6).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: korvane
       korvane --help | --version

Prices ships for a space strategy game. Start it, without arguments, in the game&apos;s
directory: it reads the game&apos;s catalogue (hullspec.dat, beamspec.dat, torpspec.dat,
engspec.dat), its hull roster (truehull.dat, or hull.txt) and the hull pictures
(BMP/VPL&lt;number&gt;.BMP) from there, and writes nothing.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See README.txt in this
program&apos;s folder.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See korvane(6).
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::app::Launch</name>
    <message>
        <source>Korvane: choose your game directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui</name>
    <message>
        <source>Total Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total cost heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DUR %1, TRI %2, MOL %3, MC %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::Main</name>
    <message>
        <source>Show %1 hulls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the list of the hulls this race builds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use HULL.TXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the HULL.TXT box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the races&apos; hulls from HULL.TXT rather than TRUEHULL.DAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste error message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet %1 ships</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a ship to delete it from the fleet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Fleet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the picked ship from Fleet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet %1 ships: %2, total %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1 from Fleet %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::Words</name>
    <message>
        <source>1 cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tech %1, Mass %2, Crew %3, Fuel %4, Cargo %5, Engines %6, Beams %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tubes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:  SPEC file not found.  This program must be run from your Winplan directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:  TRUEHULL.DAT not found.  This program must be run from your WinPlan directory, or try checking the HULL.TXT box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:  HULL.TXT not found.  Make sure it is in the same directory as this program, or uncheck the HULL.TXT box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no fleet %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added: fleet %1 already holds %2 ships.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added: a fleet entry holds costs from -32768 to 32767 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is empty; there is no ship to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 begins neither a copied fleet nor a copied ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: the fleet at line %1 holds no ship.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is blank; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a copied ship&apos;s first line is its name alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship&apos;s cost is DUR, TRI, MOL, MC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the ship has no name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name&apos;s quotation marks do not close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name holds a character a hull&apos;s name cannot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name is longer than 30 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost is not a whole number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost does not fit a fleet entry (-32768 to 32767).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 runs past the %2 KiB a paste reads; a copied fleet or ship is far shorter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %4 ships.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing pasted: there is no fleet %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmBuildShip</name>
    <message>
        <source>%1, kill %2, destroy %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>launcher %1, torpedo MC %2, kill %3, destroy %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the hull list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEAMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENGINES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUBES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torps cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torpedo cost in MC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam kill power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destroy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam destroy power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torpedo kill power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torpedo destroy power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher count, or bay count for a carrier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets how many beams the ship mounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launcher count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets how many torpedo launchers the ship mounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beam to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the beam weapon the ship mounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the engine the ship mounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Torpedo system to fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the torpedo system the launchers fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the ship as priced to Fleet %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShipName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull tech level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the hull from the game directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull picture error message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull crew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull cargo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fleet message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 column heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BAYS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ship cost %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beams %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launchers %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 to Fleet %2. Fleet %2 ships: %3, total %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmHullList</name>
    <message>
        <source>Hull List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull to build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hulls this race builds; Space or Return opens the current one to fit it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the races</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hull to build</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull %1 is not in the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
