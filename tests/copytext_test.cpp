// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The copied texts of a fleet and a ship, from their values alone.
#include "fleettext/copytext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvane {
namespace {

// The values follow FleetShip's own order, name, DUR, TRI, MOL, MC, since the braces fill its
// fields by position.
FleetShip Ship(const std::string& name, std::int16_t dur, std::int16_t tri, std::int16_t mol,
               std::int16_t mc) {
    return {name, dur, tri, mol, mc};
}

// Trailing blanks are dropped first and quoting is decided on what remains, so "Total     " is
// quoted while "Totaliser " is not. Only blanks count as padding: NULs at the end stay and become
// pictures. That case gives its length, 6, because a string built from the bare literal would end
// at the first NUL.
TEST(CopyText, NamesAsACellWritesThem) {
    struct Case {
        const char* what;
        std::string name;
        std::string copied;
    };
    const std::vector<Case> cases = {
        {"padded", "Scout Frigate                 ", "Scout Frigate"},
        {"blanks inside stay", "Big  Ship   ", "Big  Ship"},
        {"non-ASCII letters stay", "Ålen Cutter  ", "Ålen Cutter"},
        {"a quote inside stays bare", "The \"Ox\"  ", "The \"Ox\""},
        {"control characters as their pictures", "A\tB\nC\rD\x7F  ", "A␉B␊C␍D␡"},
        {"padded with NULs", std::string("Ship\0\0", 6), "Ship␀␀"},
        {"all blanks, quoted", "          ", "\"\""},
        {"a leading blank, quoted", " Ray  ", "\" Ray\""},
        {"the word of the total row, quoted", "Total     ", "\"Total\""},
        {"a word beginning with it stays bare", "Totaliser ", "Totaliser"},
        {"a leading quote, quoted and doubled", "\"Ox\" II", "\"\"\"Ox\"\" II\""},
    };
    // In the last case the leading quote calls for quoting: the name is wrapped in quotes and its
    // own two are doubled. A quote further inside, as in The "Ox", calls for neither.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CopiedName(c.name), c.copied);
    }
}

// The total is handed in, not summed by FleetText, so each call must pass one that fits its ships.
// An empty fleet still gets its heading and a row of zeros.
TEST(CopyText, AFleetIsAHeadingItsShipsAndATotal) {
    EXPECT_EQ(FleetText(3, {}, {}), "Fleet 3\tDUR\tTRI\tMOL\tMC\nTotal\t0\t0\t0\t0\n");
    const std::vector<FleetShip> ships = {Ship("Cutter    ", 1, 2, 3, 40),
                                          Ship("Heavy Hauler  ", 300, -5, 0, 32767),
                                          Ship("Total", 0, 0, 0, 0)};
    // DUR is 1 + 300 + 0 = 301, TRI 2 - 5 + 0 = -3, and MC 40 + 32767 + 0 = 32807, more than a
    // ship's 16-bit field can hold. The ship named Total is quoted, which keeps its row apart from
    // the last one.
    EXPECT_EQ(FleetText(1, ships, {301, -3, 3, 32807}), "Fleet 1\tDUR\tTRI\tMOL\tMC\n"
                                                        "Cutter\t1\t2\t3\t40\n"
                                                        "Heavy Hauler\t300\t-5\t0\t32767\n"
                                                        "\"Total\"\t0\t0\t0\t0\n"
                                                        "Total\t301\t-3\t3\t32807\n");
}

// The cost is the same for each ship, so the expected texts differ only in the rows above it. An
// empty optional means that the part was not picked.
PricedShip Priced(const std::string& hull, std::optional<ShipPart> beams,
                  std::optional<ShipPart> engines, std::optional<ShipPart> tubes,
                  std::optional<std::int64_t> bays) {
    return {hull, std::move(beams), std::move(engines), std::move(tubes), bays, {12, 0, -4, 1500}};
}

// Rows come as beams, engines, bays, tubes, although Priced takes tubes before bays. A missing
// part has no row, while a part picked with a count of 0 keeps its row, as "no beams mounted"
// shows.
TEST(CopyText, AShipIsItsHullItsPartsAndItsCost) {
    struct Case {
        const char* what;
        PricedShip ship;
        std::string text;
    };
    const std::optional<ShipPart> none;
    const std::string costRows = "DUR\tTRI\tMOL\tMC\n12\t0\t-4\t1500\n";
    const std::vector<Case> cases = {
        {"nothing picked", Priced("Bare Hull   ", none, none, none, {}), "Bare Hull\n" + costRows},
        {"every part",
         Priced("Gunship  ", ShipPart{"Laser   ", 4}, ShipPart{"Drive 5  ", 2},
                ShipPart{"Mark 2 Torp ", 3}, {}),
         "Gunship\nBeams\t4\tLaser\nEngines\t2\tDrive 5\nTubes\t3\tMark 2 Torp\n" + costRows},
        {"no beams mounted", Priced("Gunship", ShipPart{"Laser", 0}, none, none, {}),
         "Gunship\nBeams\t0\tLaser\n" + costRows},
        {"carrier", Priced("Carrier  ", none, ShipPart{"Drive 5", 4}, none, 6),
         "Carrier\nEngines\t4\tDrive 5\nBays\t6\n" + costRows},
        {"carrier with launchers too",
         Priced("Odd Carrier", none, none, ShipPart{"Mark 2 Torp", 1}, 2),
         "Odd Carrier\nBays\t2\nTubes\t1\tMark 2 Torp\n" + costRows},
        {"a hull whose name is blank", Priced("    ", none, none, none, {}), "\"\"\n" + costRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShipText(c.ship), c.text);
    }
}

} // namespace
} // namespace korvane
