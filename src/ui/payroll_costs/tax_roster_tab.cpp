/*
 * Lists one month's withholding rows and its hires and resignations, and saves either list as an
 * Excel workbook. The chosen year_ and month_ drive everything: a picker changes one of them and
 * refreshes, and refresh() reads the period and both row lists into members, then rebuilds the
 * status line and the list from them. The two save methods export those same members, so a
 * workbook holds the rows last read and not a new query. The busy_ flag locks the pickers and
 * buttons while a save is running.
 */
#include "ui/payroll_costs/tax_roster_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/code_labels.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/busy_guard.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/components/save_action.h"
#include "ui/components/section_title.h"
#include "ui/components/sectioned_list_view.h"
#include "ui/components/ui_fonts.h"
#include "ui/layout/flow_layout.h"
#include "services/documents/excel_paint.h"
#include "services/payroll/pay_period_days.h"
#include "ui/payroll_costs/payroll_cost_icons.h"
#include "ui/payroll_costs/tab_heading.h"
#include "ui/payroll_costs/payroll_cost_workbooks.h"
#include "utils/format.h"
#include "db/org_repository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The month is padded to two digits, so March 2026 gives "202603" and file names sort by month.
QString yyyymm(int year, int month) {
    return QStringLiteral("%1%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
}

}  // namespace

TaxRosterTab::TaxRosterTab(const ShellContext &context, QDate today, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context), today_(today) {
    setObjectName(QStringLiteral("taxRosterTab"));
    // Going to the first of the month before stepping back keeps the day out of the calculation
    // and lets January roll into the previous year: 15 January 2026 gives 1 December 2025.
    const QDate previous = QDate(today.year(), today.month(), 1).addMonths(-1);
    year_ = previous.year();
    month_ = previous.month();
    // With 2025 as the starting year, the year list begins at 2024.
    earliestYear_ = year_ - 1;

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 12, 4, 0);
    column->setSpacing(10);
    addTabHeading(column, this, QStringLiteral("원천·보험 명부"),
                  QStringLiteral("사내 집계 엑셀입니다. 국세청 신고 파일·4대보험 EDI가 아닙니다."));

    auto *pickers = new QHBoxLayout();
    pickers->setSpacing(12);
    yearPicker_ = new ChoicePicker(QStringLiteral("연도"), this);
    yearPicker_->setObjectName(QStringLiteral("yearPicker"));
    monthPicker_ = new ChoicePicker(QStringLiteral("월"), this);
    monthPicker_->setObjectName(QStringLiteral("monthPicker"));
    pickers->addWidget(yearPicker_, 1);
    pickers->addWidget(monthPicker_, 1);
    column->addLayout(pickers);
    connect(yearPicker_, &ChoicePicker::picked, this, [this](qint64 y) {
        // The picker delivers its value as a 64-bit number; years and months fit easily into int.
        year_ = static_cast<int>(y);
        // An earlier year brings one more before it into the list.
        earliestYear_ = std::min(earliestYear_, year_ - 1);
        refreshNow();
    });
    connect(monthPicker_, &ChoicePicker::picked, this, [this](qint64 m) {
        month_ = static_cast<int>(m);
        refreshNow();
    });

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("rosterStatus"));
    status_->setTextFormat(Qt::PlainText);
    column->addWidget(status_);

    auto *buttons = new QWidget(this);
    auto *flow = new FlowLayout(buttons, 12, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    withholdingButton_ =
        new QPushButton(PayrollCostIcons::table(), QStringLiteral("원천징수부 엑셀"), buttons);
    withholdingButton_->setProperty("variant", QStringLiteral("filled"));
    insuranceButton_ = new QPushButton(PayrollCostIcons::healthAndSafety(),
                                       QStringLiteral("취득·상실 명부"), buttons);
    insuranceButton_->setProperty("variant", QStringLiteral("outlined"));
    flow->addWidget(withholdingButton_);
    flow->addWidget(insuranceButton_);
    column->addWidget(buttons);
    connect(withholdingButton_, &QPushButton::clicked, this,
            [this] { run([this] { saveWithholding(); }); });
    connect(insuranceButton_, &QPushButton::clicked, this,
            [this] { run([this] { saveInsurance(); }); });

    // The pickers stand above the list rather than in it: the list's widgets are replaced on
    // every refresh, and a picker must outlive the choice that caused one.
    list_ = new SectionedListView({}, QMargins(0, 0, 0, 16), this);
    list_->setObjectName(QStringLiteral("rosterList"));
    column->addWidget(list_, 1);
    // refresh() uses the pickers, status line, buttons and list, so the first run waits until all
    // of them exist.
    refreshNow();
}

