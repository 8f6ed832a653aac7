// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "costing/shipcost.h"

namespace korvane {

namespace {

template <typename Part> void AddPart(ShipCost& cost, const Part& part, std::int64_t count) {
    cost.Dur += part.Dur * count;
    cost.Tri += part.Tri * count;
    cost.Mol += part.Mol * count;
}

} // namespace

ShipCost RecalcShipCost(const HullSpec& hull, const FitOut& fit) {
    ShipCost cost{hull.Dur, hull.Tri, hull.Mol, hull.MC};
    if (fit.beam != nullptr) {
        AddPart(cost, *fit.beam, fit.beamCount);
        cost.MC += std::int64_t{fit.beam->MC} * fit.beamCount;
    }
    if (fit.torp != nullptr) {
        AddPart(cost, *fit.torp, fit.tubeCount);
        cost.MC += std::int64_t{fit.torp->TubeMC} * fit.tubeCount;
    }
    if (fit.engine != nullptr) {
        // An exact product: a large engine count times a dear engine must not wrap.
        AddPart(cost, *fit.engine, fit.engineCount);
        cost.MC += std::int64_t{fit.engine->MC} * fit.engineCount;
    }
    return cost;
}

} // namespace korvane
