// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a race's hull roster from truehull.dat and from hull.txt.
#include "gamedata/hulltxt.h"
#include "gamedata/roster.h"
#include "support/gamedir.h"

#include <gtest/gtest.h>
#include <sstream>

namespace korvane {
namespace {

using testing::GameDir;
using Slots = std::array<std::int16_t, kRosterSlots>;

// A roster in which every slot tells its race and slot: race r, slot s holds
// r x 20 + s (race 10 slot 20 is 220; numbers outside 1..105 are fine here).
sample::Roster Counting() {
    sample::Roster roster{};
    for (int r = 0; r < kRaceCount; ++r) {
        for (int s = 1; s <= kRosterSlots; ++s) {
            // Races count from 0 but slots from 1, hence s - 1: race 2, slot 3 is 43 and goes to
            // roster[2][2].
            roster[static_cast<std::size_t>(r)][static_cast<std::size_t>(s - 1)] =
                static_cast<std::int16_t>(r * 20 + s);
        }
    }
    return roster;
}

// The row a load of this race must give. It repeats the formula of Counting, so the two have to
// change together; race 1 gives 21 to 40.
Slots RaceSlots(int race) {
    Slots slots{};
    for (int s = 1; s <= kRosterSlots; ++s) {
        slots[static_cast<std::size_t>(s - 1)] = static_cast<std::int16_t>(race * 20 + s);
    }
    return slots;
}

GameDir CountingGame() {
    auto game = sample::SampleGame();
    game.roster = Counting();
    // GameDir can't be copied, so it is returned as a temporary, which is built directly in the
    // caller's variable.
    return GameDir(game);
}

TEST(Roster, FirstAndLastRaceFromBothSources) {
    const GameDir dir = CountingGame();
    for (const bool useHullTxt : {false, true}) {
        // Race 1 is there besides the two ends because it shows a wrong row length or a count from
        // 1, which race 0 might hide.
        for (const int race : {0, 1, 10}) {
            // A fresh state for each load, so that slots left by the previous one can't make the
            // comparison pass.
            AppState state;
            const LoadResult result = LoadRaceHulls(state, dir.path(), race, useHullTxt);
            EXPECT_TRUE(result.ok);
            EXPECT_EQ(state.RaceHulls, RaceSlots(race))
                << "race " << race << " hull.txt " << useHullTxt;
            EXPECT_EQ(state.UseHullTxt, useHullTxt ? -1 : 0);
        }
    }
}

TEST(Roster, TrueHullSlotsAreSignedLittleEndian) {
    GameDir dir;
    // 11 races of 20 slots of two bytes. Race 10 starts at 10 x 20 x 2 = 400, and its slot 20 at
    // 400 + 19 x 2 = 438.
    std::vector<std::uint8_t> bytes(440, 0);
    bytes[400] = 0x69; // race 10, slot 1: 105
    bytes[438] = 0xFF; // race 10, slot 20: -1
    bytes[439] = 0xFF;
    dir.Write("truehull.dat", bytes);
    AppState state;
    ASSERT_TRUE(LoadRaceHulls(state, dir.path(), 10, false).ok);
    EXPECT_EQ(state.RaceHulls[0], 105);
    EXPECT_EQ(state.RaceHulls[19], -1);
}

struct Failure {
    // Doubles as the test's name, so it may hold only letters, digits and underscores and must
    // differ from case to case.
    const char* what;
    bool useHullTxt;
    // The file to damage, which has to be the one useHullTxt selects, or the load would succeed.
    const char* file;
    std::uintmax_t keep; // bytes kept; UINTMAX_MAX removes the file
    int race;
};

class RosterFailure : public ::testing::TestWithParam<Failure> {};

// A failed pick reports its source's sentence, sets UseHullTxt all the same, keeps
// the slots read before the failure and leaves the others as they were.
TEST_P(RosterFailure, ReportsItsSourceAndKeepsOldSlots) {
    const Failure f = GetParam();
    const GameDir dir = CountingGame();
    if (f.keep == UINTMAX_MAX) {
        dir.Remove(f.file);
    } else {
        dir.CutTo(f.file, f.keep);
    }
    // Taken after the damage, so the later comparison shows that the failed load itself made,
    // removed or resized nothing.
    const auto before = dir.Listing();
    AppState state;
    // Starts as the opposite of what the load must set, so the check below can't pass on a value
    // that was never written.
    state.UseHullTxt = f.useHullTxt ? 0 : -1;
    // Counting holds only 1 to 220, so a slot still at -7 was not read from the file.
    state.RaceHulls.fill(-7);

    const LoadResult result = LoadRaceHulls(state, dir.path(), f.race, f.useHullTxt);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.fault, f.useHullTxt ? LoadFault::HullTxt : LoadFault::TrueHull);
    EXPECT_EQ(state.UseHullTxt, f.useHullTxt ? -1 : 0);
    EXPECT_EQ(dir.Listing(), before);
    // Only the 439-byte truehull.dat comes here. Slot 19 ends at byte 437 and reads 10 x 20 + 19 =
    // 219; slot 20 has one of its two bytes and must stay as it was.
    if (f.keep != UINTMAX_MAX && f.race == 10 && !f.useHullTxt) {
        // Race 10 cut one byte into its last record: slots 1..19 were read.
        EXPECT_EQ(state.RaceHulls[18], 219);
        EXPECT_EQ(state.RaceHulls[19], -7);
    } else if (f.keep == UINTMAX_MAX) {
        // With the file gone there is nothing to read, so not one slot may change.
        Slots untouched;
        untouched.fill(-7);
        EXPECT_EQ(state.RaceHulls, untouched);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RosterFailure,
    ::testing::Values(Failure{"truehull_missing", false, "truehull.dat", UINTMAX_MAX, 0},
                      Failure{"truehull_short_of_race_10", false, "truehull.dat", 439, 10},
                      Failure{"hulltxt_missing", true, "hull.txt", UINTMAX_MAX, 3},
                      Failure{"hulltxt_empty", true, "hull.txt", 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Roster, ShortHullTxtKeepsTheNumbersItHeld) {
    GameDir dir;
    // Race 1 ends after its fifth number.
    std::string text = "skip,0";
    // Race 0 takes 22 items: two that come before its numbers, then twenty numbers. Race 1 can
    // only be found if all of them are passed over.
    for (int i = 0; i < 20; ++i) {
        text += ",1";
    }
    // After the two leading items, the line end closes an empty item, which is race 1's first
    // number. The slots then read 0, 11, 12, 13, 14, 15, and the file ends before the seventh.
    text += "\n\"Lizard\",x,\n11,12,13,14,15\n";
    dir.Write("hull.txt", text);
    AppState state;
    state.RaceHulls.fill(-7);
    EXPECT_FALSE(LoadRaceHulls(state, dir.path(), 1, true).ok);
    EXPECT_EQ(state.RaceHulls[0], 0) << "the empty item after \"x,\" is 0";
    EXPECT_EQ(state.RaceHulls[5], 15);
    EXPECT_EQ(state.RaceHulls[6], -7);
}

TEST(Roster, HullTxtNumberThatIsNotAWholeNumberFails) {
    // Trailing letters, a fraction, one past each end of the 16-bit range, no digits, doubled
    // signs and a hexadecimal prefix.
    for (const char* bad : {"12a", "1.5", "32768", "-32769", "x", "--1", "+-1", "0x10"}) {
        GameDir dir;
        // The bad item is the third of exactly twenty numbers, so the load can't fail for want of
        // items, and slot 2 must already hold its 2.
        dir.Write("hull.txt",
                  std::string("a,b,1,2,") + bad + ",4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
        AppState state;
        const LoadResult result = LoadRaceHulls(state, dir.path(), 0, true);
        EXPECT_FALSE(result.ok) << bad;
        EXPECT_EQ(result.fault, LoadFault::HullTxt) << bad;
        EXPECT_EQ(state.RaceHulls[1], 2) << bad;
    }
}

std::vector<std::string> Items(const std::string& text) {
    std::istringstream in(text);
    ItemReader reader(in);
    std::vector<std::string> items;
    // Next gives an optional, so an empty item still counts as one and only the end of the text
    // stops the loop.
    while (auto item = reader.Next()) {
        items.push_back(*item);
    }
    return items;
}

TEST(HullTxtItems, SeparatorsQuotesAndBlanks) {
    using V = std::vector<std::string>;
    // CR LF is one separator, a lone CR or LF is one too, and a line end after the last item adds
    // no empty item. Quotes keep commas and line ends inside an item. The byte order mark is a
    // literal of its own because the 5 after it would otherwise be read as part of the hex escape.
    const std::vector<std::pair<std::string, V>> cases = {
        {"1,2,3", V{"1", "2", "3"}},
        {"1\n2\r\n3\r4\n", V{"1", "2", "3", "4"}},
        {"  7 ,\t8\t,9  ", V{"7", "8", "9"}},
        {"\"Bird Man, the\" , 3", V{"Bird Man, the", "3"}},
        {"\"a\r\nb\",c", V{"a\r\nb", "c"}},
        {"1,,3", V{"1", "", "3"}},
        {"\xEF\xBB\xBF"
         "5,6",
         V{"5", "6"}},
        {"", V{}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Items(text), expected) << text;
    }
}

// A blank line, empty or only blanks and tabs, holds no item, whatever its line end; a
// line with a comma or a quote on it is not blank.
TEST(HullTxtItems, BlankLinesHoldNoItem) {
    using V = std::vector<std::string>;
    const std::vector<std::pair<std::string, V>> cases = {
        {"1\n\n2", V{"1", "2"}},
        {"1\r\n\r\n\r\n2\r\n", V{"1", "2"}},
        {"1\r\r2\r", V{"1", "2"}},
        {"1\n \t \n\t\n2", V{"1", "2"}},
        {"\xEF\xBB\xBF\n  \n1", V{"1"}},
        {"1\n\n  ", V{"1"}},
        {"\n\r\n \n", V{}},
        {"1\n,\n2", V{"1", "", "", "2"}},
        {"1\n \"\" \n2", V{"1", "", "2"}},
        {"1,\n\n2", V{"1", "", "2"}},
        {"\"a\n\nb\"\n\n3", V{"a\n\nb", "3"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Items(text), expected) << text;
    }
}

TEST(HullTxtItems, HullNumbers) {
    // An empty item is 0, which is what makes "1,,3" a valid run of hull numbers; a blank between
    // digits is not accepted.
    EXPECT_EQ(ParseHullNumber(""), 0);
    EXPECT_EQ(ParseHullNumber("-32768"), -32768);
    EXPECT_EQ(ParseHullNumber("+32767"), 32767);
    EXPECT_EQ(ParseHullNumber("007"), 7);
    EXPECT_EQ(ParseHullNumber("7 7"), std::nullopt);
}

// hull.txt as players write it, its blocks parted by blank lines (and one between a
// block's two leading items and its numbers): every race gets its own hulls.
TEST(Roster, HullTxtBlocksPartedByBlankLines) {
    std::string text = sample::HullTxtFile(Counting());
    for (std::size_t at = text.find("\r\n\"Race "); at != std::string::npos;
         at = text.find("\r\n\"Race ", at + 12)) {
        text.insert(at + 2, "\r\n \t\r\n");
    }
    text.insert(0, "\r\n");
    const auto first = text.find(", 1\r\n") + 3;
    text.insert(first, "\r\n");
    GameDir dir;
    dir.Write("hull.txt", text);
    for (int race = 0; race < kRaceCount; ++race) {
        AppState state;
        ASSERT_TRUE(LoadRaceHulls(state, dir.path(), race, true).ok) << kRaceNames[race];
        EXPECT_EQ(state.RaceHulls, RaceSlots(race)) << kRaceNames[race];
    }
}

// Blank lines make no file whole that is not: one without the race's twenty numbers
// still fails with the hull.txt sentence.
TEST(Roster, HullTxtShortOfNumbersFailsWhateverItsBlankLines) {
    std::string text = "a,b";
    for (int i = 1; i <= 19; ++i) {
        text += "\n\n" + std::to_string(i);
    }
    for (const std::string& file : {std::string("\n \n\r\n"), text + "\n\n\n"}) {
        GameDir dir;
        dir.Write("hull.txt", file);
        AppState state;
        const LoadResult result = LoadRaceHulls(state, dir.path(), 0, true);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.fault, LoadFault::HullTxt);
    }
}

TEST(Roster, HullTxtWithCrLfQuotesAndByteOrderMark) {
    GameDir dir;
    std::string text = "\xEF\xBB\xBF\"Federation, the\", 1\r\n";
    for (int i = 1; i <= 20; ++i) {
        // Lines end after the tenth and twentieth numbers, so the row runs over two lines. The
        // values are 5, 10 and so on to 100.
        text += std::to_string(i * 5) + (i % 10 == 0 ? "\r\n" : ", ");
    }
    dir.Write("hull.txt", text);
    AppState state;
    ASSERT_TRUE(LoadRaceHulls(state, dir.path(), 0, true).ok);
    EXPECT_EQ(state.RaceHulls[0], 5);
    EXPECT_EQ(state.RaceHulls[19], 100);
}

} // namespace
} // namespace korvane
