/*
 * Fills a combo box with id-and-label pairs and turns the operator's choice back into an id. The
 * builders at the end make such pairs from years, months, pay periods and employees; setChoices
 * loads them with signals blocked, and value reads the id from the current item's data. A choice
 * made by hand or through pick goes out as QComboBox::activated, which the constructor turns into
 * picked.
 */
#include "ui/components/choice_picker.h"

#include "models/code_labels.h"
#include "utils/format.h"

#include <QWheelEvent>

ChoicePicker::ChoicePicker(QString hint, QWidget *parent)
    : QComboBox(parent), hint_(std::move(hint)) {
    setPlaceholderText(hint_);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // StrongFocus lets Tab or a click focus the box but not the wheel; with wheel focus, turning
    // the wheel over the box would get past the hasFocus test in wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) Q_EMIT picked(itemData(index).toLongLong());
    });
}

void ChoicePicker::wheelEvent(QWheelEvent *event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ChoicePicker::setChoices(const QList<Choice> &choices, std::optional<qint64> chosen) {
    const QSignalBlocker quiet(this);
    clear();
    int shown = -1;
    for (const Choice &choice : choices) {
        // count() before addItem is the index this entry is about to get: for ids 5, 7, 9 with 7
        // chosen, shown becomes 1. It stays -1 when the id is not listed, which leaves the hint
        // showing.
        if (chosen && choice.first == *chosen) shown = count();
        addItem(choice.second, QVariant::fromValue(choice.first));
    }
    setCurrentIndex(shown);
}

std::optional<qint64> ChoicePicker::value() const {
    if (currentIndex() < 0) return std::nullopt;
    return currentData().toLongLong();
}

void ChoicePicker::pick(qint64 id) {
    const int index = findData(QVariant::fromValue(id));
    if (index < 0) return;
    setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so it is sent by hand to reach picked. An unknown
    // id has already returned above without changing the selection.
    Q_EMIT activated(index);
}

QList<ChoicePicker::Choice> ChoicePicker::years(int around) {
    return yearSpan(around - 1, around + 1);
}

QList<ChoicePicker::Choice> ChoicePicker::yearSpan(int first, int last) {
    QList<Choice> choices;
    for (int year = first; year <= last; ++year) {
        choices.append({year, QString::number(year) + QStringLiteral("년")});
    }
    return choices;
}

QList<ChoicePicker::Choice> ChoicePicker::months() {
    QList<Choice> choices;
    for (int month = 1; month <= 12; ++month) {
        choices.append({month, QString::number(month) + QStringLiteral("월")});
    }
    return choices;
}

QList<ChoicePicker::Choice> ChoicePicker::payMonths(const std::vector<PayrollPeriod> &periods) {
    QList<Choice> choices;
    for (const PayrollPeriod &period : periods) {
        choices.append(
            {period.id, yearMonth(static_cast<int>(period.year), static_cast<int>(period.month)) +
                            QStringLiteral("  ") + periodStatusLabel(period.status)});
    }
    return choices;
}

QList<ChoicePicker::Choice> ChoicePicker::employees(const std::vector<Employee> &employees) {
    QList<Choice> choices;
    for (const Employee &employee : employees) {
        choices.append({employee.id, employee.name + QStringLiteral("  (") + employee.employeeNo +
                                         QStringLiteral(")")});
    }
    return choices;
}
