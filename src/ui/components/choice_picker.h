#pragma once

#include "models/employee.h"
#include "models/payroll_period.h"

#include <QComboBox>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// A drop-down of labelled ids (a year, a month, a pay month, an employee). The shown entry is
// the chosen id while the list has it, otherwise the hint; choosing an entry emits `picked`.
class ChoicePicker : public QComboBox {
    Q_OBJECT

public:
    using Choice = std::pair<qint64, QString>;

    explicit ChoicePicker(QString hint = QString(), QWidget *parent = nullptr);

    // Rebuilds the entries without emitting `picked`.
    void setChoices(const QList<Choice> &choices, std::optional<qint64> chosen);
    std::optional<qint64> value() const;
    // Picks the entry of the id, as the operator would.
    void pick(qint64 id);

    // The year − 1 to the year + 1, "2026년".
    static QList<Choice> years(int around);
    // Every year from the first to the last, by year, "2026년".
    static QList<Choice> yearSpan(int first, int last);
    // 1 to 12, "3월".
    static QList<Choice> months();
    // By id: "2026.03  확정".
    static QList<Choice> payMonths(const std::vector<PayrollPeriod> &periods);
    // By id: "김민준  (E001)".
    static QList<Choice> employees(const std::vector<Employee> &employees);

Q_SIGNALS:
    void picked(qint64 id);

protected:
    // A wheel over a picker the operator is not using scrolls the page instead.
    void wheelEvent(QWheelEvent *event) override;

private:
    QString hint_;
};