// refresh() and saveInsurance() both take their range from this pair of functions, so the workbook
// names the same days that the list was read for. February 2028 runs from "2028-02-01" to
// "2028-02-29".
QString TaxRosterTab::firstDay(int year, int month) {
    return PayPeriodDays::ymd(PayPeriodDays::monthRange(year, month).first);
}

QString TaxRosterTab::lastDay(int year, int month) {
    return PayPeriodDays::ymd(PayPeriodDays::monthRange(year, month).second);
}

void TaxRosterTab::refresh() {
    // The list reaches one year past today's. Its lower end only ever moves down, so going back to
    // a later year does not remove the earlier ones already offered.
    yearPicker_->setChoices(
        ChoicePicker::yearSpan(std::min(earliestYear_, year_ - 1), today_.year() + 1), year_);
    monthPicker_->setChoices(ChoicePicker::months(), month_);

    // Empty when the month has no payroll period; the status line and saveWithholding() both
    // handle that case.
    period_ = hr().store().ops().payrollPeriodByYearMonth(year_, month_);
    const std::vector<LaborCostEmployeeRow> withholding =
        hr().store().ops().laborCostEmployees(year_, month_);
    withholding_ = QList<LaborCostEmployeeRow>(withholding.begin(), withholding.end());
    const std::vector<InsuranceRosterRow> roster =
        hr().store().insuranceRoster(firstDay(year_, month_), lastDay(year_, month_));
    roster_ = QList<InsuranceRosterRow>(roster.begin(), roster.end());

    // The head count is shown only when a period exists; without one the line says just that.
    status_->setText(period_ ? QStringLiteral("급여월 ") + periodStatusLabel(period_->status) +
                                   QStringLiteral("  ·  ") + QString::number(withholding_.size()) +
                                   QStringLiteral("명")
                             : QStringLiteral("이 달 급여월이 없습니다."));

    // The row builder captures its own copy of the list, so it does not depend on withholding_,
    // which the next refresh replaces. QList shares its data until one side changes, which keeps
    // the copy cheap.
    const QList<LaborCostEmployeeRow> rows = withholding_;
    ListSection first{
        {new SectionTitle(QStringLiteral("원천징수부"))},
        static_cast<int>(rows.size()),
        [rows](int i) {
            const LaborCostEmployeeRow &r = rows[i];
            ListRow row;
            row.title = r.employeeName + QStringLiteral("  ·  ") + r.employeeNo;
            // Four amounts are added into the single 4대보험 figure, while 소득세 and 지방세 are shown
            // separately.
            row.subtitle = QStringLiteral("소득세 ") + won(r.it) + QStringLiteral("  ·  지방세 ") +
                           won(r.lit) + QStringLiteral("  ·  4대보험 ") +
                           won(r.np + r.hi + r.ltc + r.ei);
            row.trailing = won(r.netPay);
            row.icon = PayrollCostIcons::receipt();
            return row;
        },
        new EmptyState(PayrollCostIcons::receipt(), QStringLiteral("이 달 급여 명세가 없습니다."),
                       std::nullopt, nullptr, true)};
    // Copied for the same reason as the withholding rows above.
    const QList<InsuranceRosterRow> events = roster_;
    ListSection second{{new SectionTitle(QStringLiteral("취득·상실"))},
                       static_cast<int>(events.size()),
                       [events](int i) {
                           const InsuranceRosterRow &r = events[i];
                           ListRow row;
                           row.title = r.event + QStringLiteral("  ") + r.employeeName +
                                       QStringLiteral("  ·  ") + r.employeeNo;
                           // A missing department and an empty one both show as "-".
                           row.subtitle = r.eventDate + QStringLiteral("  ·  ") +
                                          (r.departmentName && !r.departmentName->isEmpty()
                                               ? *r.departmentName
                                               : QStringLiteral("-"));
                           row.icon = PayrollCostIcons::healthAndSafety();
                           return row;
                       },
                       new EmptyState(PayrollCostIcons::healthAndSafety(),
                                      QStringLiteral("이 기간 입사·퇴사가 없습니다."), std::nullopt,
                                      nullptr, true)};
    list_->setSections({first, second});
    // Runs after both lists have been read, because each export button is enabled only when its
    // own list has rows.
    setControlsEnabled();
}

