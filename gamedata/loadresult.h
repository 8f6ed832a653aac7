// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a load of game files came to, for the catalogue and the race roster alike.
#pragma once

namespace korvane {

// Which of the game's files a load could not read. The main window words it, in the
// player's language.
enum class LoadFault {
    None,
    Spec,     // a catalogue file: hullspec.dat, beamspec.dat, torpspec.dat or engspec.dat
    TrueHull, // the roster in truehull.dat
    HullTxt,  // the roster in hull.txt
};

// Ok, or what could not be read.
struct LoadResult {
    bool ok = false;
    LoadFault fault = LoadFault::None;
};

} // namespace korvane
