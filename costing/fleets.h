// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Three fleets of priced ships.
#pragma once

#include "costing/shipcost.h"
#include "gamedata/appstate.h"

#include <span>
#include <string>
#include <vector>

namespace korvane {

// Why an add put nothing in a fleet. The build window words it, in the player's
// language.
enum class AddRefusal {
    None,
    NoSuchFleet, // the fleet number is not 1..3
    FleetFull,   // the fleet already holds kFleetRoom ships
    CostRange,   // a cost does not fit a 16-bit entry field
};

// What an add came to: added, or why it was refused.
struct AddResult {
    bool added = false;
    AddRefusal refusal = AddRefusal::None;
};

// Appends the ship now shown on the build window to fleet (1..3): the name of hull
// SelectedHull and the shown cost. Refused, with nothing in any fleet changed, when
// the fleet already holds 50 ships or when a cost does not fit a 16-bit entry field
// (-32768..32767).
AddResult AddToFleet(AppState& state, int fleet, const ShipCost& shown);

// What an append of several ships came to: appended, or refused with nothing in any
// fleet changed. room is the positions the fleet had free before the append (0 for
// a fleet number out of range); when there were too few, ships[room] is the first
// that did not fit.
struct AppendResult {
    bool appended = false;
    int room = 0;
};

// Appends all of ships to fleet (1..3), in order, or none of them: refused when the
// fleet number is out of range or when the ships and those already in the fleet
// would pass its 50 positions. The entries are taken as they are (names at full
// width, as a hull's). An empty list appends nothing and succeeds.
AppendResult AppendToFleet(AppState& state, int fleet, std::span<const FleetShip> ships);

// Removes the entry at position (1..count) of fleet (1..3); later entries move up one
// place and keep their order. Any other position or fleet changes nothing and gives
// false.
bool DeleteFromFleet(AppState& state, int fleet, int position);

// The four sums of the fleet's entries; all 0 for an empty fleet.
ShipCost FleetTotals(const AppState& state, int fleet);

// The entries of fleet (1..3), positions 1..count, in order; none for any other fleet.
// A damaged count is held to the room a fleet has.
std::span<const FleetShip> FleetEntries(const AppState& state, int fleet);

// The names of the fleet's entries, positions 1..count, in order.
std::vector<std::string> FleetListing(const AppState& state, int fleet);

} // namespace korvane
