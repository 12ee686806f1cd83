/*
 * Builds the year's leave overview: controls on top, then a row for each employee and the history
 * of stored settlements. Changing the year redraws the whole tab from the store, and the lists
 * read then are shared with the row builders and button handlers. Employee rows lead to the editor
 * for that year, history rows to the detail screen, and the workbook is made from the same
 * settlements as the history.
 */
#include "ui/settlement/leave_allowance_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/code_labels.h"
#include "services/documents/leave_allowance_export.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/list_section.h"
#include "ui/components/save_action.h"
#include "ui/settlement/leave_allowance_detail_screen.h"
#include "ui/settlement/leave_allowance_editor_screen.h"
#include "ui/settlement/settlement_texts.h"
#include "services/documents/excel_paint.h"
#include "utils/format.h"
#include "db/org_repository.h"

#include <QDate>
#include <QPushButton>

#include <algorithm>
#include <memory>

LeaveAllowanceTab::LeaveAllowanceTab(const ShellContext &context, QWidget *parent)
    : SettlementTab(context, QStringLiteral("연차수당"),
                    QStringLiteral("미사용 연차(부여−사용)에 통상임금 일액을 곱합니다. 법정 자문이 "
                                   "아니며, 급여대장에 자동으로 "
                                   "넣지 않습니다. 확정 후 급여월을 골라 넣을 수 있습니다."),
                    parent),
      year_(QDate::currentDate().year()) {
    setObjectName(QStringLiteral("leaveAllowanceTab"));
    // The first draw needs year_, which the initializer list has already set to the current year.
    refreshNow();
}

// The year picker's callback ends here too, so picking a year and setting it from code take the
// same path.
void LeaveAllowanceTab::setYear(int year) {
    year_ = year;
    refreshNow();
}

void LeaveAllowanceTab::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    // Held by shared pointer because the lambdas below are kept after this function returns and
    // index into the same list whose size sets the row count.
    auto employees = std::make_shared<std::vector<Employee>>(ops.employees());
    // Every year's settlements at once: their years are the picker's choices, the shown year's
    // are the history (in the same order a query of that year alone gives).
    auto settlements = std::make_shared<std::vector<LeaveAllowanceSettlement>>();
    const int current = QDate::currentDate().year();
    // Last year and this year are offered even with nothing stored. If this year is 2025 and
    // settlements exist for 2022 and 2025, the list grows to 2024, 2025, 2022 and is then sorted
    // to 2022, 2024, 2025.
    choices_ = {current - 1, current};
    for (LeaveAllowanceSettlement &s : ops.leaveAllowanceSettlements()) {
        if (!choices_.contains(static_cast<int>(s.year))) choices_ << static_cast<int>(s.year);
        // The record is moved out of the query's result, so this must remain the last use of s in
        // the loop.
        if (s.year == year_) settlements->push_back(std::move(s));
    }
    std::sort(choices_.begin(), choices_.end());

    startControls();
    addYearPicker(QStringLiteral("귀속연도"), choices_, year_, [this](int year) { setYear(year); });
    // A copy, so the handlers and rows keep the year they were built for even if year_ changes
    // later.
    const int year = year_;
    // Opens the editor on the first employee. front() needs a non-empty list, which is why the
    // same condition is passed along with the button.
    calculate_ =
        addButton(QStringLiteral("산정"), true, !employees->empty(), [this, employees, year] {
            open(new LeaveAllowanceEditorScreen(context_, employees->front().id, year));
        });
    // The settlements are those read at this refresh, whereas the theme colours and company name
    // are read when the export runs.
    excel_ = addButton(QStringLiteral("엑셀"), false, !settlements->empty(), [this, settlements] {
        SaveAction{QStringLiteral("xlsx"), QStringLiteral("Excel"), QStringLiteral("연차수당.xlsx")}
            .run(this, [&] {
                // Bound before the build so that the workbook is painted with the current theme's
                // colours.
                ExcelPaint::bind(context_.appearance.themeColors());
                return LeaveAllowanceExport::buildExcel(
                    hr().store().org().company().name,
                    QList<LeaveAllowanceSettlement>(settlements->begin(), settlements->end()));
            });
    });

    // The balance and last confirmation are queried inside the row builder, one employee at a
    // time, and not up front with the employee list.
    QList<ListSection> sections{titledSection(
        QStringLiteral("사원"), static_cast<int>(employees->size()),
        [this, employees, year](int i) {
            const Employee &e = employees->at(static_cast<size_t>(i));
            const OpsDatabase &rowOps = hr().store().ops();
            // The balance of the annual-leave type by its code: renaming the type changes nothing.
            const AnnualLeaveSnapshot leave = rowOps.annualLeaveSnapshot(e.id, year);
            // The remainder is floored at zero: 15 granted and 4.5 used shows 10.5, while 15
            // granted and 17 used shows 0 instead of -2.
            QString subtitle = e.departmentName.value_or(QString()) + QStringLiteral("  ·  부여 ") +
                               realText(leave.granted) + QStringLiteral("일  ·  사용 ") +
                               realText(leave.used) + QStringLiteral("일  ·  잔여 ") +
                               realText(std::max(0.0, leave.granted - leave.used)) +
                               QStringLiteral("일");
            // With no confirmed settlement in this year the subtitle simply ends after the
            // balance.
            if (const auto last = rowOps.lastConfirmedLeaveAllowance(e.id, year)) {
                subtitle += QStringLiteral("  ·  마지막 확정 ") +
                            leaveAllowanceKindLabel(last->kind) + QLatin1Char(' ') +
                            won(last->result.amount);
            }
            // The id is captured by value because the editor is created when the row is opened,
            // after the reference e has gone out of scope.
            return openingRow(e.name + QStringLiteral("  ·  ") + e.employeeNo, subtitle,
                              employmentStatusLabel(e.employmentStatus), [this, id = e.id, year] {
                                  return new LeaveAllowanceEditorScreen(context_, id, year);
                              });
        },
        QStringLiteral("사원을 먼저 등록하세요."), this)};
    // Runs parallel to the sections list: this entry stands for the employee section above, and
    // addHistory receives both lists so that they can stay in step.
    QList<SettlementSection> kinds{SettlementSection::employees};
    addHistory(sections, kinds, static_cast<int>(settlements->size()), [this, settlements](int i) {
        const LeaveAllowanceSettlement &s = settlements->at(static_cast<size_t>(i));
        return openingRow(SettlementTexts::leaveTileTitle(s), SettlementTexts::leaveTileSubtitle(s),
                          SettlementTexts::statusChip(s.status), [this, id = s.id] {
                              return new LeaveAllowanceDetailScreen(context_, id);
                          });
    });
    // The sections are moved away here, so nothing may be added to them afterwards.
    setSections(std::move(sections), kinds);
}
