#pragma once

#include "models/payroll_rates.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

// One text field of the rates dialog: a rate shown as a percentage with `digits` decimals, or an
// amount in won (`digits` 0).
struct PayrollRateField {
    const char *label;
    int digits;
    double PayrollRates::*rate;
    qint64 PayrollRates::*amount;
    bool secondGroup;  // under "소득세 공제·세액공제 (연간)"

    bool isRate() const { return rate != nullptr; }
};

// One of the nine switches of the family facts the employee screens show.
struct PayrollRateSwitch {
    const char *summaryWord;
    const char *label;
    bool PayrollRates::*member;
};

// The editable values of the payroll settings in dialog order, their display texts and the
// reading of the dialog back into settings. Stateless.
class PayrollRatesFields {
public:
    PayrollRatesFields() = delete;

    static const std::array<PayrollRateField, 25> &fields();
    static const std::array<PayrollRateSwitch, 9> &switches();

    // x × 100 with exactly `digits` decimals, no grouping and no "%".
    static QString pct(int digits, double x);
    // The summary words of the switches that are on, joined by " · ".
    static QString shownFields(const PayrollRates &rates);
    // The dialog's starting text of a field.
    static QString initialText(const PayrollRateField &field, const PayrollRates &rates);

    // The settings the dialog's texts (one per field, in order) and switches make. An empty or
    // unreadable text keeps the value of `shown`. Refused with a sentence naming the field: a
    // negative value, a rate of 100 % or more, a pension floor above its ceiling.
    static PayrollRates read(const PayrollRates &shown, const QStringList &texts,
                             const std::vector<bool> &switchesOn);
};
