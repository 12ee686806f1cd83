/*
 * Checks how ContractExportData::fromSources turns a contract and the data around it into the
 * printed text: the title, the party rows, the numbered articles, the wage text and the signature
 * rows. Each test changes a few fields of the sample sources and compares whole Korean sentences,
 * spacing and line breaks included. Many cases are about what happens to absent or empty input,
 * which may drop a row, bring a default wording or leave a blank to fill in. The last test covers
 * the company rows from HrDocumentExport in the same way.
 */
#include "document_samples.h"

#include "models/contract_export_data.h"
#include "services/documents/hr_document_export.h"

#include <gtest/gtest.h>

namespace {

// Holds just the company, contract and employee. Salary, personal data, work rule, allowances and
// signatures stay unset, so the plain sample also shows the default wording for each of them.
ContractSources sources() {
    ContractSources s;
    s.company = docsamples::company();
    s.contract = docsamples::contract();
    s.employee = docsamples::employee();
    return s;
}

QStringList labelsOf(const QList<DocumentKv> &rows) {
    QStringList labels;
    for (const DocumentKv &row : rows) labels << row.label;
    return labels;
}

// Takes the first row with the label. A missing row gives the marker text, so it cannot be
// mistaken for a row with an empty value.
QString valueOf(const QList<DocumentKv> &rows, const QString &label) {
    for (const DocumentKv &row : rows) {
        if (row.label == label) return row.value;
    }
    return QStringLiteral("<absent>");
}

// The image is plain text, not a real PNG. It is enough here because the tests compare the bytes
// and do not draw them.
ElectronicSignature signature(const char *role, const char *name, const char *at, const char *png) {
    ElectronicSignature s;
    s.signerRole = QString::fromLatin1(role);
    s.signerName = QString::fromUtf8(name);
    s.signedAt = QString::fromLatin1(at);
    s.imagePng = QByteArray(png);
    return s;
}

TEST(ContractRecord, TitleFromTypeUnlessACustomTitleIsGiven) {
    // The generic title counts as no title of its own, so a FIXED_TERM contract carrying it still
    // gets the title of its type. For REGULAR the result is that same generic text. Other wording,
    // as in the PROBATION case, is kept as given.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"FIXED_TERM", "", "기간제 근로계약서"},
        {"FIXED_TERM", "근로계약서", "기간제 근로계약서"},
        {"REGULAR", "근로계약서", "근로계약서"},
        {"PROBATION", "연봉 근로계약서", "연봉 근로계약서"},
    };
    for (const auto &[type, title, expected] : cases) {
        ContractSources s = sources();
        s.contract.contractType = QString::fromLatin1(type);
        s.contract.title = QString::fromUtf8(title);
        EXPECT_EQ(ContractExportData::fromSources(s).title, QString::fromUtf8(expected)) << type;
    }
}

