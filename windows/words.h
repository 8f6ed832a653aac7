// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows say of the core's values, in the player's words and language: a
// hull's figures, and why a load, an add or a paste did not happen.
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

} // namespace korvane::ui
