/*
 * Shows the company's working hours as one card and the employees' exceptions as a section below,
 * and edits both kinds in one dialog. read() gives each card a copy of its rule for edit();
 * addException() checks that there is active staff and then calls edit() with the built-in values.
 * Whether a rule belongs to the company or to an employee rests on its employeeId, which edit()
 * sets or clears before saving through HrController.
 */
#include "ui/master/work_rule_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/work_repository.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/component_icons.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/section_title.h"
#include "ui/components/time_field.h"
#include "ui/master/master_form_dialog.h"
#include "ui/master/master_save.h"
#include "ui/master/pay_code_tab.h"

#include <QPushButton>

#include <algorithm>

namespace {

// Takes the list by value, so filtering and sorting leave the caller's data alone. The first entry
// matters: edit() preselects it for a new exception.
std::vector<Employee> activeByNumber(std::vector<Employee> employees) {
    std::erase_if(employees,
                  [](const Employee &e) { return e.employmentStatus != EmploymentStatus::active; });
    std::sort(employees.begin(), employees.end(),
              [](const Employee &a, const Employee &b) { return a.employeeNo < b.employeeNo; });
    return employees;
}

}  // namespace

WorkRuleTab::WorkRuleTab(HrController &hr, QWidget *parent) : MasterCardTab(hr, QString(), parent) {
    setObjectName(QStringLiteral("workRuleTab"));
    refreshNow();
}

QString WorkRuleTab::hoursText(double hours) { return PayCodeTab::decimalText(hours); }

MasterCardTab::Content WorkRuleTab::read() {
    const WorkRepository &work = hr().store().work();
    const WorkRule company = work.companyWorkRule();
    // The list is not narrowed to active staff, so an exception of someone who is no longer active
    // can still be titled with name and number.
    const std::vector<Employee> everyone = hr().store().ops().employees();
    Content content;
    content.headers = heading(
        QStringLiteral("회사 기본 근무시간"),
        QStringLiteral("출퇴근 지각·연장 계산의 기본값입니다. 사원별 예외는 아래에 둡니다."));
    content.rows << card(company.startTime + QStringLiteral(" – ") + company.endTime,
                         QStringLiteral("휴게 %1분 · 지각 유예 %2분 · 주 %3시간")
                             .arg(company.breakMinutes)
                             .arg(company.lateGraceMinutes)
                             .arg(hoursText(company.weeklyHours)),
                         [this, company] { edit(company); });

    auto *add = new QPushButton(QStringLiteral("+ 사원 예외 추가"));
    add->setObjectName(QStringLiteral("addException"));
    add->setProperty("variant", QStringLiteral("outlined"));
    connect(add, &QPushButton::clicked, this, [this] { run([this] { addException(); }); });
    Section exceptions;
    exceptions.headers << new SectionTitle(QStringLiteral("사원별 근무시간"), add);
    for (const WorkRule &rule : work.employeeWorkRules()) {
        // An employee who is not found does not hide the rule. With employeeId 7 the title becomes
        // "사원 7", and the card can still be opened or deleted.
        const auto found = std::find_if(everyone.begin(), everyone.end(), [&](const Employee &e) {
            return rule.employeeId && e.id == *rule.employeeId;
        });
        const QString title = found != everyone.end()
                                  ? found->name + QStringLiteral("  ·  ") + found->employeeNo
                                  : QStringLiteral("사원 %1").arg(rule.employeeId.value_or(0));
        // Deleting needs only the id, so that lambda copies the number and not the whole rule.
        const qint64 id = rule.id;
        exceptions.rows << withDelete(
            card(title,
                 QStringLiteral("%1 – %2  ·  휴게 %3분 · 유예 %4분")
                     .arg(rule.startTime, rule.endTime)
                     .arg(rule.breakMinutes)
                     .arg(rule.lateGraceMinutes),
                 [this, rule] { edit(rule); }),
            [this, id] { saveShowingError(this, [&] { hr().deleteEmployeeWorkRule(id); }); });
    }
    exceptions.empty =
        new EmptyState(ComponentIcons::clock(), QStringLiteral("사원별 예외가 없습니다."),
                       std::nullopt, nullptr, true);
    content.sections << exceptions;
    return content;
}

void WorkRuleTab::addException() {
    // edit() builds the employee picker only when there is active staff. Without this check a new
    // exception could be saved with no employee, which is the mark of the company rule.
    if (activeByNumber(hr().store().ops().employees()).empty()) {
        MessageBar::show(this,
                         QStringLiteral("재직 사원이 있어야 근무시간 예외를 넣을 수 있습니다."));
        return;
    }
    edit(WorkRepository::builtInWorkRule(), true);
}

void WorkRuleTab::edit(const WorkRule &rule, bool pickEmployee) {
    // A new exception has no employeeId yet, so the flag must say what it is; an existing one is
    // recognised by its id alone.
    const bool exception = pickEmployee || rule.employeeId.has_value();
    MasterFormDialog dialog(exception ? QStringLiteral("사원 근무시간")
                                      : QStringLiteral("회사 근무시간"),
                            420, window());
    if (exception) {
        const std::vector<Employee> active = activeByNumber(hr().store().ops().employees());
        if (!active.empty()) {
            QList<ChoicePicker::Choice> choices;
            for (const Employee &e : active) {
                choices << ChoicePicker::Choice{e.id, e.name + QStringLiteral(" (") + e.employeeNo +
                                                          QStringLiteral(")")};
            }
            // A rule of someone no longer active shows the hint and keeps its employee unless
            // another is chosen.
            dialog.addChoice(WorkRuleField::employee, choices,
                             rule.employeeId ? rule.employeeId
                                             : std::optional<qint64>(active.front().id));
            // Only a new rule gets a pick here. Picking for an existing one would move the
            // exception to the first active employee as soon as the form is saved.
            if (!rule.employeeId) dialog.choice(WorkRuleField::employee)->pick(active.front().id);
        }
    }
    dialog.addTime(WorkRuleField::start, rule.startTime);
    dialog.addTime(WorkRuleField::end, rule.endTime);
    dialog.addText(WorkRuleField::breakMinutes, QString::number(rule.breakMinutes));
    dialog.addText(WorkRuleField::lateGrace, QString::number(rule.lateGraceMinutes));
    dialog.addText(WorkRuleField::weeklyHours, hoursText(rule.weeklyHours));
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        WorkRule saved = rule;
        if (exception) {
            // The picker is missing when nobody is active and has no value when nobody is chosen.
            // In both cases the rule keeps the employeeId it came with.
            const ChoicePicker *picker = dialog.choice(WorkRuleField::employee);
            if (picker && picker->value()) saved.employeeId = picker->value();
        } else {
            // Clearing the id keeps this a company rule.
            saved.employeeId.reset();
        }
        saved.startTime = dialog.trimmed(WorkRuleField::start);
        saved.endTime = dialog.trimmed(WorkRuleField::end);
        saved.breakMinutes = dialog.wholeNumber(WorkRuleField::breakMinutes, 60);
        saved.lateGraceMinutes = dialog.wholeNumber(WorkRuleField::lateGrace, 5);
        // When the field yields no number, the week is saved as 40 hours and not as the value the
        // rule had before.
        saved.weeklyHours = dialog.decimal(WorkRuleField::weeklyHours).value_or(40.0);
        hr().saveWorkRule(saved);
    });
}
