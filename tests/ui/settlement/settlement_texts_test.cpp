/*
 * Checks the Korean wording that SettlementTexts builds for status chips, tiles and figure cards,
 * without opening a screen. Settlement and result structs are filled by hand, passed to the text
 * functions and compared with exact strings, so separators, spacing and rounding are part of what
 * is tested. Since the figures are set directly, they need not agree with each other; the texts
 * print what they are given. The parameterised suites cover the variants of one text, and the
 * plain tests cover whole cards and tiles.
 */
#include "settlement_screen_fixture.h"

#include "ui/settlement/settlement_texts.h"

namespace {

// ---- The status chip: only a confirmed settlement reads as locked ------------------------------

struct ChipCase {
    const char *status;
    const char *chip;
};

// gtest uses this overload to name the parameter in its output, instead of dumping the struct's
// bytes.
void PrintTo(const ChipCase &c, std::ostream *out) { *out << '"' << c.status << '"'; }

class StatusChipCases : public ::testing::TestWithParam<ChipCase> {};

TEST_P(StatusChipCases, OnlyConfirmedReadsLocked) {
    EXPECT_EQ(SettlementTexts::statusChip(QString::fromLatin1(GetParam().status)),
              QString::fromUtf8(GetParam().chip));
}

// The match on CONFIRMED is exact and case-sensitive. Lowercase "confirmed", DRAFT and an empty
// status all read as calculated.
INSTANTIATE_TEST_SUITE_P(Statuses, StatusChipCases,
                         ::testing::Values(ChipCase{"CONFIRMED", "확정 · 읽기 전용"},
                                           ChipCase{"CALCULATED", "계산됨"},
                                           ChipCase{"DRAFT", "계산됨"}, ChipCase{"", "계산됨"},
                                           ChipCase{"confirmed", "계산됨"}));

// ---- The severance tile and figure card
// ----------------------------------------------------------

struct SeveranceCase {
    qint64 days;
    double years;
    // Adds the short-service suffix to the tile and puts a notice at the top of the card.
    bool underOneYear;
    const char *tile;
    const char *cardService;
};

void PrintTo(const SeveranceCase &c, std::ostream *out) { *out << c.days << " days"; }

class SeveranceTileCases : public ::testing::TestWithParam<SeveranceCase> {};

// One set of service figures goes through both texts: the tile shortens the years to two decimals,
// while the card keeps four so the basis of the calculation can be read.
TEST_P(SeveranceTileCases, YearsToTwoDecimalsOnTheTileAndFourOnTheCard) {
    SeveranceSettlement s;
    s.employeeName = QStringLiteral("김민준");
    s.kind = QStringLiteral("INTERIM");
    s.asOfDate = QStringLiteral("2025-02-05");
    s.result.serviceDays = GetParam().days;
    s.result.serviceYears = GetParam().years;
    s.result.underOneYear = GetParam().underOneYear;
    s.result.amount = 3'456'789;
    EXPECT_EQ(SettlementTexts::severanceTileTitle(s), QStringLiteral("김민준  ·  중간정산"));
    EXPECT_EQ(SettlementTexts::severanceTileSubtitle(s), QString::fromUtf8(GetParam().tile));

    SeveranceCalcResult r;
    r.serviceStart = QStringLiteral("2024-01-02");
    r.asOfDate = s.asOfDate;
    r.serviceDays = s.result.serviceDays;
    r.serviceYears = s.result.serviceYears;
    r.underOneYear = s.result.underOneYear;
    const QStringList lines = SettlementTexts::severancePreviewLines(r);
    EXPECT_TRUE(lines.contains(QString::fromUtf8(GetParam().cardService)))
        << lines.join(QLatin1Char('\n')).toStdString();
    // Compares two booleans, so the notice must come first when service is under a year and must
    // be absent from that place otherwise.
    EXPECT_EQ(lines.first().startsWith(QStringLiteral("근속 1년 미만입니다.")),
              s.result.underOneYear);
}

// 400 days is 1.0959 years, shown as 1.10 on the tile. 0.54795 becomes 0.55 there and 0.5480 on
// the card. Exactly 365 days is the boundary and does not get the under-one-year mark.
INSTANTIATE_TEST_SUITE_P(
    Service, SeveranceTileCases,
    ::testing::Values(
        SeveranceCase{400, 1.0959, false, "2025-02-05  ·  근속 400일 (1.10년)  ·  3,456,789원",
                      "근속 2024-01-02 ~ 2025-02-05  ·  400일 (1.0959년)"},
        SeveranceCase{200, 0.54795, true,
                      "2025-02-05  ·  근속 200일 (0.55년)  ·  3,456,789원  ·  1년 미만",
                      "근속 2024-01-02 ~ 2025-02-05  ·  200일 (0.5480년)"},
        SeveranceCase{365, 1.0, false, "2025-02-05  ·  근속 365일 (1.00년)  ·  3,456,789원",
                      "근속 2024-01-02 ~ 2025-02-05  ·  365일 (1.0000년)"}));

TEST(SeveranceFigureCard, MonthsSayWhereTheirWageCameFromAndAManualTotalSaysSo) {
    SeveranceCalcResult r;
    // The last member tells the wage source: true is labelled as confirmed payroll, false as base
    // salary. The two months add up to 4,000,000 while the total says 9,000,000, so the card must
    // print the manual total and not a sum of its own.
    r.monthWages = {{2024, 12, 1'000'000, true}, {2025, 1, 3'000'000, false}};
    r.wage3mTotal = 9'000'000;
    r.wage3mManual = true;
    r.usedFallbackWages = true;
    r.amount = 12'345;
    const QStringList lines = SettlementTexts::severancePreviewLines(r);
    EXPECT_EQ(lines.first(), QStringLiteral("확정 급여가 없는 달은 월 기본급으로 채웠습니다."));
    EXPECT_TRUE(lines.contains(QStringLiteral("2024.12  1,000,000원  (확정 급여)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("2025.01  3,000,000원  (기본급)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("3개월 임금 9,000,000원  (수동)")));
    EXPECT_EQ(lines.last(), QStringLiteral("퇴직금 12,345원"));
}

// ---- Leave allowance: day counts in their shortest form ----------------------------------------

TEST(LeaveAllowanceTexts, DayCountsKeepOneDecimalAndTheManualMark) {
    LeaveAllowanceSettlement s;
    s.employeeName = QStringLiteral("이서연");
    s.kind = QStringLiteral("RESIGNATION");
    s.asOfDate = QStringLiteral("2025-06-30");
    s.result.remaining = 15;
    s.result.amount = 1'500'000;
    EXPECT_EQ(SettlementTexts::leaveTileTitle(s), QStringLiteral("이서연  ·  퇴직 정산"));
    EXPECT_EQ(SettlementTexts::leaveTileSubtitle(s),
              QStringLiteral("2025-06-30  ·  잔여 15.0일  ·  1,500,000원"));
    s.result.remaining = 2.5;
    EXPECT_EQ(SettlementTexts::leaveTileSubtitle(s),
              QStringLiteral("2025-06-30  ·  잔여 2.5일  ·  1,500,000원"));
    // A kind without a Korean label is shown as its raw code.
    s.kind = QStringLiteral("OTHER");
    EXPECT_EQ(SettlementTexts::leaveTileTitle(s), QStringLiteral("이서연  ·  OTHER"));

    // Filled by position: granted, used, remaining, manual flag, daily wage, amount. Here 11.5
    // days at 100,000 won make 1,150,000.
    const LeaveAllowanceCalcResult r{15, 3.5, 11.5, true, 100'000, 1'150'000};
    EXPECT_EQ(SettlementTexts::leavePreviewLines(r),
              (QStringList{QStringLiteral("부여 15.0일  ·  사용 3.5일"),
                           QStringLiteral("잔여 11.5일  (수동)"),
                           QStringLiteral("통상임금 일액 100,000원"),
                           QStringLiteral("연차수당 1,150,000원")}));
}

// ---- The year-end tile
// ----------------------------------------------------------------------------

struct DifferenceCase {
    qint64 diff;
    const char *text;
};

void PrintTo(const DifferenceCase &c, std::ostream *out) { *out << c.diff; }

class YearEndDifferenceCases : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(YearEndDifferenceCases, RefundAdditionalOrNothing) {
    EXPECT_EQ(SettlementTexts::yearEndDifference(GetParam().diff),
              QString::fromUtf8(GetParam().text));
}

// The sign picks the word and the amount is printed without it: negative is a refund, positive an
// additional payment. Zero has its own text, and -1 shows that the refund begins right below it.
INSTANTIATE_TEST_SUITE_P(Differences, YearEndDifferenceCases,
                         ::testing::Values(DifferenceCase{-120'000, "환급 120,000원"},
                                           DifferenceCase{0, "차감 없음"},
                                           DifferenceCase{50'000, "추가납부 50,000원"},
                                           DifferenceCase{-1, "환급 1원"}));

// Total pay is 40,000,000 + 1,000,000 - 2,400,000 = 38,600,000. The difference is 780,000
// determined less 900,000 withheld, or -120,000, which the tile words as a refund.
TEST(YearEndTile, TotalPayAddsOtherIncomeLessTheMealAllowanceAndFlagsDraftPayrolls) {
    YearEndSettlement s;
    s.employeeName = QStringLiteral("박지훈");
    s.employeeNo = QStringLiteral("E003");
    s.departmentName = QStringLiteral("경영지원");
    s.payroll.payrollMonths = 12;
    s.payroll.grossPay = 40'000'000;
    s.payroll.withheldIncomeTax = 900'000;
    s.extras.otherEarned = 1'000'000;
    s.tax.mealTaxFree = 2'400'000;
    s.tax.determinedTax = 780'000;
    s.tax.incomeTaxDiff = -120'000;
    EXPECT_EQ(SettlementTexts::yearEndTileTitle(s), QStringLiteral("박지훈  ·  E003"));
    EXPECT_EQ(
        SettlementTexts::yearEndTileLines(s),
        (QStringList{QStringLiteral("경영지원  ·  급여 12개월  ·  총급여 38,600,000원"),
                     QStringLiteral("기납부 900,000원  ·  결정 780,000원  ·  환급 120,000원")}));
    // The draft mark is appended to the tax line and does not become a line of its own.
    s.payroll.usedDraftPayrolls = true;
    EXPECT_TRUE(SettlementTexts::yearEndTileLines(s).last().endsWith(
        QStringLiteral("  ·  미확정 급여 포함")));
}

}  // namespace
