// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "costing/fleets.h"

#include <algorithm>
#include <span>

namespace korvane {

namespace {

// The entries of a fleet, or none for a fleet number out of range. A damaged count
// is held to the room a fleet has.
std::span<const FleetShip> Entries(const AppState& state, int fleet) {
    // Ends the call before fleet - 1 is used as an index. PutIn and TakeOut call this ahead of
    // their own range test and rely on getting an empty span here.
    if (!IsFleet(fleet)) {
        return {};
    }
    const auto f = static_cast<std::size_t>(fleet - 1);
    const auto count = std::clamp<int>(state.FleetCount[f], 0, kFleetRoom);
    return std::span<const FleetShip>(state.Fleets[f].data(), static_cast<std::size_t>(count));
}

// Tests the wide value before AddToFleet narrows it to 16 bits, where 32768 would otherwise turn
// into a negative cost.
bool Fits16(std::int64_t value) {
    return value >= kCostMin && value <= kCostMax;
}

// Puts ships in at position (1-based) of fleet, moving the entries from there down, or
// takes them out, moving the later ones up; false, with nothing changed, when the fleet
// has not the room or not the entries.
bool PutIn(AppState& state, int fleet, int position, std::span<const FleetShip> ships) {
    const auto count = static_cast<int>(Entries(state, fleet).size());
    const auto n = static_cast<int>(ships.size());
    // Position count + 1 is allowed and means appending. Room is compared as what is left: with 2
    // places free, 3 ships are refused before any entry has moved.
    if (!IsFleet(fleet) || position < 1 || position > count + 1 || n > kFleetRoom - count) {
        return false;
    }
    auto& entries = state.Fleets[static_cast<std::size_t>(fleet - 1)];
    const auto at = entries.begin() + (position - 1);
    // The old and new ranges can overlap, so the move runs from the last entry back. Putting one
    // ship in at position 2 of 3 moves entry 3 to place 4, then entry 2 to place 3; front to back,
    // entry 2 would overwrite entry 3 first.
    std::move_backward(at, entries.begin() + count, entries.begin() + count + n);
    std::copy(ships.begin(), ships.end(), at);
    state.FleetCount[static_cast<std::size_t>(fleet - 1)] = static_cast<std::int16_t>(count + n);
    return true;
}

bool TakeOut(AppState& state, int fleet, int position, std::span<const FleetShip> ships) {
    const auto entries = Entries(state, fleet);
    const auto count = static_cast<int>(entries.size());
    const auto n = static_cast<int>(ships.size());
    // The bounds are tested first, so the comparison reads only entries that the fleet holds. The
    // comparison itself makes sure that the ships about to go are the very ones the change names,
    // not others that now stand at that position.
    if (!IsFleet(fleet) || position < 1 || n > count - (position - 1) ||
        !std::equal(ships.begin(), ships.end(), entries.begin() + (position - 1))) {
        return false;
    }
    auto& all = state.Fleets[static_cast<std::size_t>(fleet - 1)];
    const auto at = all.begin() + (position - 1);
    // Here the target lies before the source, so a front-to-back move is the right one. The slots
    // past the new count are not cleared; FleetCount alone marks where the fleet ends.
    std::move(at + n, all.begin() + count, at);
    state.FleetCount[static_cast<std::size_t>(fleet - 1)] = static_cast<std::int16_t>(count - n);
    return true;
}

// Applies change forwards (as made) or backwards (as taken back).
bool Apply(AppState& state, const FleetChange& change, bool forwards) {
    // Add and Paste put ships in when made and take them out when undone, and Delete does the
    // reverse. An undone Delete compares false with false, which gives true, so its ship goes back
    // in.
    const bool putIn = (change.Change != FleetChange::Kind::Delete) == forwards;
    return putIn ? PutIn(state, change.Fleet, change.Position, change.Ships)
                 : TakeOut(state, change.Fleet, change.Position, change.Ships);
}

// Keeps a change just made: it can be taken back, and what was taken back before it can
// no longer be made again.
void Record(AppState& state, FleetChange change) {
    auto& done = state.History.Done;
    if (done.size() >= kHistoryDepth) {
        // Keeps the newest kHistoryDepth - 1 changes so that the new one brings the list to
        // exactly the depth. If the depth were 3 with 3 held, the oldest would go and 2 would
        // stay.
        done.erase(done.begin(), done.end() - (kHistoryDepth - 1));
    }
    done.push_back(std::move(change));
    state.History.Undone.clear();
}

// Moves the last change of from to the end of to, applying it forwards or backwards.
std::optional<FleetChange> Step(AppState& state, std::vector<FleetChange>& from,
                                std::vector<FleetChange>& to, bool forwards) {
    if (from.empty()) {
        return std::nullopt;
    }
    // The change is applied before either list is touched. On failure both lists are emptied,
    // since from and to are themselves parts of History, and the older changes build on the one
    // that no longer fits.
    if (!Apply(state, from.back(), forwards)) {
        state.History = {};
        return std::nullopt;
    }
    // The change passes straight between the lists without going through Record, which would clear
    // Undone and so end redo after a single step.
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back();
}

} // namespace

AddResult AddToFleet(AppState& state, int fleet, const ShipCost& shown) {
    if (!IsFleet(fleet)) {
        return {false, AddRefusal::NoSuchFleet};
    }
    if (!state.CatalogueLoaded()) {
        return {false, AddRefusal::NoCatalogue};
    }
    const auto f = static_cast<std::size_t>(fleet - 1);
    // Reads the raw count, so a negative one passes as having room; it is raised to 0 further down
    // and the ship then becomes the first entry.
    if (state.FleetCount[f] >= kFleetRoom) {
        return {false, AddRefusal::FleetFull};
    }
    if (!Fits16(shown.Dur) || !Fits16(shown.Tri) || !Fits16(shown.Mol) || !Fits16(shown.MC)) {
        return {false, AddRefusal::CostRange};
    }
    FleetShip ship;
    if (const HullSpec* hull = state.Hull(state.SelectedHull)) {
        ship.Name = hull->Name;
    }
    ship.Dur = static_cast<std::int16_t>(shown.Dur);
    ship.Tri = static_cast<std::int16_t>(shown.Tri);
    ship.Mol = static_cast<std::int16_t>(shown.Mol);
    ship.MC = static_cast<std::int16_t>(shown.MC);
    const auto count = std::max<std::int16_t>(state.FleetCount[f], 0);
    state.Fleets[f][static_cast<std::size_t>(count)] = ship;
    state.FleetCount[f] = static_cast<std::int16_t>(count + 1);
    // The history gets its own copy of the ship, against which TakeOut later compares the fleet's
    // entry. The position is 1-based: with 4 ships held, the new one sits at index 4 and is
    // recorded as position 5.
    Record(state, {FleetChange::Kind::Add, fleet, count + 1, {std::move(ship)}});
    return {true, {}};
}

AppendResult AppendToFleet(AppState& state, int fleet, std::span<const FleetShip> ships) {
    if (!IsFleet(fleet)) {
        return {false, 0};
    }
    const auto f = static_cast<std::size_t>(fleet - 1);
    const auto count = static_cast<int>(Entries(state, fleet).size());
    const int room = kFleetRoom - count;
    // Compared as an unsigned size before anything is cast to int, so an enormous list cannot
    // shrink to a small number. The cast of room is sound because Entries holds count to
    // 0..kFleetRoom.
    if (ships.size() > static_cast<std::size_t>(room)) {
        return {false, room};
    }
    std::copy(ships.begin(), ships.end(), state.Fleets[f].begin() + count);
    state.FleetCount[f] = static_cast<std::int16_t>(count + static_cast<int>(ships.size()));
    // An empty append is not recorded, so it leaves no step that would undo nothing and does not
    // discard the changes waiting to be redone.
    if (!ships.empty()) {
        Record(state, {FleetChange::Kind::Paste, fleet, count + 1, {ships.begin(), ships.end()}});
    }
    return {true, room};
}

bool DeleteFromFleet(AppState& state, int fleet, int position) {
    const auto entries = Entries(state, fleet);
    if (position < 1 || position > static_cast<int>(entries.size())) {
        return false;
    }
    // The ship is copied before the removal because entries looks straight into the fleet, and
    // TakeOut moves later ships over that slot. The copy is what an undo puts back.
    FleetChange change{FleetChange::Kind::Delete,
                       fleet,
                       position,
                       {entries[static_cast<std::size_t>(position - 1)]}};
    // The result needs no check: the position was tested above and the ship was just copied from
    // that very place.
    TakeOut(state, fleet, position, change.Ships);
    Record(state, std::move(change));
    return true;
}

const FleetChange* NextUndo(const AppState& state) {
    return state.History.Done.empty() ? nullptr : &state.History.Done.back();
}

const FleetChange* NextRedo(const AppState& state) {
    return state.History.Undone.empty() ? nullptr : &state.History.Undone.back();
}

std::optional<FleetChange> UndoFleetChange(AppState& state) {
    return Step(state, state.History.Done, state.History.Undone, false);
}

std::optional<FleetChange> RedoFleetChange(AppState& state) {
    // The lists are swapped compared with undo, so a redone change returns to the end of Done and
    // is the next one to be undone.
    return Step(state, state.History.Undone, state.History.Done, true);
}

ShipCost FleetTotals(const AppState& state, int fleet) {
    ShipCost total;
    // Adds up the costs stored with each entry; nothing is priced again from the catalogue.
    for (const FleetShip& ship : Entries(state, fleet)) {
        total.Dur += ship.Dur;
        total.Tri += ship.Tri;
        total.Mol += ship.Mol;
        total.MC += ship.MC;
    }
    return total;
}

std::span<const FleetShip> FleetEntries(const AppState& state, int fleet) {
    return Entries(state, fleet);
}

int ShipsInFleets(const AppState& state) {
    std::size_t ships = 0;
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        ships += Entries(state, fleet).size();
    }
    return static_cast<int>(ships);
}

std::vector<std::string> FleetListing(const AppState& state, int fleet) {
    std::vector<std::string> names;
    for (const FleetShip& ship : Entries(state, fleet)) {
        // A ship without a name still gets its row, so index i of the result is position i + 1 of
        // the fleet, as DeleteFromFleet counts it.
        names.push_back(ship.Name);
    }
    return names;
}

} // namespace korvane
