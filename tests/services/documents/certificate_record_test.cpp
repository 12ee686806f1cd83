/*
 * Checks how CertificateExportData::fromSources turns company, employee and certificate inputs
 * into the texts of a printed certificate. Each test starts from the same sample sources, changes
 * the few fields it is about and looks at the finished record, mostly by row label. Between them
 * the tests cover the wording for each kind of certificate, the service period, fallbacks for
 * absent values, the severance row, career lines and the suggested file name.
 */
#include "document_samples.h"

#include "models/certificate_export_data.h"

#include <gtest/gtest.h>

namespace {

// Leaves severance, careers, the signature and the employment type name unset, so a test that
// needs one adds it.
CertificateSources sources(const QString &typeCode) {
    CertificateSources s;
    s.typeCode = typeCode;
    s.company = docsamples::company();
    s.employee = docsamples::employee();
    s.issueDate = QStringLiteral("2025-01-15");
    s.purpose = QStringLiteral("은행 제출 (국민은행)");
    return s;
}

// The marker text keeps a row that is missing apart from a row whose value is empty, a difference
// the tests below depend on.
QString rowValue(const CertificateExportData &d, const QString &label) {
    for (const DocumentKv &row : d.rows) {
        if (row.label == label) return row.value;
    }
    return QStringLiteral("<absent>");
}

QStringList rowLabels(const CertificateExportData &d) {
    QStringList labels;
    for (const DocumentKv &row : d.rows) labels << row.label;
    return labels;
}

TEST(CertificateRecord, TitleAndSectionByKind) {
    // An unknown or empty code gets the wording of the employment certificate.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"EMPLOYMENT", "재직증명서", "재직정보"},
        {"CAREER", "경력증명서", "경력정보"},
        {"RESIGNATION", "퇴직증명서", "퇴직정보"},
        {"UNKNOWN", "재직증명서", "재직정보"},
        {"", "재직증명서", "재직정보"},
    };
    for (const auto &[code, title, section] : cases) {
        const auto d = CertificateExportData::fromSources(sources(QString::fromLatin1(code)));
        EXPECT_EQ(d.title, QString::fromUtf8(title)) << code;
        EXPECT_EQ(d.sectionLabel, QString::fromUtf8(section)) << code;
    }
}

TEST(CertificateRecord, ServicePeriodEndsAtThePresentOnlyForTheStillEmployed) {
    struct Case {
        const char *code;
        const char *status;
        const char *resignDate;  // nullptr: none stored
        const char *expected;
    };
    // For an employment certificate the status decides: the resignation date counts when the
    // employee is RESIGNED and is passed over while ACTIVE. A career certificate takes a stored
    // date even for an ACTIVE employee, so 2025-06-30 ends the period there. Wherever no date is
    // stored, or the stored one is empty, the period runs to the present, even for someone
    // RESIGNED.
    const Case cases[] = {
        {"EMPLOYMENT", "ACTIVE", nullptr, "2020-03-02 ~ 현재"},
        {"EMPLOYMENT", "RESIGNED", "2024-06-30", "2020-03-02 ~ 2024-06-30"},
        // A planned resignation does not end an employment certificate of someone still at work.
        {"EMPLOYMENT", "ACTIVE", "2025-06-30", "2020-03-02 ~ 현재"},
        {"EMPLOYMENT", "RESIGNED", nullptr, "2020-03-02 ~ 현재"},
        {"CAREER", "ACTIVE", nullptr, "2020-03-02 ~ 현재"},
        {"CAREER", "ACTIVE", "2025-06-30", "2020-03-02 ~ 2025-06-30"},
        {"RESIGNATION", "RESIGNED", "2024-06-30", "2020-03-02 ~ 2024-06-30"},
        {"RESIGNATION", "RESIGNED", "", "2020-03-02 ~ 현재"},
    };
    for (const Case &c : cases) {
        CertificateSources s = sources(QString::fromLatin1(c.code));
        s.employee.employmentStatus = QString::fromLatin1(c.status);
        // With nullptr the sample employee keeps its own value, so those cases rely on the sample
        // having no resignation date.
        if (c.resignDate) s.employee.resignDate = QString::fromLatin1(c.resignDate);
        EXPECT_EQ(rowValue(CertificateExportData::fromSources(s), QStringLiteral("재직기간")),
                  QString::fromUtf8(c.expected))
            << c.code << " " << c.status << " " << (c.resignDate ? c.resignDate : "none");
    }
}

