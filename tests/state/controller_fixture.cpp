/*
 * Opens a controller over a store in a fresh folder and gives the tests ways to put rows in and
 * read them back. Helpers that go through `ops()` bypass the controller: they cause no
 * notification, and its lists do not show the rows until it reads them again. `savePaidEmployee`
 * goes through the controller instead.
 */
#include "controller_fixture.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "support/record_builders.h"
#include "support/store_kit.h"
#include "support/temp_home.h"

void ControllerTest::SetUp() {
    documentsDir = testsupport::freshDir(QStringLiteral("documents"));
    auto store = std::make_unique<HrStore>(keyring, documentsDir);
    // The raw pointer is taken before ownership moves to the controller; it is valid only while
    // the controller keeps the store alive.
    store_ = store.get();
    controller = std::make_unique<HrController>(std::move(store));
    controller->bootstrap();
    // A failed assertion leaves only this function, so a derived `SetUp` has to test
    // `HasFatalFailure` before it goes on.
    ASSERT_FALSE(controller->error().has_value()) << controller->error()->toStdString();
    // Created last, so that notifications from the opening are not counted.
    spy = std::make_unique<QSignalSpy>(controller.get(), &HrController::changed);
}

// A new file holds one seeded department and one seeded position.
qint64 ControllerTest::departmentId() { return ops().departments().front().id; }

qint64 ControllerTest::positionId() { return ops().positions().front().id; }

qint64 ControllerTest::addDepartment(const QString &code, const QString &name) {
    ops().db().exec(QStringLiteral("INSERT INTO departments (code, name, sort_order, is_active, "
                                   "created_at, updated_at) VALUES (?, ?, 99, 1, ?, ?)"),
                    {code, name, nowIso(), nowIso()});
    // Must directly follow the insert on the same connection, or it would give the id of another
    // row.
    return ops().db().lastInsertId();
}

qint64 ControllerTest::addEmployee(const QString &employeeNo, const QString &name,
                                   const QString &status) {
    // One flag drives both the leaving date and the active mark, so the two cannot contradict each
    // other. Any status other than exactly "RESIGNED" gives an active employee without a leaving
    // date.
    const bool resigned = status == QLatin1String("RESIGNED");
    return ops().insertEmployee(testsupport::employee(
        {.employeeNo = employeeNo,
         .name = name,
         .departmentId = departmentId(),
         .positionId = positionId(),
         .hireDate = QStringLiteral("2024-01-02"),
         .resignDate = resigned ? std::optional(QStringLiteral("2025-06-30")) : std::nullopt,
         .status = status,
         .isActive = !resigned}));
}

qint64 ControllerTest::savePaidEmployee() {
    BankAccount bank;
    bank.bankCode = QStringLiteral("004");
    bank.bankName = QStringLiteral("국민");
    bank.accountNo = QStringLiteral("123-456");
    bank.accountHolder = QStringLiteral("김하나");
    return controller
        ->saveEmployee(testsupport::employee({.employeeNo = QStringLiteral("E001"),
                                              .name = QStringLiteral("김하나"),
                                              .departmentId = departmentId(),
                                              .positionId = positionId(),
                                              .hireDate = QStringLiteral("2024-01-02")}),
                       PiiContact{}, koreanIdentity(), bank, monthlySalary(), {}, {})
        .employeeId;
}

SalaryTerm ControllerTest::monthlySalary() {
    // The start date repeats the hire date written in `savePaidEmployee`; change them together.
    return testsupport::monthlyTerm(0, QStringLiteral("2024-01-02"), 3000000);
}

PiiIdentity ControllerTest::koreanIdentity() { return testsupport::koreanIdentity(); }

// Ordering by id gives the rows in the order they were written, so a caller can skip the earlier
// ones by count. The nullable columns keep NULL apart from 0 and from empty text.
std::vector<StoredAudit> ControllerTest::auditRows() {
    std::vector<StoredAudit> rows;
    for (const SqlRow &row : ops().db().query(
             QStringLiteral("SELECT actor_user_id, action, entity_type, entity_id, detail "
                            "FROM audit_logs ORDER BY id"))) {
        rows.push_back({asIntOrNull(row["actor_user_id"]), asString(row["action"]),
                        asString(row["entity_type"]), asIntOrNull(row["entity_id"]),
                        asStringOrNull(row["detail"])});
    }
    return rows;
}

qint64 ControllerTest::count(const char *table) {
    return testsupport::rowCount(ops().db(), QLatin1String(table));
}
