// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back a pasted fleet or ship, and pasting it into a fleet whole or not at all.
#include "costing/fleets.h"
#include "windows/copytext.h"
#include "windows/pastetext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvane::ui {
namespace {

// A fleet entry with its name padded to 30 characters, as a hull's.
FleetShip Entry(std::string name, std::int16_t dur, std::int16_t tri, std::int16_t mol,
                std::int16_t mc, std::size_t characters = 0) {
    const std::size_t width = characters == 0 ? name.size() : characters;
    name.append(30 - width, ' ');
    return {name, dur, tri, mol, mc};
}

using Ships = std::vector<FleetShip>;

void ExpectSame(const Ships& got, const Ships& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("ship " + std::to_string(i + 1));
        EXPECT_EQ(got[i].Name, expected[i].Name);
        EXPECT_EQ(got[i].Dur, expected[i].Dur);
        EXPECT_EQ(got[i].Tri, expected[i].Tri);
        EXPECT_EQ(got[i].Mol, expected[i].Mol);
        EXPECT_EQ(got[i].MC, expected[i].MC);
    }
}

const Ships kThree = {Entry("Scout", 10, 5, 2, 50), Entry("Big Freighter", 2, 0, -4, 300),
                      Entry("Tëst — €", 1, 1, 1, 1, 8)};

std::string FleetOfThree() {
    return FleetText(2, kThree, {13, 6, -1, 351});
}

struct Accepted {
    const char* what;
    std::string text;
    Ships ships;
    int firstLine;
};

TEST(PasteText, ReadsFleetsAndShipsAsKorvaneCopiesThem) {
    PricedShip priced;
    priced.hull = "Warbird                       ";
    priced.beams = ShipPart{"Laser               ", 4};
    priced.engines = ShipPart{"StarDrive 2         ", 2};
    priced.tubes = ShipPart{"Mark 4 Photon       ", 3};
    priced.cost = {120, -7, 32767, -32768};
    const Ships warbird = {Entry("Warbird", 120, -7, 32767, -32768)};
    const std::string fortyNine(30, 'x');

    const std::vector<Accepted> cases = {
        {"a copied fleet", FleetOfThree(), kThree, 2},
        {"its rows alone", "Scout\t10\t5\t2\t50\n", {kThree[0]}, 1},
        {"CR LF",
         "Fleet 1\tDUR\tTRI\tMOL\tMC\r\nScout\t10\t5\t2\t50\r\nTotal\t0\t0\t0\t0\r\n",
         {kThree[0]},
         2},
        {"a heading naming another fleet and a total that does not add up",
         "Fleet 3\tDUR\tTRI\tMOL\tMC\nScout\t10\t5\t2\t50\nTotal\t99\tx\t\t-\n",
         {kThree[0]},
         2},
        {"blanks around cells and blank lines at the end",
         "  Scout \t 10\t5 \t  2\t50  \n\n  \n\t\t\r\n",
         {kThree[0]},
         1},
        {"no line end at the end", "Scout\t10\t5\t2\t50", {kThree[0]}, 1},
        {"signs and leading zeros",
         "Scout\t+10\t005\t-0\t-00050\n",
         {Entry("Scout", 10, 5, 0, -50)},
         1},
        {"a name of 30 characters",
         fortyNine + "\t1\t2\t3\t4\n",
         {Entry(fortyNine, 1, 2, 3, 4)},
         1},
        {"Windows-1252 characters, the unassigned ones too",
         "Œuvre ‰ ÿ \xC2\x81\xC2\x9D\t1\t1\t1\t1\n",
         {Entry("Œuvre ‰ ÿ \xC2\x81\xC2\x9D", 1, 1, 1, 1, 12)},
         1},
        {"a copied ship", ShipText(priced), warbird, 1},
        {"a copied ship with CR LF",
         "Warbird\r\nBeams\t4\tLaser\r\nDUR\tTRI\tMOL\tMC\r\n120\t-7\t32767\t-32768\r\n", warbird,
         1},
        {"a ship without part rows", "Warbird\nDUR\tTRI\tMOL\tMC\n120\t-7\t32767\t-32768\n",
         warbird, 1},
        {"a ship whose middle lines are anything",
         "Warbird\n\x01\xFF junk\t\t\n\nDUR\tTRI\tMOL\tMC\n 120 \t-7\t32767\t-32768\n\n", warbird,
         1},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.what);
        const PastedShips read = ReadPastedText(c.text);
        ASSERT_FALSE(read.refusal) << read.refusal->sentence;
        ExpectSame(read.ships, c.ships);
        EXPECT_EQ(read.firstLine, c.firstLine);
    }
}

