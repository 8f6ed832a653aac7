// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixtures the copy and paste tests share: the ships put in the fleets before the
// main window first shows, and a sample game with a plain hull and a carrier.
#pragma once

#include "costing/shipcost.h"
#include "samplegame/samplegame.h"

namespace korvane::testing {

// The ships put in the fleets before the main window first shows.
struct Added {
    int fleet;
    int hull;
    ShipCost cost;
};
inline const Added kAdded[] = {{1, 3, {1, 2, 3, 40}},
                               {1, 7, {250, -3, 0, 32767}},
                               {1, 3, {10, 10, 10, 10}},
                               {3, 12, {4, 5, 6, 7}}};

inline constexpr int kPlain = 1, kCarrier = 2;

// The sample game with a plain hull and a carrier at the head of race 0's roster.
inline sample::GameData Game() {
    sample::GameData game = sample::SampleGame();
    HullSpec& plain = game.hulls[kPlain - 1];
    plain.Beams = 5;
    plain.Tubes = 4;
    plain.Bays = 0;
    plain.Engines = 2;
    HullSpec& carrier = game.hulls[kCarrier - 1];
    carrier.Beams = 3;
    carrier.Tubes = 0;
    carrier.Bays = 8;
    carrier.Engines = 3;
    game.roster[0] = {kPlain, kCarrier};
    return game;
}

} // namespace korvane::testing
