// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back a pasted fleet or ship, and pasting it into a fleet whole or not at all.
#include "costing/fleets.h"
#include "fleettext/copytext.h"
#include "fleettext/pastetext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korvane {
namespace {

// A fleet entry with its name padded to 30 characters, as a hull's.
FleetShip Entry(std::string name, std::int16_t dur, std::int16_t tri, std::int16_t mol,
                std::int16_t mc, std::size_t characters = 0) {
    // Callers give the count of characters for a name with characters of more than one byte in
    // UTF-8, since size() counts bytes. "Tëst — €" is 8 characters in 13 bytes, so it gets 22
    // blanks and becomes 35 bytes long; counted by its bytes it would get only 17. With 0 the
    // name's bytes are its characters.
    const std::size_t width = characters == 0 ? name.size() : characters;
    // The width must not pass 30: the subtraction is unsigned, and a longer name would ask for a
    // huge number of blanks and throw.
    name.append(30 - width, ' ');
    return {name, dur, tri, mol, mc};
}

using Ships = std::vector<FleetShip>;

// Whether got holds the ships of expected, names and costs, in order; the first that
// differs otherwise. Checked at the caller's line: EXPECT_TRUE(Same(...)).
[[nodiscard]] ::testing::AssertionResult Same(const Ships& got, const Ships& expected) {
    // Checked before the loop, which goes by the size of got and indexes expected with the same i.
    if (got.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << got.size() << " ships where " << expected.size() << " were expected";
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        const FleetShip& g = got[i];
        const FleetShip& e = expected[i];
        if (g.Name != e.Name || g.Dur != e.Dur || g.Tri != e.Tri || g.Mol != e.Mol ||
            g.MC != e.MC) {
            // Stops at the first ship that differs and counts it from 1. The names stand in quotes
            // so that their trailing blanks show in the message.
            return ::testing::AssertionFailure()
                   << "ship " << i + 1 << " is \"" << g.Name << "\" " << g.Dur << ' ' << g.Tri
                   << ' ' << g.Mol << ' ' << g.MC << ", not \"" << e.Name << "\" " << e.Dur << ' '
                   << e.Tri << ' ' << e.Mol << ' ' << e.MC;
        }
    }
    return ::testing::AssertionSuccess();
}

// The third name needs its character count, 8, because three of its characters take more than one
// byte.
const Ships kThree = {Entry("Scout", 10, 5, 2, 50), Entry("Big Freighter", 2, 0, -4, 300),
                      Entry("Tëst — €", 1, 1, 1, 1, 8)};

std::string FleetOfThree() {
    return FleetText(2, kThree, {13, 6, -1, 351});
}

// A text that must be read, with the ships it gives and, for each ship, the line it came from.
// Lines count from 1 and include headings, totals and blank lines; a copied ship stands on the
// line of its name.
struct Accepted {
    const char* what;
    std::string text;
    Ships ships;
    std::vector<int> lines;
};

TEST(PasteText, ReadsFleetsAndShipsAsKorvaneCopiesThem) {
    PricedShip priced;
    // Hull and part names carry their trailing blanks here, as a padded name would. The costs
    // include both ends of the 16-bit range, which must come back unchanged.
    priced.hull = "Warbird                       ";
    priced.beams = ShipPart{"Laser               ", 4};
    priced.engines = ShipPart{"StarDrive 2         ", 2};
    priced.tubes = ShipPart{"Mark 4 Photon       ", 3};
    priced.cost = {120, -7, 32767, -32768};
    const Ships warbird = {Entry("Warbird", 120, -7, 32767, -32768)};
    // Exactly 30 characters, the width that Entry pads to, so the entry expected for it has no
    // blanks added.
    const std::string fortyNine(30, 'x');

    const std::vector<Accepted> cases = {
        {"a copied fleet", FleetOfThree(), kThree, {2, 3, 4}},
        {"its rows alone", "Scout\t10\t5\t2\t50\n", {kThree[0]}, {1}},
        {"CR LF",
         "Fleet 1\tDUR\tTRI\tMOL\tMC\r\nScout\t10\t5\t2\t50\r\nTotal\t0\t0\t0\t0\r\n",
         {kThree[0]},
         {2}},
        {"a heading naming another fleet and a total that does not add up",
         "Fleet 3\tDUR\tTRI\tMOL\tMC\nScout\t10\t5\t2\t50\nTotal\t99\tx\t\t-\n",
         {kThree[0]},
         {2}},
        {"a ship added below the total row",
         FleetOfThree() + "Scout\t10\t5\t2\t50\n",
         {kThree[0], kThree[1], kThree[2], kThree[0]},
         {2, 3, 4, 6}},
        {"total rows anywhere",
         "Total\t1\t1\t1\t1\nScout\t10\t5\t2\t50\n Total \t\t\t\t\nScout\t10\t5\t2\t50\n",
         {kThree[0], kThree[0]},
         {2, 4}},
        {"blank lines before and after, counted",
         "\n \t\r\n\nFleet 1\tDUR\tTRI\tMOL\tMC\nScout\t10\t5\t2\t50\n\n  \n\t\t\r\n",
         {kThree[0]},
         {5}},
        {"blanks around cells", "  Scout \t 10\t5 \t  2\t50  \n", {kThree[0]}, {1}},
        {"no-break spaces around numbers",
         "Scout\t\u00A010\t5\u00A0\t \u00A0 2\u00A0\u00A0\t50\n",
         {kThree[0]},
         {1}},
        {"a byte-order mark before a heading",
         "\xEF\xBB\xBF"
         "Fleet 1\tDUR\tTRI\tMOL\tMC\nScout\t10\t5\t2\t50\n",
         {kThree[0]},
         {2}},
        {"a byte-order mark before a ship row",
         "\xEF\xBB\xBFScout\t10\t5\t2\t50\n",
         {kThree[0]},
         {1}},
        {"no line end at the end", "Scout\t10\t5\t2\t50", {kThree[0]}, {1}},
        {"signs and leading zeros",
         "Scout\t+10\t005\t-0\t-00050\n",
         {Entry("Scout", 10, 5, 0, -50)},
         {1}},
        {"a name of 30 characters",
         fortyNine + "\t1\t2\t3\t4\n",
         {Entry(fortyNine, 1, 2, 3, 4)},
         {1}},
        {"Windows-1252 characters, the unassigned ones too",
         "Œuvre ‰ ÿ \xC2\x81\xC2\x9D\t1\t1\t1\t1\n",
         {Entry("Œuvre ‰ ÿ \xC2\x81\xC2\x9D", 1, 1, 1, 1, 12)},
         {1}},
        {"quoted names",
         "\"\"\t1\t1\t1\t1\n \" Ray\"\t1\t1\t1\t1\n\"\"\"Ox\"\"\"\t1\t1\t1\t1\n",
         {Entry("", 1, 1, 1, 1), Entry(" Ray", 1, 1, 1, 1), Entry("\"Ox\"", 1, 1, 1, 1)},
         {1, 2, 3}},
        {"a quote inside a bare name",
         "The \"Ox\"\t1\t1\t1\t1\n",
         {Entry("The \"Ox\"", 1, 1, 1, 1)},
         {1}},
        {"control characters' pictures",
         "A␉B␀␡\t1\t1\t1\t1\n",
         {Entry(std::string("A\tB\0\x7F", 5), 1, 1, 1, 1)},
         {1}},
        {"a copied ship", ShipText(priced), warbird, {1}},
        {"a copied ship with CR LF",
         "Warbird\r\nBeams\t4\tLaser\r\nDUR\tTRI\tMOL\tMC\r\n120\t-7\t32767\t-32768\r\n",
         warbird,
         {1}},
        {"a copied ship after a byte-order mark and blank lines",
         "\xEF\xBB\xBF\n\nWarbird\nDUR\tTRI\tMOL\tMC\n120\t-7\t32767\t-32768\n",
         warbird,
         {3}},
        {"a ship without part rows",
         "Warbird\nDUR\tTRI\tMOL\tMC\n120\t-7\t32767\t-32768\n",
         warbird,
         {1}},
        {"a ship whose middle lines are anything",
         "Warbird\n\x01\xFF junk\t\t\n\nDUR\tTRI\tMOL\tMC\n 120 \t-7\t32767\t-32768\n\n",
         warbird,
         {1}},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.what);
        const PastedShips read = ReadPastedText(c.text);
        // The message reads the refusal only when the check fails, which is when there is one; the
        // same holds for the other checks written this way.
        ASSERT_FALSE(read.refusal) << "line " << read.refusal->line;
        EXPECT_TRUE(Same(read.ships, c.ships));
        // Compared apart from the ships, as Same looks at names and costs only.
        EXPECT_EQ(read.lines, c.lines);
    }
}