TEST(ContractRecord, PartyRowsWithAndWithoutPersonalData) {
    ContractSources s = sources();
    s.employee.departmentName.reset();
    s.employee.positionName.reset();
    auto d = ContractExportData::fromSources(s);
    EXPECT_EQ(labelsOf(d.partyRows), (QStringList{"계약번호", "계약유형", "상태", "성명", "사번",
                                                  "부서", "직위", "고용형태"}));
    EXPECT_EQ(valueOf(d.partyRows, QStringLiteral("계약번호")), QStringLiteral("CT-20250101-001"));
    EXPECT_EQ(valueOf(d.partyRows, QStringLiteral("계약유형")), QStringLiteral("정규"));
    EXPECT_EQ(valueOf(d.partyRows, QStringLiteral("상태")), QStringLiteral("유효"));
    // An absent department or position is printed as a dash here, whereas a certificate leaves the
    // value empty.
    EXPECT_EQ(valueOf(d.partyRows, QStringLiteral("부서")), QStringLiteral("-"));
    EXPECT_EQ(valueOf(d.partyRows, QStringLiteral("직위")), QStringLiteral("-"));
    // Without a catalogue name the type code supplies a short label. The block below sets the name
    // and gets the longer one.
    EXPECT_EQ(valueOf(d.partyRows, QStringLiteral("고용형태")), QStringLiteral("정규"));
    // The catalogue's name when the store gives one, as on the roster.
    ContractSources named = sources();
    named.employmentTypeName = QStringLiteral("정규직");
    EXPECT_EQ(valueOf(ContractExportData::fromSources(named).partyRows, QStringLiteral("고용형태")),
              QStringLiteral("정규직"));

    PiiIdentity identity;
    identity.birthDate = QStringLiteral("1990-05-01");
    identity.nationalId = QStringLiteral("900501-1234567");
    PiiContact contact;
    contact.mobile = QStringLiteral("010-1234-5678");
    contact.zipCode = QStringLiteral("04524");
    contact.address1 = QStringLiteral("서울특별시 중구");
    contact.address2 = QStringLiteral("101호");
    s.identity = identity;
    s.contact = contact;
    d = ContractExportData::fromSources(s);
    // The four personal rows follow the eight fixed ones, so the positions of the fixed rows do
    // not depend on whether personal data is given.
    EXPECT_EQ(labelsOf(d.partyRows),
              (QStringList{"계약번호", "계약유형", "상태", "성명", "사번", "부서", "직위",
                           "고용형태", "생년월일", "주민등록번호", "연락처", "주소"}));
    EXPECT_EQ(valueOf(d.partyRows, QStringLiteral("주소")),
              QStringLiteral("(04524) 서울특별시 중구 101호"));
    EXPECT_EQ(valueOf(d.partyRows, QStringLiteral("주민등록번호")),
              QStringLiteral("900501-1******"));

    // Empty personal texts add no rows.
    s.identity->birthDate = QString();
    s.identity->nationalId.reset();
    // Identity and contact are both still present, but hold no text. The rows therefore depend on
    // each field and not on the presence of the record, and the count falls back to eight.
    s.contact = PiiContact{};
    d = ContractExportData::fromSources(s);
    EXPECT_EQ(d.partyRows.size(), 8);
}

TEST(ContractRecord, WorkerAddressJoinsTheNonEmptyParts) {
    struct Case {
        std::optional<QString> zip, line1, line2;
        const char *expected;  // nullptr: no address row
    };
    // The postcode gets parentheses and one space separates the parts that remain, so a missing
    // part leaves no double space. An empty text and an absent one are treated alike. When nothing
    // is left, the whole row is dropped instead of being printed empty.
    const Case cases[] = {
        {QStringLiteral("04524"), QStringLiteral("서울시"), QString(), "(04524) 서울시"},
        {QString(), QStringLiteral("서울시"), QStringLiteral("101호"), "서울시 101호"},
        {std::nullopt, std::nullopt, QStringLiteral("101호"), "101호"},
        {QStringLiteral("04524"), std::nullopt, std::nullopt, "(04524)"},
        {std::nullopt, QString(), std::nullopt, nullptr},
    };
    for (const Case &c : cases) {
        ContractSources s = sources();
        PiiContact contact;
        contact.zipCode = c.zip;
        contact.address1 = c.line1;
        contact.address2 = c.line2;
        s.contact = contact;
        const auto rows = ContractExportData::fromSources(s).partyRows;
        EXPECT_EQ(valueOf(rows, QStringLiteral("주소")),
                  c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("<absent>"));
    }
}

TEST(ContractRecord, OpenEndedContractHasEightArticles) {
    ContractSources s = sources();
    // An empty end date means no fixed term, just as an absent one would be expected to read in
    // the first article.
    s.contract.endDate = QString();
    const auto d = ContractExportData::fromSources(s);
    EXPECT_EQ(labelsOf(d.articles),
              (QStringList{"제1조 (계약기간)", "제2조 (근무장소)", "제3조 (담당업무)",
                           "제4조 (소정근로시간)", "제5조 (휴일)", "제6조 (임금)",
                           "제6조의2 (연차유급휴가)", "제7조 (기타)"}));
    EXPECT_EQ(d.articles[0].value, QStringLiteral("2025-01-01부터 기간의 정함이 없는 근로계약"));
    // The sample contract names no place of work of its own, so the company's address is used.
    EXPECT_EQ(d.articles[1].value, QStringLiteral("서울특별시 중구 세종대로 110"));
    // Without a work rule the break is left to the statute, in a sentence on the same line. Weekly
    // hours of 40 are printed without decimals.
    EXPECT_EQ(d.articles[3].value, QStringLiteral("근무요일 월, 화, 수, 목, 금  ·  09:00–18:00  ·  "
                                                  "주 40시간. 휴게시간은 근로기준법에 따른다."));
    EXPECT_EQ(d.articles[4].value,
              QStringLiteral("근무일: 월, 화, 수, 목, 금 (주 5일)\n주휴일은 일요일로 하고, 관공서 "
                             "공휴일은 유급휴일로 한다. 세부 내용은 취업규칙에 따른다."));
    EXPECT_EQ(d.articles[6].value,
              QStringLiteral("연차유급휴가는 근로기준법 제60조에 따라 부여한다."));
    EXPECT_EQ(d.articles[7].value,
              QStringLiteral(
                  "이 계약서에 정하지 않은 사항은 근로기준법, 취업규칙 및 관련 법령에 따른다."));
}

