<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>korvane::app::CommandLine</name>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit

</source>
        <translation>  -h, --help     показать эту справку и выйти
      --version  показать версию и выйти

</translation>
    </message>
    <message>
        <source>%1: unknown option &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: неизвестный параметр «%2»; см. «%1 --help»</translation>
    </message>
    <message>
        <source>%1: unexpected argument &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: лишний аргумент «%2»; см. «%1 --help»</translation>
    </message>
    <message>
        <source>%1: unexpected second directory &apos;%2&apos;; see &apos;%1 --help&apos;</source>
        <translation>%1: лишняя вторая папка «%2»; см. «%1 --help»</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane.exe in GAME-DIRECTORY. Without one, it asks in a folder chooser
which game directory to open; this is what &quot;Korvane&quot; in the Start menu starts.

</source>
        <translation>Использование: korvane-launch [ПАПКА-ИГРЫ]
               korvane-launch --help | --version

Запускает korvane.exe в папке ПАПКА-ИГРЫ. Если она не указана, спрашивает
в окне выбора, какую папку игры открыть; так его запускает пункт «Korvane»
в меню «Пуск».

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See README.txt in
this program&apos;s folder.
</source>
        <translation>Перед папкой, имя которой начинается с дефиса, поставьте «--». См. README.txt
в папке этой программы.
</translation>
    </message>
    <message>
        <source>Usage: korvane-launch [GAME-DIRECTORY]
       korvane-launch --help | --version

Starts korvane in GAME-DIRECTORY. Without one, it asks in a folder chooser which
game directory to open; this is what the desktop&apos;s menu entry starts.

</source>
        <translation>Использование: korvane-launch [ПАПКА-ИГРЫ]
               korvane-launch --help | --version

Запускает korvane в папке ПАПКА-ИГРЫ. Если она не указана, спрашивает в окне
выбора, какую папку игры открыть; так его запускает пункт меню рабочего стола.

</translation>
    </message>
    <message>
        <source>Use &quot;--&quot; before a directory whose name begins with a dash. See korvane-launch(6).
</source>
        <translation>Перед папкой, имя которой начинается с дефиса, поставьте «--».
См. korvane-launch(6).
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
        <translation>Использование: korvane
               korvane --help | --version

Рассчитывает стоимость кораблей для космической стратегической игры. Запускайте
его без аргументов в папке игры: оттуда он читает каталог игры (hullspec.dat,
beamspec.dat, torpspec.dat, engspec.dat), список корпусов (truehull.dat или
hull.txt) и изображения корпусов (BMP/VPL&lt;номер&gt;.BMP), а сам ничего не пишет.

</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See README.txt in this
program&apos;s folder.
</source>
        <translation>korvane-launch сначала спрашивает, какую папку игры открыть. См. README.txt
в папке этой программы.
</translation>
    </message>
    <message>
        <source>korvane-launch asks for the game directory first. See korvane(6).
</source>
        <translation>korvane-launch сначала спрашивает, какую папку игры открыть. См. korvane(6).
</translation>
    </message>
