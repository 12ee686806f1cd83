#pragma once

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/vault_database.h"
#include "models/payroll_period.h"
#include "state/hr_controller.h"
#include "support/state_holders.h"
#include "ui/screen_stack.h"
#include "ui/components/shell_context.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <ostream>

// Readable Korean in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *out) {
    *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

class PayrollDetailScreen;
class PayrollListScreen;

// The payroll screens over a record store on a fresh Documents folder, in a shown page stack of
// 1280 x 720, every question answered by scripted prompts. Pay months are March 2025 unless a
// test says otherwise; its attendance month is closed by `closeMonth`.
class PayrollScreenTest : public ::testing::Test,
                          protected testsupport::StateHolders,
                          protected ScreenStack {
protected:
    PayrollScreenTest();
    void SetUp() override;
    void TearDown() override;

    ShellContext context() { return ShellContext{hr, appearance}; }

    // An employee with a monthly wage and, unless told otherwise, a pay account.
    qint64 addPaidEmployee(const QString &number, const QString &name, qint64 baseSalary,
                           bool withAccount = true);
    void closeMonth(int year = 2025, int month = 3);
    // Calculated through the holder, as the register does.
    PayrollPeriod calculate(int year = 2025, int month = 3);
    PayrollPeriod periodNow(qint64 periodId) {
        return *hr.store().ops().payrollPeriodById(periodId);
    }

    PayrollListScreen *openRegister();
    PayrollDetailScreen *openMonth(qint64 periodId);
    qint64 signatureCount(const QString &role);
    qint64 auditCount(const QString &action);

    static QString outputPath(const QString &name);
};