TEST(ContractRecord, FixedTermWithProbationAndOwnPlace) {
    ContractSources s = sources();
    s.contract.endDate = QStringLiteral("2025-12-31");
    // A probation end date inserts an article of its own right after the first one. The others
    // move down by one: the place of work goes from index 1 to 2 and the hours from 3 to 4.
    s.contract.probationEndDate = QStringLiteral("2025-03-31");
    s.contract.workLocation = QStringLiteral("판교 연구소");
    s.contract.weeklyHours = 37.5;
    const auto d = ContractExportData::fromSources(s);
    // Stops the test when an article is missing, since the lines below index into the list.
    ASSERT_EQ(d.articles.size(), 9);
    EXPECT_EQ(d.articles[0].value, QStringLiteral("2025-01-01부터 2025-12-31까지"));
    EXPECT_EQ(d.articles[1].label, QStringLiteral("제1조의2 (수습)"));
    EXPECT_EQ(d.articles[1].value, QStringLiteral("수습기간은 2025-03-31까지로 한다."));
    EXPECT_EQ(d.articles[2].value, QStringLiteral("판교 연구소"));
    // Half hours keep their decimal: 37.5 must not be rounded to 38.
    EXPECT_TRUE(d.articles[4].value.contains(QStringLiteral("  ·  주 37.5시간.")));
}

TEST(ContractRecord, DutiesFromTheContractThenTheJobTitle) {
    struct Case {
        std::optional<QString> description, jobTitle;
        const char *expected;
    };
    // The contract's description is used whenever it is present, even if empty, and the job title
    // is looked at when it is absent. An empty text from either source ends in the default
    // wording.
    const Case cases[] = {
        {QStringLiteral("회계"), QStringLiteral("영업"), "회계"},
        {std::nullopt, QStringLiteral("영업"), "영업"},
        // Stored empty on purpose: the default wording, not the job title.
        {QString(), QStringLiteral("영업"), "사용자가 지정하는 업무"},
        {std::nullopt, QString(), "사용자가 지정하는 업무"},
        {std::nullopt, std::nullopt, "사용자가 지정하는 업무"},
    };
    for (const Case &c : cases) {
        ContractSources s = sources();
        s.contract.jobDescription = c.description;
        s.employee.jobTitle = c.jobTitle;
        EXPECT_EQ(valueOf(ContractExportData::fromSources(s).articles,
                          QStringLiteral("제3조 (담당업무)")),
                  QString::fromUtf8(c.expected));
    }
}

TEST(ContractRecord, WageTextFromTheSalaryTerm) {
    // No pay schedule is set in this test, so this tail also fixes the default: the 10th of the
    // following month.
    const QString payment = QStringLiteral(
        "\n지급일: 매월 10일 (산정기간 매월 1일~말일, 익월 지급)\n지급방법: 근로자 본인 명의의 "
        "예금계좌에 입금한다.");
    // Closes the parenthesis that the expected texts below leave open after the pay cycle.
    const QString tail = QStringLiteral(")") + payment;
    struct Case {
        std::optional<SalaryTerm> term;
        QString expected;
    };
    // The first day of the term stays unset, so no date leads the wage text in these cases.
    const auto term = [](const char *cycle, qint64 base, qint64 annual, qint64 hourly) {
        SalaryTerm t;
        t.payCycle = QString::fromLatin1(cycle);
        t.baseSalary = base;
        t.annualSalary = annual;
        t.hourlyRate = hourly;
        return t;
    };
    const QString separate = QStringLiteral("임금은 별도 임금계약에 따른다.") + payment;
    // An HOURLY cycle states the hourly rate and leaves out the base of 2,000,000. For MONTHLY the
    // hourly rate of 10,030 is used when base and yearly pay are both 0, and is left out beside a
    // base of 2,500,000. Zero amounts are not printed, and a term with nothing but zeros reads the
    // same as no term at all. WEEKLY has no label, so its code is printed.
    const Case cases[] = {
        {std::nullopt, separate},
        {term("MONTHLY", 0, 0, 10030), QStringLiteral("시급 10,030원  (지급주기: 월급") + tail},
        {term("HOURLY", 2000000, 0, 12000),
         QStringLiteral("시급 12,000원  (지급주기: 시급") + tail},
        {term("MONTHLY", 2500000, 30000000, 0),
         QStringLiteral("월 기본급 2,500,000원  ·  연봉 30,000,000원  (지급주기: 월급") + tail},
        {term("MONTHLY", 2500000, 0, 10030),
         QStringLiteral("월 기본급 2,500,000원  (지급주기: 월급") + tail},
        {term("ANNUAL", 0, 36000000, 0),
         QStringLiteral("연봉 36,000,000원  (지급주기: 연봉") + tail},
        {term("WEEKLY", 0, 36000000, 0),
         QStringLiteral("연봉 36,000,000원  (지급주기: WEEKLY") + tail},
        {term("MONTHLY", 0, 0, 0), separate},
    };
    for (const Case &c : cases) {
        ContractSources s = sources();
        s.salaryTerm = c.term;
        const auto d = ContractExportData::fromSources(s);
        EXPECT_EQ(d.wageText, c.expected);
        EXPECT_EQ(valueOf(d.articles, QStringLiteral("제6조 (임금)")), c.expected);
    }
}

