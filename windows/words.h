// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every sentence the windows make of a value of the core, in the player's words and
// language, in one translation context: costs, a hull's and a part's figures, a roster's
// hull outside the catalogue, what a panel of cost totals says of itself, why a load, an
// add or a paste did not happen, what a screen reader hears of a repricing, an add, a
// delete or a paste, a fleet's size and totals, and the changes of the fleets that Undo
// and Redo take back and make again. The windows only wire them to controls.
#pragma once

#include "costing/fleets.h"
#include "fleettext/pastetext.h"
#include "gamedata/loadresult.h"
#include "gamedata/records.h"

#include <QString>
#include <array>
#include <cstdint>
#include <string>

namespace korvane::ui {

// A name from the game's files or a fleet as the windows show it and a screen reader
// hears it, blanks kept: a control character shows as its picture (U+2400 to U+241F,
// U+2421 for DEL), as a copied fleet writes it. Left as it is, a NUL would show as
// nothing and cut the name a screen reader is handed there.
QString NameText(const std::string& name);

// Four numbers, DUR, TRI, MOL and MC, in words: "DUR 1, TRI 2, MOL 3, MC 4".
QString CostWords(const ShipCost& cost);

// A part's figures, as its line tells them to a screen reader: "DUR 1, TRI 0, MOL 0,
// MC 1, kill 3, destroy 2" for a beam, the four costs for an engine, "launcher DUR 1,
// TRI 1, MOL 0, MC 2, torpedo MC 2, kill 6, destroy 4" for a torpedo system.
QString PartFigures(const BeamSpec& beam);
QString PartFigures(const EngineSpec& engine);
QString PartFigures(const TorpSpec& torp);

// What a screen reader hears as the build window reprices: the ship's cost ("Ship cost
// DUR 1, ..."), after a part picked its name and figures first ("Pin Laser: DUR 2, ...
// destroy 7. Ship cost ..."), after a count changed the count ("Beams 7. Ship cost ...").
QString ShipCostSaid(const ShipCost& cost);
QString PartPickedSaid(const BeamSpec& beam, const ShipCost& cost);
QString PartPickedSaid(const EngineSpec& engine, const ShipCost& cost);
QString PartPickedSaid(const TorpSpec& torp, const ShipCost& cost);
QString BeamCountSaid(int count, const ShipCost& cost);
QString LauncherCountSaid(int count, const ShipCost& cost);

// A hull's figures in words: "Tech 6, Mass 150, Crew 180, Fuel 260, Cargo 40,
// Engines 2, Beams 4, Tubes 3; DUR 7, TRI 5, MOL 9, MC 100", with Bays in place of
// Tubes for a hull with fighter bays.
QString HullFigures(const HullSpec& hull);

// The line of a roster slot whose hull number is not in the catalogue: "Hull 250 is not
// in the catalogue".
QString MissingHullText(int number);

// What a panel of cost totals says of itself, owner naming whose they are ("Fleet 2",
// "Ship"): its heading, and what a screen reader hears of the heading, of each cost's
// head and of each total, DUR, TRI, MOL, MC ("Fleet 2 DUR heading", "Fleet 2 DUR
// total").
struct TotalsWords {
    QString heading;        // "Total Cost"
    QString headingMeaning; // "Fleet 2 total cost heading"
    std::array<QString, 4> headMeaning, totalMeaning;
};
TotalsWords CostTotalsWords(const QString& owner);

// Why the game's files could not be read: the main window's error line, which names
// the file and where it should be ("Error:  SPEC file not found.  This program must be
// run from your Winplan directory."). Empty for LoadFault::None.
QString LoadFaultText(LoadFault fault);

// Why a ship was not added to fleet, one sentence beginning "Not added:" (or naming the
// fleet, for a fleet number out of range). Empty for AddRefusal::None.
QString AddRefusalText(AddRefusal refusal, int fleet);

// Why the build window copied no ship: the catalogue has not loaded, so the ship's
// parts may be empty ("Not copied: the SPEC files did not load.").
QString CopyRefusalText();

// Why nothing was pasted, one sentence beginning "Nothing pasted:" that names the line
// (or the fleet, for a fleet number out of range).
QString PasteRefusalText(const PasteRefusal& refusal);

// A fleet's size and totals, as a screen reader hears them: "Fleet 1 ships: 2, total
// DUR 1, TRI 2, MOL 3, MC 4".
QString FleetSaid(const AppState& state, int fleet);

// What a screen reader hears once a ship is added to a fleet, or deleted from one: the
// ship's name (its blanks trimmed), the fleet, and the fleet's size and totals now.
QString AddedSaid(const std::string& name, int fleet, const AppState& state);
QString DeletedSaid(const std::string& name, int fleet, const AppState& state);

// What a screen reader hears once a paste put ships in a fleet: how many, the fleet, and
// the fleet's size and totals now.
QString PastedSaid(int ships, int fleet, const AppState& state);

// The build window's line once a ship is added, the sighted player's copy of what a
// screen reader hears, short enough for its room: the fleet and its size now ("Added to
// Fleet 2: 3 ships").
QString AddedShown(int fleet, const AppState& state);

// The build window's line once a change is taken back or made again: the first
// sentence of what a screen reader hears, without the hull's name or the count of ships
// pasted, for which the line has no room ("Undone: Add to Fleet 2", "Redone: Paste into
// Fleet 2").
QString UndoneShown(const FleetChange& change);
QString RedoneShown(const FleetChange& change);

// The Undo and Redo menu entries: "Undo" or "Redo" and the change they take back or make
// again ("Undo Delete Iron Lizard Cruiser from Fleet 1", "Redo Paste of 12 ships into
// Fleet 2"), or "Undo" or "Redo" alone when there is none.
QString UndoEntryText(const FleetChange* next);
QString RedoEntryText(const FleetChange* next);

// What a screen reader hears once a change is taken back or made again: the change, and
// its fleet's size and totals as they are now.
QString UndoneText(const FleetChange& change, const AppState& state);
QString RedoneText(const FleetChange& change, const AppState& state);

// The question asked before an end of the program that would drop the ships of the
// fleets: how many will be gone, then a line for each fleet that holds ships ("If
// Korvane ends now, 14 ships in your fleets will be gone:", "Fleet 1: 12 ships",
// "Fleet 3: 2 ships"), the lines apart by line feeds.
QString EndQuestionText(const AppState& state);
// What it says besides: that Korvane keeps nothing once it ends, and how Copy Fleet
// keeps a fleet as text.
QString EndQuestionNote();
// What its two answers do, as a screen reader says it after the button's name, with the
// count of the ships at stake ("Keeps Korvane open, with the 14 ships in your fleets",
// "Ends Korvane: the 14 ships in your fleets will be gone"): a player who tabs between
// them, or whose screen reader cut the question short, still hears what each one means.
QString EndCancelMeaning(const AppState& state);
QString EndKorvaneMeaning(const AppState& state);

} // namespace korvane::ui
