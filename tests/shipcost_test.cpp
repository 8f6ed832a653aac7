// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of a ship from its hull and fit-out, and what a hull may be fitted with.
#include "costing/fitout.h"
#include "costing/shipcost.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// A hull of DUR 10, TRI 20, MOL 30, MC 100 with 4 beams, 3 launchers and 2 engines.
HullSpec Hull(std::int16_t engines = 2) {
    HullSpec h;
    h.Dur = 10;
    h.Tri = 20;
    h.Mol = 30;
    h.MC = 100;
    h.Beams = 4;
    h.Tubes = 3;
    h.Engines = engines;
    return h;
}

// Only the price varies. The three minerals differ from one another, so a mix-up between them
// changes the expected cost.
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

TorpSpec Torp() {
    TorpSpec t;
    // Set well away from TubeMC so that adding it by mistake shows: three launchers come to 100 +
    // 3 x 20 = 160.
    t.TorpMC = 50;
    t.TubeMC = 20;
    t.Dur = 1;
    return t;
}

// The cases below hold pointers to these parts, so they live at namespace scope, where they last
// as long as the tests run.
const BeamSpec kBeam = Beam(10);
const BeamSpec kDearBeam = Beam(99);
const EngineSpec kEngine = Engine(15);
const EngineSpec kDearEngine = Engine(40);
// Fits in 16 bits by itself, but ten of them make 300000, which would wrap if the product were
// kept in 16 bits.
const EngineSpec kDearestEngine = Engine(30000);
const TorpSpec kTorp = Torp();

struct Priced {
    const char* name;
    HullSpec hull;
    FitOut fit;
    // Given in the order Dur, Tri, Mol, MC, as the bare hull's {10, 20, 30, 100} shows.
    ShipCost cost;
};

class ShipCostOf : public ::testing::TestWithParam<Priced> {};

TEST_P(ShipCostOf, IsTheHullsPlusItsParts) {
    const Priced& p = GetParam();
    EXPECT_EQ(RecalcShipCost(p.hull, p.fit), p.cost);
}

