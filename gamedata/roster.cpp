// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedata/roster.h"

#include "gamedata/gamefiles.h"
#include "gamedata/hulltxt.h"
#include "gamedata/recordfile.h"

#include <fstream>

namespace korvane {

namespace {

// Fills RaceHulls with one race's hull numbers, from either a file of two-byte records or a text
// of items. LoadRaceHulls picks the reader by its flag and does not fall back on the other file.
// Both readers write slots as they go, so a failure part way leaves the earlier slots changed.
constexpr int kItemsPerRace = 2 + kRosterSlots;

bool ReadBinaryRoster(AppState& state, const std::filesystem::path& gameDir, int race) {
    const auto path = FindGameFile(gameDir, "truehull.dat");
    if (!path) {
        return false;
    }
    RecordFile file(*path, 2);
    if (!file.IsOpen()) {
        return false;
    }
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
        // race counts from 0, slots and records from 1: race 0 starts at record 1, race 1 at
        // kRosterSlots + 1.
        const auto record = file.Read(static_cast<std::size_t>(race * kRosterSlots + slot));
        if (!record) {
            return false;
        }
        state.RaceHulls[static_cast<std::size_t>(slot - 1)] = ReadInt16(*record, 0);
    }
    return true;
}

bool ReadTextRoster(AppState& state, const std::filesystem::path& gameDir, int race) {
    const auto path = FindGameFile(gameDir, "hull.txt");
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        return false;
    }
    std::ifstream file(*path, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        return false;
    }
    ItemReader items(file);
    // Each race's block is two items and then its slots. Race 0 skips 2 items, race 1 skips
    // kRosterSlots + 4; their text is not parsed.
    for (int skipped = 0; skipped < race * kItemsPerRace + 2; ++skipped) {
        if (!items.Next()) {
            return false;
        }
    }
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
        const auto item = items.Next();
        if (!item) {
            return false;
        }
        // An empty item is stored as 0, but a missing or malformed one ends the load.
        const auto number = ParseHullNumber(*item);
        if (!number) {
            return false;
        }
        state.RaceHulls[static_cast<std::size_t>(slot - 1)] = *number;
    }
    return true;
}

} // namespace

LoadResult LoadRaceHulls(AppState& state, const std::filesystem::path& gameDir, int race,
                         bool useHullTxt) {
    state.UseHullTxt = useHullTxt ? -1 : 0;
    state.SelectedSlot = 0;
    // Checked before either reader runs, so a negative race never reaches the record number or the
    // skip count. Race changes only on success, whereas UseHullTxt and SelectedSlot are already
    // set by then.
    const bool inRange = race >= 0 && race < kRaceCount;
    if (useHullTxt) {
        if (inRange && ReadTextRoster(state, gameDir, race)) {
            state.Race = static_cast<std::int16_t>(race);
            return {true, {}};
        }
        return {false, LoadFault::HullTxt};
    }
    if (inRange && ReadBinaryRoster(state, gameDir, race)) {
        state.Race = static_cast<std::int16_t>(race);
        return {true, {}};
    }
    return {false, LoadFault::TrueHull};
}

} // namespace korvane
