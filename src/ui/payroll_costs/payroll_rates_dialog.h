#pragma once

#include "models/payroll_rates.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class ToggleSwitch;

// "보험·세율·공제액": every rate and amount of the payroll settings as text and the nine display
// switches, started from the settings shown. "저장" closes it only when `values` accepts the
// entries; otherwise the refusal stands under the fields.
class PayrollRatesDialog : public QDialog {
    Q_OBJECT

public:
    explicit PayrollRatesDialog(const PayrollRates &shown, QWidget *parent = nullptr);

    // In the order of PayrollRatesFields::fields.
    QLineEdit *field(int index) const { return fields_.value(index); }
    QLineEdit *field(const QString &label) const;
    ToggleSwitch *toggle(int index) const { return switches_.value(index); }
    QLabel *refusal() const { return refusal_; }

    // The settings the entries make; throws the refusal's sentence.
    PayrollRates values() const;

    void accept() override;

private:
    PayrollRates shown_;
    QList<QLineEdit *> fields_;
    QList<ToggleSwitch *> switches_;
    QLabel *refusal_;
};
