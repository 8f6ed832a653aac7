// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fleettext/copytext.h"

#include "gamedata/records.h"

#include <initializer_list>
#include <string>

namespace korvane {

namespace {

// One row: the cells joined by tabs, ended by a line feed.
void AddRow(std::string& text, std::initializer_list<std::string_view> cells) {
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

// The strings made by std::to_string are temporaries that AddRow sees only through views; they
// last until the end of this full expression, so the call must build and use them in one
// statement.
void AddCostRow(std::string& text, std::string_view first, std::int64_t dur, std::int64_t tri,
                std::int64_t mol, std::int64_t mc) {
    AddRow(text, {first, std::to_string(dur), std::to_string(tri), std::to_string(mol),
                  std::to_string(mc)});
}

} // namespace

std::string CopiedName(std::string_view name) {
    // For a name that is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so the name becomes empty and is later written as two quotes.
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    std::string copied;
    copied.reserve(name.size() + 2);
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass through, which keeps multi-byte UTF-8 sequences whole. A tab
        // (0x09) becomes U+2409.
        if (byte < 0x20 || byte == 0x7F) {
            // Its picture: U+2400 + byte, or U+2421 for DEL.
            AppendUtf8(copied, byte == 0x7F ? char32_t{0x2421} : char32_t{0x2400} + byte);
        } else {
            copied += c;
        }
    }
    // Tested after trimming, so a ship named "Total" and padded with blanks is quoted too; bare,
    // ReadFleet would skip its row as a total.
    const bool quoted =
        copied.empty() || copied.front() == ' ' || copied.front() == '"' || copied == kTotalWord;
    if (!quoted) {
        return copied;
    }
    std::string text = "\"";
    // The name "Ace" II, with its own quotes, comes out as """Ace"" II".
    for (const char c : copied) {
        text += c;
        if (c == '"') {
            text += '"';
        }
    }
    text += '"';
    return text;
}

std::string FleetText(int fleet, std::span<const FleetShip> ships, const ShipCost& total) {
    std::string text;
    const auto& [dur, tri, mol, mc] = kCostHeads;
    AddRow(text, {"Fleet " + std::to_string(fleet), dur, tri, mol, mc});
    for (const FleetShip& ship : ships) {
        AddCostRow(text, CopiedName(ship.Name), ship.Dur, ship.Tri, ship.Mol, ship.MC);
    }
    AddCostRow(text, kTotalWord, total.Dur, total.Tri, total.Mol, total.MC);
    return text;
}

std::string ShipText(const PricedShip& ship) {
    std::string text;
    AddRow(text, {CopiedName(ship.hull)});
    const auto addPart = [&text](std::string_view heading, const std::optional<ShipPart>& part) {
        if (part) {
            AddRow(text, {heading, std::to_string(part->count), CopiedName(part->name)});
        }
    };
    addPart("Beams", ship.beams);
    addPart("Engines", ship.engines);
    if (ship.bays) {
        AddRow(text, {"Bays", std::to_string(*ship.bays)});
    }
    addPart("Tubes", ship.tubes);
    // These heads and the figures must stay the last two rows: ReadPastedText knows a ship by its
    // next-to-last line.
    const auto& [dur, tri, mol, mc] = kCostHeads;
    AddRow(text, {dur, tri, mol, mc});
    const ShipCost& c = ship.cost;
    AddRow(text, {std::to_string(c.Dur), std::to_string(c.Tri), std::to_string(c.Mol),
                  std::to_string(c.MC)});
    return text;
}

} // namespace korvane
