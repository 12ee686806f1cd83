/*
 * Assembles the payslip record from a payroll and its related records. fromPayslip copies the
 * company, period and employee data, makes the slip number, then derives the facts from all
 * sources and the earnings, deductions, employer lines and workings from one item list. Stored
 * totals are taken over, while subtotals are summed from the derived lines, so those lines must
 * exist first. The slip number is needed early too, as it is among the facts.
 */
#include "models/payslip_export_data.h"

#include "models/stored_codes.h"
#include "services/documents/decimal_text.h"
#include "services/documents/payslip_export.h"
#include "models/code_labels.h"
#include "utils/format.h"

#include <QStringList>

#include <algorithm>

namespace {

// The two tax class texts are not only shown but compared: sumOf picks lines by them, so an
// earnings line has to take its class from here.
const QString kTaxable = QStringLiteral("과세");
const QString kTaxFree = QStringLiteral("비과세");
const QString kApplied = QStringLiteral("적용");

// Names the deducted insurances in a fixed order: pension, health and care without employment give
// "국민·건강·요양", and none at all gives "미공제".
QString insurancesDeducted(const PayProfile &profile) {
    QStringList parts;
    if (profile.deductNp) parts << QStringLiteral("국민");
    if (profile.deductHi) parts << QStringLiteral("건강");
    // Long-term care is collected with health insurance, so it never stands alone.
    if (profile.deductHi && profile.deductLtc) parts << QStringLiteral("요양");
    if (profile.deductEi) parts << QStringLiteral("고용");
    return parts.isEmpty() ? QStringLiteral("미공제") : parts.join(QStringLiteral("·"));
}

QString persons(qint64 count) { return QString::number(count) + QStringLiteral("명"); }

// The family facts of the withholding formula, each only when the company uses it.
void appendProfileFacts(QList<PayslipKv> &facts, const PayProfile &profile,
                        const PayrollRates &rates) {
    const FamilyTaxFacts &family = profile.taxFacts;
    facts.append({QStringLiteral("4대보험"), insurancesDeducted(profile)});
    facts.append({QStringLiteral("소득세"), incomeTaxTypeLabel(profile.taxType)});
    if (family.taxWithhold80) facts.append({QStringLiteral("원천징수"), QStringLiteral("80%")});
    // Unlike the facts below, which vanish when they do not apply, this one is listed either way
    // once its switch is on.
    if (rates.showDeductSelf) {
        facts.append({QStringLiteral("본인 기본공제"),
                      family.deductSelf ? kApplied : QStringLiteral("미적용")});
    }
    if (rates.showHasSpouse && family.hasSpouse)
        facts.append({QStringLiteral("배우자 공제"), kApplied});
    if (rates.showDependents && family.dependents > 0) {
        facts.append({QStringLiteral("부양가족"), persons(family.dependents)});
    }
    if (rates.showChildCount && family.childCount > 0) {
        facts.append({QStringLiteral("자녀"), persons(family.childCount)});
    }
    // Both kinds of disability share one fact: the employee and two dependents give "본인 · 가족 2명".
    QStringList disabled;
    if (rates.showDisabledSelf && family.disabledSelf) disabled << QStringLiteral("본인");
    if (rates.showDisabledDependents && family.disabledDependents > 0) {
        disabled << QStringLiteral("가족 ") + persons(family.disabledDependents);
    }
    if (!disabled.isEmpty())
        facts.append({QStringLiteral("장애인"), disabled.join(QStringLiteral(" · "))});
    if (rates.showElderlyDependents && family.elderlyDependents > 0) {
        facts.append({QStringLiteral("경로우대"), persons(family.elderlyDependents)});
    }
    if (rates.showSingleParent && family.isSingleParent)
        facts.append({QStringLiteral("한부모"), kApplied});
    if (rates.showFemaleHouseholder && family.isFemaleHouseholder) {
        facts.append({QStringLiteral("부녀자"), kApplied});
    }
}

// Lists the facts in the order they are appended; a missing department or position becomes "-", so
// these entries are always there.
QList<PayslipKv> factsOf(const PayslipSources &s, const QString &slipNo) {
    QList<PayslipKv> facts{
        {QStringLiteral("고유번호"), slipNo},
        {QStringLiteral("산정기간"),
         s.period.periodStart + QStringLiteral(" ~ ") + s.period.periodEnd},
        {QStringLiteral("성명"), s.employee.name},
        {QStringLiteral("사번"), s.employee.employeeNo},
        {QStringLiteral("부서"), s.employee.departmentName.value_or(QStringLiteral("-"))},
        {QStringLiteral("직위"), s.employee.positionName.value_or(QStringLiteral("-"))},
        {QStringLiteral("근무일수"), decimalText(s.payroll.workDays) + QStringLiteral("일")},
    };
    // The days the pay was cut for, named where there are any.
    if (s.payroll.absentDays > 0)
        facts.append(
            {QStringLiteral("결근"), decimalText(s.payroll.absentDays) + QStringLiteral("일")});
    if (s.payroll.unpaidLeaveDays > 0) {
        facts.append({QStringLiteral("무급휴가"),
                      decimalText(s.payroll.unpaidLeaveDays) + QStringLiteral("일")});
    }
    // Overtime is listed even at 0 minutes, unlike absence and unpaid leave.
    facts.append({QStringLiteral("연장"), hoursText(s.payroll.overtimeMinutes)});
    // Without a pay profile its facts are left out altogether, rather than shown as nothing
    // deducted.
    if (s.payProfile) appendProfileFacts(facts, *s.payProfile, s.rates);
    if (s.bankAccount && !s.bankAccount->accountNo.isEmpty()) {
        facts.append({QStringLiteral("지급계좌"),
                      s.bankAccount->bankName + QLatin1Char(' ') + s.bankAccount->accountNo});
    }
    return facts;
}

// Keeps the order of the items and leaves the tax class empty, so a sum by tax class would skip
// these lines.
QList<PayslipLine> linesOfKind(const QList<PayrollItem> &items, const QString &kind) {
    QList<PayslipLine> lines;
    for (const PayrollItem &item : items) {
        if (item.itemKind == kind)
            lines.append({item.typeName, item.amount, QString(), item.typeCode});
    }
    return lines;
}

// The stored working of every computed earning, completed with the amount it gave.
QList<PayslipKv> computationsOf(const QList<PayrollItem> &items) {
    QList<PayslipKv> computations;
    for (const PayrollItem &item : items) {
        if (item.itemKind != QLatin1String(PayLineKind::allowance) || item.basis.isEmpty())
            continue;
        // A meal allowance has one working here with its full amount, even where allowanceLines
        // splits it in two.
        computations.append({item.typeName, item.basis + QStringLiteral(" = ") + won(item.amount)});
    }
    return computations;
}

// Without a tax class every line counts; with one, only lines carrying exactly that text do.
qint64 sumOf(const QList<PayslipLine> &lines,
             const std::optional<QString> &taxClass = std::nullopt) {
    qint64 total = 0;
    for (const PayslipLine &line : lines) {
        if (!taxClass || line.taxClass == *taxClass) total += line.amount;
    }
    return total;
}

}  // namespace

