// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of a ship from its hull and fit-out.
#include "costing/shipcost.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

HullSpec Hull() {
    HullSpec h;
    h.Dur = 10;
    h.Tri = 20;
    h.Mol = 30;
    h.MC = 100;
    h.Beams = 4;
    h.Tubes = 3;
    h.Engines = 2;
    return h;
}

BeamSpec Beam(std::int16_t mc) {
    BeamSpec b;
    b.MC = mc;
    b.Dur = 1;
    b.Tri = 2;
    b.Mol = 3;
    return b;
}

EngineSpec Engine(std::int16_t mc) {
    EngineSpec e;
    e.MC = mc;
    e.Dur = 5;
    e.Tri = 6;
    e.Mol = 7;
    return e;
}

TEST(ShipCost, BareHullCostsItsOwnFigures) {
    EXPECT_EQ(RecalcShipCost(Hull(), {}), (ShipCost{10, 20, 30, 100}));
}

TEST(ShipCost, BeamsTimesCountAndEnginesTimesHullEngines) {
    const BeamSpec beam = Beam(10);
    const EngineSpec engine = Engine(15);
    const ShipCost cost =
        RecalcShipCost(Hull(), {.beam = &beam, .beamCount = 4, .engine = &engine});
    EXPECT_EQ(cost.MC, 170); // 100 + 10 x 4 + 15 x 2
    EXPECT_EQ(cost, (ShipCost{10 + 4 + 10, 20 + 8 + 12, 30 + 12 + 14, 170}));
}

TEST(ShipCost, TorpedoPriceIsNeverAdded) {
    TorpSpec torp;
    torp.TorpMC = 50;
    torp.TubeMC = 20;
    torp.Dur = 1;
    const ShipCost cost = RecalcShipCost(Hull(), {.torp = &torp, .tubeCount = 3});
    EXPECT_EQ(cost.MC, 160);
    EXPECT_EQ(cost.Dur, 13);
}

TEST(ShipCost, ZeroBeamsCostsTheSameAsNoBeam) {
    const BeamSpec beam = Beam(99);
    EXPECT_EQ(RecalcShipCost(Hull(), {.beam = &beam, .beamCount = 0}), RecalcShipCost(Hull(), {}));
}

TEST(ShipCost, AnotherEngineReplacesTheFormerShare) {
    const EngineSpec cheap = Engine(15);
    const EngineSpec dear = Engine(40);
    EXPECT_EQ(RecalcShipCost(Hull(), {.engine = &cheap}).MC, 100 + 2 * 15);
    EXPECT_EQ(RecalcShipCost(Hull(), {.engine = &dear}).MC, 100 + 2 * 40);
}

TEST(ShipCost, LargeEngineShareIsExact) {
    HullSpec hull = Hull();
    hull.Engines = 10;
    const EngineSpec engine = Engine(30000);
    EXPECT_EQ(RecalcShipCost(hull, {.engine = &engine}).MC, 100 + 300000);
    hull.Engines = -2;
    EXPECT_EQ(RecalcShipCost(hull, {.engine = &engine}).MC, 100 - 60000);
}

} // namespace
} // namespace korvane
