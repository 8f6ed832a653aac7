// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking back the changes of the fleets and making them again, checked against a
// model of its own: the whole of the three fleets after every change, with a pointer
// into that list that Undo moves back and Redo forward (support/snapshots.h).
#include "costing/fleets.h"
#include "gamedata/catalogue.h"
#include "support/gamedir.h"
#include "support/snapshots.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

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

// One step of a script: an add of hull `a` to `fleet`, a paste into `fleet` of `count`
// ships from hull `a` on, a delete of position `a` of `fleet`, an Undo or a Redo.
struct Step {
    enum class Kind { Add, Paste, Delete, Undo, Redo };
    Kind kind = Kind::Undo;
    int fleet = 0, a = 0, count = 0;

    static Step Add(int fleet, int hull) { return {Kind::Add, fleet, hull, 0}; }
    static Step Paste(int fleet, int hull, int count) { return {Kind::Paste, fleet, hull, count}; }
    static Step Delete(int fleet, int position) { return {Kind::Delete, fleet, position, 0}; }
    static Step Undo() { return {Kind::Undo}; }
    static Step Redo() { return {Kind::Redo}; }

    friend std::ostream& operator<<(std::ostream& out, const Step& step) {
        switch (step.kind) {
        case Kind::Add:
            return out << "add of hull " << step.a << " to fleet " << step.fleet;
        case Kind::Paste:
            return out << "paste of " << step.count << " ships from hull " << step.a
                       << " into fleet " << step.fleet;
        case Kind::Delete:
            return out << "delete of position " << step.a << " of fleet " << step.fleet;
        case Kind::Undo:
            return out << "Undo";
        case Kind::Redo:
            return out << "Redo";
        }
        return out;
    }
};
using Steps = std::vector<Step>;

// Plays the steps on the state and on the model, checking after each that they hold
// the same fleets and that the step did what the model says. The model has three
// fleets: a change of any other fleet number is refused and leaves it as it was.
void Play(AppState& state, Model& model, const Steps& steps) {
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const Step& step = steps[n];
        SCOPED_TRACE(::testing::Message() << "step " << n + 1 << ", " << step);
        Fleets after = model.Now();
        const bool isFleet = step.fleet >= 1 && step.fleet <= kFleetCount;
        std::vector<FleetShip> none;
        auto& fleet = isFleet ? after[static_cast<std::size_t>(step.fleet - 1)] : none;
        switch (step.kind) {
        case Step::Kind::Add: {
            state.SelectedHull = static_cast<std::int16_t>(step.a);
            const FleetShip ship = Ship(step.a);
            const bool fits = isFleet && fleet.size() < kFleetRoom;
            EXPECT_EQ(AddToFleet(state, step.fleet, {ship.Dur, ship.Tri, ship.Mol, ship.MC}).added,
                      fits);
            if (fits) {
                fleet.push_back(ship);
                model.Change(after);
            }
            break;
        }
        case Step::Kind::Paste: {
            std::vector<FleetShip> ships;
            for (int i = 0; i < step.count; ++i) {
                ships.push_back(Ship(step.a + i));
            }
            const bool fits = isFleet && fleet.size() + ships.size() <= kFleetRoom;
            EXPECT_EQ(AppendToFleet(state, step.fleet, ships).appended, fits);
            if (fits && !ships.empty()) {
                fleet.insert(fleet.end(), ships.begin(), ships.end());
                model.Change(after);
            }
            break;
        }
        case Step::Kind::Delete: {
            const bool there = isFleet && step.a >= 1 && step.a <= std::ssize(fleet);
            EXPECT_EQ(DeleteFromFleet(state, step.fleet, step.a), there);
            if (there) {
                fleet.erase(fleet.begin() + (step.a - 1));
                model.Change(after);
            }
            break;
        }
        case Step::Kind::Undo:
            EXPECT_EQ(UndoFleetChange(state).has_value(), model.Undo());
            break;
        case Step::Kind::Redo:
            EXPECT_EQ(RedoFleetChange(state).has_value(), model.Redo());
            break;
        }
        ASSERT_EQ(Actual(state), model.Now());
        ASSERT_EQ(NextUndo(state) != nullptr, model.CanUndo());
        ASSERT_EQ(NextRedo(state) != nullptr, model.CanRedo());
    }
}

struct Script {
    const char* name;
    Steps steps;

    friend void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }
};

class History : public ::testing::TestWithParam<Script> {};

TEST_P(History, GivesTheFleetsOfTheModel) {
    AppState state = NamedHulls();
    Model model(Fleets{}, kHistoryDepth);
    ASSERT_NO_FATAL_FAILURE(Play(state, model, GetParam().steps));
}

using S = Step;