// A contract made before its worker's only wage term starts names that term, with its first day.
TEST(ContractRecord, ATermStartingAfterTheContractIsNamedWithItsFirstDay) {
    ContractSources s = sources();
    SalaryTerm term;
    term.payCycle = QStringLiteral("MONTHLY");
    term.baseSalary = 2800000;
    // The sample contract starts on 2025-01-01, a month before this term.
    term.effectiveFrom = QStringLiteral("2025-02-01");
    s.salaryTerm = term;
    const QString wage = QStringLiteral("2025-02-01부터 월 기본급 2,800,000원  (지급주기: 월급)");
    // The line break in the check makes sure the first line ends right after the pay cycle.
    EXPECT_TRUE(ContractExportData::fromSources(s).wageText.startsWith(wage + QLatin1Char('\n')));
    EXPECT_EQ(valueOf(ContractExportData::fromSources(s).articles, QStringLiteral("제6조 (임금)")),
              ContractExportData::fromSources(s).wageText);
    // In force on the first day: no date named.
    s.salaryTerm->effectiveFrom = QStringLiteral("2025-01-01");
    EXPECT_TRUE(
        ContractExportData::fromSources(s).wageText.startsWith(QStringLiteral("월 기본급")));
    // A later term without any amount is still a separate wage contract.
    s.salaryTerm->effectiveFrom = QStringLiteral("2025-02-01");
    s.salaryTerm->baseSalary = 0;
    // The wording must come first in the text, so the date is dropped along with the amounts even
    // though the term starts late.
    EXPECT_TRUE(ContractExportData::fromSources(s).wageText.startsWith(
        QStringLiteral("임금은 별도 임금계약에 따른다.\n")));
}

// No statute asks for the number on a contract: the digits after the seventh are masked, in
// whatever form the number was stored.
TEST(ContractRecord, TheResidentNumberIsMaskedAfterItsSeventhDigit) {
    // Digits are counted, not characters: in the third number the seventh digit is the tenth
    // character, after a spaced hyphen. Spaces and hyphens stay where they are. The last number
    // has exactly seven digits, so nothing is masked.
    const std::pair<const char *, const char *> cases[] = {
        {"820725-1234567", "820725-1******"},
        {"8207251234567", "8207251******"},
        {"820725 - 2345678", "820725 - 2******"},
        {"820725-1", "820725-1"},
    };
    for (const auto &[stored, printed] : cases) {
        ContractSources s = sources();
        PiiIdentity identity;
        identity.nationalId = QString::fromLatin1(stored);
        s.identity = identity;
        EXPECT_EQ(
            valueOf(ContractExportData::fromSources(s).partyRows, QStringLiteral("주민등록번호")),
            QString::fromLatin1(printed))
            << stored;
    }
}

// The rule keeps the hours 09:00 to 18:00 for each case, while the contracts below have hours of
// their own. The expected texts therefore show that the break length comes from the rule and the
// working hours from the contract.
WorkRule breakRule(qint64 minutes) {
    WorkRule rule;
    rule.startTime = QStringLiteral("09:00");
    rule.endTime = QStringLiteral("18:00");
    rule.breakMinutes = minutes;
    return rule;
}

