#pragma once

#include "models/evaluation_cycle.h"

#include <QDialog>

#include <optional>

class DateField;
class QComboBox;
class QLineEdit;

// "평가 주기" for a new cycle (the current year, "<year> 평가", the whole year, open) or
// "주기 수정" for a stored one.
class EvaluationCycleDialog : public QDialog {
    Q_OBJECT

public:
    EvaluationCycleDialog(const std::optional<EvaluationCycle> &cycle, int currentYear,
                          QWidget *parent = nullptr);

    QLineEdit *yearField() const { return year_; }
    QLineEdit *nameField() const { return name_; }
    DateField *startField() const { return start_; }
    DateField *endField() const { return end_; }
    QComboBox *statusField() const { return status_; }

    // The typed year, or the current year when the text is not a whole number.
    qint64 year() const;
    QString name() const;
    QString startDate() const;
    QString endDate() const;
    QString status() const;

private:
    int currentYear_;
    QLineEdit *year_;
    QLineEdit *name_;
    DateField *start_;
    DateField *end_;
    QComboBox *status_;
};