TEST(PasteText, ACopiedFleetOrShipReadsBackToTheSameEntries) {
    Ships fifty;
    for (int i = 0; i < kFleetRoom; ++i) {
        fifty.push_back(Entry("Ship " + std::to_string(i), static_cast<std::int16_t>(i), -1,
                              static_cast<std::int16_t>(-i), 32767));
    }
    const PastedShips read = ReadPastedText(FleetText(1, fifty, {1, 2, 3, 4}));
    ASSERT_FALSE(read.refusal) << read.refusal->sentence;
    ExpectSame(read.ships, fifty);

    // And what was read, copied again, reads the same once more.
    const PastedShips again = ReadPastedText(FleetText(3, read.ships, {}));
    ASSERT_FALSE(again.refusal);
    ExpectSame(again.ships, fifty);
}

struct Refused {
    const char* what;
    std::string text;
    int line;
    std::string sentence;
};

TEST(PasteText, RefusesWithTheLineAndTheReason) {
    const std::string row = "Scout\t1\t2\t3\t4\n";
    std::string fiftyOne = "Fleet 1\tDUR\tTRI\tMOL\tMC\n";
    for (int i = 0; i < kFleetRoom + 1; ++i) {
        fiftyOne += row;
    }
    std::string tooLong;
    while (tooLong.size() <= kPasteTextLimit) {
        tooLong += row;
    }
    const int tooLongLine = static_cast<int>(kPasteTextLimit / row.size()) + 1;
    const std::string ship = "Warbird\nDUR\tTRI\tMOL\tMC\n";
    const std::string needsCells = "; a ship needs a name and DUR, TRI, MOL, MC.";

    const std::vector<Refused> cases = {
        {"empty", "", 1, "Nothing pasted: line 1 is empty; there is no ship to paste."},
        {"blank lines only", "\n  \n\t\r\n", 1,
         "Nothing pasted: line 1 is empty; there is no ship to paste."},
        {"prose", "Dear ally,\nhere is my fleet.\n", 1,
         "Nothing pasted: line 1 begins neither a copied fleet nor a copied ship."},
        {"an empty fleet as copied", FleetText(1, {}, {}), 1,
         "Nothing pasted: the fleet at line 1 holds no ship."},
        {"a row of four cells", "Fleet 1\tDUR\tTRI\tMOL\tMC\n" + row + "Scout\t1\t2\t3\n", 3,
         "Nothing pasted: line 3 has 4 cells" + needsCells},
        {"a row of six cells", row + "Scout\t1\t2\t3\t4\t5\n", 2,
         "Nothing pasted: line 2 has 6 cells" + needsCells},
        {"a row of one cell after the first", row + "Scout\n" + row, 2,
         "Nothing pasted: line 2 has 1 cell" + needsCells},
        {"a blank line between rows", row + "\n" + row, 2,
         "Nothing pasted: line 2 is blank" + needsCells},
        {"a total row of three cells", row + "Total\t1\t2\n", 2,
         "Nothing pasted: line 2 has 3 cells" + needsCells},
        {"a cost with a decimal point", row + "Scout\t1\t2.5\t3\t4\n", 2,
         "Nothing pasted: line 2: the TRI cost is not a whole number."},
        {"an empty cost", "Scout\t1\t2\t\t4\n", 1,
         "Nothing pasted: line 1: the MOL cost is not a whole number."},
        {"a sign alone", "Scout\t-\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the DUR cost is not a whole number."},
        {"two signs", "Scout\t1\t2\t3\t--4\n", 1,
         "Nothing pasted: line 1: the MC cost is not a whole number."},
        {"a blank inside a cost", "Scout\t1 000\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the DUR cost is not a whole number."},
        {"a cost one past the top", "Scout\t1\t2\t3\t32768\n", 1,
         "Nothing pasted: line 1: the MC cost does not fit a fleet entry (-32768 to 32767)."},
        {"a cost one past the bottom", "Scout\t-32769\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the DUR cost does not fit a fleet entry (-32768 to 32767)."},
        {"a cost of twenty digits", "Scout\t1\t99999999999999999999\t3\t4\n", 1,
         "Nothing pasted: line 1: the TRI cost does not fit a fleet entry (-32768 to 32767)."},
        {"an empty name", row + "   \t1\t2\t3\t4\n", 2,
         "Nothing pasted: line 2: the ship has no name."},
        {"a name of 31 characters", std::string(31, 'x') + "\t1\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the name is longer than 30 characters."},
        {"a name of 31 characters, one of them two bytes",
         "é" + std::string(30, 'x') + "\t1\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the name is longer than 30 characters."},
        {"a control character in a name", "Sc\x01out\t1\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the name holds a character a hull's name cannot."},
        {"a lone CR in a name", "Sc\rout\t1\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the name holds a character a hull's name cannot."},
        {"a character outside Windows-1252", "Ωmega\t1\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the name holds a character a hull's name cannot."},
        {"a C1 control Windows-1252 puts a character on", "Sc\xC2\x80out\t1\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the name holds a character a hull's name cannot."},
        {"bytes that are not UTF-8", row + "Sc\xFFout\t1\t2\t3\t4\n", 2,
         "Nothing pasted: line 2: the name holds a character a hull's name cannot."},
        {"a ship's name line with cells", "Warbird\t4\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n", 1,
         "Nothing pasted: line 1 has 2 cells; a copied ship's first line is its name alone."},
        {"a ship with no name", "  \nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n", 1,
         "Nothing pasted: line 1: the ship has no name."},
        {"a ship's figures of three cells", ship + "1\t2\t3\n", 3,
         "Nothing pasted: line 3 has 3 cells; a ship's cost is DUR, TRI, MOL, MC."},
        {"a ship's figure not a number",
         "Warbird\nBeams\t4\tLaser\n" + ship.substr(8) + "1\t2\tthree\t4\n", 4,
         "Nothing pasted: line 4: the MOL cost is not a whole number."},
        {"51 ships", fiftyOne, 52,
         "Nothing pasted: line 52 would be ship 51; a fleet holds 50 ships."},
        {"a text past the limit", tooLong, tooLongLine,
         "Nothing pasted: line " + std::to_string(tooLongLine) +
             " runs past the 64 KiB a paste reads; a copied fleet or ship is far shorter."},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        const PastedShips read = ReadPastedText(c.text);
        ASSERT_TRUE(read.refusal);
        EXPECT_EQ(read.refusal->line, c.line);
        EXPECT_EQ(read.refusal->sentence, c.sentence);
        EXPECT_TRUE(read.ships.empty());
    }
}

