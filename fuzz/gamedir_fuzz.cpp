// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game directory: the input is unpacked (see gamepack.h) into a fresh
// directory, the catalogue is loaded from it, every race is picked from both rosters,
// and the hulls of each successful pick are priced and added to the fleets.
//
// What the program should do is worked out from the unpacked entries on their own:
// which entry each name finds (the name as written, else the first match ignoring
// case), how many records each table gets, whether the load ends with the SPEC
// sentence, the slots of each pick, each ship's cost, whether each add fits (none
// without a whole catalogue), and the fleets' totals and listings. A load always
// empties the fleets, SpecLoaded is 1 after a whole load and 0 otherwise, and the
// directory is never changed.
#include "costing/fleets.h"
#include "costing/shipcost.h"
#include "fuzz/check.h"
#include "fuzz/gamepack.h"
#include "gamedata/catalogue.h"
#include "gamedata/roster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using fuzz::GameEntry;
using Entries = std::map<std::string, GameEntry>;
using Slots = std::array<std::int16_t, kRosterSlots>;

constexpr std::int16_t kUntouched = -7;
constexpr int kItemsPerRace = 2 + kRosterSlots;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The entry a game file's name finds: that name itself, else the first entry in byte
// order whose name matches ignoring case; nullptr when there is none.
const GameEntry* Find(const Entries& entries, std::string_view name) {
    if (const auto it = entries.find(std::string(name)); it != entries.end()) {
        return &it->second;
    }
    for (const auto& [entryName, entry] : entries) {
        if (SameIgnoringCase(entryName, name)) {
            return &entry;
        }
    }
    return nullptr;
}

const std::vector<std::uint8_t>* FileBytes(const Entries& entries, std::string_view name) {
    const GameEntry* entry = Find(entries, name);
    return entry != nullptr && !entry->directory ? &entry->bytes : nullptr;
}

// Checks one table after a catalogue load that reached it (or not), and tells
// whether it was read whole, letting the load go on to the next table.
template <std::size_t Length, typename Spec, std::size_t Count, typename Decode>
bool CheckTable(const std::array<Spec, Count>& table, const std::vector<std::uint8_t>* file,
                bool reached, Decode decode) {
    const std::size_t filled =
        reached && file != nullptr ? std::min(Count, file->size() / Length) : 0;
    for (std::size_t n = 0; n < Count; ++n) {
        if (n < filled) {
            const auto expected =
                decode(std::span<const std::uint8_t, Length>(file->data() + n * Length, Length));
            KORVANE_CHECK(fuzz::Same(table[n], expected));
        } else {
            KORVANE_CHECK(fuzz::Same(table[n], Spec{}));
        }
    }
    return reached && filled == Count;
}

// The slots a pick should leave, and whether it should succeed.
struct Pick {
    bool ok = false;
    Slots slots{};
};

Pick BinaryPick(const std::vector<std::uint8_t>* file, int race) {
    Pick pick;
    pick.slots.fill(kUntouched);
    if (file == nullptr || race < 0 || race >= kRaceCount) {
        return pick;
    }
    pick.ok = true;
    for (std::size_t slot = 0; slot < kRosterSlots; ++slot) {
        const std::size_t offset = (static_cast<std::size_t>(race) * kRosterSlots + slot) * 2;
        if (offset + 2 > file->size()) {
            pick.ok = false;
            break;
        }
        pick.slots[slot] = fuzz::Le16(file->data() + offset);
    }
    return pick;
}

Pick TextPick(const std::optional<std::vector<std::string>>& items, int race) {
    Pick pick;
    pick.slots.fill(kUntouched);
    if (!items || race < 0 || race >= kRaceCount) {
        return pick;
    }
    pick.ok = true;
    for (std::size_t slot = 0; slot < kRosterSlots; ++slot) {
        const auto at = static_cast<std::size_t>(race * kItemsPerRace + 2) + slot;
        const auto number =
            at < items->size() ? fuzz::HullNumberByHand((*items)[at]) : std::nullopt;
        if (!number) {
            pick.ok = false;
            break;
        }
        pick.slots[slot] = *number;
    }
    return pick;
}

