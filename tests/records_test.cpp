// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decoding the four record types from bytes laid out by hand.
#include "gamedata/records.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace korvane {
namespace {

// A record of the given length whose 16-bit field at offset o holds 1000 + o, so each
// decoded field tells which offset it came from.
template <std::size_t Length>
std::array<std::uint8_t, Length> Numbered(std::size_t nameWidth, const char* name) {
    std::array<std::uint8_t, Length> r{};
    // Both name widths used here are even, so the numbers land on even offsets, and o + 1 < Length
    // keeps the high byte inside the array. A 60-byte record with a 30-byte name gets 1030 at
    // offset 30 and so on up to 1058 at 58.
    for (std::size_t o = nameWidth; o + 1 < Length; o += 2) {
        const auto v = static_cast<std::uint16_t>(1000 + o);
        // Low byte first: 1030 is 0x0406, stored as 0x06 then 0x04.
        r[o] = static_cast<std::uint8_t>(v & 0xFF);
        r[o + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    // The blanks go in before the name, or they would wipe it. strlen leaves out the terminating
    // NUL, so blanks follow the text directly; a name longer than nameWidth would run into the
    // numbers.
    std::memset(r.data(), ' ', nameWidth);
    std::memcpy(r.data(), name, std::strlen(name));
    return r;
}

TEST(Records, HullFieldsComeFromTheirOffsets) {
    const auto r = Numbered<60>(30, "Aldis Scout");
    const HullSpec h = DecodeHull(r);
    EXPECT_EQ(h.Name, "Aldis Scout                   ");
    // Picture is at 30 and Tri at 34; the 1032 between them must turn up in none of these fields.
    EXPECT_EQ(h.Picture, 1030);
    EXPECT_EQ(h.Tri, 1034);
    EXPECT_EQ(h.Dur, 1036);
    EXPECT_EQ(h.Mol, 1038);
    EXPECT_EQ(h.Fuel, 1040);
    EXPECT_EQ(h.Crew, 1042);
    EXPECT_EQ(h.Engines, 1044);
    EXPECT_EQ(h.Mass, 1046);
    EXPECT_EQ(h.Tech, 1048);
    EXPECT_EQ(h.Cargo, 1050);
    EXPECT_EQ(h.Bays, 1052);
    EXPECT_EQ(h.Tubes, 1054);
    EXPECT_EQ(h.Beams, 1056);
    EXPECT_EQ(h.MC, 1058);
}

TEST(Records, BeamTorpAndEngineFieldsComeFromTheirOffsets) {
    const BeamSpec b = DecodeBeam(Numbered<36>(20, "Pin Laser"));
    EXPECT_EQ(b.Name, "Pin Laser           ");
    // Mol is at 26 and Kill at 32, so 1028 and 1030 must be skipped. Comparing whole lists shows
    // all the values when one is off.
    EXPECT_EQ(std::vector<int>({b.MC, b.Tri, b.Dur, b.Mol, b.Kill, b.Destroy}),
              std::vector<int>({1020, 1022, 1024, 1026, 1032, 1034}));

    const TorpSpec t = DecodeTorp(Numbered<38>(20, "Sting Tube"));
    EXPECT_EQ(t.Name, "Sting Tube          ");
    // The second price moves the later fields on by two bytes, so the skipped numbers are 1030 and
    // 1032.
    EXPECT_EQ(std::vector<int>({t.TorpMC, t.TubeMC, t.Tri, t.Dur, t.Mol, t.Kill, t.Destroy}),
              std::vector<int>({1020, 1022, 1024, 1026, 1028, 1034, 1036}));

    const EngineSpec e = DecodeEngine(Numbered<66>(20, "Puffer Drive"));
    EXPECT_EQ(e.Name, "Puffer Drive        ");
    EXPECT_EQ(std::vector<int>({e.MC, e.Tri, e.Dur, e.Mol}),
              std::vector<int>({1020, 1022, 1024, 1026}));
}

TEST(Records, SixteenBitFieldsAreSignedLittleEndian) {
    // Read in pairs these are 0xFFFF, 0x8000, 0x7FFF and 0x1234. The last would come out as 0x3412
    // if the bytes were taken in the other order.
    const std::array<std::uint8_t, 8> bytes = {0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12};
    EXPECT_EQ(ReadInt16(bytes, 0), -1);
    EXPECT_EQ(ReadInt16(bytes, 2), -32768);
    EXPECT_EQ(ReadInt16(bytes, 4), 32767);
    EXPECT_EQ(ReadInt16(bytes, 6), 0x1234);
}

TEST(Records, NameKeepsItsTrailingBlanks) {
    // The text has 22 characters and four blanks of its own; Numbered adds four more to fill 30,
    // so eight blanks must follow position 22.
    auto r = Numbered<60>(30, "Brennock Heavy Cruiser    ");
    ASSERT_EQ(std::strlen("Brennock Heavy Cruiser    "), 26u);
    const HullSpec h = DecodeHull(r);
    EXPECT_EQ(h.Name.size(), 30u);
    EXPECT_EQ(h.Name.substr(22), "        ");
}

TEST(Records, NamesDecodeAsWindows1252OneCharacterPerByte) {
    // The NUL is part of the expected name, and is appended as a one-character string because a
    // NUL inside the literal would end it early.
    const std::array<std::uint8_t, 6> bytes = {'A', 0x80, 0x81, 0xE9, 0x9F, 0x00};
    // Euro sign, unassigned 81 kept as U+0081, e acute, Y diaeresis, NUL.
    EXPECT_EQ(DecodeName(bytes), "A\u20AC\u0081\u00E9\u0178" + std::string(1, '\0'));
}

TEST(Records, NamesMixingAsciiAndHighBytesKeepEveryCharacterInOrder) {
    // High bytes stand first, between ASCII characters and inside a word, and the last name has
    // none, so switching between the two kinds may neither drop nor reorder text.
    const std::array<std::uint8_t, 8> highFirst = {0xC9, 't', 'o', 'i', 'l', 'e', 0x96, ' '};
    EXPECT_EQ(DecodeName(highFirst), "\u00C9toile\u2013 ");
    const std::array<std::uint8_t, 6> highInside = {'N', 'o', 0xEB, 'l', ' ', ' '};
    EXPECT_EQ(DecodeName(highInside), "No\u00EBl  ");
    const std::array<std::uint8_t, 4> ascii = {'R', 'a', 'm', ' '};
    EXPECT_EQ(DecodeName(ascii), "Ram ");
}

TEST(Records, TheCharactersOfANameAreExactlyThoseOfWindows1252) {
    // The edges of each run of the code page, then code points just outside them.
    EXPECT_TRUE(IsWindows1252Character(U'\0'));
    EXPECT_TRUE(IsWindows1252Character(U'\x7F'));
    EXPECT_TRUE(IsWindows1252Character(U'\u0081')); // unassigned, kept as its own value
    EXPECT_TRUE(IsWindows1252Character(U'\u00A0'));
    EXPECT_TRUE(IsWindows1252Character(U'\u00FF'));
    EXPECT_TRUE(IsWindows1252Character(U'\u20AC'));
    EXPECT_TRUE(IsWindows1252Character(U'\u0178'));
    // U+0080, U+0082 and U+009F are outside because their bytes decode to other characters: 0x80
    // gives U+20AC, for one.
    for (const char32_t outside : {U'\u0080', U'\u0082', U'\u009F', U'\u0100', U'\u03A9', U'\u2400',
                                   U'\uFEFF', U'\U0001F680'}) {
        EXPECT_FALSE(IsWindows1252Character(outside)) << static_cast<unsigned>(outside);
    }
}

} // namespace
} // namespace korvane
