// The employees section over 5,000 employees, offscreen: the first show of the section and one
// keystroke in its search field, each drawn before the clock stops.
#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "ui/people/employee_cards_tab.h"
#include "ui/components/hub_page.h"
#include "ui/components/section_pages.h"

#include "bench_state_holders.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>

#include <memory>

namespace {

constexpr int kEmployees = 5000;

// Both state holders over a temporary Documents folder with 5,000 employees in four statuses.
struct Company : BenchStateHolders {
    // The base has already bootstrapped `hr` when this body runs, so the first department and
    // position can be taken from its lists; front() needs both lists to be non-empty.
    Company() {
        OpsDatabase &ops = store.ops();
        const qint64 department = hr.departments().front().id;
        const qint64 position = hr.positions().front().id;
        runInTransaction(ops.db(), [&] {
            // ACTIVE stands twice so that i % 4 gives 2,500 active, 1,250 on leave and 1,250
            // resigned; employee 6, for example, takes index 2 and is on leave.
            static const char *const statuses[] = {"ACTIVE", "ACTIVE", "LEAVE", "RESIGNED"};
            for (int i = 0; i < kEmployees; ++i) {
                ops.db()
                    .cached(QStringLiteral(
                        "INSERT INTO employees (employee_no, name, department_id, position_id, "
                        "hire_date, employment_type, employment_status, job_title, created_at, "
                        "updated_at) VALUES (?, ?, ?, ?, '2020-01-01', 'REGULAR', ?, ?, 'x', 'x')"))
                    .exec({QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')),
                           QStringLiteral("사원%1").arg(i), department, position,
                           QString::fromLatin1(statuses[i % 4]), QStringLiteral("개발")});
            }
        });
        // The rows were written past the controller, so its lists are read again here.
        hr.reload();
    }
};

Company &company() {
    static Company instance;
    return instance;
}

// The page has no parent: the caller owns it and deletes it. Events are processed first so that
// the pending show and layout are done, then repaint() draws at once instead of queueing a paint.
QWidget *showSection(Company &c) {
    QWidget *page =
        createSectionPage(ShellContext{c.hr, c.appearance}, QStringLiteral("employees"));
    page->resize(1280, 720);
    page->show();
    QCoreApplication::processEvents();
    page->repaint();
    return page;
}

void BM_EmployeesSectionFirstShow(benchmark::State &state) {
    Company &c = company();
    // The filter lives in the shared controller, so it is set here rather than taken as an earlier
    // benchmark left it.
    c.hr.setEmployeeFilter(QString(), QStringLiteral("ALL"));
    for (auto _ : state) {
        QWidget *page = showSection(c);
        // Deleting the page and handling the events this leaves stay off the clock; only the show
        // is timed.
        state.PauseTiming();
        delete page;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["employees"] = static_cast<double>(c.hr.employees().size());
}
BENCHMARK(BM_EmployeesSectionFirstShow)->Unit(benchmark::kMillisecond);

// One character typed or taken back; `wide` keeps all 5,000 on screen, otherwise a few hundred.
void searchKeystroke(benchmark::State &state, const QString &shorter, const QString &longer) {
    Company &c = company();
    c.hr.setEmployeeFilter(shorter, QStringLiteral("ALL"));
    QWidget *page = showSection(c);
    // Relies on the employees section being a HubPage with the EmployeeCardsTab as its current
    // body.
    auto *tab = qobject_cast<EmployeeCardsTab *>(static_cast<HubPage *>(page)->currentBody());
    QLineEdit *field = tab->searchField();
    // Puts the field at `shorter` before the clock starts, so the first timed call already changes
    // the text, as does each later one.
    field->setText(shorter);
    bool grow = true;
    for (auto _ : state) {
        field->setText(grow ? longer : shorter);
        grow = !grow;
        QCoreApplication::processEvents();
        page->repaint();
    }
    // Taken as the last keystroke left it: the text is `shorter` after an even number of
    // iterations and `longer` after an odd one.
    state.counters["shown"] = static_cast<double>(c.hr.employees().size());
    delete page;
    field = nullptr;
    // Cleared after the page is gone, so no open screen has to follow the change.
    c.hr.setEmployeeFilter(QString());
}

void BM_EmployeesSearchKeystrokeAll(benchmark::State &state) {
    searchKeystroke(state, QString(), QStringLiteral("사"));
}
BENCHMARK(BM_EmployeesSearchKeystrokeAll)->Unit(benchmark::kMillisecond);

void BM_EmployeesSearchKeystrokeNarrow(benchmark::State &state) {
    // Of the names 사원0 to 사원4999, 1,111 begin with 사원1 (1, 10-19, 100-199, 1000-1999) and 111 with
    // 사원12.
    searchKeystroke(state, QStringLiteral("사원1"), QStringLiteral("사원12"));
}
BENCHMARK(BM_EmployeesSearchKeystrokeNarrow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    // A platform already set in the environment wins, so the run can also go to a real screen. It
    // must be settled before QApplication is constructed, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
