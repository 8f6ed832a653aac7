// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a hull may be fitted with, and the parts of a fit-out from the catalogue: the
// one place that decides what is priced, shown and copied of a ship.
#pragma once

#include "costing/shipcost.h"
#include "gamedata/appstate.h"

namespace korvane {

// The ship as the player fits it: the hull, the part picked in each list by its number
// in its table (0 while none is picked), and the beam and launcher counts as set.
struct ShipFit {
    int hull = 0;
    int beam = 0;   // 1..10
    int engine = 0; // 1..9
    int torp = 0;   // 1..10
    int beamCount = 0;
    int tubeCount = 0;

    friend bool operator==(const ShipFit&, const ShipFit&) = default;
};

// The most beams, and torpedo launchers, the hull mounts: its maximum, or none for a
// damaged catalogue's negative one. A hull that mounts no launchers takes no torpedo
// system either.
int MostBeams(const HullSpec& hull);
int MostLaunchers(const HullSpec& hull);

// The fighter bays the hull carries: its Bays, or none for a damaged catalogue's
// negative count. A hull that carries bays is a carrier: its launcher column and its
// figures name the bays.
int BaysOf(const HullSpec& hull);
bool IsCarrier(const HullSpec& hull);

// The engines the hull takes, which the player does not choose: its Engines, as it
// gives them, a damaged catalogue's negative count too.
int EnginesOf(const HullSpec& hull);

// The parts of fit from the catalogue with their counts, as they are priced, shown and
// copied: a part once picked (a number outside its table picks none); its count held
// to 0..the hull's most; launchers and their torpedo system only on a hull that mounts
// launchers; the engine EnginesOf times; the hull's bays, picked or not. A hull number
// outside the catalogue mounts nothing.
FitOut PartsOf(const AppState& state, const ShipFit& fit);

} // namespace korvane
