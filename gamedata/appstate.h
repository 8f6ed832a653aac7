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
#include <limits>
#include <string>
#include <vector>

namespace korvane {

inline constexpr int kFleetCount = 3;
inline constexpr int kFleetRoom = 50;
inline constexpr int kHullCount = 105;
inline constexpr int kBeamCount = 10;
inline constexpr int kTorpCount = 10;
inline constexpr int kEngineCount = 9;
inline constexpr int kRaceCount = 11;
inline constexpr int kRosterSlots = 20;

// What a fleet entry holds: a cost in a signed 16-bit field, and a name as wide as a
// hull's.
inline constexpr std::int64_t kCostMin = std::numeric_limits<std::int16_t>::min();
inline constexpr std::int64_t kCostMax = std::numeric_limits<std::int16_t>::max();
inline constexpr std::size_t kShipNameWidth = layout::hull::NameWidth;

// Whether n is the number of a fleet, 1..3.
constexpr bool IsFleet(int n) {
    return n >= 1 && n <= kFleetCount;
}

// One fleet entry: the hull's name at full width and the ship's cost as it was shown
// on the build window when it was added.
struct FleetShip {
    std::string Name;
    std::int16_t Dur = 0;
    std::int16_t Tri = 0;
    std::int16_t Mol = 0;
    std::int16_t MC = 0;

    friend bool operator==(const FleetShip&, const FleetShip&) = default;
};

// One change of a fleet, kept so that it can be taken back and made again: the ships an
// add, a paste or a delete put in or took out, and the position of the first of them.
struct FleetChange {
    enum class Kind : std::uint8_t {
        Add,    // one ship appended by the build window
        Paste,  // the ships of a pasted text appended
        Delete, // one ship taken out; later ones moved up
    };
    Kind Change = Kind::Add;
    int Fleet = 0;    // 1..3
    int Position = 0; // 1-based: where the first of Ships stands, or stood
    std::vector<FleetShip> Ships;

    friend bool operator==(const FleetChange&, const FleetChange&) = default;
};

// How many changes the history keeps to take back; the oldest goes as a new one comes.
inline constexpr std::size_t kHistoryDepth = 200;

// The changes of the fleets in the order they were made: Done can be taken back, the
// last first; Undone holds what was taken back, the last taken back last, until a new
// change ends it.
struct FleetHistory {
    std::vector<FleetChange> Done;
    std::vector<FleetChange> Undone;
};

// Tables are stored 0-based; the game numbers hulls, parts, slots and fleet
// positions from 1, so element n - 1 holds number n.
struct AppState {
    // Left to its default initialisation, which already zeroes every entry through
    // FleetShip's own initialisers: clang 14 crashes while compiling a value-initialised
    // (`{}`) nested std::array of a class holding a std::string.
    std::array<std::array<FleetShip, kFleetRoom>, kFleetCount> Fleets;
    std::array<std::int16_t, kFleetCount> FleetCount{};
    FleetHistory History; // what Undo and Redo take back and make again
    std::array<HullSpec, kHullCount> HullTable{};
    std::array<EngineSpec, kEngineCount> EngineTable{};
    std::array<TorpSpec, kTorpCount> TorpTable{};
    std::array<BeamSpec, kBeamCount> BeamTable{};
    std::array<std::int16_t, kRosterSlots> RaceHulls{};
    std::int16_t Race = -1; // 0..10, the race whose hulls RaceHulls holds; -1 before a pick
    std::int16_t SelectedHull = 0;
    // The roster slot (1..20) whose hull-list line picked SelectedHull, so that the list
    // opens again on it; 0 once a race pick has refilled RaceHulls. A hull may stand in
    // two slots: the number alone does not tell the line.
    std::int16_t SelectedSlot = 0;
    std::int16_t UseHullTxt = 0; // -1 when the last race pick read hull.txt
    std::int16_t SpecLoaded = 0; // 1 once a catalogue load has run to its end

    // Whether a catalogue load has run to its end: until then the tables may be empty
    // or partly filled, and the next load of the main window tries again.
    bool CatalogueLoaded() const { return SpecLoaded == 1; }

    // Hull number n, or nullptr when n is outside 1..105 (a damaged roster).
    const HullSpec* Hull(int n) const {
        return (n >= 1 && n <= kHullCount) ? &HullTable[static_cast<std::size_t>(n - 1)] : nullptr;
    }
};

} // namespace korvane
