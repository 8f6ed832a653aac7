// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking back the changes of the fleets and making them again, checked against a
// model of its own: the whole of the three fleets after every change, with a pointer
// into that list that Undo moves back and Redo forward (support/snapshots.h).
#include "costing/fleets.h"
#include "gamedata/catalogue.h"
#include "support/gamedir.h"
#include "support/snapshots.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace korvane {
namespace {

using Fleets = std::array<std::vector<FleetShip>, kFleetCount>;

// The model: the fleets after each change.
using Model = testing::Snapshots<Fleets>;

Fleets Actual(const AppState& state) {
    Fleets fleets;
    for (int f = 1; f <= kFleetCount; ++f) {
        const auto entries = FleetEntries(state, f);
        fleets[static_cast<std::size_t>(f - 1)].assign(entries.begin(), entries.end());
    }
    return fleets;
}

// Ship number n, named and priced so that no two are alike; the hulls of the state are
// these names, so an add of hull n adds ship n.
FleetShip Ship(int n) {
    const auto v = static_cast<std::int16_t>(n);
    return {"Hull " + std::to_string(n), v, static_cast<std::int16_t>(-v),
            static_cast<std::int16_t>(2 * v), static_cast<std::int16_t>(1000 + v)};
}

AppState NamedHulls() {
    AppState state;
    state.SpecLoaded = 1; // as after a catalogue load: the fleets take ships
    for (int n = 1; n <= kHullCount; ++n) {
        state.HullTable[static_cast<std::size_t>(n - 1)].Name = Ship(n).Name;
    }
    return state;
}

// Plays the steps of a script on the state and on the model, checking after each that
// they hold the same fleets and that the step did what the model says. The steps:
// "aF:H" adds hull H to fleet F, "pF:H:N" pastes N ships from hull H on, "dF:P" deletes
// position P of fleet F, "u" and "r" are Undo and Redo.
void Play(AppState& state, Model& model, const std::string& script) {
    std::istringstream steps(script);
    std::string step;
    while (steps >> step) {
        SCOPED_TRACE("step " + step);
        char what = step[0];
        int a = 0, b = 0, c = 0;
        std::sscanf(step.c_str() + 1, "%d:%d:%d", &a, &b, &c);
        Fleets after = model.Now();
        auto& fleet = after[static_cast<std::size_t>(std::clamp(a, 1, kFleetCount) - 1)];
        if (what == 'a') {
            state.SelectedHull = static_cast<std::int16_t>(b);
            const FleetShip ship = Ship(b);
            const bool fits = fleet.size() < kFleetRoom;
            EXPECT_EQ(AddToFleet(state, a, {ship.Dur, ship.Tri, ship.Mol, ship.MC}).added, fits);
            if (fits) {
                fleet.push_back(ship);
                model.Change(after);
            }
        } else if (what == 'p') {
            std::vector<FleetShip> ships;
            for (int i = 0; i < c; ++i) {
                ships.push_back(Ship(b + i));
            }
            const bool fits = fleet.size() + ships.size() <= kFleetRoom;
            EXPECT_EQ(AppendToFleet(state, a, ships).appended, fits);
            if (fits && !ships.empty()) {
                fleet.insert(fleet.end(), ships.begin(), ships.end());
                model.Change(after);
            }
        } else if (what == 'd') {
            const bool there = b >= 1 && b <= std::ssize(fleet);
            EXPECT_EQ(DeleteFromFleet(state, a, b), there);
            if (there) {
                fleet.erase(fleet.begin() + (b - 1));
                model.Change(after);
            }
        } else if (what == 'u') {
            EXPECT_EQ(UndoFleetChange(state).has_value(), model.Undo());
        } else if (what == 'r') {
            EXPECT_EQ(RedoFleetChange(state).has_value(), model.Redo());
        } else {
            FAIL() << "no such step";
        }
        ASSERT_EQ(Actual(state), model.Now());
        ASSERT_EQ(NextUndo(state) != nullptr, model.CanUndo());
        ASSERT_EQ(NextRedo(state) != nullptr, model.CanRedo());
    }
}

struct Script {
    const char* name;
    const char* steps;

