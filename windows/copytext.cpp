// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/copytext.h"

#include <initializer_list>
#include <string>

namespace korvane::ui {

namespace {

// One row: the cells joined by tabs, ended by a line feed.
void AddRow(std::string& text, std::initializer_list<std::string_view> cells) {
    // The tab goes in before each cell but the first, so a row never ends in a tab: "Bays" and "2"
    // give "Bays\t2\n".
    bool first = true;
    for (const std::string_view cell : cells) {
        if (!first) {
            text += '\t';
        }
        text += cell;
        first = false;
    }
    text += '\n';
}

// The cells are views of temporary strings, which live until the AddRow call ends; AddRow copies
// them into text before that.
void AddCostRow(std::string& text, std::string_view first, std::int64_t dur, std::int64_t tri,
                std::int64_t mol, std::int64_t mc) {
    AddRow(text, {first, std::to_string(dur), std::to_string(tri), std::to_string(mol),
                  std::to_string(mc)});
}

} // namespace

std::string CopiedName(std::string_view name) {
    std::string copied(name);
    for (char& c : copied) {
        // Where char is signed, the bytes of a UTF-8 letter beyond ASCII are negative and would
        // pass as below 0x20; the cast keeps them from being blanked.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = ' ';
        }
    }
    // Runs after the loop so that a trailing tab, by now a blank, goes too. With nothing but
    // blanks, or an empty name, the search gives npos, and npos + 1 wraps to 0, which erases
    // everything. Leading blanks stay.
    copied.erase(copied.find_last_not_of(' ') + 1);
    return copied;
}

std::string FleetText(int fleet, std::span<const FleetShip> ships, const ShipCost& total) {
    std::string text;
    AddRow(text, {"Fleet " + std::to_string(fleet), "DUR", "TRI", "MOL", "MC"});
    for (const FleetShip& ship : ships) {
        AddCostRow(text, CopiedName(ship.Name), ship.Dur, ship.Tri, ship.Mol, ship.MC);
    }
    // The total is the caller's figure, not a sum of the rows above.
    AddCostRow(text, "Total", total.Dur, total.Tri, total.Mol, total.MC);
    return text;
}

std::string ShipText(const PricedShip& ship) {
    std::string text;
    AddRow(text, {CopiedName(ship.hull)});
    // Only an empty optional drops the row; a part present with count 0 still gets one.
    const auto addPart = [&text](std::string_view heading, const std::optional<ShipPart>& part) {
        if (part) {
            AddRow(text, {heading, std::to_string(part->count), CopiedName(part->name)});
        }
    };
    addPart("Beams", ship.beams);
    addPart("Engines", ship.engines);
    if (ship.bays > 0) {
        AddRow(text, {"Bays", std::to_string(ship.bays)});
    }
    addPart("Tubes", ship.tubes);
    AddRow(text, {"DUR", "TRI", "MOL", "MC"});
    const ShipCost& c = ship.cost;
    AddRow(text, {std::to_string(c.Dur), std::to_string(c.Tri), std::to_string(c.Mol),
                  std::to_string(c.MC)});
    return text;
}

std::string HullFigures(const HullSpec& hull) {
    std::string text;
    // The caller passes what follows each figure, so the last one can end the text bare.
    const auto add = [&text](std::string_view word, std::int64_t value, std::string_view after) {
        text += word;
        text += ' ';
        text += std::to_string(value);
        text += after;
    };
    add("Tech", hull.Tech, ", ");
    add("Mass", hull.Mass, ", ");
    add("Crew", hull.Crew, ", ");
    add("Fuel", hull.Fuel, ", ");
    add("Cargo", hull.Cargo, ", ");
    add("Engines", hull.Engines, ", ");
    add("Beams", hull.Beams, ", ");
    // Either branch ends in the semicolon that parts the fittings from the costs.
    if (hull.Bays > 0) {
        add("Bays", hull.Bays, "; ");
    } else {
        add("Tubes", hull.Tubes, "; ");
    }
    add("DUR", hull.Dur, ", ");
    add("TRI", hull.Tri, ", ");
    add("MOL", hull.Mol, ", ");
    add("MC", hull.MC, "");
    return text;
}

} // namespace korvane::ui
