// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/words.h"

#include "fleettext/copytext.h"

#include <QCoreApplication>

namespace korvane::ui {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("korvane::ui::Words", text);
}

QString CostHead(int cost) {
    return QString::fromUtf8(kCostHeads.at(static_cast<std::size_t>(cost)).data());
}

QString Cells(int count) {
    return count == 1 ? Tr("1 cell") : Tr("%1 cells").arg(count);
}

} // namespace

QString HullFigures(const HullSpec& hull) {
    const bool carrier = hull.Bays > 0;
    return Tr("Tech %1, Mass %2, Crew %3, Fuel %4, Cargo %5, Engines %6, Beams %7, %8 %9; "
              "DUR %10, TRI %11, MOL %12, MC %13")
        .arg(hull.Tech)
        .arg(hull.Mass)
        .arg(hull.Crew)
        .arg(hull.Fuel)
        .arg(hull.Cargo)
        .arg(hull.Engines)
        .arg(hull.Beams)
        .arg(carrier ? Tr("Bays") : Tr("Tubes"))
        .arg(carrier ? hull.Bays : hull.Tubes)
        .arg(hull.Dur)
        .arg(hull.Tri)
        .arg(hull.Mol)
        .arg(hull.MC);
}

QString PasteRefusalText(const PasteRefusal& refusal) {
    const int line = refusal.line;
    switch (refusal.fault) {
    case PasteFault::Empty:
        return Tr("Nothing pasted: line %1 is empty; there is no ship to paste.").arg(line);
    case PasteFault::NotFleetOrShip:
        return Tr("Nothing pasted: line %1 begins neither a copied fleet nor a copied ship.")
            .arg(line);
    case PasteFault::NoShip:
        return Tr("Nothing pasted: the fleet at line %1 holds no ship.").arg(line);
    case PasteFault::BlankRow:
        return Tr("Nothing pasted: line %1 is blank; a ship needs a name and DUR, TRI, MOL, MC.")
            .arg(line);
    case PasteFault::RowCells:
        return Tr("Nothing pasted: line %1 has %2; a ship needs a name and DUR, TRI, "
                  "MOL, MC.")
            .arg(line)
            .arg(Cells(refusal.cells));
    case PasteFault::ShipNameCells:
        return Tr("Nothing pasted: line %1 has %2; a copied ship's first line is its "
                  "name alone.")
            .arg(line)
            .arg(Cells(refusal.cells));
    case PasteFault::ShipCostCells:
        return Tr("Nothing pasted: line %1 has %2; a ship's cost is DUR, TRI, MOL, MC.")
            .arg(line)
            .arg(Cells(refusal.cells));
    case PasteFault::NoName:
        return Tr("Nothing pasted: line %1: the ship has no name.").arg(line);
    case PasteFault::NameQuotes:
        return Tr("Nothing pasted: line %1: the name's quotation marks do not close it.").arg(line);
    case PasteFault::NameCharacter:
        return Tr("Nothing pasted: line %1: the name holds a character a hull's name cannot.")
            .arg(line);
    case PasteFault::NameTooLong:
        return Tr("Nothing pasted: line %1: the name is longer than 30 characters.").arg(line);
    case PasteFault::CostNotWhole:
        return Tr("Nothing pasted: line %1: the %2 cost is not a whole number.")
            .arg(line)
            .arg(CostHead(refusal.cost));
    case PasteFault::CostRange:
        return Tr("Nothing pasted: line %1: the %2 cost does not fit a fleet entry (-32768 to "
                  "32767).")
            .arg(line)
            .arg(CostHead(refusal.cost));
    case PasteFault::TooLong:
        return Tr("Nothing pasted: line %1 runs past the %2 KiB a paste reads; a copied fleet or "
                  "ship is far shorter.")
            .arg(line)
            .arg(kPasteTextLimit / 1024);
    case PasteFault::FleetFull:
        return Tr("Nothing pasted: line %1 would be ship %2 of fleet %3; a fleet holds %4 ships.")
            .arg(line)
            .arg(kFleetRoom + 1)
            .arg(refusal.fleet)
            .arg(kFleetRoom);
    case PasteFault::NoSuchFleet:
        return Tr("Nothing pasted: there is no fleet %1.").arg(refusal.fleet);
    }
    return {};
}

} // namespace korvane::ui
