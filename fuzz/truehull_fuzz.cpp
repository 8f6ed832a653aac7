// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The binary roster: the input is written as truehull.dat and every race is picked
// from it, along with a race on either side of 0..10.
//
// A pick of race r succeeds exactly when the file holds its twenty 2-byte records
// (r x 40 + 40 bytes), and then fills the slots with them. A failed pick gives the
// truehull.dat sentence, fills the slots whose records are whole and leaves the others
// as they were. Either way UseHullTxt is 0 afterwards and the directory is unchanged.
#include "fuzz/check.h"
#include "gamedata/roster.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace korvane;

constexpr std::int16_t kUntouched = -7;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchDir dir;
    dir.Clear();
    dir.Write("truehull.dat", data, size);
    const auto before = dir.Listing();

    for (int race = -1; race <= kRaceCount; ++race) {
        AppState state;
        state.UseHullTxt = -1;
        state.RaceHulls.fill(kUntouched);

        const LoadResult result = LoadRaceHulls(state, dir.path(), race, false);

        const bool inRange = race >= 0 && race < kRaceCount;
        const auto first = static_cast<std::size_t>(inRange ? race * kRosterSlots : 0);
        const bool whole = inRange && size >= (first + kRosterSlots) * 2;
        KORVANE_CHECK(result.ok == whole);
        KORVANE_CHECK(result.fault == (whole ? LoadFault::None : LoadFault::TrueHull));
        KORVANE_CHECK(state.UseHullTxt == 0);
        for (std::size_t slot = 0; slot < kRosterSlots; ++slot) {
            const std::size_t offset = (first + slot) * 2;
            const bool read = inRange && offset + 2 <= size;
            KORVANE_CHECK(state.RaceHulls[slot] == (read ? fuzz::Le16(data + offset) : kUntouched));
        }
    }
    KORVANE_CHECK(dir.Listing() == before);
    return 0;
}