TEST(CertificateRecord, RowsInOrderWithEmptyTextsForAbsentValues) {
    CertificateSources s = sources(QStringLiteral("EMPLOYMENT"));
    s.employee.departmentName.reset();
    s.employee.positionName.reset();
    s.employee.jobTitle.reset();
    s.employee.employmentType = QStringLiteral("PART_TIME");
    const auto d = CertificateExportData::fromSources(s);
    // Department, position and duties were cleared above, yet their labels stay in place. An
    // absent value empties the row and does not remove it.
    EXPECT_EQ(rowLabels(d),
              (QStringList{"성명", "사번", "부서", "직위", "담당업무", "고용형태", "재직기간"}));
    EXPECT_EQ(rowValue(d, QStringLiteral("성명")), QStringLiteral("홍길동"));
    EXPECT_EQ(rowValue(d, QStringLiteral("사번")), QStringLiteral("E001"));
    EXPECT_EQ(rowValue(d, QStringLiteral("부서")), QString());
    EXPECT_EQ(rowValue(d, QStringLiteral("직위")), QString());
    EXPECT_EQ(rowValue(d, QStringLiteral("담당업무")), QString());
    // A known type code is printed as a Korean label, while SEASONAL below has none and is printed
    // as it stands.
    EXPECT_EQ(rowValue(d, QStringLiteral("고용형태")), QStringLiteral("아르바이트"));
    for (const DocumentKv &row : d.rows) EXPECT_FALSE(row.image.has_value());

    s.employee.employmentType = QStringLiteral("SEASONAL");
    EXPECT_EQ(rowValue(CertificateExportData::fromSources(s), QStringLiteral("고용형태")),
              QStringLiteral("SEASONAL"));

    // The catalogue's name when the store gives one, as on the roster.
    s.employmentTypeName = QStringLiteral("단기계약직");
    EXPECT_EQ(rowValue(CertificateExportData::fromSources(s), QStringLiteral("고용형태")),
              QStringLiteral("단기계약직"));
}

TEST(CertificateRecord, SeveranceRowOnlyOnResignationCertificatesWithAnAmount) {
    struct Case {
        const char *code;
        std::optional<qint64> amount;
        qsizetype rows;
    };
    // An amount of 0 is still an amount and adds the eighth row, whereas nullopt adds none. The
    // other two kinds keep seven rows even with 12345678 given.
    const Case cases[] = {
        {"RESIGNATION", std::nullopt, 7}, {"RESIGNATION", 12345678, 8}, {"RESIGNATION", 0, 8},
        {"EMPLOYMENT", 12345678, 7},      {"CAREER", 12345678, 7},
    };
    for (const Case &c : cases) {
        CertificateSources s = sources(QString::fromLatin1(c.code));
        s.severanceAmount = c.amount;
        const auto d = CertificateExportData::fromSources(s);
        EXPECT_EQ(d.rows.size(), c.rows) << c.code;
        // The severance row has to be the last one, and its amount is grouped in thousands.
        if (c.rows == 8) {
            EXPECT_EQ(d.rows.last().label, QStringLiteral("퇴직금 지급액"));
            EXPECT_EQ(d.rows.last().value,
                      c.amount == 0 ? QStringLiteral("0원") : QStringLiteral("12,345,678원"));
        }
    }
}

TEST(CertificateRecord, CareerLinesInGivenOrder) {
    CertificateSources s = sources(QStringLiteral("CAREER"));
    CareerEntry full;
    full.orgName = QStringLiteral("가나전자");
    full.departmentName = QStringLiteral("개발팀");
    full.positionName = QStringLiteral("주임");
    full.jobDescription = QStringLiteral("사내 시스템 개발");
    full.startDate = QStringLiteral("2015-01-05");
    full.endDate = QStringLiteral("2019-12-31");
    // Department, position and end date stay unset in this entry. The end then reads as the
    // present, and the two separators remain with nothing after them.
    CareerEntry bare;
    bare.orgName = QStringLiteral("펠모라상사");
    bare.startDate = QStringLiteral("2020-03-02");
    bare.jobDescription = QString();  // present but empty: no second line
    s.careers = {full, bare};
    const auto d = CertificateExportData::fromSources(s);
    // The period comes first, then organisation, department and position joined by slashes. A job
    // description follows on a second line of the same entry, so two careers give two list items,
    // not three.
    EXPECT_EQ(d.careerLines,
              (QStringList{"2015-01-05 ~ 2019-12-31  가나전자 / 개발팀 / 주임\n사내 시스템 개발",
                           "2020-03-02 ~ 현재  펠모라상사 /  / "}));
    // These sources hold no careers, and the list is then empty with no placeholder line.
    EXPECT_TRUE(CertificateExportData::fromSources(sources(QStringLiteral("EMPLOYMENT")))
                    .careerLines.isEmpty());
}

TEST(CertificateRecord, InputsPassThroughAndTheFileNameIsCleaned) {
    CertificateSources s = sources(QStringLiteral("EMPLOYMENT"));
    s.employee.name = QStringLiteral("홍 길동");
    ElectronicSignature issuer;
    issuer.signerRole = QStringLiteral("ISSUER");
    issuer.signerName = QStringLiteral("김대표");
    s.issuerSignature = issuer;
    const auto d = CertificateExportData::fromSources(s);
    EXPECT_EQ(d.purpose, QStringLiteral("은행 제출 (국민은행)"));
    EXPECT_EQ(d.issueDate, QStringLiteral("2025-01-15"));
    EXPECT_EQ(d.company.name, QStringLiteral("펠모라상사"));
    EXPECT_EQ(d.employee.employeeNo, QStringLiteral("E001"));
    ASSERT_TRUE(d.signature.has_value());
    EXPECT_EQ(d.signature->signerName, QStringLiteral("김대표"));
    // Title, employee number, name and issue date are joined by underscores. The space inside the
    // name becomes an underscore too, while the hyphens of the date stay.
    EXPECT_EQ(d.suggestedBaseName(), QStringLiteral("재직증명서_E001_홍_길동_2025-01-15"));
}

}  // namespace
