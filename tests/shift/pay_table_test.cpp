// What a hand-back adds to the takings, from the pay arithmetic itself.
// This program is also built with the pay arithmetic compiled for fused
// multiply-add, where the CPU has it: the table must come out the same.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shift/pay_cpu.h"
#include "shift/pay_table.h"
#include "shift/payment.h"
#include "shift/shift_rules.h"
#include "support/by_case_name.h"

namespace pompel::testing {
namespace {

class PayTable : public ::testing::TestWithParam<PayCase> {
protected:
    void SetUp() override {
        if (const char* why = pay_build_unfit_for_cpu()) GTEST_SKIP() << why;
    }
};

TEST_P(PayTable, TakingsAfterTheHandBack) {
    const PayCase& c = GetParam();
    EXPECT_EQ(takings_after_hand_back(c.takings, c.pressure, c.tyre_kind), c.total);
}

INSTANTIATE_TEST_SUITE_P(Cases, PayTable, ::testing::ValuesIn(pay_table),
                         ByCaseName());

// The table is only worth running under fused multiply-add if some of its
// cases would come out differently there: check the marked ones with an
// explicit fused sum.
TEST(PayTableCases, TheMarkedOnesTellAFusedSumFromARoundedOne) {
    int marked = 0;
    for (const PayCase& c : pay_table) {
        SCOPED_TRACE(c.name);
        const auto ratio = static_cast<float>(static_cast<double>(c.pressure) / rules::target_pressure[c.tyre_kind]);
        const float factor = c.pressure < 101 ? ratio : 2.0f - ratio;
        const float fused = std::fma(factor, 100.0f, static_cast<float>(c.takings));
        const bool differs = std::nearbyint(fused) != static_cast<float>(c.total);
        EXPECT_EQ(differs, c.fused_differs);
        marked += c.fused_differs ? 1 : 0;
    }
    EXPECT_GT(marked, 0);
}

}  // namespace
}  // namespace pompel::testing
