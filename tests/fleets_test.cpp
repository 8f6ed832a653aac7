// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Adding ships to the three fleets, deleting them, and the fleet totals.
#include "costing/fleets.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

using Names = std::vector<std::string>;

// A state whose hulls 1..3 are named A, B, C, as after a catalogue load.
AppState ThreeHulls() {
    AppState state;
    // AddToFleet accepts ships only while this is exactly 1; without it each add would be refused
    // with NoCatalogue.
    state.SpecLoaded = 1;
    // Hull numbers start at 1 and table indexes at 0, so hull 1 is entry 0.
    state.HullTable[0].Name = "A";
    state.HullTable[1].Name = "B";
    state.HullTable[2].Name = "C";
    return state;
}

// Adds a ship of hull at cost to fleet, as the build window does; whether it was
// added, to be asserted by the caller: ASSERT_TRUE(Add(...)).
[[nodiscard]] ::testing::AssertionResult Add(AppState& state, int fleet, int hull, ShipCost cost) {
    // AddToFleet has no hull parameter and takes the hull from SelectedHull. The selection stays
    // set after the call, and a later direct AddToFleet adds the same hull again.
    state.SelectedHull = static_cast<std::int16_t>(hull);
    const AddResult result = AddToFleet(state, fleet, cost);
    if (!result.added) {
        return ::testing::AssertionFailure() << "hull " << hull << " not added to fleet " << fleet
                                             << ", refusal " << static_cast<int>(result.refusal);
    }
    return ::testing::AssertionSuccess();
}

// state made ThreeHulls with fleet 2 holding A, B and C, costing 1, 10 and 100 times
// DUR 1, TRI 2, MOL 3, MC 4: ASSERT_TRUE(FleetTwoOfABC(state)).
[[nodiscard]] ::testing::AssertionResult FleetTwoOfABC(AppState& state) {
    // The whole state is replaced, so whatever a test needs to set itself, such as a damaged
    // count, has to come after this call.
    state = ThreeHulls();
    // Naming std::pair in the first element gives the list its type; the bare braces after it are
    // converted to that type.
    for (const auto& [hull, cost] : {std::pair{1, ShipCost{1, 2, 3, 4}},
                                     {2, ShipCost{10, 20, 30, 40}},
                                     {3, ShipCost{100, 200, 300, 400}}}) {
        // The first refusal is passed on with its hull, fleet and reason, so the caller's
        // ASSERT_TRUE reports it.
        if (auto added = Add(state, 2, hull, cost); !added) {
            return added;
        }
    }
    return ::testing::AssertionSuccess();
}

// With costs of 1, 10 and 100 times the same base, each digit of a total stands for one ship: 111
// means all three were counted once. Fleet 2 is index 1 in FleetCount.
TEST(Fleets, AddAppendsTheHullNameAndTheShownCost) {
    AppState state;
    ASSERT_TRUE(FleetTwoOfABC(state));
    EXPECT_EQ(state.FleetCount[1], 3);
    EXPECT_EQ(FleetListing(state, 2), (Names{"A", "B", "C"}));
    EXPECT_EQ(FleetTotals(state, 2), (ShipCost{111, 222, 333, 444}));
    EXPECT_EQ(FleetListing(state, 1), Names{});
    EXPECT_EQ(FleetTotals(state, 1), (ShipCost{0, 0, 0, 0}));
}

TEST(Fleets, EntriesAreTheFleetsShipsInOrderWithTheirCosts) {
    AppState state;
    ASSERT_TRUE(FleetTwoOfABC(state));
    const auto entries = FleetEntries(state, 2);
    const Names names = {"A", "B", "C"};
    const ShipCost costs[] = {{1, 2, 3, 4}, {10, 20, 30, 40}, {100, 200, 300, 400}};
    // An assertion that ends the test, as the loop below indexes names and costs by the number of
    // entries.
    ASSERT_EQ(entries.size(), names.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FleetShip& e = entries[i];
        EXPECT_EQ(e.Name, names[i]);
        EXPECT_EQ((ShipCost{e.Dur, e.Tri, e.Mol, e.MC}), costs[i]) << "position " << i + 1;
    }
    EXPECT_TRUE(FleetEntries(state, 1).empty());
    // Fleets are numbered 1 to 3; any of these numbers would give an index outside the array, so
    // the result is empty instead.
    for (const int fleet : {0, 4, -1}) {
        EXPECT_TRUE(FleetEntries(state, fleet).empty()) << "fleet " << fleet;
    }
}

