// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentences the windows make of the core's values, from the values alone: a hull's
// and a part's figures, what a screen reader hears of a repricing and of the fleets'
// changes, the Undo and Redo entries, every refusal of a load, an add or a paste, and
// the words of a panel of totals. The other tests compare with these functions.
#include "costing/fleets.h"
#include "i18n/language.h"
#include "windows/words.h"

#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace korvane;
using namespace korvane::ui;
using namespace Qt::StringLiterals;

namespace {

// The arguments run bays, tubes, beams, while the sentence gives beams first and then tubes or
// bays: Hull(0, 3, 4) reads "Beams 4, Tubes 3". The figures set here differ from one another, so
// two that trade places in the sentence fail the comparison.
HullSpec Hull(std::int16_t bays, std::int16_t tubes, std::int16_t beams) {
    HullSpec h;
    h.Name = "Test Hull";
    h.Tech = 6;
    h.Mass = 150;
    h.Crew = 180;
    h.Fuel = 260;
    h.Cargo = 40;
    h.Engines = 2;
    h.Beams = beams;
    h.Tubes = tubes;
    h.Bays = bays;
    h.Dur = 7;
    h.Tri = 5;
    h.Mol = 9;
    h.MC = 100;
    return h;
}

// The name is filled out with blanks to a fixed width, as a catalogue record holds it; the rows
// that say it expect "Pin Laser" with the blanks gone.
BeamSpec Beam() {
    BeamSpec b;
    b.Name = "Pin Laser           ";
    b.MC = 3;
    b.Tri = 1;
    b.Dur = 2;
    b.Mol = 2;
    b.Kill = 9;
    b.Destroy = 7;
    return b;
}

// Two prices in MC: TubeMC is the launcher's and TorpMC that of a torpedo, so the words must read
// "launcher ... MC 4, torpedo MC 2". Mol is not set here, and the rows count on its default, "MOL
// 0".
TorpSpec Torp() {
    TorpSpec t;
    t.Name = "Dart Launcher       ";
    t.TorpMC = 2;
    t.TubeMC = 4;
    t.Tri = 1;
    t.Dur = 1;
    t.Kill = 6;
    t.Destroy = 4;
    return t;
}

// Mol keeps its default, which the expected words give as "MOL 0". An engine has no kill or
// destroy figure, so its line ends at MC.
EngineSpec Engine() {
    EngineSpec e;
    e.Name = "Puffer Drive        ";
    e.MC = 1;
    e.Tri = 1;
    e.Dur = 1;
    return e;
}

// Fleet 2 with two ships, added from hull 1, named with a "%2" of its own.
AppState TwoShips() {
    // A state built by hand instead of read from the game's files. The order matters: the
    // catalogue is marked as loaded, the hull named and selected, and then the ships are added,
    // since an add takes the ship's name from the selected hull.
    AppState state;
    state.SpecLoaded = 1;
    // Hulls are numbered from 1 and the table from 0, so hull 1 is HullTable[0]. The "%2" is a
    // trap for sentences put together with QString::arg, which would take a marker inside an
    // inserted name for one of its own if the name went in before a later argument.
    state.HullTable[0].Name = "Odd %2 Hull                   ";
    state.SelectedHull = 1;
    // Costs go in as DUR, TRI, MOL, MC. The results of the two adds are not checked here; an add
    // that failed would show as a wrong count or total against kFleetTwo.
    AddToFleet(state, 2, {1, 2, 3, 4});
    // A negative cost and numbers of very different size, so that the total shows a lost sign or a
    // mixed-up column at once.
    AddToFleet(state, 2, {-5, 60, 700, 8000});
    return state;
}

// The close of what is heard after a change to fleet 2 as TwoShips fills it: 1 - 5 = -4, 2 + 60 =
// 62, 3 + 700 = 703 and 4 + 8000 = 8004. Changing a cost in TwoShips means working these out
// again.
constexpr const char* kFleetTwo = "Fleet 2 ships: 2, total DUR -4, TRI 62, MOL 703, MC 8004";

} // namespace

// QTest keeps a row's values as QVariants, so a type of the program's own must be known to Qt's
// meta-type system before it can be a column or be fetched.
Q_DECLARE_METATYPE(HullSpec)
using FleetSizes = std::array<int, kFleetCount>;
// The alias is needed: the macro takes one argument, and the comma in std::array<int, kFleetCount>
// would split it in two.
Q_DECLARE_METATYPE(FleetSizes)

class WordsTest : public QObject {
    Q_OBJECT

private slots:
    // English's own translation gives the counted sentences their singular and plural.
    void initTestCase() {
        // This has to come before the data functions, not just the tests: several of them call the
        // word functions while they build their rows, so the language in force at that moment is
        // the one compared. "en-GB" has to settle on "en"; if it does not, QTest runs none of the
        // tests that follow.
        QCOMPARE(i18n::InstallTranslations(*QCoreApplication::instance(), {"en-GB"}),
                 QString("en"));
    }

