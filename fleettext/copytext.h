// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts a player takes out of Korvane: a fleet or a priced ship as plain text for
// the clipboard, tab-separated, one row per line, each line ending in a line feed.
// Plain functions of the values, UTF-8 in and out; pastetext.h reads them back, and
// every fleet entry copied reads back as the same entry.
#pragma once

#include "costing/shipcost.h"
#include "gamedata/appstate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane {

// The first cell of a fleet's last row, and the heads of a ship's four costs.
inline constexpr std::string_view kTotalWord = "Total";
inline constexpr std::array<std::string_view, 4> kCostHeads = {"DUR", "TRI", "MOL", "MC"};

// A name as a copied text holds it, one cell that a paste reads back to the same name:
// - the blanks that pad it to full width go;
// - a control character (a tab or line end would break the rows) is written as its
//   picture, U+2400 to U+241F and U+2421 for DEL, none of which a name can hold;
// - a name that is empty, begins with a blank or a double quote, or is "Total" (the
//   word of a fleet's last row) is put between double quotes, a quote inside doubled.
// Any other name is written as it is.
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
// row; a carrier (IsCarrier, costing/fitout.h) has its bays, any other hull none.
struct PricedShip {
    std::string hull;
    std::optional<ShipPart> beams;
    std::optional<ShipPart> engines;
    std::optional<ShipPart> tubes;
    std::optional<std::int64_t> bays;
    ShipCost cost;
};

// A ship: the hull's name, a row for each fitted part (Beams, Engines, then Bays or
// Tubes), and its cost under the DUR, TRI, MOL, MC heads.
std::string ShipText(const PricedShip& ship);

} // namespace korvane
