// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading the catalogue from a game directory, and every way it fails.
#include "gamedata/catalogue.h"
#include "support/gamedir.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::GameDir;

// The fleets claim 2, 1 and 3 ships, so a test can tell counts that LoadCatalogue reset from
// counts that were 0 all along. Only the counts are set; the ship entries keep their defaults.
AppState WithFleetShips() {
    AppState state;
    state.FleetCount = {2, 1, 3};
    return state;
}

// The highest index of each table is checked (104 of 105 hulls, 9 of ten beams and torpedoes, 8 of
// nine engines), so a load that stops a record early shows up here.
TEST(Catalogue, ReadsEveryTableFromTheSampleGame) {
    const auto game = sample::SampleGame();
    GameDir dir(game);
    AppState state = WithFleetShips();

    const LoadResult result = LoadCatalogue(state, dir.path());

    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.fault, LoadFault::None);
    EXPECT_EQ(state.SpecLoaded, 1);
    EXPECT_EQ(state.FleetCount, (std::array<std::int16_t, 3>{0, 0, 0}));
    // Names keep the blanks that fill their record: 22 letters and blanks plus 8 of padding make
    // 30 for a hull, 11 plus 9 make 20 for an engine.
    EXPECT_EQ(state.HullTable[104].Name, "Leviathan Star Carrier        ");
    EXPECT_EQ(state.HullTable[104].Engines, 10);
    EXPECT_EQ(state.BeamTable[9].Kill, game.beams[9].Kill);
    EXPECT_EQ(state.TorpTable[9].TorpMC, game.torps[9].TorpMC);
    EXPECT_EQ(state.EngineTable[8].Name, "Helion Warp         ");
}

// The files are read in the order hulls, beams, torpedoes, engines. With the third one gone, the
// first two tables are filled, the third keeps its old content and the fourth is never reached.
TEST(Catalogue, FailingOnTheThirdFileKeepsWhatWasReadAndCreatesNothing) {
    GameDir dir;
    dir.Remove("torpspec.dat");
    // Taken after the removal, so the comparison at the end would reveal a torpspec.dat created by
    // the attempt to open it.
    const auto before = dir.Listing();
    AppState state = WithFleetShips();
    // A marker instead of the default empty name tells a table left alone from one that was
    // cleared.
    state.TorpTable[0].Name = "kept";

    const LoadResult result = LoadCatalogue(state, dir.path());

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.fault, LoadFault::Spec);
    EXPECT_EQ(state.SpecLoaded, 0);
    // The counts go to 0 even when the load fails, so they are cleared no later than the failure
    // on the third file.
    EXPECT_EQ(state.FleetCount, (std::array<std::int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(state.HullTable[104].Name, "Leviathan Star Carrier        ");
    EXPECT_EQ(state.BeamTable[0].Name, "Glow Lamp           ");
    EXPECT_EQ(state.TorpTable[0].Name, "kept");
    EXPECT_EQ(state.EngineTable[0].Name, "");
    EXPECT_EQ(dir.Listing(), before);
}

// One way to spoil one file. The text in what becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct Damage {
    const char* what;
    const char* file;
    std::uintmax_t keep; // bytes kept; UINTMAX_MAX removes the file
};

class CatalogueDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(CatalogueDamage, FailsWithTheSpecSentence) {
    const Damage d = GetParam();
    GameDir dir;
    // Removal needs a value that is no real length, since 0 is itself a case: torpspec_empty
    // leaves the file there with no bytes.
    if (d.keep == UINTMAX_MAX) {
        dir.Remove(d.file);
    } else {
        dir.CutTo(d.file, d.keep);
    }
    const auto before = dir.Listing();
    AppState state;
    const LoadResult result = LoadCatalogue(state, dir.path());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.fault, LoadFault::Spec);
    EXPECT_EQ(state.SpecLoaded, 0);

    // The check before a game directory is opened refuses it just the same.
    const LoadResult checked = CheckCatalogue(dir.path());
    EXPECT_FALSE(checked.ok);
    EXPECT_EQ(checked.fault, LoadFault::Spec);
    EXPECT_EQ(dir.Listing(), before);
}

// The sizes are record count times record length, less one byte: 105 x 60 - 1 = 6299 for the
// hulls, 10 x 36 - 1 = 359 for the beams. That is the smallest cut that leaves the last record
// incomplete.
INSTANTIATE_TEST_SUITE_P(
    EachFile, CatalogueDamage,
    ::testing::Values(Damage{"hullspec_missing", "hullspec.dat", UINTMAX_MAX},
                      Damage{"hullspec_one_byte_short", "hullspec.dat", 105 * 60 - 1},
                      Damage{"beamspec_missing", "beamspec.dat", UINTMAX_MAX},
                      Damage{"beamspec_one_byte_short", "beamspec.dat", 10 * 36 - 1},
                      Damage{"torpspec_empty", "torpspec.dat", 0},
                      Damage{"torpspec_one_byte_short", "torpspec.dat", 10 * 38 - 1},
                      Damage{"engspec_missing", "engspec.dat", UINTMAX_MAX},
                      Damage{"engspec_one_byte_short", "engspec.dat", 9 * 66 - 1}),
    [](const auto& info) { return std::string(info.param.what); });

// CheckCatalogue has no state to fill, so it must agree with LoadCatalogue on its own: it too
// finds a file written in other case, and it leaves the directory as it was.
TEST(Catalogue, TheCheckTakesWhatTheLoadTakes) {
    GameDir whole;
    EXPECT_TRUE(CheckCatalogue(whole.path()).ok);
    GameDir renamed;
    std::filesystem::rename(renamed / "beamspec.dat", renamed / "BEAMSPEC.DAT");
    const auto before = renamed.Listing();
    EXPECT_TRUE(CheckCatalogue(renamed.path()).ok);
    EXPECT_EQ(renamed.Listing(), before);
    GameDir empty(sample::SampleGame(), false);
    EXPECT_EQ(CheckCatalogue(empty.path()).fault, LoadFault::Spec);
}