// The break from the work rule, at noon when the working day holds it; a part-time or
// fixed-term contract states the hours of each working day.
TEST(ContractRecord, WorkingHoursStateTheBreakAndEachWorkingDay) {
    struct Case {
        const char *type, *days, *start, *end;
        double weekly;
        // An empty value means no work rule at all and leads to the statute wording. A value of 0
        // is a rule that states there is no break.
        std::optional<qint64> breakMinutes;
        const char *expected;
    };
    // Noon is judged by the contract's day: it lies inside the rule's hours but outside 13:00 to
    // 17:30, so that break gets no clock time. The night shift from 22:00 to 07:00 does not hold
    // noon either. Daily hours come from the clock times less the break: 13:00 to 17:30 is 4.5
    // hours, less 30 minutes gives 4. In the FIXED_TERM case 09:00 to 15:00 gives 5.5 a day,
    // although the stated weekly 10 over two days would be 5.
    const Case cases[] = {
        {"REGULAR", "1,2,3,4,5", "09:00", "18:00", 40, 60,
         "근무요일 월, 화, 수, 목, 금  ·  09:00–18:00  ·  주 40시간.\n"
         "휴게시간: 12:00~13:00, 60분"},
        {"REGULAR", "1,2,3,4,5", "09:00", "18:00", 40, std::nullopt,
         "근무요일 월, 화, 수, 목, 금  ·  09:00–18:00  ·  주 40시간. 휴게시간은 근로기준법에 "
         "따른다."},
        {"PROBATION", "1,2,3,4,5", "22:00", "07:00", 40, 60,
         "근무요일 월, 화, 수, 목, 금  ·  22:00–07:00  ·  주 40시간.\n"
         "휴게시간: 근로시간 도중 60분"},
        {"PART_TIME", "1,3,5", "13:00", "17:30", 12, 30,
         "근무요일 월, 수, 금  ·  13:00–17:30  ·  주 12시간.\n"
         "휴게시간: 근로시간 도중 30분\n"
         "근로일별 근로시간:\n"
         "월요일 13:00–17:30 (4시간)\n"
         "수요일 13:00–17:30 (4시간)\n"
         "금요일 13:00–17:30 (4시간)"},
        {"FIXED_TERM", "1,2", "09:00", "15:00", 10, 30,
         "근무요일 월, 화  ·  09:00–15:00  ·  주 10시간.\n"
         "휴게시간: 12:00~12:30, 30분\n"
         "근로일별 근로시간:\n"
         "월요일 09:00–15:00 (5.5시간)\n"
         "화요일 09:00–15:00 (5.5시간)"},
        {"PART_TIME", "6", "10:00", "14:00", 4, 0,
         "근무요일 토  ·  10:00–14:00  ·  주 4시간.\n"
         "휴게시간: 없음\n"
         "근로일별 근로시간:\n"
         "토요일 10:00–14:00 (4시간)"},
    };
    for (const Case &c : cases) {
        ContractSources s = sources();
        s.contract.contractType = QString::fromLatin1(c.type);
        s.contract.workDays = QString::fromLatin1(c.days);
        s.contract.workStartTime = QString::fromLatin1(c.start);
        s.contract.workEndTime = QString::fromLatin1(c.end);
        s.contract.weeklyHours = c.weekly;
        // With no minutes given the work rule itself stays unset, which is not the same as a rule
        // with a break of 0.
        if (c.breakMinutes) s.workRule = breakRule(*c.breakMinutes);
        EXPECT_EQ(valueOf(ContractExportData::fromSources(s).articles,
                          QStringLiteral("제4조 (소정근로시간)")),
                  QString::fromUtf8(c.expected))
            << c.type << ' ' << c.start;
    }
}

