// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Three fleets of priced ships, and the history of their changes that Undo takes back.
//
// Every change these functions make to a fleet (an add, an append, a delete) is kept in
// AppState::History as it is made, and ends what could be made again. UndoFleetChange
// and RedoFleetChange walk that history; nothing else changes it but a catalogue load,
// which empties the fleets and starts it afresh.
#pragma once

#include "costing/shipcost.h"
#include "gamedata/appstate.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace korvane {

// Why an add put nothing in a fleet. The build window words it, in the player's
// language.
enum class AddRefusal {
    None,
    NoSuchFleet, // the fleet number is not 1..3
    NoCatalogue, // the catalogue has not loaded: the ship was priced from missing parts
    FleetFull,   // the fleet already holds kFleetRoom ships
    CostRange,   // a cost does not fit a 16-bit entry field
};

// What an add came to: added, or why it was refused.
struct AddResult {
    bool added = false;
    AddRefusal refusal = AddRefusal::None;
};

// Appends the ship now shown on the build window to fleet (1..3): the name of hull
// SelectedHull and the shown cost. Refused, with nothing in any fleet or in the history
// changed, while the catalogue has not loaded (the next load of the main window would
// empty the fleets, and the ship was priced from tables that may be empty), when the
// fleet already holds 50 ships, or when a cost does not fit a 16-bit entry field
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

// The change UndoFleetChange would take back, or RedoFleetChange make again; nullptr
// when there is none. Valid until the next change of the fleets or their history.
const FleetChange* NextUndo(const AppState& state);
const FleetChange* NextRedo(const AppState& state);

// Takes back the last change made or made again: an add or a paste takes its ships out,
// a delete puts its ship back at its own position with its stored costs. Returns the
// change taken back, which RedoFleetChange then makes again; nothing when there is
// none, or when the fleet no longer holds what the change left there (a history that no
// longer fits its fleet is dropped, and nothing changes).
std::optional<FleetChange> UndoFleetChange(AppState& state);

// Makes the change last taken back again, as it was first made; nothing when there is
// none, or when it no longer fits its fleet (the history is then dropped).
std::optional<FleetChange> RedoFleetChange(AppState& state);

// The four sums of the fleet's entries; all 0 for an empty fleet.
ShipCost FleetTotals(const AppState& state, int fleet);

// The entries of fleet (1..3), positions 1..count, in order; none for any other fleet.
// A damaged count is held to the room a fleet has.
std::span<const FleetShip> FleetEntries(const AppState& state, int fleet);

// The ships of all three fleets together, each fleet's held to its room as above.
int ShipsInFleets(const AppState& state);

// The names of the fleet's entries, positions 1..count, in order.
std::vector<std::string> FleetListing(const AppState& state, int fleet);

} // namespace korvane
