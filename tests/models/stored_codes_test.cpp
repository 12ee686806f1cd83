/*
 * Pins isPayrollPeriodLocked to exact codes: CONFIRMED, PAID and LOCKED lock a period, while
 * another letter case, stray blanks or a suffix do not.
 */
#include "models/stored_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(PayrollPeriodLockTest, OnlyConfirmedPaidAndLockedAreReadOnly) {
    const struct {
        const char *status;
        bool locked;
    } cases[] = {
        {"OPEN", false},  {"CALCULATED", false}, {"DRAFT", false},     {"CONFIRMED", true},
        {"PAID", true},   {"LOCKED", true},      {"confirmed", false}, {"Locked", false},
        {"PAID ", false}, {" LOCKED", false},    {"", false},          {"CONFIRMED_X", false},
    };
    for (const auto &c : cases) {
        // The quotes make a stray blank visible in a failure.
        EXPECT_EQ(isPayrollPeriodLocked(QString::fromUtf8(c.status)), c.locked)
            << '"' << c.status << '"';
    }
}

}  // namespace
