// What the customers pay, pumped through real frames: the handle moves by
// the pointer with X held, and Z hands the bicycle back. A stroke of s
// pixels gives a pressure of floor(s / 5) percent.

#include <gtest/gtest.h>

#include <vector>

#include "support/shift_game.h"
#include "support/by_case_name.h"

namespace pompel::testing {
namespace {

struct PaymentCase {
    const char* name;
    std::vector<Bicycle> bicycles;
    std::vector<int> pressures_paid;  // at each hand-back
    std::vector<int> takings;         // every value the takings pass through
};

class Payments : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(Payments, TakingsFollowTheHandBacks) {
    const PaymentCase& c = GetParam();
    std::vector<int> kinds;
    for (const Bicycle& b : c.bicycles) kinds.push_back(b.tyre_kind);

    ShiftGame game(1000, wishes(kinds));
    game.hands = [&](int) { return pump_to_plan(game.last(), c.bicycles); };
    const auto served_all = static_cast<std::int16_t>(c.bicycles.size());
    game.after_frame = [&](const Frame& f) { return f.vars.served == served_all; };
    game.play();

    std::vector<int> pressures;
    std::vector<int> takings;
    ShiftVars before;
    for (const Frame& f : game.frames) {
        if (f.vars.served != before.served) pressures.push_back(f.vars.pressure);
        if (f.vars.takings != before.takings) takings.push_back(f.vars.takings);
        before = f.vars;
    }
    ASSERT_EQ(game.last().served, served_all) << "the plan was not played out";
    EXPECT_EQ(pressures, c.pressures_paid);
    EXPECT_EQ(takings, c.takings);
}

// Kinds: 0 wants 100 %, 1 wants 90 %, 2 wants 80 %.
INSTANTIATE_TEST_SUITE_P(
    EdgeList, Payments,
    ::testing::Values(
        PaymentCase{"Kind0At100", {{0, 500}}, {100}, {100}},
        PaymentCase{"Kind1At90", {{1, 450}}, {90}, {100}},
        PaymentCase{"Kind1At100PaysOverTheHundred", {{1, 500}}, {100}, {111}},
        PaymentCase{"Kind0At101", {{0, 505}}, {101}, {99}},
        // The figures the help and the manual pages quote: up to 100 % every
        // bit of air pays more, so squishy pays most at 100 %; beyond, less.
        PaymentCase{"Kind2At100PaysMost", {{2, 500}}, {100}, {125}},
        PaymentCase{"Kind1At101PaysLessThanAt100", {{1, 505}}, {101}, {88}},
        PaymentCase{"Kind0At50", {{0, 250}}, {50}, {50}},
        PaymentCase{"Kind0AtMinus10", {{0, -46}}, {-10}, {-10}},
        PaymentCase{"Kind2At10RoundsHalfToEven", {{2, 50}}, {10}, {12}},
        // 1 + 12.5 = 13.5: the total is rounded, to even, not the payment.
        PaymentCase{"FromOneYenKind2At10RoundsTheTotal", {{0, 5}, {2, 50}}, {1, 10}, {1, 14}},
        // A stroke of 550 bursts: -150 at once, then the hand-back still pays.
        PaymentCase{"BurstKind0At110", {{0, 550}}, {110}, {-150, -60}},
        // 110 % is only reachable through a burst, so start from 150 yen:
        // the burst takes the takings to 0 and 62.5 rounds to 62.
        PaymentCase{"BurstKind2At110FromZero", {{0, 500}, {0, 250}, {2, 550}}, {100, 50, 110}, {100, 150, 0, 62}},
        PaymentCase{"BurstKind0At110FromZero", {{0, 500}, {0, 250}, {0, 550}}, {100, 50, 110}, {100, 150, 0, 90}}),
    ByCaseName());

}  // namespace
}  // namespace pompel::testing