// The copy has to keep apart what a plain row would confuse: a ship named "Total" from a total
// row, "Fleet 1" from a heading, and tabs or line ends inside a name from those between cells and
// rows. Each entry must come back with the same 30 characters.
TEST(PasteText, ACopiedFleetOrShipReadsBackToTheSameEntries) {
    // Every name a fleet entry can hold, the odd ones a damaged catalogue gives too.
    Ships ships = {
        Entry("", 1, 2, 3, 4),
        Entry("  Leading Blanks", -1, -2, -3, -4),
        Entry("Total", 32767, -32768, 0, 0),
        Entry("\"Quoted\" Name", 5, 5, 5, 5),
        Entry("\" ", 5, 5, 5, 5),
        Entry(std::string("Tab\tLF\nCR\rNUL\0DEL\x7F", 18), 6, 6, 6, 6),
        Entry(std::string(30, '\0'), 0, 0, 0, 0, 30),
        Entry("Tëst — € \xC2\x81", 7, 7, 7, 7, 10),
        Entry("Fleet 1", 8, 8, 8, 8),
    };
    // Fills the list up to a full fleet, starting after the odd names: nine are there, so the
    // first one added is "Ship 9" with costs 9, -1, -9 and 32767.
    for (int i = static_cast<int>(ships.size()); i < kFleetRoom; ++i) {
        ships.push_back(Entry("Ship " + std::to_string(i), static_cast<std::int16_t>(i), -1,
                              static_cast<std::int16_t>(-i), 32767));
    }
    // The totals 1, 2, 3, 4 are not the sums of these ships, and need not be, since reading back
    // does not check them.
    const PastedShips read = ReadPastedText(FleetText(1, ships, {1, 2, 3, 4}));
    ASSERT_FALSE(read.refusal) << "line " << read.refusal->line;
    EXPECT_TRUE(Same(read.ships, ships));

    // And what was read, copied again, reads the same once more.
    const PastedShips again = ReadPastedText(FleetText(3, read.ships, {}));
    // The second copy is made for fleet 3 with an empty total, so neither the fleet's number nor
    // its total can have a part in what is read.
    ASSERT_FALSE(again.refusal) << "line " << again.refusal->line;
    EXPECT_TRUE(Same(again.ships, ships));

    // Each as a copied ship.
    for (const FleetShip& ship : ships) {
        SCOPED_TRACE(ship.Name);
        // Goes through the other form of text, where the name has a line to itself and the costs
        // stand under their own heading. The odd names have to survive here too, "Total" and
        // "Fleet 1" among them.
        const PastedShips one = ReadPastedText(ShipText(
            {ship.Name, ShipPart{"Laser", 2}, {}, {}, 0, {ship.Dur, ship.Tri, ship.Mol, ship.MC}}));
        ASSERT_FALSE(one.refusal) << "line " << one.refusal->line;
        EXPECT_TRUE(Same(one.ships, {ship}));
    }
}