// Called from refresh() and from the busy guard. Because busy_ is tested here, a refresh that
// arrives during a save does not enable the controls again.
void TaxRosterTab::setControlsEnabled() {
    yearPicker_->setEnabled(!busy_);
    monthPicker_->setEnabled(!busy_);
    withholdingButton_->setEnabled(!busy_ && !withholding_.isEmpty());
    insuranceButton_->setEnabled(!busy_ && !roster_.isEmpty());
}

std::function<void(const std::function<void()> &)> TaxRosterTab::whileBusy() {
    // The flag and the callback go in together so that the controls can be updated when the flag
    // changes.
    return BusyGuard::around(this, busy_, [this] { setControlsEnabled(); });
}

void TaxRosterTab::saveWithholding() {
    // The same condition as the button's, repeated because the method is public and can be called
    // without a click.
    if (busy_ || withholding_.isEmpty()) return;
    // Month, status and rows are copied before the save starts and captured by value. A refresh
    // during the save may replace the members, but the file name and the contents still belong to
    // the same month.
    const int year = year_;
    const int month = month_;
    // The workbook gets the stored status value, not the label shown in the status line, or "없음"
    // when the month has no period.
    const QString status = period_ ? period_->status : QStringLiteral("없음");
    const QList<LaborCostEmployeeRow> rows = withholding_;
    SaveAction save{QStringLiteral("xlsx"), QStringLiteral("Excel"),
                    QStringLiteral("원천징수부_") + yyyymm(year, month) + QStringLiteral(".xlsx")};
    save.failureAlone = true;
    save.successLead.clear();
    save.run(
        this,
        [this, year, month, status, rows] {
            // Unlike the captured rows, the theme colours and the company name are read when this
            // builder runs. The colours are bound before the workbook is built.
            ExcelPaint::bind(context_.appearance.themeColors());
            return PayrollCostWorkbooks::withholding(hr().store().org().company().name, year, month,
                                                     status, rows);
        },
        whileBusy());
}

void TaxRosterTab::saveInsurance() {
    // An empty roster is refused here as well, independently of the button state.
    if (busy_ || roster_.isEmpty()) return;
    // Both ends of the range and the rows are fixed now, so the builder does not go back to year_,
    // month_ or roster_.
    const QString first = firstDay(year_, month_);
    const QString last = lastDay(year_, month_);
    const QList<InsuranceRosterRow> rows = roster_;
    SaveAction save{QStringLiteral("xlsx"), QStringLiteral("Excel"),
                    QStringLiteral("4대보험_취득상실_") + yyyymm(year_, month_) +
                        QStringLiteral(".xlsx")};
    save.failureAlone = true;
    save.successLead.clear();
    save.run(
        this,
        [this, first, last, rows] {
            ExcelPaint::bind(context_.appearance.themeColors());
            return PayrollCostWorkbooks::insurance(hr().store().org().company().name, first, last,
                                                   rows);
        },
        whileBusy());
}
