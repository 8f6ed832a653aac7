// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back what Korvane copied: a fleet or a ship pasted as plain text becomes
// fleet entries again, or is refused whole with the line at fault and a sentence for
// the player. Plain functions of the text, UTF-8 in and out, beside the copy texts
// they read; the window only hands over the clipboard's text and shows the outcome.
//
// Two forms are read, as copytext.h writes them:
//  - a fleet: an optional heading row (anything, DUR, TRI, MOL, MC), one row per ship
//    (name, DUR, TRI, MOL, MC), an optional last row whose first cell is "Total"
//    (five cells, its figures read for nothing: a player may have edited the list);
//  - a ship: the hull's name alone on the first line, the line DUR, TRI, MOL, MC next
//    to last and the four figures last; the lines between are read for nothing.
// A text whose next-to-last line is that four-cell heading, with a line before it, is
// a ship; any other is a fleet. Cells are separated by tabs; lines end in LF or CR LF;
// blanks around a cell and blank lines (blanks and tabs only) at the end are ignored.
#pragma once

#include "gamedata/appstate.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::ui {

// The longest text read, in bytes. A copied fleet of 50 ships is a few KiB; anything
// longer is refused after counting its line ends up to this point, and nothing of it
// is kept. A caller holding a longer text may hand over only its first
// kPasteTextLimit + 1 bytes (or as many UTF-16 units: each is at least one byte) and
// gets the same refusal.
inline constexpr std::size_t kPasteTextLimit = 64 * 1024;

// Why nothing was pasted: the line at fault, counted from 1, and the sentence the
// player reads, which begins with "Nothing pasted:" and names that line.
struct PasteRefusal {
    int line = 0;
    std::string sentence;
};

// What a text holds: its ships in order, or the refusal (and then no ships).
// Ship k (from 0) was read from line firstLine + k; a ship text's one ship from line 1.
struct PastedShips {
    std::vector<FleetShip> ships;
    int firstLine = 0;
    std::optional<PasteRefusal> refusal;
};

// Reads text, which should be UTF-8 (bytes that are not are refused where they stand).
// Accepted: at least one ship and at most kFleetRoom; each name from 1 to 30
// characters a hull's name can hold (the characters of Windows-1252 but its control
// characters), stored padded with blanks to 30 characters; each cost a whole decimal
// number, with an optional sign, from -32768 to 32767. Anything else is refused at the
// first line at fault, with a sentence that tells the fault apart from every other.
PastedShips ReadPastedText(std::string_view text);

// What a paste into a fleet came to: the ships appended, or the refusal.
struct PasteResult {
    int appended = 0;
    std::optional<PasteRefusal> refusal;
};

// Reads text and appends every ship it holds to fleet (1..3), in order, or none: a
// refusal of ReadPastedText, or too little room in the fleet (50 positions, counting
// the ships already in it; the refusal names the line of the first ship that does
// not fit), leaves every fleet exactly as it was. A fleet number out of range is
// refused with line 0.
PasteResult PasteIntoFleet(AppState& state, int fleet, std::string_view text);

} // namespace korvane::ui