    friend void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }
};

class History : public ::testing::TestWithParam<Script> {};

TEST_P(History, GivesTheFleetsOfTheModel) {
    AppState state = NamedHulls();
    Model model(Fleets{}, kHistoryDepth);
    Play(state, model, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, History,
    ::testing::Values(
        Script{"undo_of_an_add", "a1:1 a1:2 u"},
        Script{"undo_of_a_delete_puts_the_ship_back_at_its_line", "a2:1 a2:2 a2:3 d2:2 u"},
        Script{"undo_of_the_first_and_last_delete", "a1:1 a1:2 a1:3 d1:1 u d1:3 u"},
        Script{"undo_of_a_paste_takes_out_every_ship_it_added", "a3:1 p3:10:12 a3:2 u u"},
        Script{"undo_past_the_start_does_nothing", "u a1:1 u u u r r"},
        Script{"redo_past_the_end_does_nothing", "r a1:1 d1:1 u u r r r"},
        Script{"a_change_after_an_undo_ends_the_redo", "a1:1 a1:2 u a2:3 r u u r"},
        Script{"undo_and_redo_across_fleets",
               "a1:1 p2:5:3 a3:9 d2:2 u u u r r u r r r d1:1 u u u u r r r r r"},
        Script{"a_refused_add_to_a_full_fleet_keeps_the_redo",
               "p1:1:50 a2:3 u a1:60 p1:60:1 d2:1 r u"},
        Script{"a_delete_outside_the_fleet_keeps_the_redo", "a1:1 u d1:1 d1:0 d4:1 r"},
        Script{"an_empty_paste_is_no_change", "a1:1 u p1:1:0 r u"},
        Script{"undo_of_a_delete_into_a_fleet_filled_again", "p1:1:50 d1:25 a1:70 u u d1:1 u u u"}),
    [](const auto& info) { return std::string(info.param.name); });

// Long random sessions across the three fleets, with adds, pastes, deletes and many
// Undos and Redos in every order; the seed names the row.
TEST(History, RandomSessionsGiveTheFleetsOfTheModel) {
    for (const unsigned seed : {1U, 2U, 3U, 4U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        auto pick = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        std::string script;
        for (int i = 0; i < 1500; ++i) {
            const int f = pick(1, kFleetCount);
            switch (pick(0, 9)) {
            case 0:
            case 1:
                script += "a" + std::to_string(f) + ":" + std::to_string(pick(1, kHullCount));
                break;
            case 2:
                script += "p" + std::to_string(f) + ":" + std::to_string(pick(1, 90)) + ":" +
                          std::to_string(pick(0, 15));
                break;
            case 3:
            case 4:
                script += "d" + std::to_string(f) + ":" + std::to_string(pick(0, 20));
                break;
            case 5:
            case 6:
            case 7:
                script += "u";
                break;
            default:
                script += "r";
            }
            script += ' ';
        }
        AppState state = NamedHulls();
        Model model(Fleets{}, kHistoryDepth);
        Play(state, model, script);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// What Undo and Redo hand back is the change they took back or made again, as made.
TEST(History, UndoAndRedoNameTheChange) {
    AppState state = NamedHulls();
    state.SelectedHull = 7;
    ASSERT_TRUE(AddToFleet(state, 2, {1, 2, 3, 4}).added);
    const std::vector<FleetShip> pasted = {Ship(1), Ship(2)};
    ASSERT_TRUE(AppendToFleet(state, 2, pasted).appended);
    ASSERT_TRUE(DeleteFromFleet(state, 2, 2));

    const FleetChange deleted{FleetChange::Kind::Delete, 2, 2, {Ship(1)}};
    const FleetChange paste{FleetChange::Kind::Paste, 2, 2, pasted};
    const FleetChange added{FleetChange::Kind::Add, 2, 1, {{"Hull 7", 1, 2, 3, 4}}};
    ASSERT_NE(NextUndo(state), nullptr);
    EXPECT_EQ(*NextUndo(state), deleted);
    EXPECT_EQ(UndoFleetChange(state), deleted);
    EXPECT_EQ(UndoFleetChange(state), paste);
    EXPECT_EQ(UndoFleetChange(state), added);
    EXPECT_EQ(UndoFleetChange(state), std::nullopt);
    EXPECT_EQ(NextUndo(state), nullptr);
    ASSERT_NE(NextRedo(state), nullptr);
    EXPECT_EQ(*NextRedo(state), added);
    EXPECT_EQ(RedoFleetChange(state), added);
    EXPECT_EQ(RedoFleetChange(state), paste);
    EXPECT_EQ(RedoFleetChange(state), deleted);
    EXPECT_EQ(RedoFleetChange(state), std::nullopt);
}

// The history is bounded: after more changes than it keeps, Undo takes back the last
// kHistoryDepth of them and no more, and memory stays flat however long the session.
TEST(History, KeepsTheLastChangesOnly) {
    AppState state = NamedHulls();
    Model model(Fleets{}, kHistoryDepth);
    std::string script;
    for (std::size_t i = 0; i < kHistoryDepth + 40; ++i) {
        script += (i % 2 == 0) ? "a1:1 " : "d1:1 ";
    }
    Play(state, model, script);
    std::size_t undone = 0;
    while (UndoFleetChange(state)) {
        ++undone;
    }
    EXPECT_EQ(undone, kHistoryDepth);
    EXPECT_EQ(state.History.Done.size(), 0U);
}

// A history that no longer fits its fleet (a fleet changed behind its back) is dropped
// whole: nothing in the fleet changes, and neither Undo nor Redo has anything left.
TEST(History, OneThatNoLongerFitsItsFleetIsDropped) {
    AppState state = NamedHulls();
    state.SelectedHull = 1;
    ASSERT_TRUE(AddToFleet(state, 1, {1, 1, 1, 1}).added);
    ASSERT_TRUE(AddToFleet(state, 1, {2, 2, 2, 2}).added);
    state.Fleets[0][1].MC = 99;
    const Fleets before = Actual(state);
    EXPECT_EQ(UndoFleetChange(state), std::nullopt);
    EXPECT_EQ(Actual(state), before);
    EXPECT_EQ(NextUndo(state), nullptr);
    EXPECT_EQ(NextRedo(state), nullptr);

    ASSERT_TRUE(AddToFleet(state, 1, {3, 3, 3, 3}).added);
    ASSERT_TRUE(UndoFleetChange(state));
    state.FleetCount[0] = kFleetRoom;
    EXPECT_EQ(RedoFleetChange(state), std::nullopt);
    EXPECT_EQ(state.FleetCount[0], kFleetRoom);
    EXPECT_EQ(NextRedo(state), nullptr);
}

// A catalogue load empties the fleets and starts the history afresh, loaded or not.
TEST(History, ACatalogueLoadStartsItAfresh) {
    for (const bool write : {true, false}) {
        SCOPED_TRACE(write ? "catalogue loads" : "no catalogue");
        testing::GameDir dir(sample::SampleGame(), write);
        AppState state = NamedHulls();
        state.SelectedHull = 1;
        ASSERT_TRUE(AddToFleet(state, 1, {1, 1, 1, 1}).added);
        ASSERT_TRUE(AddToFleet(state, 2, {1, 1, 1, 1}).added);
        ASSERT_TRUE(UndoFleetChange(state));
        EXPECT_EQ(LoadCatalogue(state, dir.path()).ok, write);
        EXPECT_EQ(NextUndo(state), nullptr);
        EXPECT_EQ(NextRedo(state), nullptr);
        EXPECT_EQ(Actual(state), Fleets{});
    }
}

} // namespace
} // namespace korvane