    // The rows turn on the bays: a hull with bays shows them in place of its tubes, while one with
    // none, or with a number below zero, shows its tubes.
    void hullFigures_data() {
        QTest::addColumn<HullSpec>("hull");
        QTest::addColumn<QString>("text");
        // Bays are 0, so the line gives the tubes and leaves the word "Bays" out.
        QTest::newRow("plain") << Hull(0, 3, 4)
                               << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, Engines 2, "
                                  "Beams 4, Tubes 3; DUR 7, TRI 5, MOL 9, MC 100";
        // With 8 bays the line says "Bays 8" and nothing of tubes, not even "Tubes 0".
        QTest::newRow("carrier") << Hull(8, 0, 2)
                                 << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, Engines 2, "
                                    "Beams 2, Bays 8; DUR 7, TRI 5, MOL 9, MC 100";
        // Numbers below zero are shown as they stand rather than hidden or raised to 0. Bays of -1
        // do not make a carrier: the line still gives the tubes, here -2.
        QTest::newRow("damaged maxima") << Hull(-1, -2, -3)
                                        << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, "
                                           "Engines 2, Beams -3, Tubes -2; DUR 7, TRI 5, MOL 9, "
                                           "MC 100";
    }
    // The sentence is made here, from the hull in the row. The tests below whose rows have a
    // "said" column have theirs made in the data function and are left with the comparison.
    void hullFigures() {
        QFETCH(HullSpec, hull);
        QFETCH(QString, text);
        QCOMPARE(HullFigures(hull), text);
    }

    // What a part's line and a repricing say; the name loses the blanks of its width.
    void repricing_data() {
        // "said" holds the finished sentence. Calling the functions here lets one test serve many
        // with different arguments, and a row's name tells which of them failed.
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("text");
        // In the order DUR, TRI, MOL, MC. The negative MOL must come through with its sign in each
        // sentence that carries the ship's cost.
        const ShipCost cost{142, 171, -99, 339};
        QTest::newRow("cost") << CostWords(cost) << "DUR 142, TRI 171, MOL -99, MC 339";
        QTest::newRow("beam figures")
            << PartFigures(Beam()) << "DUR 2, TRI 1, MOL 2, MC 3, kill 9, destroy 7";
        // PartFigures is called with a beam, an engine and a torpedo in turn; the type of the part
        // decides which figures follow the costs.
        QTest::newRow("engine figures") << PartFigures(Engine()) << "DUR 1, TRI 1, MOL 0, MC 1";
        // The torpedo's line is in two parts: the launcher with its four costs, then the torpedo
        // with its price, kill and destroy.
        QTest::newRow("torpedo figures")
            << PartFigures(Torp())
            << "launcher DUR 1, TRI 1, MOL 0, MC 4, torpedo MC 2, kill 6, "
               "destroy 4";
        QTest::newRow("ship cost") << ShipCostSaid(cost)
                                   << "Ship cost DUR 142, TRI 171, MOL -99, "
                                      "MC 339";
        // A pick is heard as one announcement: the part's trimmed name, the figures PartFigures
        // gives, then the sentence ShipCostSaid gives. A change of wording in either of those two
        // rows therefore has to be made in the picked rows too.
        QTest::newRow("beam picked")
            << PartPickedSaid(Beam(), cost)
            << "Pin Laser: DUR 2, TRI 1, MOL 2, MC 3, kill 9, destroy 7. Ship cost DUR 142, "
               "TRI 171, MOL -99, MC 339";
        QTest::newRow("engine picked")
            << PartPickedSaid(Engine(), cost)
            << "Puffer Drive: DUR 1, TRI 1, MOL 0, MC 1. Ship cost DUR 142, TRI 171, MOL -99, "
               "MC 339";
        QTest::newRow("torpedo picked")
            << PartPickedSaid(Torp(), cost)
            << "Dart Launcher: launcher DUR 1, TRI 1, MOL 0, MC 4, torpedo MC 2, kill 6, "
               "destroy 4. Ship cost DUR 142, TRI 171, MOL -99, MC 339";
        // The count comes before the new cost, so a listener hears what was changed first and its
        // result second.
        QTest::newRow("beam count")
            << BeamCountSaid(7, cost) << "Beams 7. Ship cost DUR 142, TRI 171, MOL -99, MC 339";
        // A count of 0 is said as a number like any other; the sentence is not dropped or worded
        // differently.
        QTest::newRow("launcher count") << LauncherCountSaid(0, cost)
                                        << "Launchers 0. Ship cost DUR 142, TRI 171, MOL -99, "
                                           "MC 339";
    }
    // Nothing is computed here: both strings come from the row, and the comparison is exact,
    // punctuation included.
    void repricing() {
        QFETCH(QString, said);
        QFETCH(QString, text);
        QCOMPARE(said, text);
    }