// Padding never shortens: payroll id 123456 keeps all six digits, while month 1 becomes "01".
QString PayslipExport::slipNo(const Employee &employee, const Payroll &payroll,
                              const PayrollPeriod &period) {
    // Joined, not through arg(): an employee number may itself hold a "%1".
    return QStringLiteral("PS-") + QString::number(period.year) +
           QString::number(period.month).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
           employee.employeeNo + QLatin1Char('-') +
           QString::number(payroll.id).rightJustified(5, QLatin1Char('0'));
}

QList<PayslipLine> PayslipExport::allowanceLines(const QList<PayrollItem> &items,
                                                 const PayrollRates &rates) {
    QList<PayslipLine> lines;
    for (const PayrollItem &item : items) {
        if (item.itemKind != QLatin1String(PayLineKind::allowance)) continue;
        if (item.typeCode != QLatin1String(PayLineCode::meal)) {
            lines.append({item.typeName, item.amount, kTaxable, item.typeCode});
            continue;
        }
        // With a cap of 200000, an item of 250000 gives 200000 tax-free and 50000 taxable, so two
        // lines; an item of 150000 gives one tax-free line.
        const qint64 taxFree = std::min(rates.mealTaxFreeCap, item.amount);
        const qint64 rest = item.amount - taxFree;
        // A meal allowance within the cap, even of 0, still shows as one tax-free line.
        if (taxFree > 0 || rest < 1)
            lines.append({QStringLiteral("식대"), taxFree, kTaxFree,
                          QString::fromLatin1(PayLineCode::meal)});
        // The taxable part gets a code of its own, so the two meal lines can be told apart.
        if (rest >= 1)
            lines.append({QStringLiteral("식대"), rest, kTaxable, QStringLiteral("MEAL_TAX")});
    }
    // Presence is judged by code, not by name or amount, once all items are in. Added lines follow
    // the others in table order and, being 0, leave the sums unchanged.
    for (const auto &[code, label] : kListedPremiums) {
        const bool present =
            std::any_of(lines.cbegin(), lines.cend(),
                        [&](const PayslipLine &line) { return line.code == QLatin1String(code); });
        if (!present)
            lines.append({QString::fromUtf8(label), 0, kTaxable, QString::fromLatin1(code)});
    }
    return lines;
}

PayslipExportData PayslipExportData::fromPayslip(const PayslipSources &s) {
    PayslipExportData data;
    data.companyName = s.company.name;
    data.businessNo = s.company.businessNo;
    data.address = s.company.address;
    data.phone = s.company.phone;
    data.periodLabel = yearMonth(static_cast<int>(s.period.year), static_cast<int>(s.period.month));
    data.periodStart = s.period.periodStart;
    data.periodEnd = s.period.periodEnd;
    data.payDate = s.period.payDate;
    data.slipNo = PayslipExport::slipNo(s.employee, s.payroll, s.period);
    data.employeeName = s.employee.name;
    data.employeeNo = s.employee.employeeNo;
    data.facts = factsOf(s, data.slipNo);
    data.earnings = PayslipExport::allowanceLines(s.items, s.rates);
    data.deductions = linesOfKind(s.items, QString::fromLatin1(PayLineKind::deduction));
    data.employerLines = linesOfKind(s.items, QString::fromLatin1(PayLineKind::employer));
    data.computations = computationsOf(s.items);
    // The stored totals stand as confirmed; only the breakdowns are summed here.
    data.grossPay = s.payroll.grossPay;
    data.totalDeduction = s.payroll.totalDeduction;
    data.netPay = s.payroll.netPay;
    data.employerTotal = sumOf(data.employerLines);
    // Each earnings line carries one of the two classes, so both subtotals together equal the sum
    // of the earnings lines.
    data.taxableTotal = sumOf(data.earnings, kTaxable);
    data.nonTaxableTotal = sumOf(data.earnings, kTaxFree);
    data.signature = s.signature;
    return data;
}

// Needs slipNo to be set. It contains the employee number as stored, which may hold characters a
// file name cannot, hence the cleaning.
QString PayslipExportData::suggestedBaseName() const {
    return PayslipExport::sanitizeFileName(QStringLiteral("급여명세서_") + slipNo);
}