// A count is held to 0..50 when it is read: -3 shows no ships, 51 and 32767 show 50. The damaged
// count itself is set directly, past the functions that keep it in range.
TEST(Fleets, EntriesOfADamagedCountStayInsideTheFleet) {
    struct Case {
        const char* what;
        std::int16_t count;
        std::size_t seen;
    };
    for (const auto& [what, count, seen] :
         {Case{"a negative count", -3, 0}, Case{"one past the room", 51, 50},
          Case{"the largest count", 32767, 50}}) {
        SCOPED_TRACE(what);
        AppState state;
        ASSERT_TRUE(FleetTwoOfABC(state));
        state.FleetCount[1] = count;
        EXPECT_EQ(FleetEntries(state, 2).size(), seen) << "count " << count;
        // The entries are a view of the fleet's own array, not a copy, even when none are shown.
        // They follow later changes to the state and must not outlive it.
        EXPECT_EQ(FleetEntries(state, 2).data(), state.Fleets[1].data());
        // The count of every fleet's ships holds to the same room.
        state.FleetCount[0] = 2;
        // The held count is what is summed: with 51 in fleet 2 and 2 in fleet 1 the answer is 50 +
        // 2 = 52, and with -3 it is 0 + 2 = 2.
        EXPECT_EQ(ShipsInFleets(state), static_cast<int>(seen) + 2);
    }
}

// Positions start at 1, and the ships behind the deleted one move up without changing their order.
TEST(Fleets, DeleteFirstMiddleAndLast) {
    struct Case {
        const char* what;
        int position;
        Names left;
    };
    const Case cases[] = {
        {"the first", 1, {"B", "C"}}, {"the middle", 2, {"A", "C"}}, {"the last", 3, {"A", "B"}}};
    for (const auto& [what, position, left] : cases) {
        SCOPED_TRACE(what);
        AppState state;
        ASSERT_TRUE(FleetTwoOfABC(state));
        EXPECT_TRUE(DeleteFromFleet(state, 2, position));
        EXPECT_EQ(FleetListing(state, 2), left);
        EXPECT_EQ(state.FleetCount[1], 2);
    }
    AppState state;
    ASSERT_TRUE(FleetTwoOfABC(state));
    DeleteFromFleet(state, 2, 2);
    // Taking out B leaves 111 - 10 = 101 DUR. The costs must move up along with the names, or the
    // totals would still include B's.
    EXPECT_EQ(FleetTotals(state, 2), (ShipCost{101, 202, 303, 404}));
}

// A position is valid from 1 to the fleet's count, here 3, and a fleet from 1 to 3. Fleet 1 is a
// valid number but empty, so even position 1 is refused there.
TEST(Fleets, DeleteOutsideTheFleetChangesNothing) {
    struct Case {
        const char* what;
        int fleet, position;
    };
    const Case cases[] = {
        {"position 0", 2, 0},     {"one past the last", 2, 4}, {"a negative position", 2, -1},
        {"an empty fleet", 1, 1}, {"fleet 0", 0, 1},           {"fleet 4", 4, 1}};
    for (const auto& [what, fleet, position] : cases) {
        SCOPED_TRACE(what);
        AppState state;
        ASSERT_TRUE(FleetTwoOfABC(state));
        EXPECT_FALSE(DeleteFromFleet(state, fleet, position));
        EXPECT_EQ(FleetListing(state, 2), (Names{"A", "B", "C"}));
        EXPECT_EQ(state.FleetCount, (std::array<std::int16_t, 3>{0, 3, 0}));
    }
}

// The two ships of 7 in fleet 1 make 14, and fleet 3 loses its only ship, while fleet 2 between
// them keeps its total.
TEST(Fleets, FleetsAreIndependent) {
    AppState state;
    ASSERT_TRUE(FleetTwoOfABC(state));
    ASSERT_TRUE(Add(state, 3, 1, {5, 5, 5, 5}));
    ASSERT_TRUE(Add(state, 1, 2, {7, 7, 7, 7}));
    ASSERT_TRUE(Add(state, 1, 2, {7, 7, 7, 7}));
    DeleteFromFleet(state, 3, 1);
    EXPECT_EQ(FleetTotals(state, 1), (ShipCost{14, 14, 14, 14}));
    EXPECT_EQ(FleetTotals(state, 2), (ShipCost{111, 222, 333, 444}));
    EXPECT_EQ(FleetListing(state, 3), Names{});
}