    // What is heard of the fleets and their changes, and the Undo and Redo entries; a
    // "%2" in a hull's name stays as it is.
    void fleets_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("text");
        // The state stays as TwoShips leaves it. The changes below are described, not carried out,
        // which is why even the "Deleted" and "Undone" rows end with the same two ships and
        // totals: the functions report the state they are given.
        const AppState state = TwoShips();
        // Still with its trailing blanks, so the rows for an add and a delete also check that the
        // sentence trims the name.
        const std::string name = state.HullTable[0].Name;
        // Fleet 2's first ship: the array counts fleets from 0, while the functions and
        // FleetChange take the fleet's number from 1.
        const FleetShip ship = state.Fleets[1][0];
        // The fields are the kind, the fleet, the position in it and the ships. The position, 1
        // here, does not appear in the words expected of these changes.
        const FleetChange add{FleetChange::Kind::Add, 2, 1, {ship}};
        const FleetChange remove{FleetChange::Kind::Delete, 2, 1, {ship}};
        // For fleet 3, which is empty in this state: the menu entry takes its fleet from the
        // change alone, and UndoEntryText is not given the state at all.
        const FleetChange pasteOne{FleetChange::Kind::Paste, 3, 1, {ship}};
        // The same ship twice will do, since a paste is told by the number of its ships and not by
        // their names.
        const FleetChange paste{FleetChange::Kind::Paste, 2, 1, {ship, ship}};
        // An empty fleet gets the full sentence with zeros, so a listener hears that the fleet was
        // read and holds nothing.
        QTest::newRow("empty fleet")
            << FleetSaid(state, 1) << "Fleet 1 ships: 0, total DUR 0, TRI 0, MOL 0, MC 0";
        QTest::newRow("fleet") << FleetSaid(state, 2) << kFleetTwo;
        QTest::newRow("added") << AddedSaid(name, 2, state)
                               << QString("Added Odd %2 Hull to Fleet 2. ") + kFleetTwo;
        QTest::newRow("deleted") << DeletedSaid(name, 2, state)
                                 << QString("Deleted Odd %2 Hull from Fleet 2. ") + kFleetTwo;
        // The first number is the ships pasted and the second the fleet. One ship and two are both
        // checked, because the translation picks the singular or the plural by the count.
        QTest::newRow("pasted one")
            << PastedSaid(1, 2, state) << QString("Pasted 1 ship into Fleet 2. ") + kFleetTwo;
        QTest::newRow("pasted two")
            << PastedSaid(2, 2, state) << QString("Pasted 2 ships into Fleet 2. ") + kFleetTwo;
        // A null change stands for an empty history, and the entry is then the bare word. The
        // window tests rely on this for the text of a disabled entry.
        QTest::newRow("nothing to undo") << UndoEntryText(nullptr) << "Undo";
        QTest::newRow("nothing to redo") << RedoEntryText(nullptr) << "Redo";
        // The entry names the change as it was made, "Add ... to", and not what taking it back
        // will do to the fleet.
        QTest::newRow("undo an add") << UndoEntryText(&add) << "Undo Add Odd %2 Hull to Fleet 2";
        QTest::newRow("redo a delete")
            << RedoEntryText(&remove) << "Redo Delete Odd %2 Hull from Fleet 2";
        // A paste of one ship is still told by its count, not by the ship's name.
        QTest::newRow("undo a paste of one")
            << UndoEntryText(&pasteOne) << "Undo Paste of 1 ship into Fleet 3";
        QTest::newRow("redo a paste") << RedoEntryText(&paste)
                                      << "Redo Paste of 2 ships into "
                                         "Fleet 2";
        // What is heard is the entry's description of the change after "Undone: ", followed by the
        // fleet as it stands in the state passed in. Callers must therefore make the change first
        // and ask for the words afterwards.
        QTest::newRow("undone") << UndoneText(remove, state)
                                << QString("Undone: Delete Odd %2 Hull from Fleet 2. ") + kFleetTwo;
        QTest::newRow("redone") << RedoneText(paste, state)
                                << QString("Redone: Paste of 2 ships into Fleet 2. ") + kFleetTwo;
        // The build window's short lines: an Undo or a Redo without the hull's name;
        // the refusals of a ship priced without the catalogue.
        QTest::newRow("undone, shown") << UndoneShown(remove) << "Undone: Delete from Fleet 2";
        QTest::newRow("redone, shown") << RedoneShown(add) << "Redone: Add to Fleet 2";
        // The short form leaves out the number of ships too: two were pasted, and the line says
        // just "Paste".
        QTest::newRow("redone paste, shown") << RedoneShown(paste) << "Redone: Paste into Fleet 2";
        // The fleet number is passed but not said, as the reason has nothing to do with which
        // fleet was asked for.
        QTest::newRow("add without the catalogue") << AddRefusalText(AddRefusal::NoCatalogue, 2)
                                                   << "Not added: the SPEC files did not load.";
        QTest::newRow("copy without the catalogue")
            << CopyRefusalText() << "Not copied: the SPEC files did not load.";
    }
    void fleets() {
        QFETCH(QString, said);
        QFETCH(QString, text);
        QCOMPARE(said, text);
    }

    // The question before an end counts the ships of all the fleets, then names each
    // fleet that holds any with its count, in order; an empty fleet is not named. (The
    // English counts are matched up to the word "ship", whose plural form comes from
    // the English translation.)
    void endQuestion_data() {
        // One number of ships for each fleet, with fleet 1 at index 0. The test fills a state to
        // match.
        QTest::addColumn<FleetSizes>("ships");
        QTest::addColumn<QStringList>("lines");
        // 2 + 0 + 1 makes the 3 of the first line, and fleet 2 gets no line, so three lines are
        // expected and not four.
        QTest::newRow("fleets 1 and 3")
            << FleetSizes{2, 0, 1}
            << QStringList{"If Korvane ends now, 3 ship", "Fleet 1: 2 ship", "Fleet 3: 1 ship"};
        QTest::newRow("one ship in fleet 2")
            << FleetSizes{0, 1, 0} << QStringList{"If Korvane ends now, 1 ship", "Fleet 2: 1 ship"};
        // The largest question there can be: kFleetRoom is 50, and three full fleets make 150.
        QTest::newRow("every fleet full")
            << FleetSizes{kFleetRoom, kFleetRoom, kFleetRoom}
            << QStringList{"If Korvane ends now, 150 ship", "Fleet 1: 50 ship", "Fleet 2: 50 ship",
                           "Fleet 3: 50 ship"};
    }
    // The row's sizes are turned into real fleets through AddToFleet, so the question counts what
    // the core holds and not numbers set by hand.
    void endQuestion() {
        QFETCH(FleetSizes, ships);
        QFETCH(QStringList, lines);
        AppState state;
        // The adds below need a loaded catalogue and a selected hull; without the first an add has
        // a refusal of its own, NoCatalogue.
        state.SpecLoaded = 1;
        state.HullTable[0].Name = "Odd %1 Hull                   ";
        state.SelectedHull = 1;
        for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
            // The fleet number is 1 to 3 and the array index one less.
            for (int n = 0; n < ships[static_cast<std::size_t>(fleet - 1)]; ++n) {
                // Each add has to succeed, the fiftieth of a full fleet included; one refused in
                // silence would make the counts wrong for a reason that has nothing to do with the
                // words.
                QVERIFY(AddToFleet(state, fleet, {1, 2, 3, 4}).added);
            }
        }
        // A line break at the end of the text would give one more, empty, piece here and fail the
        // count below.
        const QStringList said = EndQuestionText(state).split('\n');
        // This has to stand before the loop, which uses the same index for both lists: on a
        // mismatch QCOMPARE leaves the test before lines could be read past its end.
        QCOMPARE(said.size(), lines.size());
        for (qsizetype line = 0; line < said.size(); ++line) {
            QVERIFY2(said[line].startsWith(lines[line]), qPrintable(said[line]));
        }
        // The loop matches just the beginnings, so the end of the first line is checked here. Its
        // colon leads into the fleets' lines below it.
        QVERIFY(said.front().endsWith("in your fleets will be gone:"));
        QVERIFY(!EndQuestionNote().isEmpty());
        // Each answer's meaning names every ship at stake, in all the fleets.
        const QString total = QString::number(ships[0] + ships[1] + ships[2]);
        // Here the singular and plural are compared in full: the row with one ship expects "the 1
        // ship in your fleets", the one with three "the 3 ships in your fleets".
        QCOMPARE(EndCancelMeaning(state), "Keeps Korvane open, with the " + total +
                                              (total == "1" ? " ship" : " ships") +
                                              " in your fleets");
        // Matched up to "ship", which leaves the plural ending and the rest of the sentence open.
        QVERIFY2(EndKorvaneMeaning(state).startsWith("Ends Korvane: the " + total + " ship"),
                 qPrintable(EndKorvaneMeaning(state)));
    }

    // An add shows the fleet and the ships it holds now, whatever the fleet's number;
    // how English says the count comes from its translation, where there is one.
    void addedShown() {
        // Fleet 2 starts with two ships, so the first check reads a count that came from real
        // adds.
        AppState state = TwoShips();
        QVERIFY2(AddedShown(2, state).startsWith("Added to Fleet 2: 2 ship"),
                 qPrintable(AddedShown(2, state)));
        // Sets the counts without adding or removing ships. The checks below pass because
        // AddedShown reads FleetCount for the number it shows: 50 for fleet 1 and 1 for fleet 3.
        state.FleetCount = {kFleetRoom, 0, 1};
        QVERIFY2(AddedShown(1, state).startsWith("Added to Fleet 1: 50 ship"),
                 qPrintable(AddedShown(1, state)));
        // The number of the fleet and its count are different here, so one shown in place of the
        // other fails.
        QVERIFY2(AddedShown(3, state).startsWith("Added to Fleet 3: 1 ship"),
                 qPrintable(AddedShown(3, state)));
    }

    // The refusals that name a limit of the core name the limit it has.
    void limits_data() {
        // The limits are written out as numbers in the expected text, so a change of a limit in
        // the core fails here until the sentence has been looked at again.
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("text");
        // The range is that of a signed 16-bit number, with both ends allowed.
        QTest::newRow("add: cost range") << AddRefusalText(AddRefusal::CostRange, 1)
                                         << "Not added: each cost must be from -32768 to 32767.";
        QTest::newRow("add: fleet full") << AddRefusalText(AddRefusal::FleetFull, 3)
                                         << "Not added: fleet 3 already holds 50 ships.";
        // The column counts a ship's costs from 0: DUR, TRI, MOL, MC, so 2 is MOL. The fields not
        // named in the braces keep their defaults, and those named must follow the order of the
        // struct.
        QTest::newRow("paste: cost range")
            << PasteRefusalText({.line = 4, .fault = PasteFault::CostRange, .column = 2})
            << "Nothing pasted: line 4: the MOL cost does not fit a fleet entry (-32768 to 32767).";
        QTest::newRow("paste: name too long")
            << PasteRefusalText({.line = 2, .fault = PasteFault::NameTooLong})
            << "Nothing pasted: line 2: the name is longer than 30 characters.";
        // Ship 51 is worked out as one past the room of 50. The sentence needs the line, the fleet
        // and the limit, so a refusal of this kind must carry its fleet.
        QTest::newRow("paste: fleet full")
            << PasteRefusalText({.line = 9, .fault = PasteFault::FleetFull, .fleet = 1})
            << "Nothing pasted: line 9 would be ship 51 of fleet 1; a fleet holds 50 ships.";
        // This row and the next differ in number as well as in fault: "1 cell" against "2 cells",
        // which the English translation decides.
        QTest::newRow("paste: one cell")
            << PasteRefusalText({.line = 3, .fault = PasteFault::ShipCostCells, .cells = 1})
            << "Nothing pasted: line 3 has 1 cell; a ship's cost is DUR, TRI, MOL, MC.";
        QTest::newRow("paste: two cells")
            << PasteRefusalText({.line = 1, .fault = PasteFault::ShipNameCells, .cells = 2})
            << "Nothing pasted: line 1 has 2 cells; a copied ship's first line is its name alone.";
    }
    void limits() {
        QFETCH(QString, said);
        QFETCH(QString, text);
        QCOMPARE(said, text);
    }

    // Why the game's files, an add or a paste did not go through, every fault of each.
    void refusals_data() {
        // The sentences are compared in full, down to the capital letters and the two blanks after
        // "Error:" in the load faults, so a change of wording has to be made here as well.
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("text");
        // No fault gives no text. A null QString equals an empty one, so either passes.
        QTest::newRow("load: none") << LoadFaultText(LoadFault::None) << QString();
        QTest::newRow("load: spec files")
            << LoadFaultText(LoadFault::Spec)
            << "Error:  SPEC file not found.  This program must be run from your Winplan "
               "directory.";
        QTest::newRow("load: TRUEHULL.DAT")
            << LoadFaultText(LoadFault::TrueHull)
            << "Error:  TRUEHULL.DAT not found.  This program must be run from your WinPlan "
               "directory, or try checking the HULL.TXT box.";
        // This sentence and the one for TRUEHULL.DAT send the user opposite ways: one says to
        // uncheck the HULL.TXT box, the other to try checking it.
        QTest::newRow("load: HULL.TXT")
            << LoadFaultText(LoadFault::HullTxt)
            << "Error:  HULL.TXT not found.  Make sure it is in the same directory as this "
               "program, or uncheck the HULL.TXT box.";
        QTest::newRow("add: none") << AddRefusalText(AddRefusal::None, 1) << QString();
        // There are three fleets, so 4 is the first number past the last. The sentence does
        // without the "Not added:" that begins the other refusals of an add.
        QTest::newRow("add: no such fleet")
            << AddRefusalText(AddRefusal::NoSuchFleet, 4) << "There is no fleet 4.";
        // Adds one row from a refusal built in place. QTest stores a plain character string as a
        // QString, so the text fits the column without a conversion here.
        const auto paste = [](const char* row, const PasteRefusal& refusal, const char* text) {
            QTest::newRow(row) << PasteRefusalText(refusal) << text;
        };
        paste("paste: empty", {.line = 1, .fault = PasteFault::Empty},
              "Nothing pasted: line 1 is empty; there is no ship to paste.");
        paste("paste: neither fleet nor ship", {.line = 3, .fault = PasteFault::NotFleetOrShip},
              "Nothing pasted: line 3 begins neither a copied fleet nor a copied ship.");
        // The line given is that of the fleet's heading, where the trouble begins, not the place
        // where a ship was looked for.
        paste("paste: no ship", {.line = 2, .fault = PasteFault::NoShip},
              "Nothing pasted: the fleet at line 2 holds no ship.");
        paste("paste: blank row", {.line = 5, .fault = PasteFault::BlankRow},
              "Nothing pasted: line 5 is blank; a ship needs a name and DUR, TRI, MOL, MC.");
        // A ship's row has five cells, the name and four costs. One cell is too few and the six of
        // the next row one too many; the same sentence serves both, with the count in its singular
        // or plural.
        paste("paste: a row of one cell", {.line = 3, .fault = PasteFault::RowCells, .cells = 1},
              "Nothing pasted: line 3 has 1 cell; a ship needs a name and DUR, TRI, MOL, MC.");
        paste("paste: a row of six cells", {.line = 3, .fault = PasteFault::RowCells, .cells = 6},
              "Nothing pasted: line 3 has 6 cells; a ship needs a name and DUR, TRI, MOL, MC.");
        paste("paste: a ship's name line of cells",
              {.line = 1, .fault = PasteFault::ShipNameCells, .cells = 2},
              "Nothing pasted: line 1 has 2 cells; a copied ship's first line is its name "
              "alone.");
        paste("paste: a ship's cost line of cells",
              {.line = 7, .fault = PasteFault::ShipCostCells, .cells = 3},
              "Nothing pasted: line 7 has 3 cells; a ship's cost is DUR, TRI, MOL, MC.");
        paste("paste: no name", {.line = 2, .fault = PasteFault::NoName},
              "Nothing pasted: line 2: the ship has no name.");
        paste("paste: quotes", {.line = 4, .fault = PasteFault::NameQuotes},
              "Nothing pasted: line 4: the name's quotation marks do not close it.");
        paste("paste: a character", {.line = 6, .fault = PasteFault::NameCharacter},
              "Nothing pasted: line 6: the name holds a character a hull's name cannot.");
        // Column 0 must be named as DUR and not be taken for a column left unset. With MC and TRI
        // below and MOL among the limits, each of the four names is asked for once.
        paste("paste: DUR not whole", {.line = 2, .fault = PasteFault::CostNotWhole, .column = 0},
              "Nothing pasted: line 2: the DUR cost is not a whole number.");
        paste("paste: MC not whole", {.line = 8, .fault = PasteFault::CostNotWhole, .column = 3},
              "Nothing pasted: line 8: the MC cost is not a whole number.");
        paste("paste: TRI out of range", {.line = 3, .fault = PasteFault::CostRange, .column = 1},
              "Nothing pasted: line 3: the TRI cost does not fit a fleet entry (-32768 to "
              "32767).");
        // The line number is written without a thousands separator or any padding, and the
        // sentence gives the size a paste reads, not the size of what was pasted.
        paste("paste: too long", {.line = 656, .fault = PasteFault::TooLong},
              "Nothing pasted: line 656 runs past the 64 KiB a paste reads; a copied fleet or "
              "ship is far shorter.");
        // Fleet 0 lies just below the first fleet, as 4 lies just above the last in the row for an
        // add. The line is not mentioned, since the fault is not in the text pasted.
        paste("paste: no such fleet", {.line = 0, .fault = PasteFault::NoSuchFleet, .fleet = 0},
              "Nothing pasted: there is no fleet 0.");
    }
    void refusals() {
        QFETCH(QString, said);
        QFETCH(QString, text);
        QCOMPARE(said, text);
    }

    // The line of a roster slot outside the catalogue, and what a panel of totals says
    // of itself.
    void lines_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("text");
        // The number is all there is to show, as a slot outside the catalogue has no hull to take
        // a name from.
        QTest::newRow("hull outside the catalogue")
            << MissingHullText(250) << "Hull 250 is not in the catalogue";
        // A number below zero gets the same sentence and keeps its sign.
        QTest::newRow("negative hull number")
            << MissingHullText(-4) << "Hull -4 is not in the catalogue";
        // The owner's name is free text that goes before each meaning, which lets one function
        // serve any panel of totals.
        const TotalsWords fleet = CostTotalsWords("Fleet 2");
        // What is seen is the bare heading; the owner's name is added to the meaning, in the next
        // row, so that panels that look alike can be told apart by ear.
        QTest::newRow("totals heading") << fleet.heading << "Total Cost";
        QTest::newRow("totals heading's meaning")
            << fleet.headingMeaning << "Fleet 2 total cost heading";
        // In the order of the arrays headMeaning and totalMeaning, which the loop reads by the
        // same index: index 2 must give "Fleet 2 MOL heading" and "Fleet 2 MOL total".
        const QStringList heads = {"DUR", "TRI", "MOL", "MC"};
        for (std::size_t c = 0; c < 4; ++c) {
            const QString head = heads[static_cast<qsizetype>(c)];
            // addRow formats the row's name, giving a row such as "DUR head" for each head, so a
            // failure tells which column is wrong.
            QTest::addRow("%s head", qPrintable(head))
                << fleet.headMeaning[c] << "Fleet 2 " + head + " heading";
            QTest::addRow("%s total", qPrintable(head))
                << fleet.totalMeaning[c] << "Fleet 2 " + head + " total";
        }
        // An owner's "%2" stays as it is.
        QTest::newRow("owner with a %2")
            << CostTotalsWords("Odd %2").totalMeaning[3] << "Odd %2 MC total";
    }
    void lines() {
        QFETCH(QString, said);
        QFETCH(QString, text);
        QCOMPARE(said, text);
    }

    // The counted sentences in the languages that count in three forms: Russian "1
    // корабль", "2 корабля", "5 кораблей" and Polish "1 statek", "2 statki", "5 statków",
    // with their turns at 11 to 14 and past 20; a ship's paste counts in the genitive.
    // Fleet 1 holds the ships counted, each of DUR 1.
    void countedInThreeForms_data() {
        // These rows hold expected text alone. The sentences cannot be made here as in the other
        // data functions, because the row's language is not installed until the test itself runs
        // and they would come out in English.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("fleet");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("undoPaste");
        QTest::addColumn<QString>("cells");
        // Zero takes the form for many, as 5 does: "0 кораблей", "0 ячеек".
        QTest::newRow("ru 0")
            << "ru" << 0 << u"Флот 1: 0 кораблей, итого DUR 0, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 0 кораблей. Флот 1: 0 кораблей, итого DUR 0, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 0 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 0 ячеек; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        // In Russian the verb follows the count too: "вставлен" with 1 and 21, "вставлено" with
        // the other counts here.
        QTest::newRow("ru 1")
            << "ru" << 1 << u"Флот 1: 1 корабль, итого DUR 1, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлен 1 корабль. Флот 1: 1 корабль, итого DUR 1, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 1 корабля во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 1 ячейка; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        // The two nouns part here: the fleet has "2 корабля", but the entry for Undo speaks of the
        // pasting of "2 кораблей".
        QTest::newRow("ru 2")
            << "ru" << 2 << u"Флот 1: 2 корабля, итого DUR 2, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 2 корабля. Флот 1: 2 корабля, итого DUR 2, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 2 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 2 ячейки; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        QTest::newRow("ru 4")
            << "ru" << 4 << u"Флот 1: 4 корабля, итого DUR 4, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 4 корабля. Флот 1: 4 корабля, итого DUR 4, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 4 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 4 ячейки; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        QTest::newRow("ru 5")
            << "ru" << 5 << u"Флот 1: 5 кораблей, итого DUR 5, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 5 кораблей. Флот 1: 5 кораблей, итого DUR 5, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 5 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 5 ячеек; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        // 11 ends in 1 and yet takes the form for many; a rule that looked at the last digit alone
        // would give "11 корабль".
        QTest::newRow("ru 11")
            << "ru" << 11 << u"Флот 1: 11 кораблей, итого DUR 11, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 11 кораблей. Флот 1: 11 кораблей, итого DUR 11, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 11 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 11 ячеек; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        // Likewise 12, which ends in 2 but does not count as 2 does.
        QTest::newRow("ru 12")
            << "ru" << 12 << u"Флот 1: 12 кораблей, итого DUR 12, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 12 кораблей. Флот 1: 12 кораблей, итого DUR 12, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 12 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 12 ячеек; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        // Past 20 the last digit decides again, so 21 counts as 1 does: "21 корабль", "21 ячейка",
        // and "21 корабля" in the entry for Undo.
        QTest::newRow("ru 21")
            << "ru" << 21 << u"Флот 1: 21 корабль, итого DUR 21, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлен 21 корабль. Флот 1: 21 корабль, итого DUR 21, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 21 корабля во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 21 ячейка; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        QTest::newRow("ru 22")
            << "ru" << 22 << u"Флот 1: 22 корабля, итого DUR 22, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 22 корабля. Флот 1: 22 корабля, итого DUR 22, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 22 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 22 ячейки; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        QTest::newRow("ru 25")
            << "ru" << 25 << u"Флот 1: 25 кораблей, итого DUR 25, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 25 кораблей. Флот 1: 25 кораблей, итого DUR 25, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 25 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 25 ячеек; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        // The Polish verb "Wklejono" stays the same for every count, so just the nouns change in
        // these rows.
        QTest::newRow("pl 0")
            << "pl" << 0 << u"Flota 1: 0 statków, razem DUR 0, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 0 statków do floty 1. Flota 1: 0 statków, razem DUR 0, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 0 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 0 komórek; koszt statku to DUR, TRI, MOL, MC."_s;
        // The cell is the object of the verb here, hence "1 komórkę", and the entry for Undo has
        // "1 statku".
        QTest::newRow("pl 1")
            << "pl" << 1 << u"Flota 1: 1 statek, razem DUR 1, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 1 statek do floty 1. Flota 1: 1 statek, razem DUR 1, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 1 statku do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 1 komórkę; koszt statku to DUR, TRI, MOL, MC."_s;
        QTest::newRow("pl 2")
            << "pl" << 2 << u"Flota 1: 2 statki, razem DUR 2, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 2 statki do floty 1. Flota 1: 2 statki, razem DUR 2, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 2 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 2 komórki; koszt statku to DUR, TRI, MOL, MC."_s;
        QTest::newRow("pl 4")
            << "pl" << 4 << u"Flota 1: 4 statki, razem DUR 4, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 4 statki do floty 1. Flota 1: 4 statki, razem DUR 4, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 4 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 4 komórki; koszt statku to DUR, TRI, MOL, MC."_s;
        QTest::newRow("pl 5")
            << "pl" << 5 << u"Flota 1: 5 statków, razem DUR 5, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 5 statków do floty 1. Flota 1: 5 statków, razem DUR 5, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 5 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 5 komórek; koszt statku to DUR, TRI, MOL, MC."_s;
        QTest::newRow("pl 11")
            << "pl" << 11 << u"Flota 1: 11 statków, razem DUR 11, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 11 statków do floty 1. Flota 1: 11 statków, razem DUR 11, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 11 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 11 komórek; koszt statku to DUR, TRI, MOL, MC."_s;
        QTest::newRow("pl 12")
            << "pl" << 12 << u"Flota 1: 12 statków, razem DUR 12, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 12 statków do floty 1. Flota 1: 12 statków, razem DUR 12, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 12 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 12 komórek; koszt statku to DUR, TRI, MOL, MC."_s;
        // This is where Polish and Russian differ: the singular is for 1 alone, so 21 takes the
        // form for many, "21 statków".
        QTest::newRow("pl 21")
            << "pl" << 21 << u"Flota 1: 21 statków, razem DUR 21, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 21 statków do floty 1. Flota 1: 21 statków, razem DUR 21, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 21 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 21 komórek; koszt statku to DUR, TRI, MOL, MC."_s;
        // 22 goes back to the form of 2 to 4, "22 statki", as it does in Russian.
        QTest::newRow("pl 22")
            << "pl" << 22 << u"Flota 1: 22 statki, razem DUR 22, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 22 statki do floty 1. Flota 1: 22 statki, razem DUR 22, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 22 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 22 komórki; koszt statku to DUR, TRI, MOL, MC."_s;
        QTest::newRow("pl 25")
            << "pl" << 25 << u"Flota 1: 25 statków, razem DUR 25, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 25 statków do floty 1. Flota 1: 25 statków, razem DUR 25, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 25 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 25 komórek; koszt statku to DUR, TRI, MOL, MC."_s;
    }
    // One count is put to four uses: the ships in the fleet, those pasted, those of the change to
    // undo and the cells of a refused line.
    void countedInThreeForms() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QTranslator translation;
        // Loads the language's compiled translation from the program's resources. The check
        // matters: without the file the sentences would stay English, and the failures would look
        // like wrong plurals.
        QVERIFY(translation.load("korvane_" + language, ":/i18n"));
        // Qt asks the translator installed last first, so this one goes before the English that
        // initTestCase installed.
        QVERIFY(QCoreApplication::installTranslator(&translation));
        // A failed check returns from the test at once, so the removal is left to a guard;
        // otherwise the next row or test could run in this language. The guard is declared after
        // the translator and so runs before the translator is destroyed.
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translation); });
        AppState state;
        state.SpecLoaded = 1;
        // The hull is given no name, as none of the four sentences names a hull.
        state.SelectedHull = 1;
        // A count of 0 skips the loop and leaves the fleet empty. Otherwise the DUR total equals
        // the count: 21 ships of DUR 1 make "DUR 21".
        for (int i = 0; i < count; ++i) {
            QVERIFY(AddToFleet(state, 1, {1, 0, 0, 0}).added);
        }
        // Blank ships are enough, since the entry needs just how many there are. The change is not
        // carried out on the state.
        const FleetChange paste{FleetChange::Kind::Paste, 1, 0,
                                std::vector<FleetShip>(static_cast<std::size_t>(count))};
        // QTEST compares with the named column of the current row, which saves fetching the four
        // expected texts first.
        QTEST(FleetSaid(state, 1), "fleet");
        QTEST(PastedSaid(count, 1, state), "pasted");
        QTEST(UndoEntryText(&paste), "undoPaste");
        // The count stands for cells here. The words are asked for whatever the number, 4
        // included, though a line of that many has the cells a ship's cost needs.
        QTEST(PasteRefusalText({.line = 3, .fault = PasteFault::ShipCostCells, .cells = count}),
              "cells");
    }
};

// Runs with a QCoreApplication and no window system: the sentences are made from values alone, and
// translators and resources need no more than that.
QTEST_GUILESS_MAIN(WordsTest)
#include "words_test.moc"