INSTANTIATE_TEST_SUITE_P(
    Scripts, History,
    ::testing::Values(
        Script{"undo_of_an_add", {S::Add(1, 1), S::Add(1, 2), S::Undo()}},
        Script{"undo_of_a_delete_puts_the_ship_back_at_its_line",
               {S::Add(2, 1), S::Add(2, 2), S::Add(2, 3), S::Delete(2, 2), S::Undo()}},
        Script{"undo_of_the_first_and_last_delete",
               {S::Add(1, 1), S::Add(1, 2), S::Add(1, 3), S::Delete(1, 1), S::Undo(),
                S::Delete(1, 3), S::Undo()}},
        Script{"undo_of_a_paste_takes_out_every_ship_it_added",
               {S::Add(3, 1), S::Paste(3, 10, 12), S::Add(3, 2), S::Undo(), S::Undo()}},
        Script{"undo_past_the_start_does_nothing",
               {S::Undo(), S::Add(1, 1), S::Undo(), S::Undo(), S::Undo(), S::Redo(), S::Redo()}},
        Script{"redo_past_the_end_does_nothing",
               {S::Redo(), S::Add(1, 1), S::Delete(1, 1), S::Undo(), S::Undo(), S::Redo(),
                S::Redo(), S::Redo()}},
        Script{"a_change_after_an_undo_ends_the_redo",
               {S::Add(1, 1), S::Add(1, 2), S::Undo(), S::Add(2, 3), S::Redo(), S::Undo(),
                S::Undo(), S::Redo()}},
        Script{"undo_and_redo_across_fleets",
               {S::Add(1, 1), S::Paste(2, 5, 3), S::Add(3, 9), S::Delete(2, 2), S::Undo(),
                S::Undo(),    S::Undo(),         S::Redo(),    S::Redo(),       S::Undo(),
                S::Redo(),    S::Redo(),         S::Redo(),    S::Delete(1, 1), S::Undo(),
                S::Undo(),    S::Undo(),         S::Undo(),    S::Redo(),       S::Redo(),
                S::Redo(),    S::Redo(),         S::Redo()}},
        Script{"a_refused_add_to_a_full_fleet_keeps_the_redo",
               {S::Paste(1, 1, 50), S::Add(2, 3), S::Undo(), S::Add(1, 60), S::Paste(1, 60, 1),
                S::Delete(2, 1), S::Redo(), S::Undo()}},
        Script{"a_delete_outside_the_fleet_keeps_the_redo",
               {S::Add(1, 1), S::Undo(), S::Delete(1, 1), S::Delete(1, 0), S::Delete(4, 1),
                S::Redo()}},
        // Fleet 3 holds a ship, so that a change of fleet 4 taken as one of fleet 3's
        // would show.
        Script{"changes_of_no_fleet_are_refused_and_keep_the_redo",
               {S::Add(3, 1), S::Add(1, 2), S::Undo(), S::Add(4, 3), S::Paste(4, 4, 2),
                S::Delete(4, 1), S::Add(0, 5), S::Paste(0, 6, 0), S::Delete(-1, 1), S::Redo()}},
        Script{"an_empty_paste_is_no_change",
               {S::Add(1, 1), S::Undo(), S::Paste(1, 1, 0), S::Redo(), S::Undo()}},
        Script{"undo_of_a_delete_into_a_fleet_filled_again",
               {S::Paste(1, 1, 50), S::Delete(1, 25), S::Add(1, 70), S::Undo(), S::Undo(),
                S::Delete(1, 1), S::Undo(), S::Undo(), S::Undo()}}),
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
        Steps script;
        for (int i = 0; i < 1500; ++i) {
            const int f = pick(1, kFleetCount);
            switch (pick(0, 9)) {
            case 0:
            case 1:
                script.push_back(Step::Add(f, pick(1, kHullCount)));
                break;
            case 2: {
                const int hull = pick(1, 90);
                script.push_back(Step::Paste(f, hull, pick(0, 15)));
                break;
            }
            case 3:
            case 4:
                script.push_back(Step::Delete(f, pick(0, 20)));
                break;
            case 5:
            case 6:
            case 7:
                script.push_back(Step::Undo());
                break;
            default:
                script.push_back(Step::Redo());
            }
        }
        AppState state = NamedHulls();
        Model model(Fleets{}, kHistoryDepth);
        ASSERT_NO_FATAL_FAILURE(Play(state, model, script));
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
    Steps script;
    for (std::size_t i = 0; i < kHistoryDepth + 40; ++i) {
        script.push_back(i % 2 == 0 ? Step::Add(1, 1) : Step::Delete(1, 1));
    }
    ASSERT_NO_FATAL_FAILURE(Play(state, model, script));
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
