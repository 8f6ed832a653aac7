<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>korvane::app::CommandLine</name>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit

</source>
        <translation>  -h, --help     pokaż tę pomoc i zakończ
      --version  pokaż wersję i zakończ

</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: nieznana opcja „%2”; zobacz „%1 --help”</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: nieoczekiwany argument „%2”; zobacz „%1 --help”</translation>
    </message>
    <message>
        <source>%1: unexpected second directory &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: nieoczekiwany drugi folder „%2”; zobacz „%1 --help”</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane.exe in GAME-DIRECTORY. Without one, it asks in a folder chooser
which game directory to open; this is what &quot;Korvane&quot; in the Start menu starts.

</source>
        <translation>Użycie: korvane-launch [FOLDER-GRY]
        korvane-launch --help | --version

Uruchamia korvane.exe w folderze FOLDER-GRY. Bez niego pyta w oknie wyboru,
który folder gry otworzyć; tak uruchamia go pozycja „Korvane” w menu Start.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See README.txt in
this program&apos;s folder.
</source>
        <translation>Przed folderem, którego nazwa zaczyna się od myślnika, wpisz „--”. Zobacz
README.txt w folderze tego programu.
</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane in GAME-DIRECTORY. Without one, it asks in a folder chooser which
game directory to open; this is what the desktop&apos;s menu entry starts.

</source>
        <translation>Użycie: korvane-launch [FOLDER-GRY]
        korvane-launch --help | --version

Uruchamia korvane w folderze FOLDER-GRY. Bez niego pyta w oknie wyboru, który
folder gry otworzyć; tak uruchamia go pozycja w menu pulpitu.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See korvane-launch(6).
</source>
        <translation>Przed folderem, którego nazwa zaczyna się od myślnika, wpisz „--”. Zobacz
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
        <translation>Użycie: korvane
        korvane --help | --version

Oblicza koszt statków w kosmicznej grze strategicznej. Uruchom go bez argumentów
w folderze gry: czyta stamtąd katalog gry (hullspec.dat, beamspec.dat,
torpspec.dat, engspec.dat), listę kadłubów (truehull.dat lub hull.txt) i obrazy
kadłubów (BMP/VPL&lt;numer&gt;.BMP). Niczego nie zapisuje.

</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See README.txt in this
program&apos;s folder.
</source>
        <translation>korvane-launch najpierw pyta o folder gry. Zobacz README.txt w folderze tego
programu.
</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See korvane(6).
</source>
        <translation>korvane-launch najpierw pyta o folder gry. Zobacz korvane(6).
</translation>
    </message>
