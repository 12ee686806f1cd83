/*
 * Collects one leave request and keeps its number of days in step with the other fields. A change
 * of the employee, the half-day part or either date runs syncDays(), which writes the day count,
 * and for a half day also the end date, back into the fields. The accessors apply the half-day
 * rule once more when they are called, because the fields stay editable after the last sync.
 */
#include "ui/work/leave_request_dialog.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "ui/components/date_field.h"
#include "ui/components/question_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

LeaveRequestDialog::LeaveRequestDialog(const std::vector<Employee> &employees,
                                       const std::vector<LeaveType> &types, const QString &today,
                                       DayCounter countDays, QWidget *parent)
    : QDialog(parent), countDays_(std::move(countDays)) {
    setObjectName(QStringLiteral("leaveRequestDialog"));
    QVBoxLayout *column = QuestionDialog::frame(this, QStringLiteral("휴가 신청"), QString(), 420);
    // The first employee and the first leave type are preselected; an empty list leaves its id at
    // 0.
    employeeId_ = employees.empty() ? 0 : employees.front().id;
    leaveTypeId_ = types.empty() ? 0 : types.front().id;
    halfDay_ = QString::fromLatin1(HalfDay::full);

    QList<DropdownItem<qint64>> people;
    for (const Employee &employee : employees) {
        people.append({employee.id, employee.name + QStringLiteral("  ·  ") + employee.employeeNo});
    }
    employee_ = new LabeledDropdown<qint64>(
        QStringLiteral("사원"), employeeId_, people,
        [this](const qint64 &id) {
            employeeId_ = id;
            syncDays();
        },
        this);
    QList<DropdownItem<qint64>> kinds;
    for (const LeaveType &type : types) kinds.append({type.id, type.name});
    // No syncDays() here: the day counter takes the employee and the dates, so the leave type
    // cannot change its result.
    type_ = new LabeledDropdown<qint64>(
        QStringLiteral("휴가 종류"), leaveTypeId_, kinds,
        [this](const qint64 &id) { leaveTypeId_ = id; }, this);
    QList<DropdownItem<QString>> parts;
    for (const char *code : HalfDay::values) {
        const QString part = QString::fromLatin1(code);
        parts.append({part, halfDayLabel(part)});
    }
    part_ = new LabeledDropdown<QString>(
        QStringLiteral("반차"), halfDay_, parts,
        [this](const QString &part) {
            halfDay_ = part;
            syncDays();
        },
        this);
    const auto onDate = [this](const QString &) { syncDays(); };
    start_ = new DateField(QStringLiteral("시작일"), today, onDate, false, false, this);
    end_ = new DateField(QStringLiteral("종료일"), today, onDate, false, false, this);
    for (QWidget *field : std::initializer_list<QWidget *>{employee_, type_, part_, start_, end_})
        column->addWidget(field);
    auto *form = new QFormLayout;
    days_ = new QLineEdit(QStringLiteral("1"), this);
    days_->setObjectName(QStringLiteral("daysField"));
    days_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    reason_ = new QLineEdit(this);
    reason_->setObjectName(QStringLiteral("reasonField"));
    form->addRow(QStringLiteral("일수 (소정일 자동)"), days_);
    form->addRow(QStringLiteral("사유"), reason_);
    column->addLayout(form);
    QuestionDialog::addButtons(this, column, QStringLiteral("취소"), QStringLiteral("신청"));
    // Runs last because syncDays() touches both date fields and days_. It replaces the provisional
    // "1" with the count for today, if there is one.
    syncDays();
}

void LeaveRequestDialog::syncDays() {
    // A morning or afternoon pulls the end date onto the start date. Going back to a whole day
    // does not restore the earlier end date.
    if (halfDay_ != QLatin1String(HalfDay::full)) {
        days_->setText(QStringLiteral("0.5"));
        end_->setText(start_->text());
        return;
    }
    // Without a counter the days remain whatever was typed.
    if (!countDays_) return;
    // The counter gets the raw text of the fields, so half-typed dates reach it too. A count of
    // 3.0 is written as "3" and 2.5 as "2.5".
    const std::optional<double> count =
        countDays_(employeeId_, start_->text().trimmed(), end_->text().trimmed());
    // Dates that cannot be counted leave the days as they were.
    if (count) days_->setText(QString::number(*count, 'g', 15));
}

QString LeaveRequestDialog::startDate() const { return start_->text().trimmed(); }

QString LeaveRequestDialog::endDate() const {
    return halfDay_ == QLatin1String(HalfDay::full) ? end_->text().trimmed() : startDate();
}

double LeaveRequestDialog::days() const {
    // A half day ignores whatever was typed into the days field. For a whole day only unreadable
    // text becomes 1; a number such as 0 or -2 is returned as typed.
    if (halfDay_ != QLatin1String(HalfDay::full)) return 0.5;
    bool ok = false;
    const double typed = days_->text().trimmed().toDouble(&ok);
    return ok ? typed : 1.0;
}

std::optional<QString> LeaveRequestDialog::reason() const {
    // A reason made of spaces alone counts as none.
    const QString text = reason_->text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
