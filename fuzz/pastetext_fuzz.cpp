// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pasted text: the first byte sets how many ships fleet 2 holds already (0..50), the
// rest is the clipboard's text, pasted into fleet 2.
//
// An accepted text holds 1 to 50 ships, each named with exactly 30 characters, valid
// UTF-8, each a Windows-1252 character that is not a control character, not starting
// with a blank; written back as a copied fleet (and a single ship as a copied ship)
// it reads back to the same ships. The paste then appends exactly those ships when
// they fit and changes nothing when they do not. A refused text changes nothing at
// all, and its sentence begins with "Nothing pasted: line <its line>".
#include "costing/fleets.h"
#include "fuzz/check.h"
#include "windows/copytext.h"
#include "windows/pastetext.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace korvane;

bool Same(const FleetShip& a, const FleetShip& b) {
    return a.Name == b.Name && a.Dur == b.Dur && a.Tri == b.Tri && a.Mol == b.Mol && a.MC == b.MC;
}

bool Same(std::span<const FleetShip> a, std::span<const FleetShip> b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Same(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

// A name a fleet entry may hold: 30 characters of Windows-1252 but its control
// characters, the first not a blank.
void CheckName(const std::string& name) {
    const auto points = fuzz::CodePoints(name);
    KORVANE_CHECK(points.has_value());
    KORVANE_CHECK(points->size() == layout::hull::NameWidth);
    KORVANE_CHECK(points->front() != U' ');
    for (const char32_t c : *points) {
        bool inCodePage = false;
        for (int byte = 0x20; byte <= 0xFF && !inCodePage; ++byte) {
            inCodePage = byte != 0x7F && fuzz::Windows1252(static_cast<std::uint8_t>(byte)) == c;
        }
        KORVANE_CHECK(inCodePage);
    }
}

// Fleets 1 and 3 hold a ship each, fleet 2 holds `held`.
AppState Fleets(int held) {
    AppState state;
    state.Fleets[0][0] = {"First", 1, 2, 3, 4};
    state.Fleets[2][0] = {"Third", -1, -2, -3, -4};
    for (int i = 0; i < held; ++i) {
        state.Fleets[1][static_cast<std::size_t>(i)] = {"Held " + std::to_string(i), 5, 6, 7, 8};
    }
    state.FleetCount = {1, static_cast<std::int16_t>(held), 1};
    return state;
}

void CheckUnchanged(const AppState& state, const AppState& before) {
    KORVANE_CHECK(state.FleetCount == before.FleetCount);
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        KORVANE_CHECK(Same(FleetEntries(state, fleet), FleetEntries(before, fleet)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int held = data[0] % (kFleetRoom + 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const ui::PastedShips read = ui::ReadPastedText(text);
    if (read.refusal) {
        KORVANE_CHECK(read.ships.empty());
        KORVANE_CHECK(read.refusal->line >= 1);
        const std::string opening = "Nothing pasted: ";
        KORVANE_CHECK(read.refusal->sentence.starts_with(opening + "line " +
                                                         std::to_string(read.refusal->line)) ||
                      read.refusal->sentence.starts_with(opening + "the fleet at line " +
                                                         std::to_string(read.refusal->line)));
    } else {
        KORVANE_CHECK(!read.ships.empty());
        KORVANE_CHECK(read.ships.size() <= static_cast<std::size_t>(kFleetRoom));
        KORVANE_CHECK(read.firstLine >= 1);
        for (const FleetShip& ship : read.ships) {
            CheckName(ship.Name);
        }
        const auto again = ui::ReadPastedText(ui::FleetText(2, read.ships, {}));
        KORVANE_CHECK(!again.refusal);
        KORVANE_CHECK(Same(again.ships, read.ships));
        if (read.ships.size() == 1) {
            const FleetShip& ship = read.ships.front();
            ui::PricedShip priced;
            priced.hull = ship.Name;
            priced.cost = {ship.Dur, ship.Tri, ship.Mol, ship.MC};
            const auto asShip = ui::ReadPastedText(ui::ShipText(priced));
            KORVANE_CHECK(!asShip.refusal);
            KORVANE_CHECK(Same(asShip.ships, read.ships));
        }
    }

    AppState state = Fleets(held);
    const AppState before = state;
    const ui::PasteResult pasted = ui::PasteIntoFleet(state, 2, text);
    const bool fits = !read.refusal && held + read.ships.size() <= std::size_t{kFleetRoom};
    KORVANE_CHECK(pasted.refusal.has_value() == !fits);
    if (!fits) {
        KORVANE_CHECK(pasted.appended == 0);
        CheckUnchanged(state, before);
        if (!read.refusal) {
            // The first ship past the room, on its own line.
            const int line = read.firstLine + (kFleetRoom - held);
            KORVANE_CHECK(pasted.refusal->line == line);
        } else {
            KORVANE_CHECK(pasted.refusal->line == read.refusal->line);
            KORVANE_CHECK(pasted.refusal->sentence == read.refusal->sentence);
        }
        return 0;
    }
    KORVANE_CHECK(pasted.appended == static_cast<int>(read.ships.size()));
    KORVANE_CHECK(state.FleetCount[0] == 1 && state.FleetCount[2] == 1);
    KORVANE_CHECK(Same(FleetEntries(state, 1), FleetEntries(before, 1)));
    KORVANE_CHECK(Same(FleetEntries(state, 3), FleetEntries(before, 3)));
    const auto entries = FleetEntries(state, 2);
    KORVANE_CHECK(entries.size() == static_cast<std::size_t>(held) + read.ships.size());
    KORVANE_CHECK(Same(entries.first(static_cast<std::size_t>(held)), FleetEntries(before, 2)));
    KORVANE_CHECK(Same(entries.subspan(static_cast<std::size_t>(held)), read.ships));
    return 0;
}
