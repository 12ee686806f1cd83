#pragma once

#include "models/employee.h"
#include "models/salary_term.h"

#include <QString>
#include <QStringList>

#include <optional>

class VaultDatabase;

// Who a pay month cannot be calculated for, for want of a wage term that pays them on the
// period's last day, and the refusal that tells the causes apart and says what to do.
class PayTermGaps {
public:
    explicit PayTermGaps(QString periodEnd);

    // The term in force on the period end when it pays a salary or a rate; otherwise the
    // employee is noted under the cause and none is returned.
    std::optional<SalaryTerm> check(const Employee &employee, const VaultDatabase &vault);

    bool isEmpty() const;
    // One sentence a cause, each naming its employees; empty when nobody is missing.
    QString refusal() const;

private:
    QString periodEnd_;
    QStringList withoutTerm_;
    QStringList outsideTerm_;
    QStringList withoutPay_;
};
