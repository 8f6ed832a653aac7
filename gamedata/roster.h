// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hulls each race may build.
#pragma once

#include "gamedata/appstate.h"
#include "gamedata/loadresult.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace korvane {

// The races by index, as their buttons name them.
inline constexpr std::array<std::string_view, kRaceCount> kRaceNames = {
    "Federation",  "Lizard", "Bird Man", "Fascist", "Privateer", "Cyborg",
    "Crystalline", "Empire", "Robotic",  "Rebel",   "Colonial",
};

// Fills RaceHulls with the twenty hull numbers of race (0..10), and on success sets
// Race to race.
//
// From truehull.dat (useHullTxt false): slot s of race r is the 2-byte record
// r x 20 + s. From hull.txt (useHullTxt true): one block of 22 items per race in race
// order, two ignored items and then twenty hull numbers.
//
// UseHullTxt is set (-1 or 0) and SelectedSlot cleared before the file is opened. On
// failure (a missing or unreadable file, one that ends before the race's twentieth
// number, a hull.txt number that is not a whole number within -32768..32767, a race
// outside 0..10) the result names the source in use, LoadFault::HullTxt or
// LoadFault::TrueHull; slots filled before the failure keep their new values, the rest
// their old ones. The file is closed in every case.
LoadResult LoadRaceHulls(AppState& state, const std::filesystem::path& gameDir, int race,
                         bool useHullTxt);

} // namespace korvane