TEST(Fleets, AFullFleetRefusesTheFiftyFirstShip) {
    AppState state = ThreeHulls();
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(Add(state, 1, 1, {1, 1, 1, 1}));
    }
    const AppState before = state;
    // Called directly because Add turns the refusal into text and here its value is compared.
    // SelectedHull is still 1 from the loop, so only the full fleet can be the reason.
    const AddResult result = AddToFleet(state, 1, {2, 2, 2, 2});
    EXPECT_FALSE(result.added);
    EXPECT_EQ(result.refusal, AddRefusal::FleetFull);
    EXPECT_EQ(state.FleetCount, before.FleetCount);
    // A 51st ship at 2 each would have made 52.
    EXPECT_EQ(FleetTotals(state, 1), (ShipCost{50, 50, 50, 50}));
    // The limit of fifty holds for each fleet by itself: fleet 2 still has room.
    EXPECT_TRUE(AddToFleet(state, 2, {2, 2, 2, 2}).added);
}

// Until a catalogue load has run to its end the tables may be empty or partly read: a
// ship priced from them is refused, and neither the fleets nor their history change
// (an add would end what Redo could make again).
TEST(Fleets, NothingIsAddedWhileTheCatalogueHasNotLoaded) {
    for (const std::int16_t flag : {0, -1, 2}) {
        SCOPED_TRACE("SpecLoaded " + std::to_string(flag));
        AppState state;
        ASSERT_TRUE(FleetTwoOfABC(state));
        // Undoing the last add takes C out and gives Redo something to restore. Without this step
        // Undone would be empty, and an add that wrongly cleared it would go unnoticed.
        ASSERT_TRUE(UndoFleetChange(state));
        // Set only now, since FleetTwoOfABC needs the value 1 for its own adds. The values -1 and
        // 2 show that being nonzero is not enough.
        state.SpecLoaded = flag;
        const AppState before = state;
        for (const int fleet : {1, 2, 3}) {
            const AddResult result = AddToFleet(state, fleet, {1, 1, 1, 1});
            EXPECT_FALSE(result.added);
            EXPECT_EQ(result.refusal, AddRefusal::NoCatalogue);
        }
        EXPECT_EQ(state.FleetCount, before.FleetCount);
        EXPECT_EQ(FleetListing(state, 2), (Names{"A", "B"}));
        EXPECT_EQ(state.History.Done, before.History.Done);
        EXPECT_EQ(state.History.Undone, before.History.Undone);
        // The fleet number is checked ahead of the catalogue: both are wrong here, and NoSuchFleet
        // is the answer.
        EXPECT_EQ(AddToFleet(state, 4, {1, 1, 1, 1}).refusal, AddRefusal::NoSuchFleet);
    }
}

// A ship's costs are stored in signed 16-bit fields, -32768 to 32767, while ShipCost holds larger
// numbers. Each case breaks the range in one field only, so a check left out for that field would
// show.
TEST(Fleets, ACostThatDoesNotFitSixteenBitsIsRefused) {
    struct Case {
        const char* what;
        ShipCost cost;
    };
    const Case tooDear[] = {{"DUR one past the top", {32768, 0, 0, 0}},
                            {"TRI one past the bottom", {0, -32769, 0, 0}},
                            {"MOL far past the top", {0, 0, 100000, 0}},
                            {"MC past the top", {0, 0, 0, 40000}}};
    for (const auto& [what, cost] : tooDear) {
        SCOPED_TRACE(what);
        AppState state;
        ASSERT_TRUE(FleetTwoOfABC(state));
        const AddResult result = AddToFleet(state, 2, cost);
        EXPECT_FALSE(result.added);
        EXPECT_EQ(result.refusal, AddRefusal::CostRange);
        EXPECT_EQ(FleetListing(state, 2), (Names{"A", "B", "C"}));
        EXPECT_EQ(FleetTotals(state, 2), (ShipCost{111, 222, 333, 444}));
    }
    AppState state = ThreeHulls();
    // The two ends of the range are themselves accepted and come back unchanged.
    ASSERT_TRUE(Add(state, 1, 1, {32767, -32768, 0, 32767}));
    EXPECT_EQ(FleetTotals(state, 1), (ShipCost{32767, -32768, 0, 32767}));
}

