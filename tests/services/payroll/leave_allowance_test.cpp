#include "services/payroll/leave_allowance.h"

#include <gtest/gtest.h>

TEST(LeaveAllowanceTest, PricesRemainingDaysAtTheOrdinaryDailyWage) {
    const struct {
        LeaveAllowanceCalcInput input;
        LeaveAllowanceCalcResult result;
    } cases[] = {
        {{15, 7.5, 2500000, std::nullopt}, {15, 7.5, 7.5, false, 82192, 616440}},
        {{15, 17, 2500000, std::nullopt}, {15, 17, 0, false, 82192, 0}},
        {{15, 3, 2500000, 2.0}, {15, 3, 2, true, 82192, 164384}},
        {{15, 3, 2500000, -1.0}, {15, 3, 0, true, 82192, 0}},
        {{15, 5, 0, std::nullopt}, {15, 5, 10, false, 0, 0}},
        // 98,631 x 0.5 = 49,315.5 rounds away from zero.
        {{1, 0.5, 3000040, std::nullopt}, {1, 0.5, 0.5, false, 98631, 49316}},
        // 15 - 14.9 is a little under 0.1 in binary; 98,635 x 0.1 = 9,863.5 still rounds up.
        {{15, 14.9, 3000148, std::nullopt}, {15, 14.9, 15 - 14.9, false, 98635, 9864}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LeaveAllowance::calculate(c.input), c.result)
            << c.input.granted << " " << c.input.used;
    }
}