</context>
<context>
    <name>korvane::app::Launch</name>
    <message>
        <source>Korvane: choose your game directory</source>
        <translation>Korvane: выберите папку игры</translation>
    </message>
    <message>
        <source>Cannot open the directory %1: %2.</source>
        <translation>Не удаётся открыть папку %1: %2.</translation>
    </message>
    <message>
        <source>Cannot start %1.</source>
        <translation>Не удаётся запустить %1.</translation>
    </message>
    <message>
        <source>Cannot start %1: %2.</source>
        <translation>Не удаётся запустить %1: %2.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::EndQuestion</name>
    <message>
        <source>Exit Korvane?</source>
        <translation>Выйти из Korvane?</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Выйти из Korvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Main</name>
    <message>
        <source>Show %1 hulls</source>
        <translation>%1: показать корпуса</translation>
    </message>
    <message>
        <source>Opens the list of the hulls this race builds</source>
        <translation>Открывает список корпусов, которые строит эта раса</translation>
    </message>
    <message>
        <source>Use HULL.TXT</source>
        <translation>Из HULL.TXT</translation>
    </message>
    <message>
        <source>Caption of the HULL.TXT box</source>
        <translation>Подпись флажка HULL.TXT</translation>
    </message>
    <message>
        <source>Take the races&apos; hulls from HULL.TXT rather than TRUEHULL.DAT</source>
        <translation>Брать корпуса рас из HULL.TXT, а не из TRUEHULL.DAT</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Сообщение об ошибке</translation>
    </message>
    <message>
        <source>Paste error message</source>
        <translation>Сообщение об ошибке вставки</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>Exit Korvane</source>
        <translation>Выйти из Korvane</translation>
    </message>
    <message>
        <source>Pick a ship to delete it from the fleet</source>
        <translation>Выберите корабль, чтобы удалить его из флота</translation>
    </message>
    <message>
        <source>Copy Fleet %1</source>
        <translation>Копировать флот %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>Вставить во флот %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete the picked ship from Fleet %1</source>
        <translation>Удалить выбранный корабль из флота %1</translation>
    </message>
    <message>
        <source>Fleet %1</source>
        <translation>Флот %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::Words</name>
    <message numerus="yes">
        <source>%n cell(s)</source>
        <translation>
            <numerusform>%n ячейка</numerusform>
            <numerusform>%n ячейки</numerusform>
            <numerusform>%n ячеек</numerusform>
        </translation>
    </message>
    <message>
        <source>Add %1 to Fleet %2</source>
        <translation>добавление %1 во флот %2</translation>
    </message>
    <message>
        <source>Delete %1 from Fleet %2</source>
        <translation>удаление %1 из флота %2</translation>
    </message>
    <message numerus="yes">
        <source>Paste of %n ship(s) into Fleet %1</source>
        <translation>
            <numerusform>вставка %n корабля во флот %1</numerusform>
            <numerusform>вставка %n кораблей во флот %1</numerusform>
            <numerusform>вставка %n кораблей во флот %1</numerusform>
        </translation>
    </message>
    <message>
        <source>DUR %1, TRI %2, MOL %3, MC %4</source>
        <translation>DUR %1, TRI %2, MOL %3, MC %4</translation>
    </message>
    <message>
        <source>%1, kill %2, destroy %3</source>
        <translation>%1, убойность %2, урон %3</translation>
    </message>
    <message>
        <source>launcher %1, torpedo MC %2, kill %3, destroy %4</source>
        <translation>аппарат %1, торпеда MC %2, убойность %3, урон %4</translation>
    </message>
    <message>
        <source>Ship cost %1</source>
        <translation>Стоимость корабля %1</translation>
    </message>
    <message>
        <source>%1: %2. %3</source>
        <translation>%1: %2. %3</translation>
    </message>
    <message>
        <source>Beams %1. %2</source>
        <translation>Лучей: %1. %2</translation>
    </message>
    <message>
        <source>Launchers %1. %2</source>
        <translation>Аппаратов: %1. %2</translation>
    </message>
    <message>
        <source>Tech %1, Mass %2, Crew %3, Fuel %4, Cargo %5, Engines %6, Beams %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</source>
        <translation>Техуровень %1, масса %2, экипаж %3, топливо %4, трюм %5, двигатели %6, лучи %7, %8 %9; DUR %10, TRI %11, MOL %12, MC %13</translation>
    </message>
    <message>
        <source>Bays</source>
        <translation>ангары</translation>
    </message>
    <message>
        <source>Tubes</source>
        <translation>аппараты</translation>
    </message>
    <message>
        <source>Error:  SPEC file not found.  This program must be run from your Winplan directory.</source>
        <translation>Ошибка:  файл SPEC не найден.  Запускайте программу из вашей папки Winplan.</translation>
    </message>
    <message>
        <source>Error:  TRUEHULL.DAT not found.  This program must be run from your WinPlan directory, or try checking the HULL.TXT box.</source>
        <translation>Ошибка:  TRUEHULL.DAT не найден.  Запускайте программу из вашей папки WinPlan или отметьте флажок HULL.TXT.</translation>
    </message>
    <message>
        <source>Error:  HULL.TXT not found.  Make sure it is in the same directory as this program, or uncheck the HULL.TXT box.</source>
        <translation>Ошибка:  HULL.TXT не найден.  Положите его в одну папку с этой программой или снимите флажок HULL.TXT.</translation>
    </message>
    <message>
        <source>There is no fleet %1.</source>
        <translation>Флота %1 нет.</translation>
    </message>
    <message numerus="yes">
        <source>Not added: fleet %1 already holds %n ship(s).</source>
        <translation>
            <numerusform>Не добавлено: во флоте %1 уже %n корабль.</numerusform>
            <numerusform>Не добавлено: во флоте %1 уже %n корабля.</numerusform>
            <numerusform>Не добавлено: во флоте %1 уже %n кораблей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not added: each cost must be from %1 to %2.</source>
        <translation>Не добавлено: стоимость — от %1 до %2.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is empty; there is no ship to paste.</source>
        <translation>Ничего не вставлено: строка %1 пуста; вставлять нечего.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 begins neither a copied fleet nor a copied ship.</source>
        <translation>Ничего не вставлено: строка %1 — не начало ни копии флота, ни копии корабля.</translation>
    </message>
    <message>
        <source>Nothing pasted: the fleet at line %1 holds no ship.</source>
        <translation>Ничего не вставлено: во флоте в строке %1 нет ни одного корабля.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 is blank; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>Ничего не вставлено: строка %1 пуста; у корабля должны быть имя и DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship needs a name and DUR, TRI, MOL, MC.</source>
        <translation>Ничего не вставлено: в строке %1 — %2; у корабля должны быть имя и DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a copied ship&apos;s first line is its name alone.</source>
        <translation>Ничего не вставлено: в строке %1 — %2; первая строка копии корабля — лишь имя.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 has %2; a ship&apos;s cost is DUR, TRI, MOL, MC.</source>
        <translation>Ничего не вставлено: в строке %1 — %2; стоимость корабля — это DUR, TRI, MOL, MC.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the ship has no name.</source>
        <translation>Ничего не вставлено: строка %1: у корабля нет имени.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name&apos;s quotation marks do not close it.</source>
        <translation>Ничего не вставлено: строка %1: кавычка перед именем не закрыта.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the name holds a character a hull&apos;s name cannot.</source>
        <translation>Ничего не вставлено: строка %1: в имени есть знак, недопустимый в названии корпуса.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1: the name is longer than %n character(s).</source>
        <translation>
            <numerusform>Ничего не вставлено: строка %1: имя длиннее %n знака.</numerusform>
            <numerusform>Ничего не вставлено: строка %1: имя длиннее %n знаков.</numerusform>
            <numerusform>Ничего не вставлено: строка %1: имя длиннее %n знаков.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost is not a whole number.</source>
        <translation>Ничего не вставлено: строка %1: стоимость %2 — не целое число.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1: the %2 cost does not fit a fleet entry (%3 to %4).</source>
        <translation>Ничего не вставлено: строка %1: стоимость %2 вне пределов от %3 до %4.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 runs past the %2 KiB a paste reads; a copied fleet or ship is far shorter.</source>
        <translation>Ничего не вставлено: строка %1 длиннее %2 КиБ, которые читает вставка; копии намного короче.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n ship(s).</source>
        <translation>
            <numerusform>Ничего не вставлено: строка %1 стала бы кораблём %2 флота %3; флот вмещает %n корабль.</numerusform>
            <numerusform>Ничего не вставлено: строка %1 стала бы кораблём %2 флота %3; флот вмещает %n корабля.</numerusform>
            <numerusform>Ничего не вставлено: строка %1 стала бы кораблём %2 флота %3; флот вмещает %n кораблей.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing pasted: there is no fleet %1.</source>
        <translation>Ничего не вставлено: флота %1 нет.</translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1 ships: %n, total %2</source>
        <translation>
            <numerusform>Флот %1: %n корабль, итого %2</numerusform>
            <numerusform>Флот %1: %n корабля, итого %2</numerusform>
            <numerusform>Флот %1: %n кораблей, итого %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Added %1 to Fleet %2. %3</source>
        <translation>Корабль %1 добавлен во флот %2. %3</translation>
    </message>
    <message>
        <source>Deleted %1 from Fleet %2. %3</source>
        <translation>Корабль %1 удалён из флота %2. %3</translation>
    </message>
    <message numerus="yes">
        <source>Pasted %n ship(s) into Fleet %1. %2</source>
        <translation>
            <numerusform>Во флот %1 вставлен %n корабль. %2</numerusform>
            <numerusform>Во флот %1 вставлено %n корабля. %2</numerusform>
            <numerusform>Во флот %1 вставлено %n кораблей. %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Undone: %1. %2</source>
        <translation>Отменено: %1. %2</translation>
    </message>
    <message>
        <source>Redone: %1. %2</source>
        <translation>Повторено: %1. %2</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>добавление во флот %1</translation>
    </message>
    <message>
        <source>Delete from Fleet %1</source>
        <translation>удаление из флота %1</translation>
    </message>
    <message>
        <source>Paste into Fleet %1</source>
        <translation>вставка во флот %1</translation>
    </message>
    <message>
        <source>Hull %1 is not in the catalogue</source>
        <translation>Корпуса %1 нет в каталоге</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Общая стоимость</translation>
    </message>
    <message>
        <source>%1 total cost heading</source>
        <translation>Заголовок общей стоимости, %1</translation>
    </message>
    <message>
        <source>%1 %2 heading</source>
        <translation>Заголовок %2, %1</translation>
    </message>
    <message>
        <source>%1 %2 total</source>
        <translation>Итого %2, %1</translation>
    </message>
    <message>
        <source>Not added: the SPEC files did not load.</source>
        <translation>Не добавлено: файлы SPEC не загружены.</translation>
    </message>
    <message>
        <source>Not copied: the SPEC files did not load.</source>
        <translation>Не скопировано: файлы SPEC не загружены.</translation>
    </message>
    <message numerus="yes">
        <source>Added to Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Добавлено во флот %1: %n&#xa0;корабль</numerusform>
            <numerusform>Добавлено во флот %1: %n&#xa0;корабля</numerusform>
            <numerusform>Добавлено во флот %1: %n&#xa0;кораблей</numerusform>
        </translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Повторено: %1</translation>
    </message>
    <message numerus="yes">
        <source>If Korvane ends now, %n ship(s) in your fleets will be gone:</source>
        <translation>
            <numerusform>Если выйти из Korvane сейчас, из ваших флотов пропадёт %n корабль:</numerusform>
            <numerusform>Если выйти из Korvane сейчас, из ваших флотов пропадут %n корабля:</numerusform>
            <numerusform>Если выйти из Korvane сейчас, из ваших флотов пропадут %n кораблей:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fleet %1: %n ship(s)</source>
        <translation>
            <numerusform>Флот %1: %n корабль</numerusform>
            <numerusform>Флот %1: %n корабля</numerusform>
            <numerusform>Флот %1: %n кораблей</numerusform>
        </translation>
    </message>
    <message>
        <source>Korvane keeps nothing once it ends. To keep a fleet, choose Cancel: Copy Fleet, on the fleet&apos;s list in the main window, keeps it as text to paste in again later.</source>
        <translation>Korvane ничего не сохраняет после выхода. Чтобы сохранить флот, выберите «Отмена»: «Копировать флот» в списке флота в главном окне сохранит его как текст, который потом можно вставить снова.</translation>
    </message>
    <message numerus="yes">
        <source>Keeps Korvane open, with the %n ship(s) in your fleets</source>
        <translation>
            <numerusform>Оставляет Korvane открытым: %n корабль в ваших флотах сохранится</numerusform>
            <numerusform>Оставляет Korvane открытым: %n корабля в ваших флотах сохранятся</numerusform>
            <numerusform>Оставляет Korvane открытым: %n кораблей в ваших флотах сохранятся</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ends Korvane: the %n ship(s) in your fleets will be gone</source>
        <translation>
            <numerusform>Выход из Korvane: из ваших флотов пропадёт %n корабль</numerusform>
            <numerusform>Выход из Korvane: из ваших флотов пропадут %n корабля</numerusform>
            <numerusform>Выход из Korvane: из ваших флотов пропадут %n кораблей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvane::ui::frmBuildShip</name>
    <message>
        <source>Build Ship</source>
        <translation>Постройка корабля</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Back to the hull list</source>
        <translation>Назад к списку корпусов</translation>
    </message>
    <message>
        <source>Copy Ship</source>
        <translation>Копировать корабль</translation>
    </message>
    <message>
        <source>BEAMS</source>
        <translation>Лучи</translation>
    </message>
    <message>
        <source>Beam</source>
        <translation>Луч</translation>
    </message>
    <message>
        <source>ENGINES</source>
        <translation>Двигатели</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Двигатель</translation>
    </message>
    <message>
        <source>TUBES</source>
        <translation>Аппараты</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Аппарат</translation>
    </message>
    <message>
        <source>Torps cost</source>
        <translation>Ст. торп.</translation>
    </message>
    <message>
        <source>Torpedo cost in MC</source>
        <translation>Стоимость торпеды в MC</translation>
    </message>
    <message>
        <source>Kill:</source>
        <translation>Убойн.:</translation>
    </message>
    <message>
        <source>Beam kill power</source>
        <translation>Убойность луча</translation>
    </message>
    <message>
        <source>Destroy:</source>
        <translation>Урон:</translation>
    </message>
    <message>
        <source>Beam destroy power</source>
        <translation>Урон луча</translation>
    </message>
    <message>
        <source>Torpedo kill power</source>
        <translation>Убойность торпеды</translation>
    </message>
    <message>
        <source>Torpedo destroy power</source>
        <translation>Урон торпеды</translation>
    </message>
    <message>
        <source>Beam count</source>
        <translation>Число лучей</translation>
    </message>
    <message>
        <source>Engine count</source>
        <translation>Число двигателей</translation>
    </message>
    <message>
        <source>Launcher count, or bay count for a carrier</source>
        <translation>Число торпедных аппаратов, у авианосца — число ангаров</translation>
    </message>
    <message>
        <source>Sets how many beams the ship mounts</source>
        <translation>Задаёт, сколько лучей несёт корабль</translation>
    </message>
    <message>
        <source>Launcher count</source>
        <translation>Число аппаратов</translation>
    </message>
    <message>
        <source>Sets how many torpedo launchers the ship mounts</source>
        <translation>Задаёт, сколько торпедных аппаратов несёт корабль</translation>
    </message>
    <message>
        <source>Beam to fit</source>
        <translation>Луч для установки</translation>
    </message>
    <message>
        <source>Pick the beam weapon the ship mounts</source>
        <translation>Выберите лучевое оружие корабля</translation>
    </message>
    <message>
        <source>Engine to fit</source>
        <translation>Двигатель для установки</translation>
    </message>
    <message>
        <source>Pick the engine the ship mounts</source>
        <translation>Выберите двигатель корабля</translation>
    </message>
    <message>
        <source>Torpedo system to fit</source>
        <translation>Торпедная система для установки</translation>
    </message>
    <message>
        <source>Pick the torpedo system the launchers fire</source>
        <translation>Выберите торпедную систему для аппаратов</translation>
    </message>
    <message>
        <source>Add to Fleet %1</source>
        <translation>Во флот %1</translation>
    </message>
    <message>
        <source>Adds the ship as priced to Fleet %1</source>
        <translation>Добавляет корабль с его стоимостью во флот %1</translation>
    </message>
    <message>
        <source>ShipName</source>
        <translation>Имя корабля</translation>
    </message>
    <message>
        <source>Hull name</source>
        <translation>Название корпуса</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Тех.</translation>
    </message>
    <message>
        <source>Hull tech level</source>
        <translation>Технический уровень корпуса</translation>
    </message>
    <message>
        <source>Hull picture</source>
        <translation>Изображение корпуса</translation>
    </message>
    <message>
        <source>Picture of the hull from the game directory</source>
        <translation>Изображение корпуса из папки игры</translation>
    </message>
    <message>
        <source>Hull picture error message</source>
        <translation>Сообщение об ошибке изображения корпуса</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>Корабль</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Hull mass</source>
        <translation>Масса корпуса</translation>
    </message>
    <message>
        <source>Crew</source>
        <translation>Экип.</translation>
    </message>
    <message>
        <source>Hull crew</source>
        <translation>Экипаж корпуса</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Топл.</translation>
    </message>
    <message>
        <source>Hull fuel</source>
        <translation>Топливо корпуса</translation>
    </message>
    <message>
        <source>Cargo</source>
        <translation>Трюм</translation>
    </message>
    <message>
        <source>Hull cargo</source>
        <translation>Трюм корпуса</translation>
    </message>
    <message>
        <source>Fleet message</source>
        <translation>Сообщение о флоте</translation>
    </message>
    <message>
        <source>%1 column heading</source>
        <translation>Заголовок столбца: %1</translation>
    </message>
    <message>
        <source>%1 %2 cost</source>
        <translation>%1, стоимость %2</translation>
    </message>
    <message>
        <source>BAYS</source>
        <translation>Ангары</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>BMP not found</source>
        <translation>BMP не найден</translation>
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
        <translation>Список корпусов</translation>
    </message>
    <message>
        <source>Hull to build</source>
        <translation>Корпус для постройки</translation>
    </message>
    <message>
        <source>The hulls this race builds; Space or Return opens the current one to fit it out</source>
        <translation>Корпуса, которые строит эта раса; Пробел или Enter открывает текущий для оснащения</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>НАЗАД</translation>
    </message>
    <message>
        <source>Back to the races</source>
        <translation>Назад к расам</translation>
    </message>
    <message>
        <source>%1 hull to build</source>
        <translation>%1: корпус для постройки</translation>
    </message>
</context>
</TS>
