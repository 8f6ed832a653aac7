// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/words.h"

#include "costing/fitout.h"
#include "fleettext/copytext.h"

#include <QCoreApplication>

namespace korvane::ui {

namespace {

// The context of these words in the translations.
class Words {
    // The macro gives the class a static tr(), so no object of it is ever made. The context string
    // is part of the key a translation is found by: change it, and existing translations of these
    // sentences no longer match.
    Q_DECLARE_TR_FUNCTIONS(korvane::ui::Words)
};

// column counts from 0. The cast makes a negative column a huge index, so at() throws for it as it
// does for one past the end. The heads are inserted as they stand, without going through tr().
QString CostHead(int column) {
    return QString::fromUtf8(kCostHeads.at(static_cast<std::size_t>(column)).data());
}

// A name from the game's files, without the blanks that pad it to its width.
QString Trimmed(const std::string& name) {
    // NameText runs first on purpose: a tab or line end at either edge of the name has become a
    // visible sign by the time trimmed() strips white space, so it stays in view and only real
    // blanks go.
    return NameText(name).trimmed();
}

// The count goes in as tr()'s number, which fills %n and lets a translation choose its plural
// form. With no translation loaded, 3 reads "3 cell(s)".
QString Cells(int count) {
    return Words::tr("%n cell(s)", nullptr, count);
}

// A change of the fleets by what it did, its hull's name without the blanks that fill
// the name's width: "Delete Iron Lizard Cruiser from Fleet 1". The name and the number
// go in at once, so that a "%2" in a name stays as it is.
QString ChangeText(const FleetChange& change) {
    const QString fleet = QString::number(change.Fleet);
    // front() on an empty list is undefined, so a change without ships gets an empty name. For Add
    // and Delete the first ship alone is named, however many the change holds.
    const QString name = change.Ships.empty() ? QString() : Trimmed(change.Ships.front().Name);
    switch (change.Change) {
    case FleetChange::Kind::Add:
        return Words::tr("Add %1 to Fleet %2").arg(name, fleet);
    case FleetChange::Kind::Delete:
        return Words::tr("Delete %1 from Fleet %2").arg(name, fleet);
    case FleetChange::Kind::Paste:
        // tr() itself replaces %n, which leaves %1 for arg(): three ships pasted into fleet 2 read
        // "Paste of 3 ship(s) into Fleet 2".
        return Words::tr("Paste of %n ship(s) into Fleet %1", nullptr,
                         static_cast<int>(change.Ships.size()))
            .arg(fleet);
    }
    // Reached for a value outside the enumeration. The switch has no default, so a compiler can
    // warn when a new kind lacks its case.
    return {};
}

// The same, short enough for the build window's line: without the hull's name or the
// count of ships pasted, for which the line has no room in every language ("Add to
// Fleet 2", "Paste into Fleet 3").
QString ShortChangeText(const FleetChange& change) {
    switch (change.Change) {
    case FleetChange::Kind::Add:
        return Words::tr("Add to Fleet %1").arg(change.Fleet);
    case FleetChange::Kind::Delete:
        return Words::tr("Delete from Fleet %1").arg(change.Fleet);
    case FleetChange::Kind::Paste:
        return Words::tr("Paste into Fleet %1").arg(change.Fleet);
    }
    return {};
}

} // namespace

// Reads the name as UTF-8 and swaps each ASCII control character for its picture from Unicode's
// Control Pictures, one for one, so the text keeps its length. Blanks at the ends stay; Trimmed
// takes them off.
QString NameText(const std::string& name) {
    QString text = QString::fromStdString(name);
    for (QChar& c : text) {
        if (c.unicode() < 0x20) {
            // The pictures stand in the order of the codes: a tab, 0x09, becomes U+2409. DEL,
            // 0x7F, lies outside that run and has its picture at U+2421, hence its own branch.
            c = QChar(0x2400 + c.unicode());
        } else if (c.unicode() == 0x7F) {
            c = QChar(0x2421);
        }
    }
    return text;
}

// Each arg() fills the lowest marker still left, so the calls must follow the numbering. Chaining
// them is harmless here because a number cannot bring in a new marker.
QString CostWords(const ShipCost& cost) {
    return Words::tr("DUR %1, TRI %2, MOL %3, MC %4")
        .arg(cost.Dur)
        .arg(cost.Tri)
        .arg(cost.Mol)
        .arg(cost.MC);
}

QString PartFigures(const BeamSpec& b) {
    return Words::tr("%1, kill %2, destroy %3")
        .arg(CostWords({b.Dur, b.Tri, b.Mol, b.MC}))
        .arg(b.Kill)
        .arg(b.Destroy);
}

QString PartFigures(const EngineSpec& e) {
    return CostWords({e.Dur, e.Tri, e.Mol, e.MC});
}

// The cost given for the launcher takes its MC from TubeMC; the torpedo's own MC, TorpMC, is told
// apart from it.
QString PartFigures(const TorpSpec& t) {
    return Words::tr("launcher %1, torpedo MC %2, kill %3, destroy %4")
        .arg(CostWords({t.Dur, t.Tri, t.Mol, t.TubeMC}))
        .arg(t.TorpMC)
        .arg(t.Kill)
        .arg(t.Destroy);
}

QString ShipCostSaid(const ShipCost& cost) {
    return Words::tr("Ship cost %1").arg(CostWords(cost));
}

namespace {

// The type of part selects the PartFigures overload, so a new kind of part needs one, and a Name.
// All three texts go in with one arg() call: chained, a "%2" inside a name would be taken for a
// marker.
template <typename Part> QString PickedSaid(const Part& part, const ShipCost& cost) {
    return Words::tr("%1: %2. %3").arg(Trimmed(part.Name), PartFigures(part), ShipCostSaid(cost));
}

} // namespace

QString PartPickedSaid(const BeamSpec& beam, const ShipCost& cost) {
    return PickedSaid(beam, cost);
}

QString PartPickedSaid(const EngineSpec& engine, const ShipCost& cost) {
    return PickedSaid(engine, cost);
}

QString PartPickedSaid(const TorpSpec& torp, const ShipCost& cost) {
    return PickedSaid(torp, cost);
}

QString BeamCountSaid(int count, const ShipCost& cost) {
    return Words::tr("Beams %1. %2").arg(count).arg(ShipCostSaid(cost));
}

QString LauncherCountSaid(int count, const ShipCost& cost) {
    return Words::tr("Launchers %1. %2").arg(count).arg(ShipCostSaid(cost));
}

// The markers run past nine. Qt reads up to two digits after the percent sign, so %10 is the tenth
// marker and not %1 followed by a 0. The thirteen arg() calls must stay in the order of the
// numbers.
QString HullFigures(const HullSpec& hull) {
    const bool carrier = IsCarrier(hull);
    return Words::tr("Tech %1, Mass %2, Crew %3, Fuel %4, Cargo %5, Engines %6, Beams %7, %8 %9; "
                     "DUR %10, TRI %11, MOL %12, MC %13")
        .arg(hull.Tech)
        .arg(hull.Mass)
        .arg(hull.Crew)
        .arg(hull.Fuel)
        .arg(hull.Cargo)
        .arg(hull.Engines)
        .arg(hull.Beams)
        .arg(carrier ? Words::tr("Bays") : Words::tr("Tubes"))
        .arg(carrier ? hull.Bays : hull.Tubes)
        .arg(hull.Dur)
        .arg(hull.Tri)
        .arg(hull.Mol)
        .arg(hull.MC);
}

QString MissingHullText(int number) {
    return Words::tr("Hull %1 is not in the catalogue").arg(number);
}

TotalsWords CostTotalsWords(const QString& owner) {
    TotalsWords words{.heading = Words::tr("Total Cost"),
                      .headingMeaning = Words::tr("%1 total cost heading").arg(owner)};
    // The index serves the heads and both arrays of meanings, so these need room for as many
    // columns as kCostHeads has. Owner "Fleet 1" and head "DUR" give "Fleet 1 DUR heading" and
    // "Fleet 1 DUR total".
    for (std::size_t c = 0; c < kCostHeads.size(); ++c) {
        const QString head = CostHead(static_cast<int>(c));
        words.headMeaning[c] = Words::tr("%1 %2 heading").arg(owner, head);
        words.totalMeaning[c] = Words::tr("%1 %2 total").arg(owner, head);
    }
    return words;
}

// None gives an empty text. The two hull messages point opposite ways: without TRUEHULL.DAT the
// player is told to try checking the HULL.TXT box, without HULL.TXT to uncheck it.
QString LoadFaultText(LoadFault fault) {
    switch (fault) {
    case LoadFault::None:
        return {};
    case LoadFault::Spec:
        return Words::tr("Error:  SPEC file not found.  This program must be run from your Winplan "
                         "directory.");
    case LoadFault::TrueHull:
        return Words::tr(
            "Error:  TRUEHULL.DAT not found.  This program must be run from your WinPlan "
            "directory, or try checking the HULL.TXT box.");
    case LoadFault::HullTxt:
        return Words::tr(
            "Error:  HULL.TXT not found.  Make sure it is in the same directory as this "
            "program, or uncheck the HULL.TXT box.");
    }
    return {};
}

QString AddRefusalText(AddRefusal refusal, int fleet) {
    switch (refusal) {
    case AddRefusal::None:
        return {};
    case AddRefusal::NoSuchFleet:
        return Words::tr("There is no fleet %1.").arg(fleet);
    case AddRefusal::NoCatalogue:
        return Words::tr("Not added: the SPEC files did not load.");
    case AddRefusal::FleetFull:
        // The number shown is the fixed room of a fleet, not a count of its entries.
        return Words::tr("Not added: fleet %1 already holds %n ship(s).", nullptr, kFleetRoom)
            .arg(fleet);
    case AddRefusal::CostRange:
        return Words::tr("Not added: each cost must be from %1 to %2.").arg(kCostMin).arg(kCostMax);
    }
    return {};
}

QString CopyRefusalText() {
    return Words::tr("Not copied: the SPEC files did not load.");
}

// Which fields of the refusal are read depends on its fault: cells for the wrong cell counts,
// column for the two cost faults, fleet for the two fleet faults. Whoever makes a refusal must set
// those that its fault uses.
QString PasteRefusalText(const PasteRefusal& refusal) {
    const int line = refusal.line;
    switch (refusal.fault) {
    case PasteFault::Empty:
        return Words::tr("Nothing pasted: line %1 is empty; there is no ship to paste.").arg(line);
    case PasteFault::NotFleetOrShip:
        return Words::tr("Nothing pasted: line %1 begins neither a copied fleet nor a copied ship.")
            .arg(line);
    case PasteFault::NoShip:
        return Words::tr("Nothing pasted: the fleet at line %1 holds no ship.").arg(line);
    case PasteFault::BlankRow:
        return Words::tr(
                   "Nothing pasted: line %1 is blank; a ship needs a name and DUR, TRI, MOL, MC.")
            .arg(line);
    case PasteFault::RowCells:
        return Words::tr("Nothing pasted: line %1 has %2; a ship needs a name and DUR, TRI, "
                         "MOL, MC.")
            .arg(line)
            .arg(Cells(refusal.cells));
    case PasteFault::ShipNameCells:
        return Words::tr("Nothing pasted: line %1 has %2; a copied ship's first line is its "
                         "name alone.")
            .arg(line)
            .arg(Cells(refusal.cells));
    case PasteFault::ShipCostCells:
        return Words::tr("Nothing pasted: line %1 has %2; a ship's cost is DUR, TRI, MOL, MC.")
            .arg(line)
            .arg(Cells(refusal.cells));
    case PasteFault::NoName:
        return Words::tr("Nothing pasted: line %1: the ship has no name.").arg(line);
    case PasteFault::NameQuotes:
        return Words::tr("Nothing pasted: line %1: the name's quotation marks do not close it.")
            .arg(line);
    case PasteFault::NameCharacter:
        return Words::tr(
                   "Nothing pasted: line %1: the name holds a character a hull's name cannot.")
            .arg(line);
    case PasteFault::NameTooLong:
        return Words::tr("Nothing pasted: line %1: the name is longer than %n character(s).",
                         nullptr, kShipNameWidth)
            .arg(line);
    case PasteFault::CostNotWhole:
        return Words::tr("Nothing pasted: line %1: the %2 cost is not a whole number.")
            .arg(line)
            .arg(CostHead(refusal.column));
    case PasteFault::CostRange:
        return Words::tr(
                   "Nothing pasted: line %1: the %2 cost does not fit a fleet entry (%3 to %4).")
            .arg(line)
            .arg(CostHead(refusal.column))
            .arg(kCostMin)
            .arg(kCostMax);
    case PasteFault::TooLong:
        return Words::tr(
                   "Nothing pasted: line %1 runs past the %2 KiB a paste reads; a copied fleet or "
                   "ship is far shorter.")
            .arg(line)
            .arg(kPasteTextLimit / 1024);
    case PasteFault::FleetFull:
        // %n is filled by tr() with the room, then line, ship and fleet go to %1, %2 and %3. With
        // room for 50, the ship refused is number 51.
        return Words::tr("Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %n "
                         "ship(s).",
                         nullptr, kFleetRoom)
            .arg(line)
            .arg(kFleetRoom + 1)
            .arg(refusal.fleet);
    case PasteFault::NoSuchFleet:
        return Words::tr("Nothing pasted: there is no fleet %1.").arg(refusal.fleet);
    }
    return {};
}

// Count and total are read from state at the moment of the call. The sentences built on this one
// therefore tell the outcome of a change only if state already holds it.
QString FleetSaid(const AppState& state, int fleet) {
    return Words::tr("Fleet %1 ships: %n, total %2", nullptr,
                     static_cast<int>(FleetEntries(state, fleet).size()))
        .arg(fleet)
        .arg(CostWords(FleetTotals(state, fleet)));
}

// The name, the fleet and the fleet's sentence go in at once, so that a "%2" in a
// hull's name stays as it is.
QString AddedSaid(const std::string& name, int fleet, const AppState& state) {
    return Words::tr("Added %1 to Fleet %2. %3")
        .arg(Trimmed(name), QString::number(fleet), FleetSaid(state, fleet));
}

// The name comes separately because a fleet the ship has left can no longer supply it.
QString DeletedSaid(const std::string& name, int fleet, const AppState& state) {
    return Words::tr("Deleted %1 from Fleet %2. %3")
        .arg(Trimmed(name), QString::number(fleet), FleetSaid(state, fleet));
}

// Two counts appear: ships is what this paste brought, while FleetSaid gives what the fleet holds
// altogether.
QString PastedSaid(int ships, int fleet, const AppState& state) {
    return Words::tr("Pasted %n ship(s) into Fleet %1. %2", nullptr, ships)
        .arg(QString::number(fleet), FleetSaid(state, fleet));
}

// The count is the whole fleet's, not the number just added.
QString AddedShown(int fleet, const AppState& state) {
    return Words::tr("Added to Fleet %1: %n ship(s)", nullptr,
                     static_cast<int>(FleetEntries(state, fleet).size()))
        .arg(fleet);
}

QString UndoneShown(const FleetChange& change) {
    return Words::tr("Undone: %1").arg(ShortChangeText(change));
}

QString RedoneShown(const FleetChange& change) {
    return Words::tr("Redone: %1").arg(ShortChangeText(change));
}

// A null next means there is no change to name, and the entry is the bare word.
QString UndoEntryText(const FleetChange* next) {
    return next == nullptr ? Words::tr("Undo") : Words::tr("Undo %1").arg(ChangeText(*next));
}

QString RedoEntryText(const FleetChange* next) {
    return next == nullptr ? Words::tr("Redo") : Words::tr("Redo %1").arg(ChangeText(*next));
}

// The change is still worded as it was first made, while the fleet's sentence describes state:
// undoing an Add reads "Undone: Add ... to Fleet 1.", followed by the fleet as it stands in state.
QString UndoneText(const FleetChange& change, const AppState& state) {
    return Words::tr("Undone: %1. %2").arg(ChangeText(change), FleetSaid(state, change.Fleet));
}

QString RedoneText(const FleetChange& change, const AppState& state) {
    return Words::tr("Redone: %1. %2").arg(ChangeText(change), FleetSaid(state, change.Fleet));
}

QString EndQuestionText(const AppState& state) {
    QString text =
        Words::tr("If Korvane ends now, %n ship(s) in your fleets will be gone:", nullptr,
                  ShipsInFleets(state));
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        // Empty fleets get no line: with 3, 0 and 2 ships, only fleets 1 and 3 are listed. Fleet
        // numbers start at 1, so the loop includes kFleetCount.
        if (const auto count = static_cast<int>(FleetEntries(state, fleet).size()); count > 0) {
            text += '\n' + Words::tr("Fleet %1: %n ship(s)", nullptr, count).arg(fleet);
        }
    }
    return text;
}

QString EndCancelMeaning(const AppState& state) {
    return Words::tr("Keeps Korvane open, with the %n ship(s) in your fleets", nullptr,
                     ShipsInFleets(state));
}

QString EndKorvaneMeaning(const AppState& state) {
    return Words::tr("Ends Korvane: the %n ship(s) in your fleets will be gone", nullptr,
                     ShipsInFleets(state));
}

QString EndQuestionNote() {
    return Words::tr("Korvane keeps nothing once it ends. To keep a fleet, choose Cancel: Copy "
                     "Fleet, on the fleet's list in the main window, keeps it as text to paste in "
                     "again later.");
}

} // namespace korvane::ui
