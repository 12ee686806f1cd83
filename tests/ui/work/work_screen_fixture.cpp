/*
 * Opens the record store when the test object is built and the page stack in SetUp(), so a failed
 * open is reported before any screen is made.
 */
#include "work_screen_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "models/attendance_entry.h"

WorkScreenTest::WorkScreenTest() { open(); }

void WorkScreenTest::SetUp() {
    // The streamed message is evaluated only on failure, which is when error() holds a value to
    // dereference.
    ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
    openStack();
}

void WorkScreenTest::TearDown() { closeStack(); }

void WorkScreenTest::enterDay(qint64 employeeId, const QString &workDate, const QString &status,
                              const std::optional<QString> &note,
                              const std::optional<QString> &clockIn,
                              const std::optional<QString> &clockOut) {
    hr.saveAttendance(
        AttendanceEntry{employeeId, workDate, status, note, clockIn, clockOut, false});
}

qint64 WorkScreenTest::count(const QString &sql, const SqlParams &values) {
    return scalarInt(ops().db(), sql, values);
}