TEST(PasteText, ATextOfExactlyTheLimitIsRead) {
    // Blank lines at the end bring a one-ship fleet to the limit and one byte past it.
    const std::string row = "Scout\t10\t5\t2\t50\n";
    const std::string atLimit = row + std::string(kPasteTextLimit - row.size(), '\n');
    const PastedShips read = ReadPastedText(atLimit);
    ASSERT_FALSE(read.refusal) << read.refusal->sentence;
    ExpectSame(read.ships, {kThree[0]});
    EXPECT_TRUE(ReadPastedText(atLimit + "\n").refusal);
}

// Fleet 1 holds one ship, fleet 2 holds `count` ships, fleet 3 none.
AppState WithFleets(int count) {
    AppState state;
    state.Fleets[0][0] = Entry("One", 1, 1, 1, 1);
    state.FleetCount[0] = 1;
    for (int i = 0; i < count; ++i) {
        state.Fleets[1][static_cast<std::size_t>(i)] = Entry("Old", 1, 2, 3, 4);
    }
    state.FleetCount[1] = static_cast<std::int16_t>(count);
    return state;
}

void ExpectFleetsAsBefore(const AppState& state, const AppState& before) {
    EXPECT_EQ(state.FleetCount, before.FleetCount);
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        ExpectSame(Ships(FleetEntries(state, fleet).begin(), FleetEntries(state, fleet).end()),
                   Ships(FleetEntries(before, fleet).begin(), FleetEntries(before, fleet).end()));
    }
}