// The weekly holiday is Sunday unless Sunday is worked; under 15 weekly hours neither the
// holidays nor the annual leave apply.
TEST(ContractRecord, HolidaysAndAnnualLeaveFollowTheWorkingWeek) {
    // Starts with the particle that follows the name of the holiday, so each case below ends in
    // the weekday alone.
    const QString rest = QStringLiteral("로 하고, 관공서 공휴일은 유급휴일로 한다. 세부 내용은 "
                                        "취업규칙에 따른다.");
    const QString leave = QStringLiteral("연차유급휴가는 근로기준법 제60조에 따라 부여한다.");
    struct Case {
        const char *type, *days;
        double weekly;
        QString holiday, annualLeave;
    };
    // Days are numbered from 1 for Monday to 7 for Sunday. With 2 to 7 worked, Monday is the one
    // free day and becomes the weekly holiday. At 24 hours the part-time contract keeps both
    // rights, with a sentence on leave in proportion to hours. At 14.5 hours it falls below the
    // limit of 15, and both articles say that the rights do not apply.
    const Case cases[] = {
        {"REGULAR", "1,2,3,4,5", 40,
         QStringLiteral("근무일: 월, 화, 수, 목, 금 (주 5일)\n주휴일은 일요일") + rest, leave},
        {"REGULAR", "2,3,4,5,6,7", 40,
         QStringLiteral("근무일: 화, 수, 목, 금, 토, 일 (주 6일)\n주휴일은 월요일") + rest, leave},
        {"PART_TIME", "1,3,5", 24,
         QStringLiteral("근무일: 월, 수, 금 (주 3일)\n주휴일은 일요일") + rest,
         leave + QStringLiteral(" 통상 근로자의 근로시간에 비례하여 부여한다(근로기준법 "
                                "제18조제1항).")},
        {"PART_TIME", "6,7", 14.5,
         QStringLiteral("근무일: 토, 일 (주 2일)\n주 소정근로시간이 15시간 미만이므로 주휴일과 "
                        "유급휴일은 적용하지 않는다(근로기준법 제18조제3항)."),
         QStringLiteral("주 소정근로시간이 15시간 미만이므로 연차유급휴가는 적용하지 "
                        "않는다(근로기준법 제18조제3항).")},
    };
    for (const Case &c : cases) {
        ContractSources s = sources();
        s.contract.contractType = QString::fromLatin1(c.type);
        s.contract.workDays = QString::fromLatin1(c.days);
        s.contract.weeklyHours = c.weekly;
        const auto articles = ContractExportData::fromSources(s).articles;
        EXPECT_EQ(valueOf(articles, QStringLiteral("제5조 (휴일)")), c.holiday) << c.days;
        EXPECT_EQ(valueOf(articles, QStringLiteral("제6조의2 (연차유급휴가)")), c.annualLeave)
            << c.days;
    }
}