// 3 x 60 + 10 = 190 bytes are three whole records and a piece of the fourth. Index 2 gets its new
// name; index 3 keeps the old one, as a partial record is not stored.
TEST(Catalogue, ShortFileKeepsTheRecordsItHolds) {
    GameDir dir;
    dir.CutTo("hullspec.dat", 3 * 60 + 10);
    AppState state;
    state.HullTable[3].Name = "old fourth";

    EXPECT_FALSE(LoadCatalogue(state, dir.path()).ok);
    EXPECT_EQ(state.HullTable[2].Name, testing::Padded(sample::SampleGame().hulls[2].Name, 30));
    EXPECT_EQ(state.HullTable[3].Name, "old fourth");
}

TEST(Catalogue, LongerFilesReadOnlyTheirFixedCounts) {
    auto game = sample::SampleGame();
    GameDir dir(game);
    auto bytes = sample::HullSpecFile(game);
    // Sixty more bytes are exactly one whole record, a 106th hull for a table of 105. A load that
    // read to the end of the file would run past the table.
    bytes.resize(bytes.size() + 60, 0x41);
    dir.Write("hullspec.dat", bytes);
    AppState state;
    EXPECT_TRUE(LoadCatalogue(state, dir.path()).ok);
}

TEST(Catalogue, FindsFilesWhateverTheirCase) {
    GameDir dir;
    std::filesystem::rename(dir / "hullspec.dat", dir / "HULLSPEC.DAT");
    std::filesystem::rename(dir / "engspec.dat", dir / "EngSpec.Dat");
    AppState state;
    EXPECT_TRUE(LoadCatalogue(state, dir.path()).ok);
}

// Neither name is the exact torpspec.dat, so the choice falls to byte order: both begin with T,
// then "O" (0x4F) comes before "o" (0x6F).
TEST(Catalogue, OfSeveralNamesDifferingInCaseTakesTheFirstInByteOrder) {
    GameDir dir;
    if (!dir.TellsCase()) {
        GTEST_SKIP() << "the file system ignores case: names differing only in case are one file";
    }
    std::filesystem::rename(dir / "torpspec.dat", dir / "TorpSpec.dat");
    std::filesystem::copy_file(dir / "TorpSpec.dat", dir / "TORPSPEC.DAT");
    // Ten bytes do not hold even one 38-byte record, so the load can succeed only by reading the
    // other file.
    dir.CutTo("TorpSpec.dat", 10);
    AppState state;
    EXPECT_TRUE(LoadCatalogue(state, dir.path()).ok) << "TORPSPEC.DAT sorts before TorpSpec.dat";

    // Now the whole file is the later name and the cut one the first. The failure shows that the
    // load does not go on to the second candidate when the first proves too short.
    dir.Write("TorpSpec.dat", sample::TorpSpecFile(sample::SampleGame()));
    dir.CutTo("TORPSPEC.DAT", 10);
    EXPECT_FALSE(LoadCatalogue(state, dir.path()).ok);
}

TEST(Catalogue, ADirectoryInPlaceOfAFileFails) {
    GameDir dir;
    dir.Remove("beamspec.dat");
    std::filesystem::create_directory(dir / "beamspec.dat");
    AppState state;
    EXPECT_EQ(LoadCatalogue(state, dir.path()).fault, LoadFault::Spec);
}

// The name as written is the one taken whenever it is there, even when it cannot be
// read and a file of the same name in other case could.
TEST(Catalogue, TheExactNameIsTakenEvenWhereItCannotBeRead) {
    GameDir dir;
    if (!dir.TellsCase()) {
        GTEST_SKIP() << "the file system ignores case: names differing only in case are one file";
    }
    // A whole copy under the other case would make the load succeed if it were ever tried.
    std::filesystem::copy_file(dir / "beamspec.dat", dir / "BEAMSPEC.DAT");
    dir.Remove("beamspec.dat");
    std::filesystem::create_directory(dir / "beamspec.dat");
    AppState state;
    EXPECT_EQ(LoadCatalogue(state, dir.path()).fault, LoadFault::Spec);

    // A link to nowhere counts as there, too.
    dir.Remove("beamspec.dat");
    // std::filesystem::exists follows links and would report this one as absent, yet the name must
    // still count as present and stop the search for other cases.
    std::filesystem::create_symlink(dir / "no-such-file", dir / "beamspec.dat");
    EXPECT_EQ(LoadCatalogue(state, dir.path()).fault, LoadFault::Spec);

    // Without the exact name, the other case is found.
    dir.Remove("beamspec.dat");
    // BEAMSPEC.DAT, copied at the start of the test, is still in place and whole.
    EXPECT_TRUE(LoadCatalogue(state, dir.path()).ok);
}

// An empty path joined with a file name gives a relative path, which the system resolves against
// the current directory. The empty directory therefore has to be refused as such.
TEST(Catalogue, NoGameDirectoryFindsNoFile) {
    // The current directory holds a whole game, but an unknown game directory reads
    // nothing from it.
    GameDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    AppState state;
    const LoadResult result = LoadCatalogue(state, std::filesystem::path{});
    // The current directory belongs to the whole process, so it is put back before anything is
    // checked and before dir goes away; later tests would otherwise start in a removed directory.
    std::filesystem::current_path(previous);
    EXPECT_EQ(result.fault, LoadFault::Spec);
    EXPECT_EQ(state.SpecLoaded, 0);
}

} // namespace
} // namespace korvane
