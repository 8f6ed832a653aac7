// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "costing/fitout.h"

#include <algorithm>

namespace korvane {

namespace {

// Part number n of table, or nullptr when n is not one of its numbers.
template <typename Table> const auto* Numbered(const Table& table, int n) {
    // The range test comes before the subtraction, so 0 (nothing picked) and negative numbers
    // never become a huge unsigned index. In a table of 10, number 10 gives index 9 and number 11
    // gives nullptr.
    return n >= 1 && static_cast<std::size_t>(n) <= table.size()
               ? &table[static_cast<std::size_t>(n - 1)]
               : nullptr;
}

} // namespace

int MostBeams(const HullSpec& hull) {
    return std::max<int>(hull.Beams, 0);
}

int MostLaunchers(const HullSpec& hull) {
    return std::max<int>(hull.Tubes, 0);
}

int BaysOf(const HullSpec& hull) {
    return std::max<int>(hull.Bays, 0);
}

bool IsCarrier(const HullSpec& hull) {
    return BaysOf(hull) > 0;
}

int EnginesOf(const HullSpec& hull) {
    return hull.Engines;
}

FitOut PartsOf(const AppState& state, const ShipFit& fit) {
    FitOut parts;
    const HullSpec* hull = state.Hull(fit.hull);
    if (hull == nullptr) {
        return parts;
    }
    if ((parts.beam = Numbered(state.BeamTable, fit.beam)) != nullptr) {
        // MostBeams is never negative, which std::clamp relies on: its lower bound must not exceed
        // its upper. A count of 7 on a hull with 4 beams becomes 4.
        parts.beamCount = std::clamp(fit.beamCount, 0, MostBeams(*hull));
    }
    // The launcher test stands first, so on a hull without launchers the lookup is skipped and
    // torp keeps its default.
    if (MostLaunchers(*hull) > 0 && (parts.torp = Numbered(state.TorpTable, fit.torp)) != nullptr) {
        parts.tubeCount = std::clamp(fit.tubeCount, 0, MostLaunchers(*hull));
    }
    if ((parts.engine = Numbered(state.EngineTable, fit.engine)) != nullptr) {
        parts.engineCount = EnginesOf(*hull);
    }
    parts.bays = BaysOf(*hull);
    return parts;
}

} // namespace korvane
