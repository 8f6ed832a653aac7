// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts a player takes out of Korvane: a fleet or a priced ship as plain text for
// the clipboard, tab-separated, one row per line, each line ending in a line feed;
// and a hull's figures in words for its hull-list line. Plain functions of the
// values, UTF-8 in and out, so the windows only gather what they show.
#pragma once

#include "costing/shipcost.h"
#include "gamedata/appstate.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane::ui {

// A catalogue name as copied text holds it: without the blanks that pad it to full
// width, and with any control character (a tab or line end would break the rows) as
// a blank.
std::string CopiedName(std::string_view name);

// A fleet: the heading row ("Fleet 2", DUR, TRI, MOL, MC), one row per ship in list
// order, then the "Total" row.
std::string FleetText(int fleet, std::span<const FleetShip> ships, const ShipCost& total);

// A part fitted to a ship and how many of it.
struct ShipPart {
    std::string name;
    std::int64_t count = 0;
};

// A ship as the build window prices it. A part left empty is not fitted and gets no
// row; bays above 0 make a carrier.
struct PricedShip {
    std::string hull;
    std::optional<ShipPart> beams;
    std::optional<ShipPart> engines;
    std::optional<ShipPart> tubes;
    std::int64_t bays = 0;
    ShipCost cost;
};

// A ship: the hull's name, a row for each fitted part (Beams, Engines, then Bays or
// Tubes), and its cost under the DUR, TRI, MOL, MC heads.
std::string ShipText(const PricedShip& ship);

// A hull's figures in words: "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40,
// Engines 2, Beams 4, Tubes 3; DUR 7, TRI 5, MOL 9, MC 100", with Bays in place of
// Tubes for a hull with fighter bays.
std::string HullFigures(const HullSpec& hull);

} // namespace korvane::ui