// A text that must be refused, with the whole refusal expected: the line, the fault and whichever
// detail belongs to that fault.
struct Refused {
    const char* what;
    std::string text;
    PasteRefusal refusal;
};

// For faults that the line alone explains. The fields not named keep their defaults, and as whole
// refusals are compared, the reader must leave them at their defaults as well.
PasteRefusal At(int line, PasteFault fault) {
    return {.line = line, .fault = fault};
}
// For a line with the wrong number of cells; cells is the number found, the name included.
// "Scout\t1\t2\t3" has 4.
PasteRefusal Cells(int line, PasteFault fault, int cells) {
    return {.line = line, .fault = fault, .cells = cells};
}
// For a single cost that cannot be taken; column counts the costs from 0 and leaves out the name,
// so the second cell of a ship row is column 0.
PasteRefusal Cost(int line, PasteFault fault, int column) {
    return {.line = line, .fault = fault, .column = column};
}

TEST(PasteText, RefusesWithTheLineAndTheFault) {
    const std::string row = "Scout\t1\t2\t3\t4\n";
    std::string tooLong;
    // Adds whole rows until the text is longer than the limit, so the text is refused for its
    // length alone and not for a row cut short.
    while (tooLong.size() <= kPasteTextLimit) {
        tooLong += row;
    }
    const int tooLongLine = static_cast<int>(kPasteTextLimit / row.size()) + 1;
    const std::string ship = "Warbird\nDUR\tTRI\tMOL\tMC\n";
    // Columns in the order of the heading, as Cost takes them.
    constexpr int kDur = 0, kTri = 1, kMol = 2, kMc = 3;
    using enum PasteFault;

    const std::vector<Refused> cases = {
        {"empty", "", At(1, Empty)},
        {"blank lines only", "\n  \n\t\r\n", At(1, Empty)},
        {"a byte-order mark alone", "\xEF\xBB\xBF\n", At(1, Empty)},
        {"prose", "Dear ally,\nhere is my fleet.\n", At(1, NotFleetOrShip)},
        {"prose after blank lines", "\n\nDear ally,\n", At(3, NotFleetOrShip)},
        {"an empty fleet as copied", FleetText(1, {}, {}), At(1, NoShip)},
        {"an empty fleet after a blank line", "\n" + FleetText(1, {}, {}), At(2, NoShip)},
        {"a row of four cells", "Fleet 1\tDUR\tTRI\tMOL\tMC\n" + row + "Scout\t1\t2\t3\n",
         Cells(3, RowCells, 4)},
        {"a row of six cells", row + "Scout\t1\t2\t3\t4\t5\n", Cells(2, RowCells, 6)},
        {"a row of one cell after the first", row + "Scout\n" + row, Cells(2, RowCells, 1)},
        {"a blank line between rows", row + "\n" + row, At(2, BlankRow)},
        {"a blank line between rows, after blank lines", "\n\n" + row + " \n" + row,
         At(4, BlankRow)},
        {"a total row of three cells", row + "Total\t1\t2\n", Cells(2, RowCells, 3)},
        {"a cost with a decimal point", row + "Scout\t1\t2.5\t3\t4\n", Cost(2, CostNotWhole, kTri)},
        {"an empty cost", "Scout\t1\t2\t\t4\n", Cost(1, CostNotWhole, kMol)},
        {"a sign alone", "Scout\t-\t2\t3\t4\n", Cost(1, CostNotWhole, kDur)},
        {"two signs", "Scout\t1\t2\t3\t--4\n", Cost(1, CostNotWhole, kMc)},
        {"a blank inside a cost", "Scout\t1 000\t2\t3\t4\n", Cost(1, CostNotWhole, kDur)},
        {"a no-break space inside a cost", "Scout\t1\u00A0000\t2\t3\t4\n",
         Cost(1, CostNotWhole, kDur)},
        {"a cost one past the top", "Scout\t1\t2\t3\t32768\n", Cost(1, CostRange, kMc)},
        {"a cost one past the bottom", "Scout\t-32769\t2\t3\t4\n", Cost(1, CostRange, kDur)},
        {"a cost of twenty digits", "Scout\t1\t99999999999999999999\t3\t4\n",
         Cost(1, CostRange, kTri)},
        {"an empty name", row + "   \t1\t2\t3\t4\n", At(2, NoName)},
        {"a quote alone", "\"\t1\t2\t3\t4\n", At(1, NameQuotes)},
        {"a quoted name not closed", "\"Scout\t1\t2\t3\t4\n", At(1, NameQuotes)},
        {"a lone quote inside a quoted name", "\"Sc\"out\"\t1\t2\t3\t4\n", At(1, NameQuotes)},
        {"a name of 31 characters", std::string(31, 'x') + "\t1\t2\t3\t4\n", At(1, NameTooLong)},
        {"a name of 31 characters, one of them two bytes",
         "é" + std::string(30, 'x') + "\t1\t2\t3\t4\n", At(1, NameTooLong)},
        {"a quoted name of 31 characters", "\"" + std::string(31, ' ') + "\"\t1\t2\t3\t4\n",
         At(1, NameTooLong)},
        {"a control character in a name", "Sc\x01out\t1\t2\t3\t4\n", At(1, NameCharacter)},
        {"a lone CR in a name", "Sc\rout\t1\t2\t3\t4\n", At(1, NameCharacter)},
        {"a character outside Windows-1252", "Ωmega\t1\t2\t3\t4\n", At(1, NameCharacter)},
        {"a C1 control Windows-1252 puts a character on", "Sc\xC2\x80out\t1\t2\t3\t4\n",
         At(1, NameCharacter)},
        {"a byte-order mark inside a name", "Sc\xEF\xBB\xBFout\t1\t2\t3\t4\n",
         At(1, NameCharacter)},
        {"bytes that are not UTF-8", row + "Sc\xFFout\t1\t2\t3\t4\n", At(2, NameCharacter)},
        {"a lone surrogate as the window hands it over", "Sc\xED\xA0\x80out\t1\t2\t3\t4\n",
         At(1, NameCharacter)},
        {"a two-byte character cut by a tab", "Sc\xC3\t1\t2\t3\t4\n", At(1, NameCharacter)},
        {"a three-byte character cut by a tab", "Sc\xE2\x82\t1\t2\t3\t4\n", At(1, NameCharacter)},
        {"an overlong form of a slash", "Sc\xC0\xAFout\t1\t2\t3\t4\n", At(1, NameCharacter)},
        {"an overlong form of an A", "Sc\xE0\x81\x81out\t1\t2\t3\t4\n", At(1, NameCharacter)},
        {"a value above U+10FFFF", "Sc\xF4\x90\x80\x80out\t1\t2\t3\t4\n", At(1, NameCharacter)},
        {"a ship's name line with cells", "Warbird\t4\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n",
         Cells(1, ShipNameCells, 2)},
        {"a ship whose name line is blank", "  \nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n",
         Cells(2, RowCells, 4)},
        {"a ship's name not closed", "\"Warbird\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n",
         At(1, NameQuotes)},
        {"a ship's figures of three cells", ship + "1\t2\t3\n", Cells(3, ShipCostCells, 3)},
        {"a ship's figure not a number",
         "\n\nWarbird\nBeams\t4\tLaser\n" + ship.substr(8) + "1\t2\tthree\t4\n",
         Cost(6, CostNotWhole, kMol)},
        {"a text past the limit", tooLong, At(tooLongLine, TooLong)},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        const PastedShips read = ReadPastedText(c.text);
        // Has to stop the test on failure, because the lines below read through the refusal.
        ASSERT_TRUE(read.refusal);
        EXPECT_EQ(read.refusal->line, c.refusal.line);
        EXPECT_EQ(read.refusal->fault, c.refusal.fault);
        // Line and fault are checked first so that a failure shows which of them is wrong; this
        // one adds the cells, the column and the fleet.
        EXPECT_EQ(*read.refusal, c.refusal);
        // Rows read before the faulty one must not be handed back, so a caller cannot take half a
        // fleet for a whole one.
        EXPECT_TRUE(read.ships.empty());
        EXPECT_TRUE(read.lines.empty());
    }
}