TEST(PasteText, PasteAppendsEveryShipWhileTheFleetHasRoom) {
    // The copied fleet of three ships into fleet 2 holding 46, 47 or 48 ships.
    struct Case {
        const char* what;
        int held;
        bool pasted;
    };
    const Case cases[] = {{"room for one more", 46, true},
                          {"room for exactly three", 47, true},
                          {"room for two", 48, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppState state = WithFleets(c.held);
        const AppState before = state;

        const PasteResult result = PasteIntoFleet(state, 2, FleetOfThree());

        if (c.pasted) {
            ASSERT_FALSE(result.refusal) << result.refusal->sentence;
            EXPECT_EQ(result.appended, 3);
            const auto entries = FleetEntries(state, 2);
            ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.held + 3));
            ExpectSame(Ships(entries.end() - 3, entries.end()), kThree);
            EXPECT_EQ(FleetTotals(state, 2),
                      (ShipCost{c.held + 13, 2 * c.held + 6, 3 * c.held - 1, 4 * c.held + 351}));
            EXPECT_EQ(state.FleetCount[0], 1);
            EXPECT_EQ(state.FleetCount[2], 0);
        } else {
            ASSERT_TRUE(result.refusal);
            EXPECT_EQ(result.appended, 0);
            // The heading is line 1; the third ship, on line 4, would be the 51st.
            EXPECT_EQ(result.refusal->line, 4);
            EXPECT_EQ(
                result.refusal->sentence,
                "Nothing pasted: line 4 would be ship 51 of fleet 2; a fleet holds 50 ships.");
            ExpectFleetsAsBefore(state, before);
        }
    }
}

TEST(PasteText, ARefusedPasteLeavesEveryFleetAsItWas) {
    const std::vector<std::pair<int, std::string>> cases = {
        {2, FleetOfThree() + "Scout\t1\t2\t3\n"}, // a bad row after three good ones
        {2, "Warbird\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t99999\n"},
        {2, ""},
        {0, FleetOfThree()},
        {4, FleetOfThree()},
    };
    for (const auto& [fleet, text] : cases) {
        SCOPED_TRACE("fleet " + std::to_string(fleet) + ": " + text);
        AppState state = WithFleets(5);
        const AppState before = state;
        const PasteResult result = PasteIntoFleet(state, fleet, text);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.appended, 0);
        ExpectFleetsAsBefore(state, before);
    }
    AppState state = WithFleets(5);
    EXPECT_EQ(PasteIntoFleet(state, 4, FleetOfThree()).refusal->sentence,
              "Nothing pasted: there is no fleet 4.");
}

TEST(PasteText, APastedShipGoesIntoAnyFleet) {
    AppState state = WithFleets(0);
    const std::string ship = "Warbird\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n";
    for (const int fleet : {3, 1, 3}) {
        ASSERT_EQ(PasteIntoFleet(state, fleet, ship).appended, 1);
    }
    EXPECT_EQ(FleetListing(state, 3),
              (std::vector<std::string>(2, Entry("Warbird", 0, 0, 0, 0).Name)));
    EXPECT_EQ(FleetTotals(state, 1), (ShipCost{2, 3, 4, 5}));
}

} // namespace
} // namespace korvane::ui
