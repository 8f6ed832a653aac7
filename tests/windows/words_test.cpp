// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentences the windows make of the core's values, from the values alone: a hull's
// and a part's figures, what a screen reader hears of a repricing and of the fleets'
// changes, the Undo and Redo entries, and the refusals that name the core's limits.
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
    AppState state;
    state.HullTable[0].Name = "Odd %2 Hull                   ";
    state.SelectedHull = 1;
    AddToFleet(state, 2, {1, 2, 3, 4});
    AddToFleet(state, 2, {-5, 60, 700, 8000});
    return state;
}

constexpr const char* kFleetTwo = "Fleet 2 ships: 2, total DUR -4, TRI 62, MOL 703, MC 8004";

} // namespace

Q_DECLARE_METATYPE(HullSpec)

class WordsTest : public QObject {
    Q_OBJECT

private slots:
    // English's own translation gives the counted sentences their singular and plural.
    void initTestCase() {
        QCOMPARE(i18n::InstallTranslations(*QCoreApplication::instance(), {"en-GB"}),
                 QString("en"));
    }

    void hullFigures_data() {
        QTest::addColumn<HullSpec>("hull");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << Hull(0, 3, 4)
                               << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, Engines 2, "
                                  "Beams 4, Tubes 3; DUR 7, TRI 5, MOL 9, MC 100";
        QTest::newRow("carrier") << Hull(8, 0, 2)
                                 << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, Engines 2, "
                                    "Beams 2, Bays 8; DUR 7, TRI 5, MOL 9, MC 100";
        QTest::newRow("damaged maxima") << Hull(-1, -2, -3)
                                        << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, "
                                           "Engines 2, Beams -3, Tubes -2; DUR 7, TRI 5, MOL 9, "
                                           "MC 100";
    }
    void hullFigures() {
        QFETCH(HullSpec, hull);
        QFETCH(QString, text);
        QCOMPARE(HullFigures(hull), text);
    }