TEST(PasteText, ATextOfExactlyTheLimitIsRead) {
    // Blank lines at the end bring a one-ship fleet to the limit and one byte past it.
    const std::string row = "Scout\t10\t5\t2\t50\n";
    // The row is 16 bytes, and line ends fill the rest. They add nothing but length, so only the
    // limit can decide between this text and the one a byte longer.
    const std::string atLimit = row + std::string(kPasteTextLimit - row.size(), '\n');
    const PastedShips read = ReadPastedText(atLimit);
    ASSERT_FALSE(read.refusal) << "line " << read.refusal->line;
    EXPECT_TRUE(Same(read.ships, {kThree[0]}));
    // One more blank line would change nothing in the fleet, yet the text is refused: the limit is
    // on the length of the whole text, not on what it holds.
    EXPECT_TRUE(ReadPastedText(atLimit + "\n").refusal);
}

// The clipboard's UTF-16 as the readers take it: each character in its own UTF-8, a
// lone surrogate as the three bytes that the paste refuses.
TEST(PasteText, TheClipboardsTextAsUtf8KeepsEveryUnit) {
    struct Case {
        const char* what;
        std::u16string text;
        std::string utf8;
    };
    for (const Case& c : {
             Case{"nothing", u"", ""},
             Case{"ASCII", u"Scout\t1\n", "Scout\t1\n"},
             Case{"two-byte characters", u"T\u00EBst \u00FF", "T\xC3\xABst \xC3\xBF"},
             Case{"three-byte characters", u"\u20AC\u2400\uFFFD",
                  "\xE2\x82\xAC\xE2\x90\x80\xEF\xBF\xBD"},
             Case{"a pair of surrogates", u"a\U0001F680b",
                  "a\xF0\x9F\x9A\x80"
                  "b"},
             Case{"the last character of all", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
             Case{"a lone high surrogate", std::u16string{u'S', char16_t{0xD800}, u'c'},
                  "S\xED\xA0\x80"
                  "c"},
             Case{"a high surrogate at the end", std::u16string{u'S', char16_t{0xDBFF}},
                  "S\xED\xAF\xBF"},
             Case{"a lone low surrogate", std::u16string{char16_t{0xDC00}, u'c'},
                  "\xED\xB0\x80"
                  "c"},
             Case{"a pair the wrong way round", std::u16string{char16_t{0xDC00}, char16_t{0xD800}},
                  "\xED\xB0\x80\xED\xA0\x80"},
         }) {
        EXPECT_EQ(PastedUtf8(c.text), c.utf8) << c.what;
    }
    // What the paste makes of a lone surrogate in a name: no character.
    const PastedShips read = ReadPastedText(PastedUtf8(std::u16string{
        u'S', char16_t{0xD800}, u'\t', u'1', u'\t', u'2', u'\t', u'3', u'\t', u'4'}));
    // The four costs in this text are good, so the refusal can only come from the name.
    ASSERT_TRUE(read.refusal);
    EXPECT_EQ(read.refusal->fault, PasteFault::NameCharacter);
}

// Fleet 1 holds one ship, fleet 2 holds `count` ships, fleet 3 none.
AppState WithFleets(int count) {
    // Fills the state directly and not through AddToFleet, so a test begins with the fleets it
    // asks for and no changes to undo. The arrays count fleets from 0, while the functions under
    // test count them from 1.
    AppState state;
    state.Fleets[0][0] = Entry("One", 1, 1, 1, 1);
    state.FleetCount[0] = 1;
    // The count may be at most kFleetRoom, as the loop writes straight into the fleet's slots.
    for (int i = 0; i < count; ++i) {
        state.Fleets[1][static_cast<std::size_t>(i)] = Entry("Old", 1, 2, 3, 4);
    }
    // Has to agree with the number of slots filled above, since nothing else here records how many
    // ships the fleet holds.
    state.FleetCount[1] = static_cast<std::int16_t>(count);
    return state;
}

// Whether every fleet of state holds what it held in before.
[[nodiscard]] ::testing::AssertionResult AsBefore(const AppState& state, const AppState& before) {
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        const auto now = FleetEntries(state, fleet);
        const auto then = FleetEntries(before, fleet);
        // The entries are copied into lists of their own because Same takes vectors. A difference
        // is returned at once, with the fleet's number added to the message.
        if (auto same = Same(Ships(now.begin(), now.end()), Ships(then.begin(), then.end()));
            !same) {
            return same << " in fleet " << fleet;
        }
    }
    if (state.FleetCount != before.FleetCount) {
        return ::testing::AssertionFailure() << "the fleets' counts changed";
    }
    return ::testing::AssertionSuccess();
}

