/*
 * Checks the data behind a payslip without drawing it: the slip number, the earning lines and the
 * record that PayslipExportData::fromPayslip makes of the sources. Most tests take the sample
 * sources, change a few fields, convert them and compare lists of labels, lines or values, where
 * order counts as much as content. The earnings tests call PayslipExport::allowanceLines directly
 * with small item lists, so the rules for meals and premiums are seen apart from the rest. Small
 * local views and lookups turn the results into values that can be compared and printed.
 */
#include "document_samples.h"

#include "models/payslip_export_data.h"
#include "services/documents/payslip_export.h"

#include <gtest/gtest.h>

namespace {

// Builds an item of kind ALLOWANCE and leaves the other fields at their defaults. Tests that need
// a deduction or a computation basis overwrite itemKind or basis afterwards.
PayrollItem allowance(const QString &code, const QString &name, qint64 amount) {
    PayrollItem item;
    item.itemKind = QStringLiteral("ALLOWANCE");
    item.typeCode = code;
    item.typeName = name;
    item.amount = amount;
    return item;
}

// The part of a payslip line that the tests compare. The defaulted equality looks at all four
// fields, so whole vectors can be checked in one expectation, order included.
struct LineView {
    QString label;
    qint64 amount;
    QString taxClass;
    QString code;
    bool operator==(const LineView &) const = default;
};

std::vector<LineView> viewOf(const QList<PayslipLine> &lines) {
    std::vector<LineView> view;
    for (const PayslipLine &l : lines) view.push_back({l.label, l.amount, l.taxClass, l.code});
    return view;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LineView. Without it a failed comparison would print raw bytes instead of the fields.
void PrintTo(const LineView &l, std::ostream *os) {
    *os << l.label.toStdString() << " " << l.amount << " " << l.taxClass.toStdString() << " "
        << l.code.toStdString();
}

// Returns the value of the first fact with this label. A missing fact gives a marker text instead
// of an empty string, so that it can be told from a fact whose value is empty.
QString factValue(const PayslipExportData &data, const QString &label) {
    for (const PayslipKv &fact : data.facts) {
        if (fact.label == label) return fact.value;
    }
    return QStringLiteral("<absent>");
}

QStringList factLabels(const PayslipExportData &data) {
    QStringList labels;
    for (const PayslipKv &fact : data.facts) labels << fact.label;
    return labels;
}

// A profile with all four insurances deducted, earned-income tax and the basic deduction for
// oneself. Tests start from it and change just the part they are about.
PayProfile profile() {
    PayProfile p;
    p.employeeId = 7;
    p.deductNp = p.deductHi = p.deductLtc = p.deductEi = true;
    p.taxType = QStringLiteral("EARNED");
    p.taxFacts.deductSelf = true;
    return p;
}

TEST(PayslipNumber, YearMonthEmployeeAndZeroFilledPayrollId) {
    struct Case {
        qint64 year, month;
        const char *employeeNo;
        qint64 payrollId;
        const char *expected;
    };
    // The month is filled to two digits and the id to five: year 2025, month 1 and id 42 give
    // 202501 and 00042. A hyphen inside the employee number stays as it is.
    const Case cases[] = {
        {2025, 1, "E001", 42, "PS-202501-E001-00042"},
        {2024, 12, "A-7", 1, "PS-202412-A-7-00001"},
        // The zero fill widens to five digits and never cuts a longer id.
        {2025, 3, "E001", 1234567, "PS-202503-E001-1234567"},
        // Placeholder-looking employee numbers are copied literally.
        {2025, 10, "E%1", 5, "PS-202510-E%1-00005"},
    };
    for (const Case &c : cases) {
        Employee employee;
        employee.employeeNo = QString::fromUtf8(c.employeeNo);
        Payroll payroll;
        payroll.id = c.payrollId;
        PayrollPeriod period;
        period.year = c.year;
        period.month = c.month;
        // The E%1 case matters if the number is put together with QString::arg: a %1 brought in by
        // one call would be taken as a place to fill by the next.
        EXPECT_EQ(PayslipExport::slipNo(employee, payroll, period), QString::fromUtf8(c.expected))
            << c.expected;
    }
}

// The part of the meal allowance up to the cap is tax-free under MEAL, and the rest is taxable
// under MEAL_TAX. With 250,000 and a cap of 200,000 that makes lines of 200,000 and 50,000. A part
// of 0 gives no line, except that a meal of 0 keeps one tax-free line, even at a cap of 0.
TEST(PayslipEarnings, MealAllowanceSplitsAtTheTaxFreeCap) {
    struct Case {
        qint64 meal, cap;
        std::vector<LineView> mealLines;
    };
    // Here meal is the printed label, while the field of the same name in Case is the amount. The
    // label is fixed: the item below is called 중식대, yet its lines must read 식대.
    const QString taxFree = QStringLiteral("비과세"), taxable = QStringLiteral("과세"),
                  meal = QStringLiteral("식대");
    const Case cases[] = {
        {250000, 200000, {{meal, 200000, taxFree, "MEAL"}, {meal, 50000, taxable, "MEAL_TAX"}}},
        {200000, 200000, {{meal, 200000, taxFree, "MEAL"}}},
        {150000, 200000, {{meal, 150000, taxFree, "MEAL"}}},
        {100000, 0, {{meal, 100000, taxable, "MEAL_TAX"}}},
        {0, 200000, {{meal, 0, taxFree, "MEAL"}}},
        {0, 0, {{meal, 0, taxFree, "MEAL"}}},
    };
    for (const Case &c : cases) {
        PayrollRates rates;
        rates.mealTaxFreeCap = c.cap;
        const auto lines =
            viewOf(PayslipExport::allowanceLines({allowance("MEAL", "중식대", c.meal)}, rates));
        // The three more lines are the premiums OT, NIGHT and HOLIDAY, which are missing from the
        // input and follow at 0. The size must hold before the slice below, whose end would
        // otherwise run past the vector.
        ASSERT_EQ(lines.size(), c.mealLines.size() + 3) << "meal " << c.meal << " cap " << c.cap;
        // Compares only the leading lines, since the premiums that follow have a test of their
        // own.
        EXPECT_EQ(std::vector<LineView>(lines.begin(), lines.begin() + c.mealLines.size()),
                  c.mealLines)
            << "meal " << c.meal << " cap " << c.cap;
    }
}

TEST(PayslipEarnings, MissingPremiumsFollowAtZeroAndPresentOnesKeepTheirName) {
    const QList<PayrollItem> items{allowance("BASE", "기본급", 2000000),
                                   allowance("NIGHT", "야간근로수당", 30000),
                                   allowance("POS", "직책수당", 100000)};
    const QString taxable = QStringLiteral("과세");
    // The night premium is in the input, so it keeps its place, its stored name and its amount and
    // is not added again. Only OT and HOLIDAY are appended, after the last stored item and under
    // their standard names.
    const std::vector<LineView> expected{
        {QStringLiteral("기본급"), 2000000, taxable, "BASE"},
        {QStringLiteral("야간근로수당"), 30000, taxable, "NIGHT"},
        {QStringLiteral("직책수당"), 100000, taxable, "POS"},
        {QStringLiteral("연장수당"), 0, taxable, "OT"},
        {QStringLiteral("휴일수당"), 0, taxable, "HOLIDAY"},
    };
    EXPECT_EQ(viewOf(PayslipExport::allowanceLines(items, PayrollRates{})), expected);
}

TEST(PayslipEarnings, DeductionAndEmployerItemsAreNoEarnings) {
    PayrollItem deduction = allowance("IT", "소득세", 1000);
    deduction.itemKind = QStringLiteral("DEDUCTION");
    const auto lines = PayslipExport::allowanceLines({deduction}, PayrollRates{});
    // The deduction leaves no line, so only the three premiums at 0 remain. The size is asserted
    // first because lines[0] needs an element.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].code, QStringLiteral("OT"));
}

TEST(PayslipRecord, CopiesHeaderGroupsLinesByKindAndKeepsStoredTotals) {
    PayslipSources s = docsamples::payslipSources();
    // Stored totals stand even when the lines no longer add up to them.
    s.payroll.grossPay = 3999999;
    // Kinds interleaved on purpose: each list keeps the stored order of its own kind.
    s.items.move(6, 0);
    const PayslipExportData d = PayslipExportData::fromPayslip(s);

    EXPECT_EQ(d.companyName, QStringLiteral("펠모라상사"));
    EXPECT_EQ(d.businessNo, QStringLiteral("123-45-67890"));
    EXPECT_EQ(d.address, QStringLiteral("서울특별시 중구 세종대로 110"));
    EXPECT_EQ(d.phone, QStringLiteral("02-1234-5678"));
    EXPECT_EQ(d.periodLabel, QStringLiteral("2025.01"));
    EXPECT_EQ(d.periodStart, QStringLiteral("2025-01-01"));
    EXPECT_EQ(d.periodEnd, QStringLiteral("2025-01-31"));
    EXPECT_EQ(d.payDate, QStringLiteral("2025-02-10"));
    EXPECT_EQ(d.slipNo, QStringLiteral("PS-202501-E001-00042"));
    EXPECT_EQ(d.employeeName, QStringLiteral("홍길동"));
    EXPECT_EQ(d.employeeNo, QStringLiteral("E001"));

    QStringList earnings, deductions, employer;
    for (const auto &l : d.earnings) earnings << l.code;
    for (const auto &l : d.deductions) deductions << l.label;
    for (const auto &l : d.employerLines) employer << l.label;
    // The one stored meal item shows up as two codes, MEAL and MEAL_TAX, because the sample's
    // 250,000 is above the cap.
    EXPECT_EQ(earnings, (QStringList{"BASE", "MEAL", "MEAL_TAX", "OT", "NIGHT", "HOLIDAY"}));
    EXPECT_EQ(deductions, (QStringList{"국민연금", "건강보험", "소득세", "지방소득세"}));
    EXPECT_EQ(employer, (QStringList{"국민연금(회사)", "산재보험"}));
    // Only earnings are classed as taxable or tax-free; on a deduction line the class stays empty.
    for (const auto &l : d.deductions) EXPECT_TRUE(l.taxClass.isEmpty());

    EXPECT_EQ(d.grossPay, 3999999);
    EXPECT_EQ(d.totalDeduction, 412340);
    // Net pay is stored as well and does not follow the changed gross: 3,999,999 - 412,340 would
    // be 3,587,659.
    EXPECT_EQ(d.netPay, 3037660);
    EXPECT_EQ(d.employerTotal, 152000 + 22400);
    // These two totals follow the earning lines, not the stored gross. Together they make
    // 3,450,000, although the gross now says 3,999,999.
    EXPECT_EQ(d.taxableTotal, 3200000 + 50000);
    EXPECT_EQ(d.nonTaxableTotal, 200000);
    EXPECT_FALSE(d.signature.has_value());
}

TEST(PayslipRecord, FactsInOrderWithProfileAccountAndFamilyFacts) {
    PayslipSources s = docsamples::payslipSources();
    PayProfile p = profile();
    // Each family fact is switched on, so the list below shows the full order. A fact added to the
    // record has to be given its place there.
    p.taxFacts = {.deductSelf = true,
                  .hasSpouse = true,
                  .dependents = 2,
                  .childCount = 1,
                  .disabledSelf = true,
                  .disabledDependents = 1,
                  .elderlyDependents = 1,
                  .isSingleParent = true,
                  .isFemaleHouseholder = true,
                  .taxWithhold80 = true};
    s.payProfile = p;
    // This switch is off by default, and without it the fact 부녀자 would be left out although the
    // profile has it.
    s.rates.showFemaleHouseholder = true;
    BankAccount account;
    account.bankName = QStringLiteral("국민은행");
    account.accountNo = QStringLiteral("123-456-789");
    s.bankAccount = account;

    const PayslipExportData d = PayslipExportData::fromPayslip(s);
    // Comparing the whole label list catches a wrong order, an extra fact and a missing one. The
    // values are then looked up by label, which keeps their failures readable.
    EXPECT_EQ(factLabels(d),
              (QStringList{"고유번호", "산정기간",      "성명",        "사번",     "부서",
                           "직위",     "근무일수",      "연장",        "4대보험",  "소득세",
                           "원천징수", "본인 기본공제", "배우자 공제", "부양가족", "자녀",
                           "장애인",   "경로우대",      "한부모",      "부녀자",   "지급계좌"}));
    // Some values are put together from more than one field: the disability fact joins the
    // employee and one dependent as 본인 · 가족 1명, and the account fact joins bank and number with a
    // blank.
    const std::pair<const char *, const char *> values[] = {
        {"고유번호", "PS-202501-E001-00042"},
        {"산정기간", "2025-01-01 ~ 2025-01-31"},
        {"성명", "홍길동"},
        {"사번", "E001"},
        {"부서", "경영지원팀"},
        {"직위", "대리"},
        {"근무일수", "21일"},
        {"연장", "1시간 30분"},
        {"4대보험", "국민·건강·요양·고용"},
        {"소득세", "근로소득 공제"},
        {"원천징수", "80%"},
        {"본인 기본공제", "적용"},
        {"배우자 공제", "적용"},
        {"부양가족", "2명"},
        {"자녀", "1명"},
        {"장애인", "본인 · 가족 1명"},
        {"경로우대", "1명"},
        {"한부모", "적용"},
        {"부녀자", "적용"},
        {"지급계좌", "국민은행 123-456-789"},
    };
    for (const auto &[label, value] : values) {
        EXPECT_EQ(factValue(d, QString::fromUtf8(label)), QString::fromUtf8(value)) << label;
    }
}

TEST(PayslipRecord, FamilyFactsFollowTheRatesSwitchesAndCounts) {
    PayslipSources s = docsamples::payslipSources();
    PayProfile p = profile();
    // Facts drop out for two reasons here. Spouse, children and female householder are set in the
    // profile but switched off in the rates, while dependents is 0 and goes without a switch.
    p.taxFacts = {.deductSelf = false,
                  .hasSpouse = true,
                  .dependents = 0,
                  .childCount = 2,
                  .disabledDependents = 2,
                  .isFemaleHouseholder = true};
    s.payProfile = p;
    s.rates.showHasSpouse = false;
    s.rates.showChildCount = false;
    s.rates.showFemaleHouseholder = false;  // the built-in default
    const PayslipExportData d = PayslipExportData::fromPayslip(s);
    // The basic deduction stays in the list when it is not granted and then reads 미적용, unlike the
    // other family facts, which vanish when they do not apply.
    EXPECT_EQ(factLabels(d),
              (QStringList{"고유번호", "산정기간", "성명", "사번", "부서", "직위", "근무일수",
                           "연장", "4대보험", "소득세", "본인 기본공제", "장애인"}));
    EXPECT_EQ(factValue(d, QStringLiteral("본인 기본공제")), QStringLiteral("미적용"));
    // With the employee not disabled, the value names only the family part and has no separator.
    EXPECT_EQ(factValue(d, QStringLiteral("장애인")), QStringLiteral("가족 2명"));
}

TEST(PayslipRecord, InsurancesDeductedNameLongTermCareOnlyWithHealth) {
    struct Case {
        bool np, hi, ltc, ei;
        const char *expected;
    };
    // Long-term care is named only along with health insurance, so its flag alone changes nothing:
    // the second case gives 국민·고용, and the third, with no other insurance, counts as no deduction
    // at all.
    const Case cases[] = {
        {true, true, true, true, "국민·건강·요양·고용"},
        {true, false, true, true, "국민·고용"},
        {false, false, true, false, "미공제"},
        {false, false, false, false, "미공제"},
        {false, true, false, false, "건강"},
    };
    for (const Case &c : cases) {
        PayslipSources s = docsamples::payslipSources();
        PayProfile p = profile();
        p.deductNp = c.np;
        p.deductHi = c.hi;
        p.deductLtc = c.ltc;
        p.deductEi = c.ei;
        s.payProfile = p;
        EXPECT_EQ(factValue(PayslipExportData::fromPayslip(s), QStringLiteral("4대보험")),
                  QString::fromUtf8(c.expected))
            << c.expected;
    }
}

TEST(PayslipRecord, TaxTypeLabels) {
    // The last pair is a code without a label of its own: it is printed as it stands, so an
    // unknown tax type still shows up on the payslip.
    const std::pair<const char *, const char *> cases[] = {{"EARNED", "근로소득 공제"},
                                                           {"NONE", "미공제"},
                                                           {"OTHER", "기타소득"},
                                                           {"BUSINESS", "사업소득"},
                                                           {"FREELANCE", "FREELANCE"}};
    for (const auto &[code, label] : cases) {
        PayslipSources s = docsamples::payslipSources();
        PayProfile p = profile();
        p.taxType = QString::fromLatin1(code);
        s.payProfile = p;
        EXPECT_EQ(factValue(PayslipExportData::fromPayslip(s), QStringLiteral("소득세")),
                  QString::fromUtf8(label));
    }
}

TEST(PayslipRecord, WithoutProfileOrOrganisationTheFactsStopAfterOvertime) {
    PayslipSources s = docsamples::payslipSources();
    // An employee without department or position keeps both facts, with a dash as value, so the
    // facts after them do not move up.
    s.employee.departmentName.reset();
    s.employee.positionName.reset();
    s.payroll.workDays = 20.5;
    // A bank name without an account number is not enough for the fact 지급계좌, which is why the list
    // below ends with the overtime.
    BankAccount noNumber;
    noNumber.bankName = QStringLiteral("국민은행");
    s.bankAccount = noNumber;
    PayslipExportData d = PayslipExportData::fromPayslip(s);
    EXPECT_EQ(factLabels(d), (QStringList{"고유번호", "산정기간", "성명", "사번", "부서", "직위",
                                          "근무일수", "연장"}));
    EXPECT_EQ(factValue(d, QStringLiteral("부서")), QStringLiteral("-"));
    EXPECT_EQ(factValue(d, QStringLiteral("직위")), QStringLiteral("-"));
    // Half days keep their decimal, while the sample's whole 21 days print as 21일 without one.
    EXPECT_EQ(factValue(d, QStringLiteral("근무일수")), QStringLiteral("20.5일"));

    // The account is already held by the sources, so setting its number and converting again is
    // enough. The eight facts from before and the account make nine.
    s.bankAccount->accountNo = QStringLiteral("1002-333");
    d = PayslipExportData::fromPayslip(s);
    EXPECT_EQ(factLabels(d).last(), QStringLiteral("지급계좌"));
    EXPECT_EQ(d.facts.size(), 9);
}

// The days the base was cut for stand after the work days, each only when there are any.
TEST(PayslipRecord, AbsentAndUnpaidLeaveDaysAreNamedWhereThereAreAny) {
    PayslipSources s = docsamples::payslipSources();
    const struct {
        double absent;
        double unpaidLeave;
        QStringList between;  // the facts between 근무일수 and 연장
    } cases[] = {
        {0, 0, {}},
        {1, 0, {"결근 1일"}},
        {0, 0.5, {"무급휴가 0.5일"}},
        {2, 1, {"결근 2일", "무급휴가 1일"}},
    };
    for (const auto &c : cases) {
        // The sources are shared by all rounds, so both day counts are set each time; otherwise a
        // value from the round before would carry over.
        s.payroll.absentDays = c.absent;
        s.payroll.unpaidLeaveDays = c.unpaidLeave;
        const PayslipExportData d = PayslipExportData::fromPayslip(s);
        QStringList shown;
        // Label and value are joined into one string, so a single comparison covers the name, the
        // number of days and the place in the list.
        for (const PayslipKv &fact : d.facts) shown << fact.label + QLatin1Char(' ') + fact.value;
        const qsizetype days = shown.indexOf(QStringLiteral("근무일수 21일"));
        ASSERT_GE(days, 0);
        // Takes one fact more than expected between the two. For 2 absent days and 1 leave day
        // that is three facts, and finding the overtime third proves that nothing else slipped in.
        EXPECT_EQ(shown.mid(days + 1, c.between.size() + 1),
                  c.between + QStringList{QStringLiteral("연장 1시간 30분")})
            << shown.join(", ").toStdString();
    }
}

// Each earning computed from hours or days gives one computation line with its amount, in the
// stored order; lines set by hand or by no hours give none.
TEST(PayslipRecord, ComputedEarningsCarryTheirWorkingAndAmount) {
    PayslipSources s = docsamples::payslipSources();
    PayrollItem base = allowance("BASE", "기본급", 2272727);
    // The basis is text kept with the item, and the record adds the item's amount after an equals
    // sign. The numbers here agree: 2,500,000 * 20 / 22 is 2,272,727 without its fraction.
    base.basis = QStringLiteral("월 2,500,000원 × 근무 20일 ÷ 소정 22일");
    PayrollItem overtime = allowance("OT", "연장수당", 129187);
    // 3,000,000 / 209 * 1.5 * 6 is about 129,186.6, which gives the 129,187 stored above.
    overtime.basis = QStringLiteral("3,000,000원 ÷ 209 × 1.5 × 6시간");
    // Set by hand and without a basis, this item stands between two computed ones, so the list
    // must pass over it and still keep their order.
    PayrollItem bonus = allowance("ADJ", "조정", 50000);
    bonus.isManual = true;
    PayrollItem tax = allowance("IT", "소득세", 1000);
    tax.itemKind = QStringLiteral("DEDUCTION");
    // A basis alone does not make a computation line: this item has one but is a deduction.
    tax.basis = QStringLiteral("not an earning");
    s.items = {base, bonus, overtime, tax};
    // The overtime fact is made from these minutes, not from the basis text. At 360 the minutes
    // part is 0 and is left out, giving 6시간.
    s.payroll.overtimeMinutes = 360;

    const PayslipExportData d = PayslipExportData::fromPayslip(s);
    // Two entries, although the night and holiday premiums are also added to the earnings at 0:
    // those have no basis and give no computation.
    ASSERT_EQ(d.computations.size(), 2);
    EXPECT_EQ(d.computations[0].label, QStringLiteral("기본급"));
    EXPECT_EQ(d.computations[0].value,
              QStringLiteral("월 2,500,000원 × 근무 20일 ÷ 소정 22일 = 2,272,727원"));
    EXPECT_EQ(d.computations[1].label, QStringLiteral("연장수당"));
    EXPECT_EQ(d.computations[1].value,
              QStringLiteral("3,000,000원 ÷ 209 × 1.5 × 6시간 = 129,187원"));
    EXPECT_EQ(factValue(d, QStringLiteral("연장")), QStringLiteral("6시간"));

    EXPECT_TRUE(
        PayslipExportData::fromPayslip(docsamples::payslipSources()).computations.isEmpty());
}

TEST(PayslipRecord, SignatureAndSuggestedName) {
    PayslipSources s = docsamples::payslipSources();
    // The blank tests the file name: it becomes an underscore in the suggested name, which puts a
    // fixed prefix before the slip number.
    s.employee.employeeNo = QStringLiteral("E 001");
    ElectronicSignature signature;
    signature.signerName = QStringLiteral("홍길동");
    // These bytes are no real image. That is enough here, as the test converts the record but
    // never draws it.
    signature.imagePng = QByteArray("png");
    s.signature = signature;
    const PayslipExportData d = PayslipExportData::fromPayslip(s);
    ASSERT_TRUE(d.signature.has_value());
    EXPECT_EQ(d.signature->signerName, QStringLiteral("홍길동"));
    EXPECT_EQ(d.suggestedBaseName(), QStringLiteral("급여명세서_PS-202501-E_001-00042"));
}

}  // namespace