// The wage article names every fixed allowance paid with the wage, the company's pay day and
// the payment into the worker's own account.
TEST(ContractRecord, TheWageArticleNamesAllowancesPayDayAndMethod) {
    SalaryTerm term;
    term.payCycle = QStringLiteral("MONTHLY");
    term.baseSalary = 2'800'000;
    // Equal to the first day of the sample contract, so the wage text does not open with a date.
    term.effectiveFrom = QStringLiteral("2025-01-01");
    struct Case {
        PaySchedule schedule;
        QList<FixedAllowanceInput> allowances;
        QString expected;
    };
    const QString method = QStringLiteral("\n지급방법: 근로자 본인 명의의 예금계좌에 입금한다.");
    // The first schedule pays on the 25th of the same month. The second has day 31, printed as the
    // last day of the month, and its flag moves payment to the following month. Both allowances of
    // the first case are named although their own flags differ. An allowance of 0 is left out, and
    // as it is the sole one there, the whole allowance line goes with it.
    const Case cases[] = {
        {{25, false},
         {{QStringLiteral("MEAL"), QStringLiteral("식대"), 200'000, false},
          {QStringLiteral("DUTY"), QStringLiteral("직책수당"), 150'000, true}},
         QStringLiteral("월 기본급 2,800,000원  (지급주기: 월급)\n고정수당(매월): 식대 200,000원, "
                        "직책수당 150,000원\n지급일: 매월 25일 (산정기간 매월 1일~말일, 당월 "
                        "지급)") +
             method},
        {{31, true},
         {{QStringLiteral("CAR"), QStringLiteral("차량유지비"), 0, false}},
         QStringLiteral("월 기본급 2,800,000원  (지급주기: 월급)\n지급일: 매월 말일 (산정기간 매월 "
                        "1일~말일, 익월 지급)") +
             method},
    };
    for (const Case &c : cases) {
        ContractSources s = sources();
        s.salaryTerm = term;
        s.paySchedule = c.schedule;
        s.fixedAllowances = c.allowances;
        const auto d = ContractExportData::fromSources(s);
        // The same text must appear in the record's wage field and in the wage article, so the two
        // cannot drift apart.
        EXPECT_EQ(d.wageText, c.expected);
        EXPECT_EQ(valueOf(d.articles, QStringLiteral("제6조 (임금)")), c.expected);
    }
}

TEST(ContractRecord, SignRowsWithoutSignatures) {
    ContractSources s = sources();
    // With neither a stored representative nor a company signature, a line of underscores leaves
    // room for a name written by hand.
    s.company.representative = QString();
    const auto rows = ContractExportData::fromSources(s).signatureRows();
    // The three rows are there even when nobody has signed, and the lines below rely on their
    // order.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(labelsOf(rows), (QStringList{"사용자(갑)", "근로자(을)", "계약일"}));
    EXPECT_EQ(rows[0].value,
              QStringLiteral("회사명: 펠모라상사 / 대표자: ________ (서명 또는 인)"));
    EXPECT_EQ(rows[1].value, QStringLiteral("성명: 홍길동 (서명 또는 인)"));
    for (const DocumentKv &row : rows) EXPECT_FALSE(row.image.has_value());
}

// The contract day is the day the contract was made, signed by both or else drawn up; never the
// day work starts (2025-01-01 here). Not known at all, it is left to be filled in by hand.
TEST(ContractRecord, TheContractDayIsTheDayItWasMadeNotTheStartOfWork) {
    struct Case {
        std::optional<QString> signedDate;
        QString createdAt;
        QString expected;
    };
    // An empty signed date is treated like an absent one and gives way to the creation date, whose
    // time part is dropped. With neither, the year, month and day marks are printed with gaps
    // between them.
    const Case cases[] = {
        {QStringLiteral("2025-01-15"), QStringLiteral("2024-12-20T10:00:00.000"),
         QStringLiteral("2025년 01월 15일")},
        {std::nullopt, QStringLiteral("2024-12-20T10:00:00.000"),
         QStringLiteral("2024년 12월 20일")},
        {QString(), QStringLiteral("2024-12-20T10:00:00.000"), QStringLiteral("2024년 12월 20일")},
        {std::nullopt, QString(), QStringLiteral("        년      월      일")},
    };
    for (const Case &c : cases) {
        ContractSources s = sources();
        s.contract.signedDate = c.signedDate;
        s.contract.createdAt = c.createdAt;
        const auto rows = ContractExportData::fromSources(s).signatureRows();
        EXPECT_EQ(rows[2].label, QStringLiteral("계약일"));
        EXPECT_EQ(rows[2].value, c.expected) << c.createdAt.toStdString();
        EXPECT_FALSE(rows[2].value.contains(QStringLiteral("2025년 01월 01일")));
    }
}

TEST(ContractRecord, SignRowsUseTheOldestSignatureOfEachRole) {
    ContractSources s = sources();
    s.company.representative = QString();
    s.contract.signedDate = QStringLiteral("2025-01-15");
    // The worker signs twice, with the older signature first in the list. The second one differs
    // in name, day and image, so picking it by mistake would show in each of the checks below.
    s.signatures = {signature("EMPLOYEE", "홍길동", "2025-01-15T10:00:00.000", "worker-old"),
                    signature("COMPANY", "김인사", "2025-01-16T09:30:00.000", "company"),
                    signature("EMPLOYEE", "홍길동2", "2025-01-20T10:00:00.000", "worker-new")};
    const auto d = ContractExportData::fromSources(s);
    // Stops the test here if no signature is found, because the next line reads through the
    // optional.
    ASSERT_TRUE(d.signOf(QStringLiteral("EMPLOYEE")).has_value());
    EXPECT_EQ(d.signOf(QStringLiteral("EMPLOYEE"))->imagePng, QByteArray("worker-old"));
    // A role without a signature gives an empty optional, not the signature of another role.
    EXPECT_FALSE(d.signOf(QStringLiteral("ISSUER")).has_value());

    const auto rows = d.signatureRows();
    // Without a stored representative the company signer's name stands in.
    EXPECT_EQ(rows[0].value,
              QStringLiteral("회사명: 펠모라상사 / 대표자: 김인사 (전자서명 2025-01-16)"));
    // The image is an optional compared with plain bytes, so a row without an image fails the
    // check instead of being read.
    EXPECT_EQ(rows[0].image, QByteArray("company"));
    // The worker is named once.
    EXPECT_EQ(rows[1].value, QStringLiteral("성명: 홍길동 (전자서명 2025-01-15)"));
    EXPECT_EQ(rows[1].image, QByteArray("worker-old"));
    EXPECT_EQ(rows[2].value, QStringLiteral("2025년 01월 15일"));
    // The contract day row carries no image, even when both parties have signed.
    EXPECT_FALSE(rows[2].image.has_value());

    // A stored representative takes the place of the signer's name, and the signer is then not
    // named in this row. The signing date stays that of the signature.
    s.company.representative = QStringLiteral("김대표");
    EXPECT_EQ(ContractExportData::fromSources(s).signatureRows()[0].value,
              QStringLiteral("회사명: 펠모라상사 / 대표자: 김대표 (전자서명 2025-01-16)"));

    // Signed under another name, the signer stands beside the worker.
    s.signatures[0].signerName = QStringLiteral("홍대리");
    EXPECT_EQ(ContractExportData::fromSources(s).signatureRows()[1].value,
              QStringLiteral("성명: 홍길동 · 홍대리 (전자서명 2025-01-15)"));
}

TEST(ContractRecord, StatusAndPayCycleLabels) {
    // Codes without a label, VOID here and DAILY below, come back unchanged, so an unexpected
    // value stays visible in the document.
    const std::pair<const char *, const char *> statuses[] = {{"DRAFT", "초안"},
                                                              {"ACTIVE", "유효"},
                                                              {"EXPIRED", "만료"},
                                                              {"TERMINATED", "종료"},
                                                              {"VOID", "VOID"}};
    for (const auto &[code, label] : statuses) {
        EXPECT_EQ(ContractExportData::statusLabel(QString::fromLatin1(code)),
                  QString::fromUtf8(label));
    }
    const std::pair<const char *, const char *> cycles[] = {
        {"HOURLY", "시급"}, {"MONTHLY", "월급"}, {"ANNUAL", "연봉"}, {"DAILY", "DAILY"}};
    for (const auto &[code, label] : cycles) {
        EXPECT_EQ(ContractExportData::payCycleLabel(QString::fromLatin1(code)),
                  QString::fromUtf8(label));
    }
}

TEST(ContractRecord, SuggestedNameAndPassThrough) {
    ContractSources s = sources();
    s.contract.contractType = QStringLiteral("PART_TIME");
    s.contract.contractNo = QStringLiteral("CT/2025 01");
    const auto d = ContractExportData::fromSources(s);
    // Title of the type, contract number, employee number and name are joined by underscores. The
    // slash and the spaces inside those parts turn into underscores as well, so CT/2025 01 ends up
    // as CT_2025_01 and the slash cannot be read as a folder.
    EXPECT_EQ(d.suggestedBaseName(), QStringLiteral("단시간_근로계약서_CT_2025_01_E001_홍길동"));
    // The number is the id of the sample contract, handed through with the record.
    EXPECT_EQ(d.contract.id, 5);
    EXPECT_EQ(d.employee.name, QStringLiteral("홍길동"));
    EXPECT_EQ(d.company.name, QStringLiteral("펠모라상사"));
}

TEST(CompanyPartyRows, OptionalRowsOnlyWhenGiven) {
    CompanyProfile company = docsamples::company();
    auto rows = HrDocumentExport::companyPartyRows(company);
    EXPECT_EQ(labelsOf(rows),
              (QStringList{"상호", "대표자", "사업자등록번호", "업태/종목", "소재지", "전화번호"}));
    EXPECT_EQ(valueOf(rows, QStringLiteral("업태/종목")), QStringLiteral("서비스 / 소프트웨어"));

    // An empty representative removes its row. An empty business type leaves the item on its own,
    // without the slash that joined the two.
    company.representative = QString();
    company.businessType = QString();
    rows = HrDocumentExport::companyPartyRows(company);
    EXPECT_EQ(labelsOf(rows),
              (QStringList{"상호", "사업자등록번호", "업태/종목", "소재지", "전화번호"}));
    EXPECT_EQ(valueOf(rows, QStringLiteral("업태/종목")), QStringLiteral("소프트웨어"));

    // The business row goes once type and item are both empty. The address row stays with an empty
    // value, so an empty field does not remove every row alike.
    company.businessItem = QString();
    company.address = QString();
    rows = HrDocumentExport::companyPartyRows(company);
    EXPECT_EQ(labelsOf(rows), (QStringList{"상호", "사업자등록번호", "소재지", "전화번호"}));
    EXPECT_EQ(valueOf(rows, QStringLiteral("소재지")), QString());
}

}  // namespace