TEST(PasteText, PasteAppendsEveryShipWhileTheFleetHasRoom) {
    // The copied fleet of three ships into fleet 2 holding 46, 47 or 48 ships.
    struct Case {
        const char* what;
        int held;
        bool pasted;
    };
    // The numbers lie on both sides of the limit of 50: 46 + 3 = 49 and 47 + 3 = 50 fit, 48 + 3 =
    // 51 does not.
    const Case cases[] = {{"room for one more", 46, true},
                          {"room for exactly three", 47, true},
                          {"room for two", 48, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppState state = WithFleets(c.held);
        // A full copy taken before the paste, to compare with afterwards.
        const AppState before = state;

        const PasteResult result = PasteIntoFleet(state, 2, FleetOfThree());

        if (c.pasted) {
            ASSERT_FALSE(result.refusal) << "line " << result.refusal->line;
            EXPECT_EQ(result.appended, 3);
            const auto entries = FleetEntries(state, 2);
            ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.held + 3));
            // The new ships must come last and in the order of the text, behind the ones already
            // held.
            EXPECT_TRUE(Same(Ships(entries.end() - 3, entries.end()), kThree));
            // Each ship held costs 1, 2, 3 and 4, and the pasted three add 13, 6, -1 and 351. With
            // 47 held the totals are 60, 100, 140 and 539.
            EXPECT_EQ(FleetTotals(state, 2),
                      (ShipCost{c.held + 13, 2 * c.held + 6, 3 * c.held - 1, 4 * c.held + 351}));
            // The other two fleets keep their one ship and none.
            EXPECT_EQ(state.FleetCount[0], 1);
            EXPECT_EQ(state.FleetCount[2], 0);
        } else {
            ASSERT_TRUE(result.refusal);
            EXPECT_EQ(result.appended, 0);
            // The heading is line 1; the third ship, on line 4, would be the 51st.
            EXPECT_EQ(*result.refusal,
                      (PasteRefusal{.line = 4, .fault = PasteFault::FleetFull, .fleet = 2}));
            // Two of the three ships would have fitted, but the fleet takes none of them.
            EXPECT_TRUE(AsBefore(state, before));
        }
    }
}

