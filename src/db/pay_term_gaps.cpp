/*
 * Collects the employees whose pay cannot be calculated for a period and words the refusal. The
 * caller runs check once for an employee, which either returns the paying term or files the
 * employee under one of three causes; afterwards isEmpty tells whether the run can go on and
 * refusal gives the text. The lists grow with each failed check, so one object serves one run.
 */
#include "db/pay_term_gaps.h"

#include "db/vault_database.h"

#include <utility>

namespace {

QString named(const Employee &employee, const QString &detail = QString()) {
    QString text = employee.name + QStringLiteral("(") + employee.employeeNo;
    if (!detail.isEmpty()) text += QStringLiteral(", ") + detail;
    return text + QStringLiteral(")");
}

// The term nearest the period end: the first that starts after it, else the last that ended.
QString nearestTerm(const QList<SalaryTerm> &newestFirst, const QString &periodEnd) {
    // Walked backwards, from the oldest term on, so the first start after the period end is the
    // closest one. Dates are compared as text, which needs a format that sorts by date.
    for (auto term = newestFirst.crbegin(); term != newestFirst.crend(); ++term) {
        if (term->effectiveFrom > periodEnd)
            return QStringLiteral("계약 시작 ") + term->effectiveFrom;
    }
    // Newest first, so the first term with an end date is the latest that ended.
    for (const SalaryTerm &term : newestFirst) {
        if (term.effectiveTo) return QStringLiteral("계약 종료 ") + *term.effectiveTo;
    }
    // With neither found, named leaves the detail out.
    return QString();
}

QString sentence(const QString &cause, const QStringList &names, const QString &remedy) {
    return cause + QStringLiteral(" 사원이 있어 계산할 수 없습니다: ") +
           names.join(QStringLiteral(", ")) + QStringLiteral(". ") + remedy;
}

}  // namespace

PayTermGaps::PayTermGaps(QString periodEnd) : periodEnd_(std::move(periodEnd)) {}

std::optional<SalaryTerm> PayTermGaps::check(const Employee &employee, const VaultDatabase &vault) {
    std::optional<SalaryTerm> term = vault.currentSalary(employee.id, periodEnd_);
    // Either a salary or an hourly rate of at least 1 is enough.
    if (term && (term->baseSalary >= 1 || term->hourlyRate >= 1)) return term;
    if (term) {
        withoutPay_ << named(employee);
        return std::nullopt;
    }
    // No term covers the period end, so the history separates an employee without any contract
    // from one whose contracts lie elsewhere in time.
    const QList<SalaryTerm> history = vault.salaryHistory(employee.id);
    if (history.isEmpty()) {
        withoutTerm_ << named(employee);
    } else {
        outsideTerm_ << named(employee, nearestTerm(history, periodEnd_));
    }
    return std::nullopt;
}

bool PayTermGaps::isEmpty() const {
    return withoutTerm_.isEmpty() && outsideTerm_.isEmpty() && withoutPay_.isEmpty();
}

QString PayTermGaps::refusal() const {
    QStringList sentences;
    if (!withoutTerm_.isEmpty()) {
        sentences << sentence(
            QStringLiteral("임금 계약이 없는"), withoutTerm_,
            QStringLiteral("사원 정보에서 기본급·시급과 계약 시작일을 넣으세요."));
    }
    if (!outsideTerm_.isEmpty()) {
        sentences << sentence(periodEnd_ + QStringLiteral("에 적용되는 임금 계약이 없는"),
                              outsideTerm_,
                              QStringLiteral("사원 정보에서 계약 시작일을 고치세요."));
    }
    if (!withoutPay_.isEmpty()) {
        sentences << sentence(QStringLiteral("기본급·시급이 없는"), withoutPay_,
                              QStringLiteral("사원 정보에서 기본급이나 시급을 넣으세요."));
    }
    return sentences.join(QLatin1Char(' '));
}
