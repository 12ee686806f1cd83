#pragma once

#include "ui/settlement/settlement_page.h"

#include <QString>

#include <optional>

class DateField;
class LivePreview;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// Settles the allowance for one employee's unused annual leave of one year: kind, as-of date,
// an optional manual count of remaining days and a memo, with the calculation shown live;
// saving stores the settlement (by id, or by its key) and puts its detail screen here.
class LeaveAllowanceEditorScreen : public SettlementPage {
    Q_OBJECT

public:
    LeaveAllowanceEditorScreen(const ShellContext &context, qint64 employeeId, std::optional<int> year = std::nullopt,
                               std::optional<qint64> settlementId = std::nullopt,
                               std::optional<QString> kind = std::nullopt, std::optional<QString> asOf = std::nullopt,
                               QWidget *parent = nullptr);

    QString kind() const { return kind_; }
    // Sets the kind and the kind's default as-of date for the as-of year.
    void setKind(const QString &kind);
    QString asOf() const;
    void setAsOf(const QString &date);
    QCheckBox *manualSwitch() const { return manual_; }
    QLineEdit *remainingField() const { return remaining_; }
    QLineEdit *noteField() const { return note_; }
    QStringList previewLines() const;
    QString previewFailure() const;
    void save();

protected:
    void refresh() override;

private:
    QString defaultAsOf(const QString &kind, int year) const;
    std::optional<double> manualDays() const;

    qint64 employeeId_;
    std::optional<int> year_;
    std::optional<qint64> settlementId_;
    std::optional<QString> kindParam_;
    std::optional<QString> asOfParam_;
    QString kind_;
    bool started_ = false;
    QLabel *info_;
    QComboBox *kindBox_;
    DateField *asOf_;
    QCheckBox *manual_;
    QWidget *remainingFrame_;
    QLineEdit *remaining_;
    QLineEdit *note_;
    LivePreview *preview_;
};

// A typed count of days: "," ignored, blanks trimmed; none when empty or not a number.
std::optional<double> parseDaysText(const QString &text);