    // What a part's line and a repricing say; the name loses the blanks of its width.
    void repricing_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("text");
        const ShipCost cost{142, 171, -99, 339};
        QTest::newRow("cost") << CostWords(cost) << "DUR 142, TRI 171, MOL -99, MC 339";
        QTest::newRow("beam figures")
            << PartFigures(Beam()) << "DUR 2, TRI 1, MOL 2, MC 3, kill 9, destroy 7";
        QTest::newRow("engine figures") << PartFigures(Engine()) << "DUR 1, TRI 1, MOL 0, MC 1";
        QTest::newRow("torpedo figures")
            << PartFigures(Torp())
            << "launcher DUR 1, TRI 1, MOL 0, MC 4, torpedo MC 2, kill 6, "
               "destroy 4";
        QTest::newRow("ship cost") << ShipCostSaid(cost)
                                   << "Ship cost DUR 142, TRI 171, MOL -99, "
                                      "MC 339";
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
        QTest::newRow("beam count")
            << BeamCountSaid(7, cost) << "Beams 7. Ship cost DUR 142, TRI 171, MOL -99, MC 339";
        QTest::newRow("launcher count") << LauncherCountSaid(0, cost)
                                        << "Launchers 0. Ship cost DUR 142, TRI 171, MOL -99, "
                                           "MC 339";
    }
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
        const AppState state = TwoShips();
        const std::string name = state.HullTable[0].Name;
        const FleetShip ship = state.Fleets[1][0];
        const FleetChange add{FleetChange::Kind::Add, 2, 1, {ship}};
        const FleetChange remove{FleetChange::Kind::Delete, 2, 1, {ship}};
        const FleetChange pasteOne{FleetChange::Kind::Paste, 3, 1, {ship}};
        const FleetChange paste{FleetChange::Kind::Paste, 2, 1, {ship, ship}};
        QTest::newRow("empty fleet")
            << FleetSaid(state, 1) << "Fleet 1 ships: 0, total DUR 0, TRI 0, MOL 0, MC 0";
        QTest::newRow("fleet") << FleetSaid(state, 2) << kFleetTwo;
        QTest::newRow("added") << AddedSaid(name, 2, state)
                               << QString("Added Odd %2 Hull to Fleet 2. ") + kFleetTwo;
        QTest::newRow("deleted") << DeletedSaid(name, 2, state)
                                 << QString("Deleted Odd %2 Hull from Fleet 2. ") + kFleetTwo;
        QTest::newRow("pasted one")
            << PastedSaid(1, 2, state) << QString("Pasted 1 ship into Fleet 2. ") + kFleetTwo;
        QTest::newRow("pasted two")
            << PastedSaid(2, 2, state) << QString("Pasted 2 ships into Fleet 2. ") + kFleetTwo;
        QTest::newRow("nothing to undo") << UndoEntryText(nullptr) << "Undo";
        QTest::newRow("nothing to redo") << RedoEntryText(nullptr) << "Redo";
        QTest::newRow("undo an add") << UndoEntryText(&add) << "Undo Add Odd %2 Hull to Fleet 2";
        QTest::newRow("redo a delete")
            << RedoEntryText(&remove) << "Redo Delete Odd %2 Hull from Fleet 2";
        QTest::newRow("undo a paste of one")
            << UndoEntryText(&pasteOne) << "Undo Paste of 1 ship into Fleet 3";
        QTest::newRow("redo a paste") << RedoEntryText(&paste)
                                      << "Redo Paste of 2 ships into "
                                         "Fleet 2";
        QTest::newRow("undone") << UndoneText(remove, state)
                                << QString("Undone: Delete Odd %2 Hull from Fleet 2. ") + kFleetTwo;
        QTest::newRow("redone") << RedoneText(paste, state)
                                << QString("Redone: Paste of 2 ships into Fleet 2. ") + kFleetTwo;
    }
    void fleets() {
        QFETCH(QString, said);
        QFETCH(QString, text);
        QCOMPARE(said, text);
    }

    // The refusals that name a limit of the core name the limit it has.
    void limits_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("text");
        QTest::newRow("add: cost range") << AddRefusalText(AddRefusal::CostRange, 1)
                                         << "Not added: each cost must be from -32768 to 32767.";
        QTest::newRow("add: fleet full") << AddRefusalText(AddRefusal::FleetFull, 3)
                                         << "Not added: fleet 3 already holds 50 ships.";
        QTest::newRow("paste: cost range")
            << PasteRefusalText({.line = 4, .fault = PasteFault::CostRange, .column = 2})
            << "Nothing pasted: line 4: the MOL cost does not fit a fleet entry (-32768 to 32767).";
        QTest::newRow("paste: name too long")
            << PasteRefusalText({.line = 2, .fault = PasteFault::NameTooLong})
            << "Nothing pasted: line 2: the name is longer than 30 characters.";
        QTest::newRow("paste: fleet full")
            << PasteRefusalText({.line = 9, .fault = PasteFault::FleetFull, .fleet = 1})
            << "Nothing pasted: line 9 would be ship 51 of fleet 1; a fleet holds 50 ships.";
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

    // The counted sentences in the languages that count in three forms: Russian "1
    // корабль", "2 корабля", "5 кораблей" and Polish "1 statek", "2 statki", "5 statków",
    // with their turns at 11 to 14 and past 20; a ship's paste counts in the genitive.
    // Fleet 1 holds the ships counted, each of DUR 1.
    void countedInThreeForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("fleet");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("undoPaste");
        QTest::addColumn<QString>("cells");
        QTest::newRow("ru 0")
            << "ru" << 0 << u"Флот 1: 0 кораблей, итого DUR 0, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 0 кораблей. Флот 1: 0 кораблей, итого DUR 0, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 0 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 0 ячеек; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        QTest::newRow("ru 1")
            << "ru" << 1 << u"Флот 1: 1 корабль, итого DUR 1, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлен 1 корабль. Флот 1: 1 корабль, итого DUR 1, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 1 корабля во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 1 ячейка; стоимость корабля — это DUR, TRI, MOL, MC."_s;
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
        QTest::newRow("ru 11")
            << "ru" << 11 << u"Флот 1: 11 кораблей, итого DUR 11, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 11 кораблей. Флот 1: 11 кораблей, итого DUR 11, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 11 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 11 ячеек; стоимость корабля — это DUR, TRI, MOL, MC."_s;
        QTest::newRow("ru 12")
            << "ru" << 12 << u"Флот 1: 12 кораблей, итого DUR 12, TRI 0, MOL 0, MC 0"_s
            << u"Во флот 1 вставлено 12 кораблей. Флот 1: 12 кораблей, итого DUR 12, TRI 0, MOL 0, MC 0"_s
            << u"Отменить: вставка 12 кораблей во флот 1"_s
            << u"Ничего не вставлено: в строке 3 — 12 ячеек; стоимость корабля — это DUR, TRI, MOL, MC."_s;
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
        QTest::newRow("pl 0")
            << "pl" << 0 << u"Flota 1: 0 statków, razem DUR 0, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 0 statków do floty 1. Flota 1: 0 statków, razem DUR 0, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 0 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 0 komórek; koszt statku to DUR, TRI, MOL, MC."_s;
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
        QTest::newRow("pl 21")
            << "pl" << 21 << u"Flota 1: 21 statków, razem DUR 21, TRI 0, MOL 0, MC 0"_s
            << u"Wklejono 21 statków do floty 1. Flota 1: 21 statków, razem DUR 21, TRI 0, MOL 0, MC 0"_s
            << u"Cofnij: wklejenie 21 statków do floty 1"_s
            << u"Nic nie wklejono: wiersz 3 ma 21 komórek; koszt statku to DUR, TRI, MOL, MC."_s;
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
    void countedInThreeForms() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QTranslator translation;
        QVERIFY(translation.load("korvane_" + language, ":/i18n"));
        QVERIFY(QCoreApplication::installTranslator(&translation));
        const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translation); });
        AppState state;
        state.SelectedHull = 1;
        for (int i = 0; i < count; ++i) {
            QVERIFY(AddToFleet(state, 1, {1, 0, 0, 0}).added);
        }
        const FleetChange paste{FleetChange::Kind::Paste, 1, 0,
                                std::vector<FleetShip>(static_cast<std::size_t>(count))};
        QTEST(FleetSaid(state, 1), "fleet");
        QTEST(PastedSaid(count, 1, state), "pasted");
        QTEST(UndoEntryText(&paste), "undoPaste");
        QTEST(PasteRefusalText({.line = 3, .fault = PasteFault::ShipCostCells, .cells = count}),
              "cells");
    }
};

QTEST_GUILESS_MAIN(WordsTest)
#include "words_test.moc"
