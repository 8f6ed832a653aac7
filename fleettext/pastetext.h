// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back what Korvane copied: a fleet or a ship pasted as plain text becomes
// fleet entries again, or is refused whole with the line at fault and what is wrong
// there. Plain functions of the text, UTF-8 in; the window only hands over the
// clipboard's text and words the outcome.
//
// Two forms are read, as copytext.h writes them:
//  - a fleet: an optional heading row (anything, DUR, TRI, MOL, MC), one row per ship
//    (name, DUR, TRI, MOL, MC), and "Total" rows (five cells whose first is the bare
//    word Total) wherever they stand, their figures read for nothing: a player may
//    have edited the list, or added a ship below its Total row;
//  - a ship: the hull's name alone on its first line, the line DUR, TRI, MOL, MC next
//    to last and the four figures last; the lines between are read for nothing.
// A text whose next-to-last line is that four-cell heading, with a line before it, is
// a ship; any other is a fleet. Cells are separated by tabs; lines end in LF or CR LF.
// A byte-order mark at the very start, blank lines (blanks and tabs only) before the
// first row and after the last, blanks around a cell, and no-break spaces around a
// number are read for nothing. Lines are counted as the player sees them, from the
// text's first line.
//
// A name cell is read as CopiedName writes it: bare, or between double quotes with a
// quote inside doubled (blanks inside kept); a control character's picture stands for
// that character.
#pragma once

#include "gamedata/appstate.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The longest text read, in bytes. A copied fleet of 50 ships is a few KiB; anything
// longer is refused after counting its line ends up to this point, and nothing of it
// is kept. A caller holding a longer text may hand over only its first
// kPasteTextLimit + 1 bytes (or as many UTF-16 units: each is at least one byte) and
// gets the same refusal.
inline constexpr std::size_t kPasteTextLimit = 64 * 1024;

// What is wrong at the line a paste was refused at.
enum class PasteFault {
    Empty,          // the text holds nothing but blanks (line 1)
    NotFleetOrShip, // a first line of one cell that begins neither form
    NoShip,         // a fleet of a heading and Total rows alone
    BlankRow,       // a blank line among a fleet's rows
    RowCells,       // a fleet row of `cells` cells, not five
    ShipNameCells,  // a ship's first line of `cells` cells, not its name alone
    ShipCostCells,  // a ship's last line of `cells` cells, not four
    NoName,         // an empty name cell, not quoted
    NameQuotes,     // a quoted name whose quotes do not close it
    NameCharacter,  // a character a name cannot hold, or bytes that are not UTF-8
    NameTooLong,    // a name of more than 30 characters
    CostNotWhole,   // the cost in `column` (0 DUR .. 3 MC) is not a whole decimal number
    CostRange,      // the cost in `column` lies outside kCostMin..kCostMax
    TooLong,        // the text runs past kPasteTextLimit (at the line the limit falls in)
    FleetFull,      // the ship of the line would be ship 51 of `fleet`
    NoSuchFleet,    // `fleet` is not 1..3 (line 0)
};

// Why nothing was pasted: the line at fault, counted from 1, the fault, and the
// details the fault names (the others are 0).
struct PasteRefusal {
    int line = 0;
    PasteFault fault = PasteFault::Empty;
    int cells = 0;
    int column = 0; // the cost's column: 0 DUR, 1 TRI, 2 MOL, 3 MC
    int fleet = 0;
    friend bool operator==(const PasteRefusal&, const PasteRefusal&) = default;
};

// What a text holds: its ships in order, or the refusal (and then no ships).
// Ship k (from 0) was read from line lines[k].
struct PastedShips {
    std::vector<FleetShip> ships;
    std::vector<int> lines;
    std::optional<PasteRefusal> refusal;
};

// Reads text, which should be UTF-8 (bytes that are not are refused where they stand).
// Accepted: at least one ship; each name up to 30 characters of Windows-1252, stored
// padded with blanks to 30 characters (bare, it holds no control character and is
// not empty); each cost a whole decimal number, with an optional sign, from -32768 to
// 32767. Anything else is refused at the first line at fault. How many ships a fleet
// takes is the fleet's to say, not the text's.
PastedShips ReadPastedText(std::string_view text);

// The clipboard's text, UTF-16 as the desktop hands it over, as the UTF-8 text the
// readers above take, every unit kept: a pair of surrogates becomes its character, a
// lone surrogate (which a clipboard on Windows can hold) the three bytes of its value,
// which a paste refuses as no character where a '?' put in its place would be read.
std::string PastedUtf8(std::u16string_view text);

// What a paste into a fleet came to: the ships appended, or the refusal.
struct PasteResult {
    int appended = 0;
    std::optional<PasteRefusal> refusal;
};

// Reads text and appends every ship it holds to fleet (1..3), in order, or none: a
// refusal of ReadPastedText, or too little room in the fleet (50 positions, counting
// the ships already in it; FleetFull at the line of the first ship that does not
// fit), leaves every fleet exactly as it was.
PasteResult PasteIntoFleet(AppState& state, int fleet, std::string_view text);

} // namespace korvane
