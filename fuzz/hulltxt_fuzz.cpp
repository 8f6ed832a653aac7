// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text roster: the input is read as hull.txt.
//
// In memory, the ItemReader must give the items the rules of hull.txt give when the
// text is read by hand (fuzz::ItemsByHand), a bare item holds no separator and no
// outer blanks, the items together are no longer than the text, and writing them out
// again in quotes reads back to the same items. ParseHullNumber must agree with the
// definition of a hull number read by hand, on every item and on the whole input.
// Then the input is written as hull.txt and every race is picked from it: the pick
// must match the items, block by block, slot by slot.
#include "fuzz/check.h"
#include "gamedata/hulltxt.h"
#include "gamedata/roster.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace korvane;

constexpr std::int16_t kUntouched = -7;
constexpr int kItemsPerRace = 2 + kRosterSlots;

bool IsSeparator(char c) {
    return c == ',' || c == '\n' || c == '\r';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The items written back as text: a byte-order mark, then each item quoted and
// followed by a comma, except that an item holding a quote mark can only have been
// written bare and is written bare again.
std::string WrittenBack(const std::vector<std::string>& items) {
    std::string text = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        if (items[i].find('"') == std::string::npos) {
            text += '"' + items[i] + '"';
        } else {
            text += items[i];
        }
    }
    return text;
}

void CheckItems(const std::string& text, const std::vector<std::string>& items) {
    std::size_t total = 0;
    for (const std::string& item : items) {
        total += item.size();
        if (item.find('"') != std::string::npos) {
            // Only a bare item can hold a quote mark, and never as its first character.
            KORVANE_CHECK(item.front() != '"');
            KORVANE_CHECK(!IsBlank(item.front()) && !IsBlank(item.back()));
            for (const char c : item) {
                KORVANE_CHECK(!IsSeparator(c));
            }
        }
        KORVANE_CHECK(ParseHullNumber(item) == fuzz::HullNumberByHand(item));
    }
    KORVANE_CHECK(total <= text.size());
    KORVANE_CHECK(fuzz::AllItems(WrittenBack(items)) == items);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> items = fuzz::AllItems(text);
    KORVANE_CHECK(items == fuzz::ItemsByHand(text));
    CheckItems(text, items);
    KORVANE_CHECK(ParseHullNumber(text) == fuzz::HullNumberByHand(text));

    static const fuzz::ScratchDir dir;
    dir.Clear();
    dir.Write("hull.txt", data, size);
    const auto before = dir.Listing();

    for (int race = -1; race <= kRaceCount; ++race) {
        AppState state;
        state.RaceHulls.fill(kUntouched);

        const LoadResult result = LoadRaceHulls(state, dir.path(), race, true);

        KORVANE_CHECK(state.UseHullTxt == -1);
        std::array<std::int16_t, kRosterSlots> expected;
        expected.fill(kUntouched);
        bool ok = race >= 0 && race < kRaceCount;
        for (std::size_t slot = 0; ok && slot < kRosterSlots; ++slot) {
            const auto at = static_cast<std::size_t>(race * kItemsPerRace + 2) + slot;
            const auto number =
                at < items.size() ? fuzz::HullNumberByHand(items[at]) : std::nullopt;
            ok = number.has_value();
            if (ok) {
                expected[slot] = *number;
            }
        }
        KORVANE_CHECK(result.ok == ok);
        KORVANE_CHECK(result.fault == (ok ? LoadFault::None : LoadFault::HullTxt));
        KORVANE_CHECK(state.RaceHulls == expected);
    }
    KORVANE_CHECK(dir.Listing() == before);
    return 0;
}
