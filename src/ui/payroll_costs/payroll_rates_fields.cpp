/*
 * Defines the payroll settings that can be edited as two tables and converts between settings and
 * form text. Each table entry points to a member of `PayrollRates`, so the loops need no code for
 * single settings. `initialText` writes a value for the form and `read` takes the texts back by
 * table position, which makes the table order a contract with the caller. Rates are stored as
 * fractions but shown and entered as percentages.
 */
#include "ui/payroll_costs/payroll_rates_fields.h"

#include "utils/app_error.h"

#include <cmath>
#include <optional>

namespace {

using R = PayrollRates;

// Accepts a plain decimal with spaces around it. The finite check is needed because "nan" and
// "inf" also parse as numbers.
std::optional<double> readRate(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Whole numbers only: "4.5", an empty text or a number too large for qint64 gives no value. A
// negative number does parse and is refused later by `read`.
std::optional<qint64> readAmount(const QString &text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

QString quoted(const char *label) {
    return QStringLiteral("「") + QString::fromUtf8(label) + QStringLiteral("」");
}

}  // namespace

// Each entry sets either the rate or the amount pointer and leaves the other null. Entries 1 and 2
// must stay the lower and upper pension limits, because `read` names them by index, and the
// entries marked true must stay last for the dialog's second heading.
const std::array<PayrollRateField, 25> &PayrollRatesFields::fields() {
    static const std::array<PayrollRateField, 25> table{{
        {"국민연금 근로자 요율(%)", 4, &R::pensionRate, nullptr, false},
        {"국민연금 하한(원)", 0, nullptr, &R::pensionMin, false},
        {"국민연금 상한(원)", 0, nullptr, &R::pensionMax, false},
        {"건강보험 근로자 요율(%)", 5, &R::healthRate, nullptr, false},
        {"장기요양 (건강보험료 대비 %)", 4, &R::ltcOfHealth, nullptr, false},
        {"고용보험 근로자 요율(%)", 4, &R::employmentRate, nullptr, false},
        {"국민연금 회사 요율(%)", 4, &R::pensionEmployerRate, nullptr, false},
        {"건강보험 회사 요율(%)", 5, &R::healthEmployerRate, nullptr, false},
        {"고용보험 회사 실업급여(%)", 4, &R::employmentEmployerRate, nullptr, false},
        {"고용안정·직업능력개발 회사(%)", 4, &R::employmentStabilityRate, nullptr, false},
        {"산재보험 회사 요율(%)", 4, &R::accidentRate, nullptr, false},
        {"기타소득 원천징수(%)", 2, &R::otherIncomeRate, nullptr, false},
        {"사업소득 원천징수(%)", 2, &R::businessIncomeRate, nullptr, false},
        {"식대(원)", 0, nullptr, &R::mealAllowance, false},
        {"식대 비과세 한도(원)", 0, nullptr, &R::mealTaxFreeCap, false},
        {"교통비(원)", 0, nullptr, &R::transportAllowance, false},
        {"기본공제 1인(원)", 0, nullptr, &R::personalDeduction, true},
        {"장애인 추가공제(원)", 0, nullptr, &R::disabledDeduction, true},
        {"경로우대 추가공제(원)", 0, nullptr, &R::elderlyDeduction, true},
        {"부녀자 추가공제(원)", 0, nullptr, &R::femaleHouseholderDeduction, true},
        {"부녀자 공제 소득 한도(원)", 0, nullptr, &R::femaleHouseholderIncomeCap, true},
        {"한부모 추가공제(원)", 0, nullptr, &R::singleParentDeduction, true},
        {"자녀세액공제 1명(원)", 0, nullptr, &R::childCredit1, true},
        {"자녀세액공제 2명(원)", 0, nullptr, &R::childCredit2, true},
        {"자녀 3명부터 1명당 추가(원)", 0, nullptr, &R::childCreditExtra, true},
    }};
    return table;
}

// The order is shared with the switch states passed to `read`. The first text is the short word
// for the summary, the second the label in the dialog.
const std::array<PayrollRateSwitch, 9> &PayrollRatesFields::switches() {
    static const std::array<PayrollRateSwitch, 9> table{{
        {"본인", "본인 기본공제", &R::showDeductSelf},
        {"배우자", "배우자 공제", &R::showHasSpouse},
        {"부양가족", "부양가족 수", &R::showDependents},
        {"본인장애", "본인 장애인", &R::showDisabledSelf},
        {"장애가족", "장애인 부양가족 수", &R::showDisabledDependents},
        {"경로우대", "경로우대 부양가족 수", &R::showElderlyDependents},
        {"한부모", "한부모", &R::showSingleParent},
        {"자녀", "자녀 수", &R::showChildCount},
        {"부녀자", "부녀자", &R::showFemaleHouseholder},
    }};
    return table;
}

// 0.045 with four digits becomes "4.5000". The digits must cover the precision of the stored rate,
// since `read` takes this text back even when the user has not touched it.
QString PayrollRatesFields::pct(int digits, double x) {
    return QString::number(x * 100.0, 'f', digits);
}

// Joins the words of the switches that are on, in table order; with none on, a fixed sentence says
// so.
QString PayrollRatesFields::shownFields(const PayrollRates &rates) {
    QStringList words;
    for (const PayrollRateSwitch &s : switches()) {
        if (rates.*s.member) words << QString::fromUtf8(s.summaryWord);
    }
    if (words.isEmpty()) return QStringLiteral("없음 (계산은 본인 기본공제만 적용)");
    return words.join(QStringLiteral(" · "));
}

QString PayrollRatesFields::initialText(const PayrollRateField &field, const PayrollRates &rates) {
    if (field.isRate()) return pct(field.digits, rates.*field.rate);
    return QString::number(rates.*field.amount);
}

// Works on a copy, so a throw leaves the given settings unchanged and no partly filled result gets
// out. The first refused field in table order decides the message.
PayrollRates PayrollRatesFields::read(const PayrollRates &shown, const QStringList &texts,
                                      const std::vector<bool> &switchesOn) {
    PayrollRates next = shown;
    for (std::size_t i = 0; i < fields().size(); ++i) {
        const PayrollRateField &field = fields()[i];
        // A list shorter than the table reads as empty texts for the rest, and those fields keep
        // their shown values.
        const QString text =
            static_cast<qsizetype>(i) < texts.size() ? texts[static_cast<qsizetype>(i)] : QString();
        if (field.isRate()) {
            const std::optional<double> percent = readRate(text);
            // An empty or unreadable entry is no error: the field keeps the value from `shown`.
            if (!percent) continue;
            if (*percent < 0)
                throw StateError(quoted(field.label) +
                                 QStringLiteral("에는 0 이상의 요율을 넣으세요."));
            if (*percent >= 100)
                throw StateError(quoted(field.label) +
                                 QStringLiteral("은 100% 미만이어야 합니다."));
            // Back from percent to fraction: "4.5" is stored as 0.045. "99.99" passes the checks
            // above, while "100" is refused.
            next.*field.rate = *percent / 100.0;
        } else {
            const std::optional<qint64> amount = readAmount(text);
            if (!amount) continue;
            if (*amount < 0)
                throw StateError(quoted(field.label) +
                                 QStringLiteral("에는 0 이상의 금액을 넣으세요."));
            next.*field.amount = *amount;
        }
    }
    // Compared after the loop, when both limits have their final values, so a new lower limit is
    // also checked against an upper one that was kept. Equal limits pass; 400000 over 390000 is
    // refused.
    if (next.pensionMin > next.pensionMax) {
        throw StateError(quoted(fields()[1].label) + QStringLiteral("이 ") +
                         quoted(fields()[2].label) + QStringLiteral("보다 큽니다."));
    }
    // Stops at the shorter of the two lists, so switches without a given state keep the one from
    // `shown`.
    for (std::size_t i = 0; i < switches().size() && i < switchesOn.size(); ++i) {
        next.*switches()[i].member = switchesOn[i];
    }
    return next;
}
