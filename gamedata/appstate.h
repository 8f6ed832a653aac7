// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one store of the running program.
//
// Windows come and go; the catalogue, the picked race's roster, the picked hull and
// the three fleets live here for the whole run. The entry creates exactly one
// AppState, zeroed, and hands it by reference to whatever needs it. Nothing of it is
// ever written to disk.
#pragma once

#include "gamedata/records.h"

#include <array>
#include <cstdint>
#include <string>

namespace korvane {

inline constexpr int kFleetCount = 3;
inline constexpr int kFleetRoom = 50;
inline constexpr int kHullCount = 105;
inline constexpr int kBeamCount = 10;
inline constexpr int kTorpCount = 10;
inline constexpr int kEngineCount = 9;
inline constexpr int kRaceCount = 11;
inline constexpr int kRosterSlots = 20;

// One fleet entry: the hull's name at full width and the ship's cost as it was shown
// on the build window when it was added.
struct FleetShip {
    std::string Name;
    std::int16_t Dur = 0;
    std::int16_t Tri = 0;
    std::int16_t Mol = 0;
    std::int16_t MC = 0;
};

// Tables are stored 0-based; the game numbers hulls, parts, slots and fleet
// positions from 1, so element n - 1 holds number n.
struct AppState {
    // Left to its default initialisation, which already zeroes every entry through
    // FleetShip's own initialisers: clang 14 crashes while compiling a value-initialised
    // (`{}`) nested std::array of a class holding a std::string.
    std::array<std::array<FleetShip, kFleetRoom>, kFleetCount> Fleets;
    std::array<std::int16_t, kFleetCount> FleetCount{};
    std::array<HullSpec, kHullCount> HullTable{};
    std::array<EngineSpec, kEngineCount> EngineTable{};
    std::array<TorpSpec, kTorpCount> TorpTable{};
    std::array<BeamSpec, kBeamCount> BeamTable{};
    std::array<std::int16_t, kRosterSlots> RaceHulls{};
    std::int16_t Race = -1; // 0..10, the race whose hulls RaceHulls holds; -1 before a pick
    std::int16_t SelectedHull = 0;
    std::int16_t UseHullTxt = 0; // -1 when the last race pick read hull.txt
    std::int16_t SpecLoaded = 0; // 1 once a catalogue load has run to its end

    // Hull number n, or nullptr when n is outside 1..105 (a damaged roster).
    const HullSpec* Hull(int n) const {
        return (n >= 1 && n <= kHullCount) ? &HullTable[static_cast<std::size_t>(n - 1)] : nullptr;
    }
};

} // namespace korvane
