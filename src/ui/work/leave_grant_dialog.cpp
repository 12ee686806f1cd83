/*
 * Collects an employee, a year and a number of days for an annual-leave grant. The dropdown writes
 * its choice straight into employeeId_, while year and days stay text and are parsed only when
 * year() or days() is called, so the caller decides what unreadable input means.
 */
#include "ui/work/leave_grant_dialog.h"

#include "ui/components/question_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

LeaveGrantDialog::LeaveGrantDialog(const std::vector<Employee> &employees, int year,
                                   QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("leaveGrantDialog"));
    QVBoxLayout *column = QuestionDialog::frame(this, QStringLiteral("연차 부여"), QString(), 420);
    // The first employee is preselected; an empty list leaves the id at 0.
    employeeId_ = employees.empty() ? 0 : employees.front().id;
    QList<DropdownItem<qint64>> people;
    for (const Employee &employee : employees) {
        people.append({employee.id, employee.name + QStringLiteral("  ·  ") + employee.employeeNo});
    }
    employee_ = new LabeledDropdown<qint64>(
        QStringLiteral("사원"), employeeId_, people, [this](const qint64 &id) { employeeId_ = id; },
        this);
    column->addWidget(employee_);
    auto *form = new QFormLayout;
    year_ = new QLineEdit(QString::number(year), this);
    year_->setObjectName(QStringLiteral("yearField"));
    year_->setInputMethodHints(Qt::ImhDigitsOnly);
    days_ = new QLineEdit(QStringLiteral("15"), this);
    days_->setObjectName(QStringLiteral("daysField"));
    // A hint for on-screen keyboards, not a filter: other text can still be typed, so days() has
    // to check it.
    days_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    form->addRow(QStringLiteral("귀속연도"), year_);
    form->addRow(QStringLiteral("부여 일수"), days_);
    column->addLayout(form);
    QuestionDialog::addButtons(this, column, QStringLiteral("취소"), QStringLiteral("저장"));
}

int LeaveGrantDialog::year(int fallback) const {
    bool ok = false;
    const int typed = year_->text().trimmed().toInt(&ok);
    return ok ? typed : fallback;
}

std::optional<double> LeaveGrantDialog::days() const {
    bool ok = false;
    const double typed = days_->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(typed)) return std::nullopt;
    return typed;
}
