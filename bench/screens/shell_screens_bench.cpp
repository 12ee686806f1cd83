// Screens of the shell with a thousand employees and the access lock on, offscreen.
#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "models/employee.h"
#include "ui/dashboard/dashboard_screen.h"
#include "ui/settings/settings_screen.h"
#include "ui/shell/bootstrap_page.h"
#include "ui/settings/theme_applier.h"

#include "bench_state_holders.h"
#include "offscreen_benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <chrono>
#include <memory>
#include <optional>

namespace {

constexpr int kEmployees = 1000;

// Both holders over a fresh Documents folder holding a thousand active employees, the lock on.
struct Company : BenchStateHolders {
    Company() {
        OpsDatabase &ops = store.ops();
        const qint64 department = hr.departments().front().id;
        const qint64 position = hr.positions().front().id;
        runInTransaction(ops.db(), [&] {
            for (int i = 0; i < kEmployees; ++i) {
                Employee e;
                e.employeeNo = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
                e.name = QStringLiteral("사원%1").arg(i);
                e.departmentId = department;
                e.positionId = position;
                e.hireDate = QStringLiteral("2020-01-02");
                e.employmentType = QStringLiteral("REGULAR");
                e.employmentStatus = QStringLiteral("ACTIVE");
                ops.insertEmployee(e);
            }
        });
        hr.reload();
        hr.enableAccessLock(QStringLiteral("admin1234"));
        themes = std::make_unique<ThemeApplier>(appearance);
    }

    std::unique_ptr<ThemeApplier> themes;
};

Company &company() {
    static Company shared;
    return shared;
}

// Lays the widget out and paints it once, as the first frame on screen does.
void paintOnce(QWidget &widget) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(widget.grab());
}

// One switch flipped in the lock panel: one notification of the holder.
void flipOneSwitch() {
    static bool locked = false;
    locked = !locked;
    company().hr.setCapabilityLocked(QStringLiteral("work"), locked);
}

void BM_SettingsOpen(benchmark::State &state) {
    Company &c = company();
    for (auto _ : state) {
        SettingsScreen screen(c.hr, c.appearance);
        screen.resize(1280, 720);
        screen.show();
        paintOnce(screen);
    }
}
BENCHMARK(BM_SettingsOpen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One notification of the holder and the next frame of a shown screen.
void measureNotifications(benchmark::State &state, QWidget &screen) {
    screen.resize(1280, 720);
    screen.show();
    paintOnce(screen);
    for (auto _ : state) {
        flipOneSwitch();
        paintOnce(screen);
    }
}

void BM_SettingsNotification(benchmark::State &state) {
    SettingsScreen screen(company().hr, company().appearance);
    measureNotifications(state, screen);
}
BENCHMARK(BM_SettingsNotification)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DashboardNotification(benchmark::State &state) {
    DashboardScreen screen(ShellContext{company().hr, company().appearance});
    measureNotifications(state, screen);
}
BENCHMARK(BM_DashboardNotification)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Records when the watched widget is first painted.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *watched) { watched->installEventFilter(this); }
    std::optional<std::chrono::steady_clock::time_point> at;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !at) at = std::chrono::steady_clock::now();
        return false;
    }
};

// From the start of a restore to the loading page's first painted frame; the restore itself
// runs to its end outside the measured time.
void BM_RestoreFirstFrame(benchmark::State &state) {
    Company &c = company();
    // Stored before the archive is made, so no first-run dialog opens over the restored data.
    c.appearance.completeInitialThemeSelection(c.appearance.config().themeId);
    c.hr.setSessionActorName(QStringLiteral("벤치"));
    const QString archive = QDir(c.documents.path()).filePath(QStringLiteral("bench.zip"));
    c.hr.backupData(archive);
    QWidget window;
    window.resize(1280, 720);
    auto *page = new BootstrapPage(ShellContext{c.hr, c.appearance}, &window);
    page->resize(1280, 720);
    window.show();
    paintOnce(window);
    for (auto _ : state) {
        FirstPaint painted(page->findChild<QWidget *>(QStringLiteral("loadingPage")));
        const auto start = std::chrono::steady_clock::now();
        c.hr.restoreData(archive, std::nullopt, [&window] { window.repaint(); });
        const double seconds =
            painted.at ? std::chrono::duration<double>(*painted.at - start).count() : 1e9;
        state.SetIterationTime(seconds);
        c.hr.enableAccessLock();
        paintOnce(window);
    }
}
BENCHMARK(BM_RestoreFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

PELMORA_OFFSCREEN_BENCHMARK_MAIN()
