// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one ship: a hull and its fit-out, in the four currencies.
#pragma once

#include "gamedata/records.h"

#include <cstdint>

namespace korvane {

// A cost in DUR, TRI, MOL and MC. Every input is a whole number, so every cost is
// an exact integer.
struct ShipCost {
    std::int64_t Dur = 0;
    std::int64_t Tri = 0;
    std::int64_t Mol = 0;
    std::int64_t MC = 0;

    friend bool operator==(const ShipCost&, const ShipCost&) = default;
};

// The parts fitted to a hull, each with its count; a part left null is not chosen and
// adds nothing. What a hull mounts is decided by PartsOf (costing/fitout.h).
struct FitOut {
    const BeamSpec* beam = nullptr;
    int beamCount = 0;
    const TorpSpec* torp = nullptr;
    int tubeCount = 0;
    const EngineSpec* engine = nullptr;
    int engineCount = 0;
    int bays = 0; // the hull's fighter bays: never priced, but shown and copied
};

// The hull's own cost, plus each chosen beam, launcher and engine times its count. A
// torpedo's own price (TorpMC) is never part of it. The result is rebuilt from the
// hull on every call.
ShipCost RecalcShipCost(const HullSpec& hull, const FitOut& fit);

} // namespace korvane