</context>
<context>
    <name>korvane::app::Launch</name>
    <message>
        <source>Korvane: choose your game directory</source>
        <translation>Korvane: wybierz folder gry</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Nie można otworzyć folderu %1: %2.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Nie można uruchomić %1.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Nie można uruchomić %1: %2.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::EndQuestion</name>
    <message>
        <source>Exit Korvane?</source>
        <translation>Zakończyć Korvane?</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Zakończ Korvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Main</name>
    <message>
        <source>Show %1 hulls</source>
        <translation>%1: pokaż kadłuby</translation>
    </message>
    <message>
        <source>Opens the list of the hulls this race builds</source>
        <translation>Otwiera listę kadłubów, które buduje ta rasa</translation>
    </message>
    <message>
        <source>Use HULL.TXT</source>
        <translation>Z HULL.TXT</translation>
    </message>
    <message>
        <source>Caption of the HULL.TXT box</source>
        <translation>Etykieta pola HULL.TXT</translation>
    </message>
    <message>
        <source>Take the races&apos; hulls from HULL.TXT rather than TRUEHULL.DAT</source>
        <translation>Bierz kadłuby ras z HULL.TXT zamiast z TRUEHULL.DAT</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Komunikat o błędzie</translation>
    </message>
    <message>
        <source>Paste error message</source>
        <translation>Komunikat o błędzie wklejania</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Zakończ Korvane</translation>
    </message>
    <message>
        <source>Pick a ship to delete it from the fleet</source>
        <translation>Wybierz statek, aby usunąć go z floty</translation>
    </message>
    <message>
        <source>Copy Fleet %1</source>
        <translation>Kopiuj flotę %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>Wklej do floty %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the picked ship from Fleet %1</source>
        <translation>Usuń wybrany statek z floty %1</translation>
    </message>
    <message>
        <source>Fleet %1</source>
        <translation>Flota %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Words</name>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n komórkę</numerusform>
            <numerusform>%n komórki</numerusform>
            <numerusform>%n komórek</numerusform>
        </translation>
    </message>
    <message>
        <source>Add %1 to Fleet %2</source>
        <translation>dodanie %1 do floty %2</translation>
    </message>
    <message>
        <source>Delete %1 from Fleet %2</source>
        <translation>usunięcie %1 z floty %2</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %n ship(s) into Fleet %1</source>
        <translation>
            <numerusform>wklejenie %n statku do floty %1</numerusform>
            <numerusform>wklejenie %n statków do floty %1</numerusform>
            <numerusform>wklejenie %n statków do floty %1</numerusform>
        </translation>
    </message>
    <message>
        <source>DUR %1, TRI %2, MOL %3, MC %4</source>
        <translation>DUR %1, TRI %2, MOL %3, MC %4</translation>
    </message>
    <message>
        <source>%1, kill %2, destroy %3</source>
        <translation>%1, ofiary %2, szkody %3</translation>
    </message>
    <message>
        <source>launcher %1, torpedo MC %2, kill %3, destroy %4</source>
        <translation>wyrzutnia %1, torpeda MC %2, ofiary %3, szkody %4</translation>
    </message>
    <message>
        <source>Ship cost %1</source>
        <translation>Koszt statku %1</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Beams %1. %2</source>
        <translation>Działa: %1. %2</translation>
    </message>
    <message>
        <source>Launchers %1. %2</source>
        <translation>Wyrzutnie: %1. %2</translation>
    </message>
    <message>
        <source>Tech %1, Mass %2, Crew %3, Fuel %4, Cargo %5, Engines %6, Beams %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</source>
        <translation>Tech. %1, masa %2, załoga %3, paliwo %4, towar %5, silniki %6, działa %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>hangary</translation>
    </message>
    <message>
        <source>Tubes</source>
        <translation>wyrzutnie</translation>
    </message>
    <message>
        <source>Error:  SPEC file not found.  This program must be run from your Winplan directory.</source>
        <translation>Błąd:  nie znaleziono pliku SPEC.  Uruchom ten program ze swojego folderu Winplan.</translation>
    </message>
    <message>
        <source>Error:  TRUEHULL.DAT not found.  This program must be run from your WinPlan directory, or try checking the HULL.TXT box.</source>
        <translation>Błąd:  nie znaleziono TRUEHULL.DAT.  Uruchom ten program ze swojego folderu WinPlan albo zaznacz pole HULL.TXT.</translation>
    </message>
    <message>
        <source>Error:  HULL.TXT not found.  Make sure it is in the same directory as this program, or uncheck the HULL.TXT box.</source>
        <translation>Błąd:  nie znaleziono HULL.TXT.  Umieść go w tym samym folderze co ten program albo odznacz pole HULL.TXT.</translation>
    </message>
    <message>
        <source>There is no fleet %1.</source>
        <translation>Nie ma floty %1.</translation>
    </message>
    <message numerus="yes">
        <source>Not added: fleet %1 already holds %n ship(s).</source>
        <translation>
            <numerusform>Nie dodano: flota %1 ma już %n statek.</numerusform>
            <numerusform>Nie dodano: flota %1 ma już %n statki.</numerusform>
            <numerusform>Nie dodano: flota %1 ma już %n statków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added: each cost must be from %1 to %2.</source>
        <translation>Nie dodano: każdy koszt tylko od %1 do %2.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is empty; there is no ship to paste.</source>
        <translation>Nic nie wklejono: wiersz %1 jest pusty; nie ma statku do wklejenia.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 begins neither a copied fleet nor a copied ship.</source>
        <translation>Nic nie wklejono: od wiersza %1 nie zaczyna się ani skopiowana flota, ani skopiowany statek.</translation>
    </message>
    <message>
        <source>Nothing pasted: the fleet at line %1 holds no ship.</source>
        <translation>Nic nie wklejono: flota w wierszu %1 nie ma żadnego statku.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is blank; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>Nic nie wklejono: wiersz %1 jest pusty; statek potrzebuje nazwy oraz DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>Nic nie wklejono: wiersz %1 ma %2; statek potrzebuje nazwy oraz DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a copied ship&apos;s first line is its name alone.</source>
        <translation>Nic nie wklejono: wiersz %1 ma %2; pierwszy wiersz skopiowanego statku to sama jego nazwa.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship&apos;s cost is DUR, TRI, MOL, MC.</source>
        <translation>Nic nie wklejono: wiersz %1 ma %2; koszt statku to DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the ship has no name.</source>
        <translation>Nic nie wklejono: wiersz %1: statek nie ma nazwy.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name&apos;s quotation marks do not close it.</source>
        <translation>Nic nie wklejono: wiersz %1: cudzysłów przed nazwą nie jest zamknięty.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name holds a character a hull&apos;s name cannot.</source>
        <translation>Nic nie wklejono: wiersz %1: nazwa zawiera znak, którego nie może mieć nazwa kadłuba.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1: the name is longer than %n character(s).</source>
        <translation>
            <numerusform>Nic nie wklejono: wiersz %1: nazwa jest dłuższa niż %n znak.</numerusform>
            <numerusform>Nic nie wklejono: wiersz %1: nazwa jest dłuższa niż %n znaki.</numerusform>
            <numerusform>Nic nie wklejono: wiersz %1: nazwa jest dłuższa niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost is not a whole number.</source>
        <translation>Nic nie wklejono: wiersz %1: koszt %2 nie jest liczbą całkowitą.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost does not fit a fleet entry (%3 to %4).</source>
        <translation>Nic nie wklejono: wiersz %1: koszt %2 nie mieści się we wpisie floty (od %3 do %4).</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 runs past the %2 KiB a paste reads; a copied fleet or ship is far shorter.</source>
        <translation>Nic nie wklejono: wiersz %1 przekracza %2 KiB czytane przy wklejaniu; kopie są dużo krótsze.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n ship(s).</source>
        <translation>
            <numerusform>Nic nie wklejono: wiersz %1 byłby statkiem %2 floty %3; flota mieści %n statek.</numerusform>
            <numerusform>Nic nie wklejono: wiersz %1 byłby statkiem %2 floty %3; flota mieści %n statki.</numerusform>
            <numerusform>Nic nie wklejono: wiersz %1 byłby statkiem %2 floty %3; flota mieści %n statków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing pasted: there is no fleet %1.</source>
        <translation>Nic nie wklejono: nie ma floty %1.</translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1 ships: %n, total %2</source>
        <translation>
            <numerusform>Flota %1: %n statek, razem %2</numerusform>
            <numerusform>Flota %1: %n statki, razem %2</numerusform>
            <numerusform>Flota %1: %n statków, razem %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Added %1 to Fleet %2. %3</source>
        <translation>Dodano %1 do floty %2. %3</translation>
    </message>
    <message>
        <source>Deleted %1 from Fleet %2. %3</source>
        <translation>Usunięto %1 z floty %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n ship(s) into Fleet %1. %2</source>
        <translation>
            <numerusform>Wklejono %n statek do floty %1. %2</numerusform>
            <numerusform>Wklejono %n statki do floty %1. %2</numerusform>
            <numerusform>Wklejono %n statków do floty %1. %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Undone: %1. %2</source>
        <translation>Cofnięto: %1. %2</translation>
    </message>
    <message>
        <source>Redone: %1. %2</source>
        <translation>Ponowiono: %1. %2</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>dodanie do floty %1</translation>
    </message>
    <message>
        <source>Delete from Fleet %1</source>
        <translation>usunięcie z floty %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>wklejenie do floty %1</translation>
    </message>
    <message>
        <source>Hull %1 is not in the catalogue</source>
        <translation>Kadłuba %1 nie ma w katalogu</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Koszt całkowity</translation>
    </message>
    <message>
        <source>%1 total cost heading</source>
        <translation>Nagłówek kosztu całkowitego, %1</translation>
    </message>
    <message>
        <source>%1 %2 heading</source>
        <translation>Nagłówek %2, %1</translation>
    </message>
    <message>
        <source>%1 %2 total</source>
        <translation>Suma %2, %1</translation>
    </message>
    <message>
        <source>Not added: the SPEC files did not load.</source>
        <translation>Nie dodano: nie wczytano plików SPEC.</translation>
    </message>
    <message>
        <source>Not copied: the SPEC files did not load.</source>
        <translation>Nie skopiowano: nie wczytano plików SPEC.</translation>
    </message>
    <message numerus="yes">
        <source>Added to Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Dodano do floty %1: %n&#xa0;statek</numerusform>
            <numerusform>Dodano do floty %1: %n&#xa0;statki</numerusform>
            <numerusform>Dodano do floty %1: %n&#xa0;statków</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Cofnięto: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Ponowiono: %1</translation>
    </message>
    <message numerus="yes">
        <source>If Korvane ends now, %n ship(s) in your fleets will be gone:</source>
        <translation>
            <numerusform>Jeśli teraz zakończysz Korvane, z twoich flot zniknie %n statek:</numerusform>
            <numerusform>Jeśli teraz zakończysz Korvane, z twoich flot znikną %n statki:</numerusform>
            <numerusform>Jeśli teraz zakończysz Korvane, z twoich flot zniknie %n statków:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Flota %1: %n statek</numerusform>
            <numerusform>Flota %1: %n statki</numerusform>
            <numerusform>Flota %1: %n statków</numerusform>
        </translation>
    </message>
    <message>
        <source>Korvane keeps nothing once it ends. To keep a fleet, choose Cancel: Copy Fleet, on the fleet&apos;s list in the main window, keeps it as text to paste in again later.</source>
        <translation>Korvane niczego nie zachowuje po zakończeniu. Aby zachować flotę, wybierz „Anuluj”: „Kopiuj flotę” na liście floty w oknie głównym zachowa ją jako tekst, który możesz później wkleić ponownie.</translation>
    </message>
    <message numerus="yes">
        <source>Keeps Korvane open, with the %n ship(s) in your fleets</source>
        <translation>
            <numerusform>Pozostawia Korvane otwarte: %n statek w twoich flotach zostaje</numerusform>
            <numerusform>Pozostawia Korvane otwarte: %n statki w twoich flotach zostają</numerusform>
            <numerusform>Pozostawia Korvane otwarte: %n statków w twoich flotach zostaje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ends Korvane: the %n ship(s) in your fleets will be gone</source>
        <translation>
            <numerusform>Kończy Korvane: z twoich flot zniknie %n statek</numerusform>
            <numerusform>Kończy Korvane: z twoich flot znikną %n statki</numerusform>
            <numerusform>Kończy Korvane: z twoich flot zniknie %n statków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmBuildShip</name>
    <message>
        <source>Build Ship</source>
        <translation>Budowa statku</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>Back to the hull list</source>
        <translation>Wróć do listy kadłubów</translation>
    </message>
    <message>
        <source>Copy Ship</source>
        <translation>Kopiuj statek</translation>
    </message>
    <message>
        <source>BEAMS</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Działo</translation>
    </message>
    <message>
        <source>ENGINES</source>
        <translation>Silniki</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>TUBES</source>
        <translation>Wyrzutnie</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Wyrzutnia</translation>
    </message>
    <message>
        <source>Torps cost</source>
        <translation>Koszt torp.</translation>
    </message>
    <message>
        <source>Torpedo cost in MC</source>
        <translation>Koszt torpedy w MC</translation>
    </message>
    <message>
        <source>Kill:</source>
        <translation>Ofiary:</translation>
    </message>
    <message>
        <source>Beam kill power</source>
        <translation>Ofiary zadawane przez działo</translation>
    </message>
    <message>
        <source>Destroy:</source>
        <translation>Szkody:</translation>
    </message>
    <message>
        <source>Beam destroy power</source>
        <translation>Szkody zadawane przez działo</translation>
    </message>
    <message>
        <source>Torpedo kill power</source>
        <translation>Ofiary zadawane przez torpedę</translation>
    </message>
    <message>
        <source>Torpedo destroy power</source>
        <translation>Szkody zadawane przez torpedę</translation>
    </message>
    <message>
        <source>Beam count</source>
        <translation>Liczba dział</translation>
    </message>
    <message>
        <source>Engine count</source>
        <translation>Liczba silników</translation>
    </message>
    <message>
        <source>Launcher count, or bay count for a carrier</source>
        <translation>Liczba wyrzutni, a w lotniskowcu liczba hangarów</translation>
    </message>
    <message>
        <source>Sets how many beams the ship mounts</source>
        <translation>Ustala, ile dział ma statek</translation>
    </message>
    <message>
        <source>Launcher count</source>
        <translation>Liczba wyrzutni</translation>
    </message>
    <message>
        <source>Sets how many torpedo launchers the ship mounts</source>
        <translation>Ustala, ile wyrzutni torped ma statek</translation>
    </message>
    <message>
        <source>Beam to fit</source>
        <translation>Działo do zamontowania</translation>
    </message>
    <message>
        <source>Pick the beam weapon the ship mounts</source>
        <translation>Wybierz działo wiązkowe dla statku</translation>
    </message>
    <message>
        <source>Engine to fit</source>
        <translation>Silnik do zamontowania</translation>
    </message>
    <message>
        <source>Pick the engine the ship mounts</source>
        <translation>Wybierz silnik dla statku</translation>
    </message>
    <message>
        <source>Torpedo system to fit</source>
        <translation>System torpedowy do zamontowania</translation>
    </message>
    <message>
        <source>Pick the torpedo system the launchers fire</source>
        <translation>Wybierz system torpedowy, którym strzelają wyrzutnie</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>Do floty %1</translation>
    </message>
    <message>
        <source>Adds the ship as priced to Fleet %1</source>
        <translation>Dodaje statek wraz z kosztem do floty %1</translation>
    </message>
    <message>
        <source>ShipName</source>
        <translation>Nazwa statku</translation>
    </message>
    <message>
        <source>Hull name</source>
        <translation>Nazwa kadłuba</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Tech.</translation>
    </message>
    <message>
        <source>Hull tech level</source>
        <translation>Poziom technologii kadłuba</translation>
    </message>
    <message>
        <source>Hull picture</source>
        <translation>Obraz kadłuba</translation>
    </message>
    <message>
        <source>Picture of the hull from the game directory</source>
        <translation>Obraz kadłuba z folderu gry</translation>
    </message>
    <message>
        <source>Hull picture error message</source>
        <translation>Komunikat o błędzie obrazu kadłuba</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Statek</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Hull mass</source>
        <translation>Masa kadłuba</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Załoga</translation>
    </message>
    <message>
        <source>Hull crew</source>
        <translation>Załoga kadłuba</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Paliwo</translation>
    </message>
    <message>
        <source>Hull fuel</source>
        <translation>Paliwo kadłuba</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Towar</translation>
    </message>
    <message>
        <source>Hull cargo</source>
        <translation>Ile towaru mieści kadłub</translation>
    </message>
    <message>
        <source>Fleet message</source>
        <translation>Komunikat floty</translation>
    </message>
    <message>
        <source>%1 column heading</source>
        <translation>Nagłówek kolumny: %1</translation>
    </message>
    <message>
        <source>%1 %2 cost</source>
        <translation>%1, koszt %2</translation>
    </message>
    <message>
        <source>BAYS</source>
        <translation>Hangary</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>BMP not found</source>
        <translation>Nie znaleziono BMP</translation>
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
        <translation>Lista kadłubów</translation>
    </message>
    <message>
        <source>Hull to build</source>
        <translation>Kadłub do budowy</translation>
    </message>
    <message>
        <source>The hulls this race builds; Space or Return opens the current one to fit it out</source>
        <translation>Kadłuby, które buduje ta rasa; Spacja lub Enter otwiera bieżący, aby go wyposażyć</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>WSTECZ</translation>
    </message>
    <message>
        <source>Back to the races</source>
        <translation>Wróć do ras</translation>
    </message>
    <message>
        <source>%1 hull to build</source>
        <translation>%1: kadłub do budowy</translation>
    </message>
</context>
</TS>