bool Fits16(std::int64_t v) {
    return v >= std::numeric_limits<std::int16_t>::min() &&
           v <= std::numeric_limits<std::int16_t>::max();
}

struct Ship {
    std::string name;
    ShipCost cost;
};
using FleetModel = std::array<std::vector<Ship>, kFleetCount>;

void CheckFleets(const AppState& state, const FleetModel& model) {
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        const auto& ships = model[static_cast<std::size_t>(fleet - 1)];
        ShipCost total;
        std::vector<std::string> names;
        for (const Ship& ship : ships) {
            total.Dur += ship.cost.Dur;
            total.Tri += ship.cost.Tri;
            total.Mol += ship.cost.Mol;
            total.MC += ship.cost.MC;
            names.push_back(ship.name);
        }
        KORVANE_CHECK(state.FleetCount[static_cast<std::size_t>(fleet - 1)] ==
                      static_cast<std::int16_t>(ships.size()));
        KORVANE_CHECK(FleetTotals(state, fleet) == total);
        KORVANE_CHECK(FleetListing(state, fleet) == names);
    }
}

// Prices each hull of a successful pick with parts chosen from its number and adds it
// to the race's fleet, as the build window would; nothing is added while the catalogue
// has not loaded whole.
void PriceRoster(AppState& state, FleetModel& model, int race, bool catalogue) {
    const int fleet = race % kFleetCount + 1;
    auto& ships = model[static_cast<std::size_t>(fleet - 1)];
    for (std::size_t slot = 0; slot < kRosterSlots; ++slot) {
        const int n = state.RaceHulls[slot];
        const HullSpec* hull = state.Hull(n);
        KORVANE_CHECK((hull != nullptr) == (n >= 1 && n <= kHullCount));
        if (hull == nullptr) {
            continue;
        }
        KORVANE_CHECK(hull == &state.HullTable[static_cast<std::size_t>(n - 1)]);
        state.SelectedHull = static_cast<std::int16_t>(n);

        // Every fourth slot leaves one kind of part out.
        FitOut fit;
        if (slot % 4 != 1) {
            fit.beam = &state.BeamTable[static_cast<std::size_t>(n % kBeamCount)];
            fit.beamCount = hull->Beams;
        }
        if (slot % 4 != 2) {
            fit.torp = &state.TorpTable[static_cast<std::size_t>((n + race) % kTorpCount)];
            fit.tubeCount = hull->Tubes;
        }
        if (slot % 4 != 3) {
            fit.engine = &state.EngineTable[static_cast<std::size_t>(n % kEngineCount)];
            fit.engineCount = hull->Engines;
        }
        ShipCost expected{hull->Dur, hull->Tri, hull->Mol, hull->MC};
        if (fit.beam != nullptr) {
            expected.Dur += std::int64_t{fit.beam->Dur} * hull->Beams;
            expected.Tri += std::int64_t{fit.beam->Tri} * hull->Beams;
            expected.Mol += std::int64_t{fit.beam->Mol} * hull->Beams;
            expected.MC += std::int64_t{fit.beam->MC} * hull->Beams;
        }
        if (fit.torp != nullptr) {
            expected.Dur += std::int64_t{fit.torp->Dur} * hull->Tubes;
            expected.Tri += std::int64_t{fit.torp->Tri} * hull->Tubes;
            expected.Mol += std::int64_t{fit.torp->Mol} * hull->Tubes;
            expected.MC += std::int64_t{fit.torp->TubeMC} * hull->Tubes;
        }
        if (fit.engine != nullptr) {
            expected.Dur += std::int64_t{fit.engine->Dur} * hull->Engines;
            expected.Tri += std::int64_t{fit.engine->Tri} * hull->Engines;
            expected.Mol += std::int64_t{fit.engine->Mol} * hull->Engines;
            expected.MC += std::int64_t{fit.engine->MC} * hull->Engines;
        }
        const ShipCost cost = RecalcShipCost(*hull, fit);
        KORVANE_CHECK(cost == expected);

        const AddResult added = AddToFleet(state, fleet, cost);
        const bool fits =
            Fits16(cost.Dur) && Fits16(cost.Tri) && Fits16(cost.Mol) && Fits16(cost.MC);
        const AddRefusal refusal = !catalogue                   ? AddRefusal::NoCatalogue
                                   : ships.size() >= kFleetRoom ? AddRefusal::FleetFull
                                   : fits                       ? AddRefusal::None
                                                                : AddRefusal::CostRange;
        KORVANE_CHECK(added.added == (refusal == AddRefusal::None));
        KORVANE_CHECK(added.refusal == refusal);
        if (added.added) {
            ships.push_back({hull->Name, cost});
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchDir dir;
    dir.Clear();
    const Entries entries = fuzz::Unpack(data, size);
    for (const auto& [name, entry] : entries) {
        if (entry.directory) {
            dir.MakeDirectory(name);
        } else {
            dir.Write(name, entry.bytes.data(), entry.bytes.size());
        }
    }
    const auto before = dir.Listing();

    AppState state;
    state.FleetCount = {5, kFleetRoom, -3};
    const LoadResult loaded = LoadCatalogue(state, dir.path());

    KORVANE_CHECK(state.FleetCount == (std::array<std::int16_t, kFleetCount>{0, 0, 0}));
    bool whole = true;
    whole = CheckTable<layout::hull::Length>(state.HullTable, FileBytes(entries, "hullspec.dat"),
                                             whole, DecodeHull);
    whole = CheckTable<layout::beam::Length>(state.BeamTable, FileBytes(entries, "beamspec.dat"),
                                             whole, DecodeBeam);
    whole = CheckTable<layout::torp::Length>(state.TorpTable, FileBytes(entries, "torpspec.dat"),
                                             whole, DecodeTorp);
    whole = CheckTable<layout::engine::Length>(state.EngineTable, FileBytes(entries, "engspec.dat"),
                                               whole, DecodeEngine);
    KORVANE_CHECK(loaded.ok == whole);
    KORVANE_CHECK(loaded.fault == (whole ? LoadFault::None : LoadFault::Spec));
    KORVANE_CHECK(state.SpecLoaded == (whole ? 1 : 0));

    const std::vector<std::uint8_t>* trueHull = FileBytes(entries, "truehull.dat");
    std::optional<std::vector<std::string>> items;
    if (const auto* text = FileBytes(entries, "hull.txt")) {
        items = fuzz::ItemsByHand(
            std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    }

    FleetModel model;
    for (const bool useHullTxt : {false, true}) {
        for (int race = -1; race <= kRaceCount; ++race) {
            state.RaceHulls.fill(kUntouched);
            const LoadResult picked = LoadRaceHulls(state, dir.path(), race, useHullTxt);
            const Pick expected = useHullTxt ? TextPick(items, race) : BinaryPick(trueHull, race);
            const LoadFault fault = useHullTxt ? LoadFault::HullTxt : LoadFault::TrueHull;

            KORVANE_CHECK(picked.ok == expected.ok);
            KORVANE_CHECK(picked.fault == (expected.ok ? LoadFault::None : fault));
            KORVANE_CHECK(state.UseHullTxt == (useHullTxt ? -1 : 0));
            KORVANE_CHECK(state.RaceHulls == expected.slots);
            if (picked.ok) {
                PriceRoster(state, model, race, whole);
            }
        }
    }
    CheckFleets(state, model);

    // One ship leaves each fleet, at a place the input chooses; a place outside the
    // fleet changes nothing.
    const int position = static_cast<int>(size % (kFleetRoom + 3)) - 1;
    for (int fleet = 1; fleet <= kFleetCount; ++fleet) {
        auto& ships = model[static_cast<std::size_t>(fleet - 1)];
        const bool inFleet = position >= 1 && position <= static_cast<int>(ships.size());
        KORVANE_CHECK(DeleteFromFleet(state, fleet, position) == inFleet);
        if (inFleet) {
            ships.erase(ships.begin() + (position - 1));
        }
    }
    CheckFleets(state, model);
    KORVANE_CHECK(state.SpecLoaded == 0 || state.SpecLoaded == 1);
    KORVANE_CHECK(dir.Listing() == before);
    return 0;
}