TEST(PasteText, ARefusedPasteLeavesEveryFleetAsItWas) {
    struct Case {
        const char* what;
        int fleet;
        std::string text;
    };
    // The first two texts fail while being read; the first has three good ships before the bad
    // row, which must not reach the fleet. The last text is good and is refused for its fleet
    // number.
    const Case cases[] = {
        {"a bad row after three good ones", 2, FleetOfThree() + "Scout\t1\t2\t3\n"},
        {"a ship whose cost does not fit", 2, "Warbird\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t99999\n"},
        {"an empty text", 2, ""},
        {"fleet 0", 0, FleetOfThree()},
    };
    for (const auto& [what, fleet, text] : cases) {
        SCOPED_TRACE(what);
        AppState state = WithFleets(5);
        const AppState before = state;
        const PasteResult result = PasteIntoFleet(state, fleet, text);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(result.appended, 0);
        EXPECT_TRUE(AsBefore(state, before));
    }
    // Fleet 4, past the last: refused as no such fleet, and nothing changes.
    AppState state = WithFleets(5);
    const AppState before = state;
    const PasteResult noFleet = PasteIntoFleet(state, 4, FleetOfThree());
    ASSERT_TRUE(noFleet.refusal);
    // No line of the text is at fault, so line keeps its default and the refusal carries the
    // number of the fleet asked for.
    EXPECT_EQ(*noFleet.refusal, (PasteRefusal{.fault = PasteFault::NoSuchFleet, .fleet = 4}));
    EXPECT_TRUE(AsBefore(state, before));
}