// Ships named S1, S2, ... each costing 1, 2, 3, 4.
std::vector<FleetShip> Ships(int count) {
    std::vector<FleetShip> ships;
    for (int i = 1; i <= count; ++i) {
        ships.push_back({"S" + std::to_string(i), 1, 2, 3, 4});
    }
    return ships;
}

// The append is all or nothing: 50 - (3 + 44) = 3 positions are free, so three ships go in, but of
// four not even the first three do. An empty list counts as appended.
TEST(Fleets, AppendTakesAllShipsWhileTheyFitTheFiftyPositions) {
    // Fleet 2 holds A, B, C and 44 more: room for 3.
    struct Case {
        const char* what;
        int ships;
        bool appended;
    };
    const Case cases[] = {{"one short of the room", 2, true},
                          {"exactly the room", 3, true},
                          {"one past the room", 4, false},
                          {"none", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppState state;
        ASSERT_TRUE(FleetTwoOfABC(state));
        ASSERT_TRUE(AppendToFleet(state, 2, Ships(44)).appended);
        // A ship in fleet 1 lets the test see that appending to fleet 2 leaves its neighbour
        // alone.
        state.FleetCount[0] = 1;
        const AppState before = state;

        const AppendResult result = AppendToFleet(state, 2, Ships(c.ships));

        EXPECT_EQ(result.appended, c.appended);
        // The room reported is the one before the append, whether it succeeded or not: after two
        // ships went in it still says 3.
        EXPECT_EQ(result.room, 3);
        Names names = FleetListing(before, 2);
        if (c.appended) {
            for (const FleetShip& ship : Ships(c.ships)) {
                names.push_back(ship.Name);
            }
        }
        EXPECT_EQ(FleetListing(state, 2), names);
        EXPECT_EQ(FleetListing(state, 1), FleetListing(before, 1));
        EXPECT_EQ(state.FleetCount[0], 1);
        EXPECT_EQ(state.FleetCount[2], 0);
        const int added = c.appended ? c.ships : 0;
        // For two ships DUR is 111 + 44 + 2 = 157 and TRI 222 + 88 + 2 x 2 = 314; a refused append
        // leaves 155 and 310.
        EXPECT_EQ(FleetTotals(state, 2), (ShipCost{111 + 44 + added, 222 + 88 + 2 * added,
                                                   333 + 132 + 3 * added, 444 + 176 + 4 * added}));
    }
}

TEST(Fleets, AppendToAFleetThatIsNotThereChangesNothing) {
    for (const int fleet : {0, 4, -1}) {
        AppState state;
        ASSERT_TRUE(FleetTwoOfABC(state));
        const AppendResult result = AppendToFleet(state, fleet, Ships(1));
        EXPECT_FALSE(result.appended) << "fleet " << fleet;
        // A fleet that does not exist reports no room, the same number as a full one.
        EXPECT_EQ(result.room, 0);
        EXPECT_EQ(state.FleetCount, (std::array<std::int16_t, 3>{0, 3, 0}));
    }
}

TEST(Fleets, AppendAfterADamagedCountStaysInsideTheFleet) {
    AppState state;
    ASSERT_TRUE(FleetTwoOfABC(state));
    state.FleetCount[1] = -3;
    // A count of -3 is taken as 0, so the new ships go into the first two positions over A and B,
    // and the count becomes 2.
    ASSERT_TRUE(AppendToFleet(state, 2, Ships(2)).appended);
    EXPECT_EQ(FleetListing(state, 2), (Names{"S1", "S2"}));
    state.FleetCount[1] = 60;
    // A count of 60 is taken as a full fleet, so not even one ship fits.
    EXPECT_FALSE(AppendToFleet(state, 2, Ships(1)).appended);
    // A refusal writes nothing, so the damaged count stays as it was instead of being brought down
    // to 50.
    EXPECT_EQ(state.FleetCount[1], 60);
}

} // namespace
} // namespace korvane
