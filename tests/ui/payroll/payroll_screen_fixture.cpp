/*
 * Builds the common ground of the payroll screen tests: an open store with a named operator, a
 * page stack, and helpers that add employees, calculate a month, open screens and count stored
 * rows. A test adds employees, closes the month, calculates and then opens a screen.
 */
#include "payroll_screen_fixture.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "support/record_builders.h"
#include "support/temp_home.h"
#include "ui/components/message_bar.h"
#include "ui/payroll/payroll_detail_screen.h"
#include "ui/payroll/payroll_list_screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>

// The store opens here, before SetUp, so SetUp can check the result. The name set here shows up in
// the read-only text of signed months.
PayrollScreenTest::PayrollScreenTest() {
    open();
    // Confirmations are signed in the name of the operator at work.
    hr.setSessionActorName(QStringLiteral("김담당"));
}

void PayrollScreenTest::SetUp() {
    // The streamed text is evaluated only on failure, so the error is dereferenced only when there
    // is one. A failure here keeps the test body from running.
    ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
    openStack();
}

void PayrollScreenTest::TearDown() { closeStack(); }

qint64 PayrollScreenTest::addPaidEmployee(const QString &number, const QString &name,
                                          qint64 baseSalary, bool withAccount) {
    const qint64 id = insertEmployee(number, name);
    // The wage starts in 2020, well before the 2025 pay months. The account number comes from the
    // employee number: E001 gives 110-E001-000.
    store.vault().replaceCurrentSalary(
        testsupport::monthlyTerm(id, QStringLiteral("2020-01-01"), baseSalary));
    if (withAccount) {
        store.vault().upsertPrimaryBank(
            testsupport::kookminAccount(id, QStringLiteral("110-%1-000").arg(number), name));
    }
    return id;
}

void PayrollScreenTest::closeMonth(int year, int month) {
    hr.setAttendanceMonthLocked(year, month, true);
}

PayrollPeriod PayrollScreenTest::calculate(int year, int month) {
    const PayrollPeriod period = hr.generatePayroll(year, month);
    settle();
    return period;
}

PayrollListScreen *PayrollScreenTest::openRegister() {
    auto *screen = new PayrollListScreen(context());
    // Set before the push, so the screen takes 15 March 2025 as today whenever the test runs.
    screen->today = [] { return QDate(2025, 3, 15); };
    stack.push(screen);
    settle();
    return screen;
}

PayrollDetailScreen *PayrollScreenTest::openMonth(qint64 periodId) {
    auto *screen = new PayrollDetailScreen(context(), periodId);
    stack.push(screen);
    settle();
    return screen;
}

qint64 PayrollScreenTest::signatureCount(const QString &role) {
    return scalarInt(
        ops().db(),
        QStringLiteral("SELECT COUNT(*) FROM electronic_signatures WHERE signer_role = ?"), {role});
}

qint64 PayrollScreenTest::auditCount(const QString &action) {
    return scalarInt(ops().db(), QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ?"),
                     {action});
}

QString PayrollScreenTest::outputPath(const QString &name) {
    return QDir(testsupport::outputDir()).filePath(name);
}
