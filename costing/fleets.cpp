// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "costing/fleets.h"

#include <algorithm>
#include <limits>
#include <span>

namespace korvane {

namespace {

bool ValidFleet(int fleet) {
    return fleet >= 1 && fleet <= kFleetCount;
}

// The entries of a fleet, or none for a fleet number out of range. A damaged count
// is held to the room a fleet has.
std::span<const FleetShip> Entries(const AppState& state, int fleet) {
    if (!ValidFleet(fleet)) {
        return {};
    }
    const auto f = static_cast<std::size_t>(fleet - 1);
    const auto count = std::clamp<int>(state.FleetCount[f], 0, kFleetRoom);
    return std::span<const FleetShip>(state.Fleets[f].data(), static_cast<std::size_t>(count));
}

bool Fits16(std::int64_t value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

} // namespace

AddResult AddToFleet(AppState& state, int fleet, const ShipCost& shown) {
    if (!ValidFleet(fleet)) {
        return {false, AddRefusal::NoSuchFleet};
    }
    const auto f = static_cast<std::size_t>(fleet - 1);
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
    state.Fleets[f][static_cast<std::size_t>(count)] = std::move(ship);
    state.FleetCount[f] = static_cast<std::int16_t>(count + 1);
    return {true, {}};
}

AppendResult AppendToFleet(AppState& state, int fleet, std::span<const FleetShip> ships) {
    if (!ValidFleet(fleet)) {
        return {false, 0};
    }
    const auto f = static_cast<std::size_t>(fleet - 1);
    const auto count = static_cast<int>(Entries(state, fleet).size());
    const int room = kFleetRoom - count;
    if (ships.size() > static_cast<std::size_t>(room)) {
        return {false, room};
    }
    std::copy(ships.begin(), ships.end(), state.Fleets[f].begin() + count);
    state.FleetCount[f] = static_cast<std::int16_t>(count + static_cast<int>(ships.size()));
    return {true, room};
}

bool DeleteFromFleet(AppState& state, int fleet, int position) {
    const auto entries = Entries(state, fleet);
    if (position < 1 || position > static_cast<int>(entries.size())) {
        return false;
    }
    auto& ships = state.Fleets[static_cast<std::size_t>(fleet - 1)];
    const auto count = static_cast<std::ptrdiff_t>(entries.size());
    std::move(ships.begin() + position, ships.begin() + count, ships.begin() + position - 1);
    state.FleetCount[static_cast<std::size_t>(fleet - 1)] = static_cast<std::int16_t>(count - 1);
    return true;
}

ShipCost FleetTotals(const AppState& state, int fleet) {
    ShipCost total;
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

std::vector<std::string> FleetListing(const AppState& state, int fleet) {
    std::vector<std::string> names;
    for (const FleetShip& ship : Entries(state, fleet)) {
        names.push_back(ship.Name);
    }
    return names;
}

} // namespace korvane