INSTANTIATE_TEST_SUITE_P(
    Ships, ShipCostOf,
    ::testing::Values(
        Priced{"bare_hull", Hull(), {}, {10, 20, 30, 100}},
        // 100 + 10 x 4 beams + 15 x 2 engines.
        Priced{"beams_and_engine_times_their_counts",
               Hull(),
               {.beam = &kBeam, .beamCount = 4, .engine = &kEngine, .engineCount = 2},
               {10 + 4 + 10, 20 + 8 + 12, 30 + 12 + 14, 170}},
        // The launchers' TubeMC counts, the torpedo's own TorpMC never does.
        Priced{"torpedo_price_is_never_added",
               Hull(),
               {.torp = &kTorp, .tubeCount = 3},
               {13, 20, 30, 160}},
        Priced{"no_beams_cost_as_no_beam",
               Hull(),
               {.beam = &kDearBeam, .beamCount = 0},
               {10, 20, 30, 100}},
        Priced{"cheap_engine", Hull(), {.engine = &kEngine, .engineCount = 2}, {20, 32, 44, 130}},
        Priced{"dear_engine_replaces_the_cheap_share",
               Hull(),
               {.engine = &kDearEngine, .engineCount = 2},
               {20, 32, 44, 180}},
        // The engines are counted as the fit-out gives them (PartsOf gives
        // the hull's), not read from the hull again.
        Priced{"engine_count_of_the_fit_out",
               Hull(2),
               {.engine = &kEngine, .engineCount = 5},
               {35, 50, 65, 175}},
        // A large engine count times a dear engine does not wrap.
        Priced{"large_engine_share_is_exact",
               Hull(10),
               {.engine = &kDearestEngine, .engineCount = 10},
               {60, 80, 100, 100 + 300000}},
        // A damaged catalogue's negative engine count is priced as it stands.
        Priced{"negative_engine_count_as_it_stands",
               Hull(-2),
               {.engine = &kDearestEngine, .engineCount = -2},
               {0, 8, 16, 100 - 60000}}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalogue of a hull of 4 beams, 3 launchers and 2 engines (1), a hull with no beams
// or launchers (2), a hull with a damaged catalogue's negative maxima (3), a carrier of
// 6 bays and 3 engines (4), a hull with a damaged catalogue's negative bays and
// engines (5); a beam, an engine, a torpedo.
AppState Catalogue() {
    AppState state;
    state.HullTable[0] = Hull();
    state.HullTable[1] = Hull();
    state.HullTable[1].Beams = 0;
    state.HullTable[1].Tubes = 0;
    state.HullTable[2] = Hull();
    state.HullTable[2].Beams = -3;
    state.HullTable[2].Tubes = -1;
    state.HullTable[3] = Hull(3);
    state.HullTable[3].Tubes = 0;
    state.HullTable[3].Bays = 6;
    state.HullTable[4] = Hull(-2);
    state.HullTable[4].Bays = -2;
    state.BeamTable[1] = kBeam;
    state.EngineTable[8] = kEngine;
    state.TorpTable[9] = kTorp;
    return state;
}

// What the fit-out prices, shows and copies: the part tables' entries, or none, the
// counts, and the hull's bays.
struct Fitted {
    const char* name;
    ShipFit fit;
    bool beam, engine, torp;
    int beamCount, tubeCount, engineCount, bays;

    friend void PrintTo(const Fitted& fitted, std::ostream* out) { *out << fitted.name; }
};

class FitOutOf : public ::testing::TestWithParam<Fitted> {};

TEST_P(FitOutOf, HoldsToWhatTheHullMounts) {
    const AppState state = Catalogue();
    const Fitted& f = GetParam();
    const FitOut parts = PartsOf(state, f.fit);
    EXPECT_EQ(parts.beam, f.beam ? &state.BeamTable[1] : nullptr);
    EXPECT_EQ(parts.engine, f.engine ? &state.EngineTable[8] : nullptr);
    EXPECT_EQ(parts.torp, f.torp ? &state.TorpTable[9] : nullptr);
    EXPECT_EQ(parts.beamCount, f.beamCount);
    EXPECT_EQ(parts.tubeCount, f.tubeCount);
    EXPECT_EQ(parts.engineCount, f.engineCount);
    EXPECT_EQ(parts.bays, f.bays);
}

INSTANTIATE_TEST_SUITE_P(
    Fits, FitOutOf,
    ::testing::Values(
        Fitted{"nothing_picked", {.hull = 1, .beamCount = 4, .tubeCount = 3}, 0, 0, 0, 0, 0, 0, 0},
        Fitted{"every_part",
               {.hull = 1, .beam = 2, .engine = 9, .torp = 10, .beamCount = 2, .tubeCount = 3},
               1,
               1,
               1,
               2,
               3,
               2,
               0},
        Fitted{"counts_held_to_the_hulls_most",
               {.hull = 1, .beam = 2, .torp = 10, .beamCount = 9, .tubeCount = 4},
               1,
               0,
               1,
               4,
               3,
               0,
               0},
        Fitted{"counts_below_none_are_none",
               {.hull = 1, .beam = 2, .torp = 10, .beamCount = -1, .tubeCount = -2},
               1,
               0,
               1,
               0,
               0,
               0,
               0},
        Fitted{"part_numbers_outside_their_tables",
               {.hull = 1, .beam = 11, .engine = 10, .torp = -1, .beamCount = 4, .tubeCount = 3},
               0,
               0,
               0,
               0,
               0,
               0,
               0},
        Fitted{"no_launchers_take_no_torpedo",
               {.hull = 2, .beam = 2, .engine = 9, .torp = 10, .beamCount = 1, .tubeCount = 1},
               1,
               1,
               0,
               0,
               0,
               2,
               0},
        Fitted{"negative_maxima_mount_nothing",
               {.hull = 3, .beam = 2, .engine = 9, .torp = 10, .beamCount = 2, .tubeCount = 1},
               1,
               1,
               0,
               0,
               0,
               2,
               0},
        // A carrier's bays are the hull's, whatever is picked; its engines the hull's.
        Fitted{"carrier_with_an_engine",
               {.hull = 4, .beam = 2, .engine = 9, .torp = 10, .beamCount = 4, .tubeCount = 1},
               1,
               1,
               0,
               4,
               0,
               3,
               6},
        Fitted{"carrier_with_nothing_picked", {.hull = 4, .beamCount = 4}, 0, 0, 0, 0, 0, 0, 6},
        // A damaged catalogue's negative bays are none; its negative engines are priced
        // as they stand.
        Fitted{"negative_bays_and_engines",
               {.hull = 5, .engine = 9, .torp = 10, .tubeCount = 3},
               0,
               1,
               1,
               0,
               3,
               -2,
               0},
        Fitted{"hull_outside_the_catalogue",
               {.hull = 106, .beam = 2, .engine = 9, .torp = 10, .beamCount = 1, .tubeCount = 1},
               0,
               0,
               0,
               0,
               0,
               0,
               0}),
    [](const auto& info) { return std::string(info.param.name); });

// What a hull mounts by its own figures: a damaged catalogue's negative maxima and bays
// are none, its engines are as it gives them; bays make a carrier.
TEST(MostOf, TheHullsFigures) {
    struct Case {
        std::int16_t beams, tubes, bays, engines;
        int mostBeams, mostLaunchers, baysOf;
        bool carrier;
        int enginesOf;
    };
    for (const Case& c :
         {Case{4, 3, 0, 2, 4, 3, 0, false, 2}, Case{0, 0, 0, 0, 0, 0, 0, false, 0},
          Case{-3, -1, 0, 1, 0, 0, 0, false, 1}, Case{2, 0, 8, 3, 2, 0, 8, true, 3},
          Case{0, 0, 1, 10, 0, 0, 1, true, 10}, Case{1, 2, -2, -4, 1, 2, 0, false, -4}}) {
        HullSpec hull;
        hull.Beams = c.beams;
        hull.Tubes = c.tubes;
        hull.Bays = c.bays;
        hull.Engines = c.engines;
        SCOPED_TRACE(::testing::Message() << "beams " << c.beams << ", tubes " << c.tubes
                                          << ", bays " << c.bays << ", engines " << c.engines);
        EXPECT_EQ(MostBeams(hull), c.mostBeams);
        EXPECT_EQ(MostLaunchers(hull), c.mostLaunchers);
        EXPECT_EQ(BaysOf(hull), c.baysOf);
        EXPECT_EQ(IsCarrier(hull), c.carrier);
        EXPECT_EQ(EnginesOf(hull), c.enginesOf);
    }
}

} // namespace
} // namespace korvane
