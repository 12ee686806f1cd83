/*
 * Measures the attendance tab over a month of rows: the first benchmark builds, shows and reads a
 * new tab in each iteration, the second keeps one tab open and saves an entry each time round.
 * Both use one fixture, built on the first call of month() and kept until the process ends, so the
 * entry saved by the second stays in the database. The fixture bootstraps the controller, inserts
 * its rows with SQL through the store and then reloads, because those writes go past the
 * controller.
 */
#include "db/db_utils.h"
#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "models/attendance_entry.h"
#include "support/memory_protected_store.h"
#include "services/appearance/appearance_config_service.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/shell_context.h"
#include "ui/components/choice_picker.h"
#include "ui/work/attendance_list_model.h"
#include "ui/work/attendance_tab.h"

#include "offscreen_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kEmployees = 300;
constexpr int kDays = 30;

// A store with 300 employees and every one of them recorded on 30 days of March 2025: 9,000 rows.
struct Month {
    Month() {
        auto store = std::make_unique<HrStore>(keyring, dir.path());
        // The rows go in behind the holder's back, through the door screens never get.
        HrStore &writable = *store;
        // The move hands over the pointer and not the object, so `writable` still refers to the
        // same store, now owned by the controller.
        hr = std::make_unique<HrController>(std::move(store));
        hr->bootstrap();
        SqliteConnection &db = writable.ops().db();
        const qint64 department = hr->departments().front().id;
        const qint64 position = hr->positions().front().id;
        // One transaction around 300 + 9,000 inserts; outside it SQLite would commit after each
        // statement.
        runInTransaction(db, [&] {
            for (int i = 0; i < kEmployees; ++i) {
                db.cached(QStringLiteral(
                              "INSERT INTO employees (employee_no, name, department_id, "
                              "position_id, hire_date, "
                              "employment_type, employment_status, created_at, updated_at) "
                              "VALUES (?, ?, ?, ?, '2020-01-01', 'REGULAR', 'ACTIVE', 'x', 'x')"))
                    .exec({QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0')),
                           QStringLiteral("사원%1").arg(i), department, position});
                // Read before the attendance inserts below, which replace the connection's last
                // id.
                const qint64 employee = db.lastInsertId();
                // Fills 2025-03-01 to 2025-03-30 and leaves the 31st empty for the entry
                // benchmark.
                for (int day = 1; day <= kDays; ++day) {
                    db
                        .cached(QStringLiteral(
                            "INSERT INTO attendance_records (employee_id, work_date, clock_in, "
                            "clock_out, "
                            "work_minutes, overtime_minutes, night_minutes, late_minutes, status) "
                            "VALUES (?, ?, '09:00', '18:00', 480, 0, 0, 0, 'NORMAL')"))
                        .exec({employee,
                               QStringLiteral("2025-03-%1").arg(day, 2, 10, QLatin1Char('0'))});
                }
                if (i == 0) firstEmployee = employee;
            }
        });
        hr->reload();
    }

    // The tab on March 2025, shown at 1280 x 720 and painted once.
    std::unique_ptr<AttendanceTab> showTab() {
        auto tab = std::make_unique<AttendanceTab>(ShellContext{*hr, appearance});
        tab->resize(1280, 720);
        // A fixed day in place of the clock, so the result does not depend on the date of the run.
        tab->setToday([] { return QDate(2025, 4, 10); });
        tab->monthPicker()->pick(3);
        tab->show();
        QApplication::processEvents();
        return tab;
    }

    // The order of these members matters: `dir` must exist when `appearance` asks it for a path,
    // and on destruction `hr` goes before the keyring and the folder its store was opened on.
    MemoryProtectedStore keyring;
    QTemporaryDir dir;
    AppearanceController appearance{
        AppearanceConfigService(dir.filePath(QStringLiteral("app_settings.json")))};
    std::unique_ptr<HrController> hr;
    qint64 firstEmployee = 0;
};

Month &month() {
    static Month instance;
    return instance;
}

void BM_AttendanceMonthShown(benchmark::State &state) {
    Month &m = month();
    for (auto _ : state) {
        // The tab dies at the end of the loop body, so its destruction counts in the measured time
        // too.
        std::unique_ptr<AttendanceTab> tab = m.showTab();
        benchmark::DoNotOptimize(tab->model()->rowCount());
    }
    state.counters["rows"] = m.showTab()->model()->rowCount();
}
BENCHMARK(BM_AttendanceMonthShown)->Unit(benchmark::kMillisecond);

// One hand entry: the store write, the holder's reload and notification, the tab read again and
// painted.
void BM_AttendanceMonthAfterOneEntry(benchmark::State &state) {
    Month &m = month();
    std::unique_ptr<AttendanceTab> tab = m.showTab();
    int minute = 0;
    for (auto _ : state) {
        // The minute runs from 18:00 to 18:59 and starts over, so each save differs from the one
        // before it.
        m.hr->saveAttendance(AttendanceEntry{
            m.firstEmployee, QStringLiteral("2025-03-31"), QStringLiteral("NORMAL"), std::nullopt,
            QStringLiteral("09:00"),
            QStringLiteral("18:%1").arg(minute++ % 60, 2, 10, QLatin1Char('0')), false});
        tab->repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(tab->model()->rowCount());
    }
}
BENCHMARK(BM_AttendanceMonthAfterOneEntry)->Unit(benchmark::kMillisecond);

}  // namespace

PELMORA_OFFSCREEN_BENCHMARK_MAIN()