TEST(PasteText, AFleetTakesNoMoreThanItsRoomFromAnyText) {
    // 51 ships, a Total row among them: the 51st stands on line 53.
    std::string text = "Fleet 1\tDUR\tTRI\tMOL\tMC\n";
    for (int i = 1; i <= kFleetRoom + 1; ++i) {
        text += "Scout\t1\t2\t3\t4\n";
        if (i == 10) {
            text += "Total\t10\t20\t30\t40\n";
        }
    }
    AppState state = WithFleets(0);
    const AppState before = state;
    const PasteResult result = PasteIntoFleet(state, 3, text);
    ASSERT_TRUE(result.refusal);
    // Names fleet 3, the one asked for, although the heading says Fleet 1. The fleet was empty, so
    // the first 50 ships fit and the 51st is the one reported.
    EXPECT_EQ(*result.refusal,
              (PasteRefusal{.line = 53, .fault = PasteFault::FleetFull, .fleet = 3}));
    EXPECT_TRUE(AsBefore(state, before));
}

TEST(PasteText, APastedShipGoesIntoAnyFleet) {
    AppState state = WithFleets(0);
    const std::string ship = "Warbird\nDUR\tTRI\tMOL\tMC\n1\t2\t3\t4\n";
    // Fleet 3 comes twice, so one paste goes into it empty and a later one adds to what it holds.
    for (const int fleet : {3, 1, 3}) {
        ASSERT_EQ(PasteIntoFleet(state, fleet, ship).appended, 1);
    }
    // The listing gives names at their full padded width. Entry is used only for its name here, so
    // its costs do not matter.
    EXPECT_EQ(FleetListing(state, 3),
              (std::vector<std::string>(2, Entry("Warbird", 0, 0, 0, 0).Name)));
    // Fleet 1 began with a ship of 1, 1, 1, 1, and the pasted ship adds 1, 2, 3, 4.
    EXPECT_EQ(FleetTotals(state, 1), (ShipCost{2, 3, 4, 5}));
}

} // namespace
} // namespace korvane
