// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedata/catalogue.h"

#include "gamedata/gamefiles.h"
#include "gamedata/recordfile.h"

#include <array>
#include <memory>
#include <span>

namespace korvane {

namespace {

// Reads records 1..table.size() of file into table, each through decode. Stops at the
// first record that cannot be read, keeping those read before it. The records come in
// one read: a read of the C library's for each took more time than its decoding.
template <std::size_t Length, typename Table, typename Decode>
bool ReadRecords(RecordFile& file, Table& table, Decode decode) {
    std::array<std::uint8_t, Length * std::tuple_size_v<Table>> records;
    const std::size_t read = file.ReadFrom(1, records);
    for (std::size_t n = 0; n < read; ++n) {
        table[n] =
            decode(std::span<const std::uint8_t, Length>(records.data() + n * Length, Length));
    }
    return read == table.size();
}

// Reads the named file of gameDir into table as ReadRecords does.
template <std::size_t Length, typename Table, typename Decode>
bool ReadTable(const std::filesystem::path& gameDir, std::string_view name, Table& table,
               Decode decode) {
    if (gameDir.empty()) {
        return false; // no game directory: every file is missing (FindGameFile)
    }
    // The name as written opens at once when it is a regular file, which is what
    // FindGameFile would find first; only otherwise is the directory searched.
    const auto exact = gameDir / name;
    if (RecordFile file(exact, Length); file.IsOpen()) {
        return ReadRecords<Length>(file, table, decode);
    }
    const auto path = FindGameFile(gameDir, name);
    if (!path || *path == exact) {
        return false;
    }
    RecordFile file(*path, Length);
    return file.IsOpen() && ReadRecords<Length>(file, table, decode);
}

} // namespace

LoadResult LoadCatalogue(AppState& state, const std::filesystem::path& gameDir) {
    // What the fleets held came from a catalogue that did not load: it goes, and so
    // does the history of it, which Undo would otherwise bring back.
    state.FleetCount.fill(0);
    state.History = {};

    const bool read =
        ReadTable<layout::hull::Length>(gameDir, "hullspec.dat", state.HullTable, DecodeHull) &&
        ReadTable<layout::beam::Length>(gameDir, "beamspec.dat", state.BeamTable, DecodeBeam) &&
        ReadTable<layout::torp::Length>(gameDir, "torpspec.dat", state.TorpTable, DecodeTorp) &&
        ReadTable<layout::engine::Length>(gameDir, "engspec.dat", state.EngineTable, DecodeEngine);
    if (!read) {
        return {false, LoadFault::Spec};
    }
    state.SpecLoaded = 1;
    return {true, {}};
}

LoadResult CheckCatalogue(const std::filesystem::path& gameDir) {
    // The tables are large for a stack: a state of the check's own, on the heap.
    const auto scratch = std::make_unique<AppState>();
    return LoadCatalogue(*scratch, gameDir);
}

} // namespace korvane
