/*
 * Prepares the store and page stack shared by the settlement screen tests and supplies their
 * records. Employees and resignations are written beneath the controller, so those helpers end
 * with hr.reload(); payroll goes through hr itself.
 */
#include "settlement_screen_fixture.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "support/record_builders.h"
#include "ui/components/message_bar.h"

#include <QCoreApplication>
#include <QEvent>

SettlementScreenTest::SettlementScreenTest() {
    open();
    // Confirmations are signed in the name of the operator at work.
    hr.setSessionActorName(QStringLiteral("김담당"));
}

void SettlementScreenTest::SetUp() {
    // A fatal gtest assertion cannot be used in a constructor, so a failed open is reported here,
    // before a screen is built.
    ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
    openStack();
}

void SettlementScreenTest::TearDown() { closeStack(); }

qint64 SettlementScreenTest::addEmployee(const QString &number, const QString &name,
                                         qint64 baseSalary) {
    const qint64 id = insertEmployee(number, name);
    // Salary and bank account complete the record: wages are derived from the monthly term, and a
    // baseSalary of 0 yields a zero allowance.
    store.vault().replaceCurrentSalary(
        testsupport::monthlyTerm(id, QStringLiteral("2024-01-02"), baseSalary));
    store.vault().upsertPrimaryBank(
        testsupport::kookminAccount(id, QStringLiteral("110-%1-000").arg(number), name));
    hr.reload();
    return id;
}

void SettlementScreenTest::resign(qint64 employeeId, const QString &date) {
    ops().db().exec(
        QStringLiteral(
            "UPDATE employees SET employment_status = 'RESIGNED', resign_date = ? WHERE id = ?"),
        {date, employeeId});
    hr.reload();
}

qint64 SettlementScreenTest::payMonth(int year, int month) {
    hr.setAttendanceMonthLocked(year, month, true);
    const qint64 id = hr.generatePayroll(year, month).id;
    settle();
    return id;
}

qint64 SettlementScreenTest::signatureCount(const QString &documentType) {
    return scalarInt(
        ops().db(),
        QStringLiteral("SELECT COUNT(*) FROM electronic_signatures WHERE document_type = ?"),
        {documentType});
}

void SettlementScreenTest::screenshot(const QString &name) {
    ASSERT_FALSE(ScreenStack::screenshot(name).isEmpty()) << name.toStdString();
}
