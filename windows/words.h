// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows say of the core's values, in the player's words and language: a
// hull's figures, why a load, an add or a paste did not happen, a fleet's size and
// totals, and the changes of the fleets that Undo and Redo take back and make again.
#pragma once

#include "costing/fleets.h"
#include "fleettext/pastetext.h"
#include "gamedata/loadresult.h"
#include "gamedata/records.h"

#include <QString>

namespace korvane::ui {

// A hull's figures in words: "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40,
// Engines 2, Beams 4, Tubes 3; DUR 7, TRI 5, MOL 9, MC 100", with Bays in place of
// Tubes for a hull with fighter bays.
QString HullFigures(const HullSpec& hull);

// Why the game's files could not be read: the main window's error line, which names
// the file and where it should be ("Error:  SPEC file not found.  This program must be
// run from your Winplan directory."). Empty for LoadFault::None.
QString LoadFaultText(LoadFault fault);

// Why a ship was not added to fleet, one sentence beginning "Not added:" (or naming the
// fleet, for a fleet number out of range). Empty for AddRefusal::None.
QString AddRefusalText(AddRefusal refusal, int fleet);

// Why nothing was pasted, one sentence beginning "Nothing pasted:" that names the line
// (or the fleet, for a fleet number out of range).
QString PasteRefusalText(const PasteRefusal& refusal);

// A fleet's size and totals, as a screen reader hears them: "Fleet 1 ships: 2, total
// DUR 1, TRI 2, MOL 3, MC 4".
QString FleetSaid(const AppState& state, int fleet);

// The Undo and Redo menu entries: "Undo" or "Redo" and the change they take back or make
// again ("Undo Delete Iron Lizard Cruiser from Fleet 1", "Redo Paste of 12 ships into
// Fleet 2"), or "Undo" or "Redo" alone when there is none.
QString UndoEntryText(const FleetChange* next);
QString RedoEntryText(const FleetChange* next);

// What a screen reader hears once a change is taken back or made again: the change, and
// its fleet's size and totals as they are now.
QString UndoneText(const FleetChange& change, const AppState& state);
QString RedoneText(const FleetChange& change, const AppState& state);

} // namespace korvane::ui
