// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The copied texts of a fleet and a ship, and a hull's figures in words, from their
// values alone.
#include "windows/copytext.h"

#include <QTest>

using namespace korvane;
using namespace korvane::ui;

namespace {

// The functions under test return UTF-8 in a std::string. As a QString, a mismatch is printed
// readably by QCOMPARE.
QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

FleetShip Ship(const std::string& name, std::int16_t dur, std::int16_t tri, std::int16_t mol,
               std::int16_t mc) {
    return {name, dur, tri, mol, mc};
}

// A ship costing 12 DUR, 0 TRI, -4 MOL and 1500 MC.
PricedShip Priced(const std::string& hull, std::optional<ShipPart> beams,
                  std::optional<ShipPart> engines, std::optional<ShipPart> tubes,
                  std::int64_t bays) {
    // The cost is the same for every ship, so each expected ship text can end in the same
    // costRows. Change the two together. An empty optional stands for a part that was not picked.
    PricedShip ship;
    ship.hull = hull;
    ship.beams = std::move(beams);
    ship.engines = std::move(engines);
    ship.tubes = std::move(tubes);
    ship.bays = bays;
    ship.cost = {12, 0, -4, 1500};
    return ship;
}

// The arguments run bays, tubes, beams, so Hull(8, 0, 2) has 8 bays and 2 beams. The fixed figures
// all differ from each other, so two that were swapped in the text would show up.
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

} // namespace

// QFETCH and addColumn need these types known to Qt's meta-type system, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::vector<FleetShip>)
Q_DECLARE_METATYPE(ShipCost)
Q_DECLARE_METATYPE(PricedShip)
Q_DECLARE_METATYPE(HullSpec)

class CopyTextTest : public QObject {
    Q_OBJECT

private slots:
    void namesLoseTheirPaddingAndControlCharacters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copied");
        QTest::newRow("padded") << "Scout Frigate                 "
                                << "Scout Frigate";
        QTest::newRow("blanks inside stay") << "Big  Ship   "
                                            << "Big  Ship";
        QTest::newRow("all blanks") << "          "
                                    << "";
        // Tabs and line feeds separate the cells and rows of the copied text, so one left in a
        // name would split its row. Each becomes a single blank here.
        QTest::newRow("tab and line feed inside") << "A\tB\nC\rD  "
                                                  << "A B C D";
        // The length is given because the literal would otherwise end at its first NUL: 4 letters
        // and 3 NULs make 7.
        QTest::newRow("padded with NULs") << QString::fromLatin1("Ship\0\0\0", 7) << "Ship";
        QTest::newRow("leading blank stays") << " Ray  "
                                             << " Ray";
        // In UTF-8 the first letter takes two bytes, both above 127 and negative where char is
        // signed. A check for control characters must not catch them.
        QTest::newRow("non-ASCII letters stay") << "Ålen Cutter  "
                                                << "Ålen Cutter";
    }
    void namesLoseTheirPaddingAndControlCharacters() {
        QFETCH(QString, name);
        QFETCH(QString, copied);
        QCOMPARE(Q(CopiedName(name.toStdString())), copied);
    }

    void fleetText_data() {
        QTest::addColumn<int>("fleet");
        QTest::addColumn<std::vector<FleetShip>>("ships");
        QTest::addColumn<ShipCost>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << 3 << std::vector<FleetShip>{} << ShipCost{}
                               << "Fleet 3\tDUR\tTRI\tMOL\tMC\nTotal\t0\t0\t0\t0\n";
        // The totals are 1 + 300, 2 - 5, 3 + 0 and 40 + 32767. The last, 32807, is beyond a 16-bit
        // ship cost, so a total must be held in a wider type.
        QTest::newRow("two ships, one dear")
            << 1
            << std::vector<FleetShip>{Ship("Cutter    ", 1, 2, 3, 40),
                                      Ship("Heavy Hauler  ", 300, -5, 0, 32767)}
            << ShipCost{301, -3, 3, 32807}
            << "Fleet 1\tDUR\tTRI\tMOL\tMC\nCutter\t1\t2\t3\t40\n"
               "Heavy Hauler\t300\t-5\t0\t32767\nTotal\t301\t-3\t3\t32807\n";
        QTest::newRow("a name with a tab")
            << 2 << std::vector<FleetShip>{Ship("Odd\tName ", 9, 9, 9, 9)} << ShipCost{9, 9, 9, 9}
            << "Fleet 2\tDUR\tTRI\tMOL\tMC\nOdd Name\t9\t9\t9\t9\nTotal\t9\t9\t9\t9\n";
    }
    void fleetText() {
        QFETCH(int, fleet);
        QFETCH(std::vector<FleetShip>, ships);
        QFETCH(ShipCost, total);
        QFETCH(QString, text);
        // The total is handed in and not derived from the ships here, so each row has to state one
        // that fits its ships.
        QCOMPARE(Q(FleetText(fleet, ships, total)), text);
    }

    void shipText_data() {
        QTest::addColumn<PricedShip>("ship");
        QTest::addColumn<QString>("text");
        const std::optional<ShipPart> none;
        const QString costRows = "DUR\tTRI\tMOL\tMC\n12\t0\t-4\t1500\n";
        QTest::newRow("nothing picked")
            << Priced("Bare Hull   ", none, none, none, 0) << "Bare Hull\n" + costRows;
        QTest::newRow("every part")
            << Priced("Gunship  ", ShipPart{"Laser   ", 4}, ShipPart{"Drive 5  ", 2},
                      ShipPart{"Mark 2 Torp ", 3}, 0)
            << "Gunship\nBeams\t4\tLaser\nEngines\t2\tDrive 5\nTubes\t3\tMark 2 Torp\n" + costRows;
        // A part with a count of 0 keeps its line: what decides is whether the part is present,
        // not how many there are.
        QTest::newRow("no beams mounted") << Priced("Gunship", ShipPart{"Laser", 0}, none, none, 0)
                                          << "Gunship\nBeams\t0\tLaser\n" + costRows;
        QTest::newRow("carrier") << Priced("Carrier  ", none, ShipPart{"Drive 5", 4}, none, 6)
                                 << "Carrier\nEngines\t4\tDrive 5\nBays\t6\n" + costRows;
        // With both bays and tubes given, both lines appear, Bays first. HullFigures differs,
        // naming one or the other.
        QTest::newRow("carrier with launchers too")
            << Priced("Odd Carrier", none, none, ShipPart{"Mark 2 Torp", 1}, 2)
            << "Odd Carrier\nBays\t2\nTubes\t1\tMark 2 Torp\n" + costRows;
    }
    void shipText() {
        QFETCH(PricedShip, ship);
        QFETCH(QString, text);
        QCOMPARE(Q(ShipText(ship)), text);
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
        // Bays at -1 are not above zero, so the text names the tubes, as for a plain hull.
        // Negative counts are written with their sign and not raised to 0.
        QTest::newRow("damaged maxima") << Hull(-1, -2, -3)
                                        << "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40, "
                                           "Engines 2, Beams -3, Tubes -2; DUR 7, TRI 5, MOL 9, "
                                           "MC 100";
    }
    void hullFigures() {
        QFETCH(HullSpec, hull);
        QFETCH(QString, text);
        QCOMPARE(Q(HullFigures(hull)), text);
    }
};

// These tests only turn values into text, so they run without an application object.
QTEST_APPLESS_MAIN(CopyTextTest)
#include "copytext_test.moc"
