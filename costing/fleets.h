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

// What an add came to: added, or the reason it was refused, in words the build
// window shows.
struct AddResult {
    bool added = false;
    std::string reason;
};

// Appends the ship now shown on the build window to fleet (1..3): the name of hull
// SelectedHull and the shown cost. Refused, with nothing in any fleet changed, when
// the fleet already holds 50 ships or when a cost does not fit a 16-bit entry field
// (-32768..32767).
AddResult AddToFleet(AppState& state, int fleet, const ShipCost& shown);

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
