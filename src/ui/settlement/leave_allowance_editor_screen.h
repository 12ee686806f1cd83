#pragma once

#include "ui/settlement/settlement_editor_screen.h"

#include <QString>

#include <optional>

class QLineEdit;

// Settles the allowance for one employee's unused annual leave of one year: kind, as-of date,
// an optional manual count of remaining days and a memo, with the calculation shown live;
// saving stores the settlement (by id, or by its key) and puts its detail screen here.
class LeaveAllowanceEditorScreen : public SettlementEditorScreen {
    Q_OBJECT

public:
    LeaveAllowanceEditorScreen(const ShellContext &context, qint64 employeeId,
                               std::optional<int> year = std::nullopt,
                               std::optional<qint64> settlementId = std::nullopt,
                               std::optional<QString> kind = std::nullopt,
                               std::optional<QString> asOf = std::nullopt,
                               QWidget *parent = nullptr);

    // Sets the kind and the kind's default as-of date for the as-of year.
    void setKind(const QString &kind) override;
    QLineEdit *remainingField() const { return remaining_; }
    QLineEdit *noteField() const { return note_; }
    void save() override;

protected:
    void refresh() override;

private:
    QString defaultAsOf(const QString &kind, int year) const;
    std::optional<double> manualDays() const;

    std::optional<int> year_;
    std::optional<qint64> settlementId_;
    std::optional<QString> kindParam_;
    std::optional<QString> asOfParam_;
    QLineEdit *remaining_;
    QLineEdit *note_;
};

// A typed count of days: "," ignored, blanks trimmed; none when empty or not a number.
std::optional<double> parseDaysText(const QString &text);
