// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding pictures in the game directory, and telling a whole picture file from a cut one.
#include "gamedata/catalogue.h"
#include "gamedata/gamefiles.h"
#include "gamedata/roster.h"
#include "support/gamedir.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::GameDir;

// Checked writes: GCC 14 for MinGW cannot tell that the picture holds its header, and
// warns of a write past its end (-Wstringop-overflow) where the write is unchecked.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t b = 0; b < 4; ++b) {
        bytes.at(at + b) = static_cast<std::uint8_t>(value >> (8 * b));
    }
}

TEST(GameFiles, PicturePathMatchesEachPartIgnoringCase) {
    GameDir dir;
    EXPECT_EQ(FindHullPicture(dir.path(), 7), dir / "BMP" / "VPL7.BMP");
    std::filesystem::rename(dir / "BMP", dir / "Bmp");
    std::filesystem::rename(dir / "Bmp" / "VPL7.BMP", dir / "Bmp" / "vpl7.bmp");
    // Where the file system ignores case, the name as written finds the same file.
    const auto found = FindHullPicture(dir.path(), 7);
    ASSERT_TRUE(found.has_value());
    if (dir.TellsCase()) {
        EXPECT_EQ(found, dir / "Bmp" / "vpl7.bmp");
    } else {
        EXPECT_TRUE(std::filesystem::equivalent(*found, dir / "Bmp" / "vpl7.bmp"));
    }
    EXPECT_EQ(FindHullPicture(dir.path(), 13), std::nullopt) << "left out of the sample";
    EXPECT_EQ(FindHullPicture(dir.path(), -7), std::nullopt);
}

// A player's game directory may be named in any language; on Windows such a name
// reaches the file only through the system's wide calls.
TEST(GameFiles, GameDirectoryNamedOutsideAscii) {
    GameDir base(sample::GameData{}, false);
    const auto dir = base.path() / std::filesystem::path(u8"Spielstände Ωμέγα 星");
    std::filesystem::create_directory(dir);
    sample::WriteGame(dir, sample::SampleGame());
    AppState state;
    EXPECT_TRUE(LoadCatalogue(state, dir).ok);
    EXPECT_TRUE(LoadRaceHulls(state, dir, 0, false).ok);
    EXPECT_TRUE(LoadRaceHulls(state, dir, 10, true).ok);
    const auto picture = FindHullPicture(dir, 7);
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(BmpIsWhole(*picture));

    // A file named outside ASCII beside the game's files is passed over when a name
    // is looked for in every case, and a missing file is still only missing.
    sample::WriteFile(dir / std::filesystem::path(u8"Flottenübersicht – ☆.txt"), {1, 2});
    std::filesystem::rename(dir / "engspec.dat", dir / "EngSpec.DAT");
    std::filesystem::remove(dir / "hull.txt");
    EXPECT_TRUE(LoadCatalogue(state, dir).ok);
    EXPECT_EQ(LoadRaceHulls(state, dir, 0, true).fault, LoadFault::HullTxt);
}

TEST(GameFiles, BmpIsWholeOnlyWithEveryRowItPromises) {
    const auto picture = sample::HullPicture(5, 10, 6); // 32-byte rows, 54 + 192 bytes
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool whole;
    };
    auto huge = picture;
    Put32(huge, 18, 100000);
    Put32(huge, 22, 100000);
    auto widest = picture;
    Put32(widest, 18, 0x7FFFFFFF);
    Put32(widest, 22, 0x80000000);
    Put32(widest, 28, 0xFFFF);
    auto topDown = picture;
    Put32(topDown, 22, static_cast<std::uint32_t>(-6));
    auto compressed = picture;
    Put32(compressed, 30, 1);
    compressed.resize(60);
    const std::vector<Case> cases = {
        {"whole", picture, true},
        {"one byte short", {picture.begin(), picture.end() - 1}, false},
        {"header only", {picture.begin(), picture.begin() + 54}, false},
        {"cut inside the header", {picture.begin(), picture.begin() + 20}, false},
        {"claims huge dimensions", huge, false},
        {"claims the widest and tallest", widest, false},
        {"rows stored top-down", topDown, true},
        {"compressed: left to the reader", compressed, true},
        {"not a BMP: left to the reader", {'G', 'I', 'F', '8'}, true},
    };
    GameDir dir(sample::SampleGame(), false);
    for (const Case& c : cases) {
        dir.Write("VPL1.BMP", c.bytes);
        EXPECT_EQ(BmpIsWhole(dir / "VPL1.BMP"), c.whole) << c.what;
    }
    EXPECT_FALSE(BmpIsWhole(dir / "VPL2.BMP")) << "missing";
}

} // namespace
} // namespace korvane
