/*
 * Tests the documents an HrStore builds from its stored records: certificates, employment
 * contracts and payslips. The tests put employees, wage terms, settlements, signatures and
 * payrolls into the store first, then request a document and compare its fields, its labelled rows
 * or the order of a list. Two go further down the path: contract data is turned into a PDF and
 * read back as text, and payslips are written into a folder whose files are then inspected. Those
 * checks start the command line tools pdftotext and pdfinfo, so both must be found on the search
 * path or the tests that use them fail.
 */
#include "document_store_fixture.h"

#include "db/db_utils.h"
#include "db/org_repository.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "models/allowance_type.h"
#include "models/work_rule.h"
#include "services/documents/hr_document_export.h"
#include "services/documents/payslip_folder_writer.h"
#include "support/record_builders.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

using CertificateDocumentTest = DocumentStoreTest;
using ContractDocumentTest = DocumentStoreTest;
using PayslipDocumentTest = DocumentStoreTest;

// The month's payslips written into the folder, as the payslip screen writes them.
PayslipBatchResult saveToFolder(HrStore &store, const QString &folder, qint64 periodId) {
    // The store is asked for the files first, so a month it refuses raises its error before the
    // writer exists. Trouble with a single file is different: it comes back in the result's
    // failures beside the saved count.
    return PayslipFolderWriter(store.payslipFilesForFolder(folder, periodId)).writeAll();
}

// An absent label gives nullopt, which differs from a row that is there with an empty value; the
// tests rely on this to prove that a row is left out. If a label occurs twice, the first row wins.
std::optional<QString> rowValue(const QList<DocumentKv> &rows, const QString &label) {
    for (const DocumentKv &row : rows) {
        if (row.label == label) return row.value;
    }
    return std::nullopt;
}

// ---- Certificates ------------------------------------------------------------------------------

TEST_F(CertificateDocumentTest, AnIssuedCertificateIsNumberedAndDrawnFromTheEmployee) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("김재직"));
    const qint64 issued = store->org().issueCertificate(employee, QStringLiteral("EMPLOYMENT"),
                                                        QStringLiteral("은행 제출"), QString(),
                                                        store->org().company());
    const auto issues = store->org().certificates();
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].id, issued);
    // The number is built from the day of issue and a three-digit counter, so the first
    // certificate issued on 10 March 2025 would be CERT-20250310-001.
    EXPECT_EQ(issues[0].docNo, QStringLiteral("CERT-") +
                                   QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                   QStringLiteral("-001"));

    // The document is built from the arguments given here, not from the certificate issued above:
    // its date is 2025-03-10 while the issued number carries today's date.
    const auto document =
        store->certificateDocument(QStringLiteral("EMPLOYMENT"), employee,
                                   QStringLiteral("2025-03-10"), QStringLiteral("은행 제출"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->title, QStringLiteral("재직증명서"));
    EXPECT_EQ(document->employee.name, QStringLiteral("김재직"));
    EXPECT_EQ(document->employee.departmentName, QStringLiteral("인사팀"));
    EXPECT_EQ(document->issueDate, QStringLiteral("2025-03-10"));
    EXPECT_EQ(document->purpose, QStringLiteral("은행 제출"));
    EXPECT_EQ(document->company.name, store->org().company().name);
    EXPECT_TRUE(document->careerLines.isEmpty());
    EXPECT_FALSE(document->signature);

    // Only one employee was added, so the next id belongs to nobody and the store answers with an
    // empty optional instead of a half-filled document.
    EXPECT_FALSE(store->certificateDocument(QStringLiteral("EMPLOYMENT"), employee + 1,
                                            QStringLiteral("2025-03-10"), std::nullopt));
}

TEST_F(CertificateDocumentTest, CareersAndTheIssuerSignatureBelongToTheirKind) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("김경력"));
    CareerEntry career;
    career.employeeId = employee;
    career.orgName = QStringLiteral("이전상사");
    career.startDate = QStringLiteral("2015-01-01");
    career.endDate = QStringLiteral("2020-12-31");
    store->org().saveCareer(career);
    const QByteArray picture = png(Qt::black);
    // A certificate's signature is stored under the employee's id, with the certificate kind as
    // documentKey. Without the key, nothing here would tell a signature for CAREER from one for
    // EMPLOYMENT.
    store->saveElectronicSignature({.documentId = employee,
                                    .documentKey = QStringLiteral("CAREER"),
                                    .documentType = QStringLiteral("CERTIFICATE"),
                                    .png = picture,
                                    .signerName = QStringLiteral("대표"),
                                    .signerRole = QStringLiteral("ISSUER")});

    const auto careerDoc = store->certificateDocument(QStringLiteral("CAREER"), employee,
                                                      QStringLiteral("2025-03-10"), std::nullopt);
    ASSERT_TRUE(careerDoc);
    EXPECT_EQ(careerDoc->title, QStringLiteral("경력증명서"));
    // ASSERT stops the test when the count is wrong, which keeps the index on the next line within
    // the list.
    ASSERT_EQ(careerDoc->careerLines.size(), 1);
    EXPECT_TRUE(careerDoc->careerLines[0].contains(QStringLiteral("이전상사")));
    ASSERT_TRUE(careerDoc->signature);
    EXPECT_EQ(careerDoc->signature->imagePng, picture);
    // The purpose was passed as nullopt and arrives in the document as empty text.
    EXPECT_TRUE(careerDoc->purpose.isEmpty());

    // Same employee, same stored career and signature, other kind: both must stay off the
    // employment certificate.
    const auto employmentDoc = store->certificateDocument(
        QStringLiteral("EMPLOYMENT"), employee, QStringLiteral("2025-03-10"), std::nullopt);
    ASSERT_TRUE(employmentDoc);
    EXPECT_TRUE(employmentDoc->careerLines.isEmpty());
    EXPECT_FALSE(employmentDoc->signature);
}

TEST_F(CertificateDocumentTest, AResignationCertificateShowsTheFinalSettlementFirst) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("박퇴직"));
    // Builds a new certificate on every call, so each check sees the settlements added up to that
    // point. The document is dereferenced unchecked, so the employee must exist. A nullopt result
    // means the certificate has no severance row.
    const auto amountShown = [&](const QString &kind) {
        const auto doc =
            store->certificateDocument(kind, employee, QStringLiteral("2025-03-10"), std::nullopt);
        return rowValue(doc->rows, QStringLiteral("퇴직금 지급액"));
    };

    // A final settlement that is merely calculated does not count, although its date, 2025-02-28,
    // is the newest in this test.
    addSeverance(employee, QStringLiteral("FINAL"), QStringLiteral("2025-02-28"), 9'000'000,
                 QStringLiteral("CALCULATED"));
    EXPECT_EQ(amountShown(QStringLiteral("RESIGNATION")), std::nullopt);

    // No status is passed from here on, so the helper's default applies, and it counts as
    // confirmed. With no confirmed final settlement yet, the interim amount is shown.
    addSeverance(employee, QStringLiteral("INTERIM"), QStringLiteral("2023-12-31"), 4'000'000);
    EXPECT_EQ(amountShown(QStringLiteral("RESIGNATION")), won(4'000'000));

    // A confirmed final settlement wins over a newer confirmed interim one.
    addSeverance(employee, QStringLiteral("FINAL"), QStringLiteral("2022-06-30"), 2'500'000);
    // By date alone this interim settlement of 2024-12-31 would win over the final one of
    // 2022-06-30. The expected 2,500,000 shows that the kind is weighed before the date.
    addSeverance(employee, QStringLiteral("INTERIM"), QStringLiteral("2024-12-31"), 5'000'000);
    EXPECT_EQ(amountShown(QStringLiteral("RESIGNATION")), won(2'500'000));
    // Between two confirmed final settlements the later one is shown, so 3,000,000 replaces
    // 2,500,000 while the interim 5,000,000 is still passed over.
    addSeverance(employee, QStringLiteral("FINAL"), QStringLiteral("2023-06-30"), 3'000'000);
    EXPECT_EQ(amountShown(QStringLiteral("RESIGNATION")), won(3'000'000));

    // The settlements are all still stored; an employment certificate just has no row for them.
    EXPECT_EQ(amountShown(QStringLiteral("EMPLOYMENT")), std::nullopt);
}

// ---- Contracts ---------------------------------------------------------------------------------

TEST_F(ContractDocumentTest, AContractCarriesItsPartiesWageAndSignatures) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("이계약"));
    // Two wage terms that meet at the turn of the year. The contract below starts on 2024-03-01,
    // inside the first, so its wage must read 2,800,000 and not the 3,100,000 of the open-ended
    // term.
    addSalary(employee, QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31"), 2'800'000);
    addSalary(employee, QStringLiteral("2025-01-01"), std::nullopt, 3'100'000);
    store->vault().upsertIdentity(
        testsupport::koreanIdentity(employee, QStringLiteral("900101-1234567")));
    const qint64 contract =
        addContract(employee, QStringLiteral("C-2024"), QStringLiteral("2024-03-01"));
    // Two colours give two different pictures, so the check on the company's signature would
    // notice if the signatures were swapped.
    const QByteArray employeeInk = png(Qt::black);
    const QByteArray companyInk = png(Qt::blue);
    // A contract's signatures are stored under the contract's id and told apart by signerRole;
    // unlike a certificate they need no documentKey.
    store->saveElectronicSignature({.documentId = contract,
                                    .documentType = QStringLiteral("CONTRACT"),
                                    .png = employeeInk,
                                    .signerName = QStringLiteral("이계약"),
                                    .signerRole = QStringLiteral("EMPLOYEE")});
    store->saveElectronicSignature({.documentId = contract,
                                    .documentType = QStringLiteral("CONTRACT"),
                                    .png = companyInk,
                                    .signerName = QStringLiteral("대표"),
                                    .signerRole = QStringLiteral("COMPANY")});

    const auto document = store->contractDocument(contract);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->contract.contractNo, QStringLiteral("C-2024"));
    EXPECT_EQ(document->employee.name, QStringLiteral("이계약"));
    EXPECT_EQ(document->employee.positionName, QStringLiteral("대리"));
    // The term in force on the start date, not today's.
    EXPECT_TRUE(document->wageText.contains(won(2'800'000))) << document->wageText.toStdString();
    // Masked after the seventh digit: no statute asks for the number on a contract.
    EXPECT_EQ(rowValue(document->partyRows, QStringLiteral("주민등록번호")),
              QStringLiteral("900101-1******"));
    // Must hold before the signatures are indexed, since reading past the end of the list would
    // crash the run instead of failing the test.
    ASSERT_EQ(document->signatures.size(), 2);
    EXPECT_EQ(document->signatures[0].signerRole, QStringLiteral("EMPLOYEE"));
    EXPECT_EQ(document->signOf(QStringLiteral("COMPANY"))->imagePng, companyInk);
    // Both signatures in: the contract came back with its signing date.
    EXPECT_TRUE(document->contract.signedDate.has_value());

    EXPECT_FALSE(store->contractDocument(contract + 1));
}

// A contract drawn up before its worker's first wage term starts names the first term after
// its start; its day is the day it was drawn up; its employment type reads as in the catalogue.
TEST_F(ContractDocumentTest, AContractBeforeTheFirstWageTermNamesItAndItsOwnDay) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("이계약"));
    // The later term is stored first. Taking the first stored term would therefore give 3,100,000
    // from 2025-01-01, not the expected 2,900,000 from 2024-04-01.
    addSalary(employee, QStringLiteral("2025-01-01"), std::nullopt, 3'100'000);
    addSalary(employee, QStringLiteral("2024-04-01"), QStringLiteral("2024-12-31"), 2'900'000);
    const qint64 contract =
        addContract(employee, QStringLiteral("C-2024"), QStringLiteral("2024-03-01"));

    const auto document = store->contractDocument(contract);
    ASSERT_TRUE(document);
    EXPECT_TRUE(
        document->wageText.startsWith(QStringLiteral("2024-04-01부터 월 기본급 ") + won(2'900'000)))
        << document->wageText.toStdString();
    const QString made = store->work().contractById(contract)->createdAt;
    // Guards the comparison below: two empty dates could otherwise match and prove nothing.
    ASSERT_FALSE(made.isEmpty());
    // The contract is unsigned, so the day in the third signature row falls back to the creation
    // day. The first ten characters of createdAt are its date part, as in 2024-03-01.
    EXPECT_EQ(document->signatureRows()[2].value, koreanDate(made.left(10)));
    EXPECT_EQ(rowValue(document->partyRows, QStringLiteral("고용형태")), QStringLiteral("정규직"));

    // The certificate must word the employment type the same way as the contract, so a change to
    // one wording has to reach the other.
    const auto certificate = store->certificateDocument(QStringLiteral("EMPLOYMENT"), employee,
                                                        QStringLiteral("2025-03-10"), std::nullopt);
    EXPECT_EQ(rowValue(certificate->rows, QStringLiteral("고용형태")), QStringLiteral("정규직"));
}

// The text of a PDF, kept in the test output folder as `name`, as pdftotext lays it out, every
// run of white space as one blank.
QString pdfText(const QByteArray &pdf, const QString &name) {
    // Each failure on the way, from opening the file to the tool's exit code, ends in an empty
    // text. Callers must check for that before they look for fragments, or a tool that is not
    // installed would look like missing contract terms.
    const QString path = QDir(testsupport::outputDir()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return QString();
    // Closing flushes the bytes to disk; the tool opens the file by its path and could otherwise
    // read a shortened PDF.
    file.close();
    QProcess pdftotext;
    // The final "-" makes pdftotext write to standard output, which is read below, instead of to a
    // text file beside the PDF.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    // The wait also returns false when the program could not be started, so that case is caught
    // here along with a run longer than 30 seconds.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return QString();
    // The font's one dash glyph reads back as a figure dash.
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
        .replace(QChar(0x2012), QChar(0x2013));
}

// The first fragment not found after the one before it, or an empty text.
QString missingInOrder(const QString &text, const QStringList &fragments) {
    // The search resumes behind the last match, so fragments may neither overlap nor swap places.
    // In "a b a" the list b, a is found in full, while b, b returns the second b.
    qsizetype from = 0;
    for (const QString &fragment : fragments) {
        const qsizetype at = text.indexOf(fragment, from);
        if (at < 0) return fragment;
        from = at + fragment.size();
    }
    return QString();
}

// Every term a contract states in writing comes from the store: the company's pay day, the
// fixed allowances of the worker, the break of the work rule the worker keeps; a part-time and
// a fixed-term contract add the hours of each working day.
TEST_F(ContractDocumentTest, TheContractPdfStatesEveryWrittenTermFromTheStore) {
    const qint64 regular = addEmployee(QStringLiteral("E001"), QStringLiteral("이계약"));
    const qint64 partTimer = addEmployee(QStringLiteral("E002"), QStringLiteral("박단시"));
    addSalary(regular, QStringLiteral("2025-01-01"), std::nullopt, 3'100'000);
    addSalary(partTimer, QStringLiteral("2025-01-01"), std::nullopt, 1'300'000);
    store->vault().upsertIdentity(
        testsupport::koreanIdentity(regular, QStringLiteral("820725-1234567")));
    // The built-in meal allowance becomes a fixed one; a duty allowance is added as one.
    for (AllowanceType type : ops().allowanceTypes(false)) {
        // The loop works on a copy of each type, so the change to the meal allowance takes effect
        // only through the save below.
        if (type.code != QLatin1String("MEAL")) continue;
        type.isFixed = true;
        ops().saveAllowanceType(type);
    }
    AllowanceType duty;
    duty.code = QStringLiteral("DUTY");
    duty.name = QStringLiteral("직책수당");
    duty.isFixed = true;
    duty.isActive = true;
    ops().saveAllowanceType(duty);
    // Only the regular worker gets amounts, so the part-timer's expected text lists no fixed
    // allowances. The meal comes first here, yet the contract is expected to print the duty
    // allowance first: its order does not follow this list.
    store->vault().replaceFixedAllowances(
        regular, {{QStringLiteral("MEAL"), 200'000}, {QStringLiteral("DUTY"), 100'000}});
    // The 25 is the pay day that the payment text below must state.
    ops().savePaySchedule({25, false});
    // No employeeId is set on this rule, which makes it the company's. It applies to the regular
    // worker, who has no rule of his own, and gives the break 12:00~13:00.
    WorkRule companyRule;
    companyRule.startTime = QStringLiteral("09:00");
    companyRule.endTime = QStringLiteral("18:00");
    companyRule.breakMinutes = 60;
    companyRule.weeklyHours = 40;
    store->work().saveWorkRule(companyRule);
    // A copy of the company's rule that differs only in its owner and its break. The part-timer's
    // contract must therefore show 12:00~12:30, which proves that a worker's own rule comes before
    // the company's.
    WorkRule ownRule = companyRule;
    ownRule.employeeId = partTimer;
    ownRule.breakMinutes = 30;
    store->work().saveWorkRule(ownRule);

    const qint64 standard =
        addContract(regular, QStringLiteral("C-STD"), QStringLiteral("2025-01-01"));
    // A second contract for the same worker with the same start date. The documents are fetched by
    // contract id, so the two do not get in each other's way.
    EmploymentContract fixedTerm = testsupport::weekdayContract(
        regular, QStringLiteral("C-FIX"), QStringLiteral("2025-01-01"), QStringLiteral("ACTIVE"));
    fixedTerm.contractType = QStringLiteral("FIXED_TERM");
    fixedTerm.endDate = QStringLiteral("2025-12-31");
    EmploymentContract partTime = testsupport::weekdayContract(
        partTimer, QStringLiteral("C-PT"), QStringLiteral("2025-01-01"), QStringLiteral("ACTIVE"));
    partTime.contractType = QStringLiteral("PART_TIME");
    // Day numbers count from Monday as 1, so 1,3,5 must print as 월, 수, 금.
    partTime.workDays = QStringLiteral("1,3,5");
    partTime.workStartTime = QStringLiteral("09:00");
    partTime.workEndTime = QStringLiteral("15:00");
    // Matches the days above: 09:00 to 15:00 is 6 hours, less the 30-minute break 5.5, and three
    // such days make 16.5. The fixed-term contract works out likewise as 9 hours less 60 minutes,
    // 8 a day.
    partTime.weeklyHours = 16.5;

    // Shared by all three cases, because the pay schedule is the company's and does not depend on
    // the worker or the type of contract.
    const QString payment = QStringLiteral(
        "지급일: 매월 25일 (산정기간 매월 1일~말일, 당월 지급) 지급방법: 근로자 본인 명의의 "
        "예금계좌에 입금한다.");
    // The fragments must appear in the PDF text in the order listed. eachDay tells whether the
    // section with hours per working day must be there or must be absent.
    struct Case {
        qint64 contractId;
        QStringList inOrder;
        bool eachDay;
    };
    // Building the table also stores the fixed-term and part-time contracts, as saveContract
    // returns the id each case needs. Work rules, allowances and the pay schedule are already
    // saved at this point.
    const Case cases[] = {
        {standard,
         {QStringLiteral("주민등록번호 820725-1******"), QStringLiteral("제4조 (소정근로시간)"),
          QStringLiteral("휴게시간: 12:00~13:00, 60분"),
          QStringLiteral("근무일: 월, 화, 수, 목, 금 (주 5일) 주휴일은 일요일로"),
          QStringLiteral("월 기본급 3,100,000원"),
          QStringLiteral("고정수당(매월): 직책수당 100,000원, 식대 200,000원"), payment,
          QStringLiteral("제6조의2 (연차유급휴가) 연차유급휴가는 근로기준법 제60조에 따라 "
                         "부여한다.")},
         false},
        {store->work().saveContract(fixedTerm),
         {QStringLiteral("2025-01-01부터 2025-12-31까지"),
          QStringLiteral("휴게시간: 12:00~13:00, 60분"),
          QStringLiteral("근로일별 근로시간: 월요일 09:00–18:00 (8시간) 화요일 09:00–18:00 "
                         "(8시간) 수요일 09:00–18:00 (8시간) 목요일 09:00–18:00 (8시간) 금요일 "
                         "09:00–18:00 (8시간)"),
          QStringLiteral("고정수당(매월): 직책수당 100,000원, 식대 200,000원"), payment,
          QStringLiteral("제6조의2 (연차유급휴가)")},
         true},
        {store->work().saveContract(partTime),
         {QStringLiteral("단시간 근로계약서"), QStringLiteral("휴게시간: 12:00~12:30, 30분"),
          QStringLiteral("근로일별 근로시간: 월요일 09:00–15:00 (5.5시간) 수요일 09:00–15:00 "
                         "(5.5시간) 금요일 09:00–15:00 (5.5시간)"),
          QStringLiteral("근무일: 월, 수, 금 (주 3일) 주휴일은 일요일로"),
          QStringLiteral("월 기본급 1,300,000원"), payment,
          QStringLiteral("근로시간에 비례하여 부여한다")},
         true},
    };
    for (const Case &c : cases) {
        const auto document = store->contractDocument(c.contractId);
        ASSERT_TRUE(document);
        SCOPED_TRACE(document->contract.contractNo.toStdString());
        // The contract number goes into the file name, so the three PDFs stay side by side in the
        // output folder and can be opened after a failure.
        const QString text = pdfText(HrDocumentExport::buildContractPdf(*document),
                                     QStringLiteral("store-contract-") +
                                         document->contract.contractNo + QStringLiteral(".pdf"));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(missingInOrder(text, c.inOrder), QString()) << text.toStdString();
        // The last seven digits of the regular worker's identity number must not appear unmasked
        // anywhere in the PDF, not just in the row that shows it.
        EXPECT_FALSE(text.contains(QStringLiteral("1234567")));
        // This wording only refers to the company's pay day without naming it. With a pay schedule
        // stored, the actual day must be printed instead.
        EXPECT_FALSE(text.contains(QStringLiteral("회사 급여일에 따른다")));
        // Compares in both directions: the standard contract must not have the section, the other
        // two must.
        EXPECT_EQ(text.contains(QStringLiteral("근로일별 근로시간")), c.eachDay);
    }
}

// The contracts are stored as old, new, middle across two workers. Neither the order of storing,
// its reverse, nor grouping by worker gives the expected list; only sorting by start date does.
TEST_F(ContractDocumentTest, AllContractsComeNewestStartFirst) {
    const qint64 first = addEmployee(QStringLiteral("E001"), QStringLiteral("이계약"));
    const qint64 second = addEmployee(QStringLiteral("E002"), QStringLiteral("최계약"));
    addContract(first, QStringLiteral("C-OLD"), QStringLiteral("2023-01-01"));
    addContract(second, QStringLiteral("C-NEW"), QStringLiteral("2025-01-01"));
    addContract(first, QStringLiteral("C-MID"), QStringLiteral("2024-01-01"));

    QStringList numbers;
    for (const ContractExportData &document : store->contractDocuments()) {
        numbers << document.contract.contractNo;
    }
    EXPECT_EQ(numbers, (QStringList{"C-NEW", "C-MID", "C-OLD"}));
}

// ---- Payslips ----------------------------------------------------------------------------------

QStringList labels(const QList<PayslipLine> &lines) {
    // Joins label and amount into one text such as 소득세=60000, so a single comparison catches a
    // right amount under a wrong label.
    QStringList out;
    for (const PayslipLine &line : lines)
        out << line.label + QLatin1Char('=') + QString::number(line.amount);
    return out;
}

TEST_F(PayslipDocumentTest, AMonthsPayslipsComeFromItsStoredPayrolls) {
    // Inserted out of number order.
    const qint64 second = addEmployee(QStringLiteral("E002"), QStringLiteral("최명세"));
    const qint64 first = addEmployee(QStringLiteral("E001"), QStringLiteral("김명세"));
    store->vault().upsertPrimaryBank(testsupport::kookminAccount(
        first, QStringLiteral("110-123-456789"), QStringLiteral("김명세")));
    const qint64 period = addPeriod(2025, 3, QStringLiteral("CONFIRMED"));
    const qint64 secondPayroll = addPayroll(period, second, 2'000'000);
    const qint64 firstPayroll = addPayroll(period, first, 3'000'000);
    const QByteArray receipt = png(Qt::black);
    // A payslip's signature is stored under the payroll's id, not the employee's, so it belongs to
    // one month of one person. The second payslip must stay unsigned.
    store->saveElectronicSignature({.documentId = firstPayroll,
                                    .documentType = QStringLiteral("PAYSLIP"),
                                    .png = receipt,
                                    .signerName = QStringLiteral("김명세"),
                                    .signerRole = QStringLiteral("EMPLOYEE")});
    // Another month's payroll stays out.
    addPayroll(addPeriod(2025, 2, QStringLiteral("CONFIRMED")), first, 1'000'000);

    const QList<PayslipExportData> payslips = store->payslipsForPeriod(period);
    ASSERT_EQ(payslips.size(), 2);
    EXPECT_EQ(payslips[0].employeeNo, QStringLiteral("E001"));
    EXPECT_EQ(payslips[0].employeeName, QStringLiteral("김명세"));
    EXPECT_EQ(payslips[1].employeeNo, QStringLiteral("E002"));
    EXPECT_EQ(payslips[0].periodLabel, QStringLiteral("2025.03"));
    // The slip number ends in the payroll's id, which ties each payslip to its own payroll even
    // though the payrolls were stored in the opposite order.
    EXPECT_TRUE(payslips[0].slipNo.endsWith(QString::number(firstPayroll)));
    EXPECT_TRUE(payslips[1].slipNo.endsWith(QString::number(secondPayroll)));
    EXPECT_EQ(payslips[0].grossPay, 3'000'000);
    // Only the 60,000 income tax is taken off, leaving 2,940,000. The employer's 150,000 pension
    // share is listed on the payslip but must not lower the net pay.
    EXPECT_EQ(payslips[0].netPay, 3'000'000 - 60'000);
    EXPECT_TRUE(labels(payslips[0].earnings).contains(QStringLiteral("기본급=3000000")));
    EXPECT_EQ(labels(payslips[0].deductions), QStringList{QStringLiteral("소득세=60000")});
    EXPECT_EQ(labels(payslips[0].employerLines),
              QStringList{QStringLiteral("국민연금(회사)=150000")});
    ASSERT_TRUE(payslips[0].signature);
    EXPECT_EQ(payslips[0].signature->imagePng, receipt);
    EXPECT_FALSE(payslips[1].signature);
    // Looks through the values of all facts, so the test does not depend on the label or the place
    // of the account row.
    bool accountShown = false;
    for (const PayslipKv &fact : payslips[0].facts) {
        accountShown |= fact.value.contains(QStringLiteral("110-123-456789"));
    }
    EXPECT_TRUE(accountShown);

    // An unknown period gives an empty list here, whereas saving one to a folder is a state error.
    EXPECT_TRUE(store->payslipsForPeriod(period + 100).isEmpty());
}

TEST_F(PayslipDocumentTest, AYearsConfirmedPayslipsComeNewestMonthFirst) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("김연간"));
    // One payroll per status. PAID and LOCKED count as confirmed too, CALCULATED and OPEN do not,
    // and December 2024 is confirmed but lies outside the requested year. That leaves April, March
    // and January.
    const struct {
        int year, month;
        const char *status;
    } months[] = {{2025, 1, "CONFIRMED"}, {2025, 2, "CALCULATED"}, {2025, 3, "PAID"},
                  {2025, 4, "LOCKED"},    {2025, 5, "OPEN"},       {2024, 12, "CONFIRMED"}};
    for (const auto &m : months) {
        addPayroll(addPeriod(m.year, m.month, QString::fromLatin1(m.status)), employee, 1'000'000);
    }

    QStringList labelsSeen;
    for (const PayslipExportData &payslip : store->payslipsForConfirmedYear(2025)) {
        labelsSeen << payslip.periodLabel;
    }
    EXPECT_EQ(labelsSeen, (QStringList{"2025.04", "2025.03", "2025.01"}));
    EXPECT_TRUE(store->payslipsForConfirmedYear(2023).isEmpty());
}

// The page count pdfinfo reads, or -1 when it cannot read the file as a PDF.
int pdfPages(const QString &path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    // Covers a tool that cannot be started, one that runs too long and one that rejects the file.
    // All give -1, which can never equal an expected page count.
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) return -1;
    const auto match = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))"))
                           .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

TEST_F(PayslipDocumentTest, SavingAMonthToAFolderWritesOnePdfPerEmployee) {
    const qint64 period = addPeriod(2025, 3, QStringLiteral("CONFIRMED"));
    addPayroll(period, addEmployee(QStringLiteral("2025-001"), QStringLiteral("김 /철수")),
               3'000'000);
    addPayroll(period, addEmployee(QStringLiteral("2025-002"), QStringLiteral("이영희")),
               2'500'000);
    addPayroll(period, addEmployee(QStringLiteral("2025-003"), QStringLiteral("박민수")),
               2'000'000);
    // The fresh directory is only the parent; the month's own folder is created below so that it
    // can be filled with obstacles before saving.
    const QString folder = testsupport::freshDir(QStringLiteral("payslips")) + "/2025-03";
    // An earlier run's file is replaced, and a folder in the place of one file blocks only it.
    QDir().mkpath(folder);
    // The name must match exactly what the writer produces, number_name_yyyyMM_명세서.pdf, or nothing
    // would be replaced. Its content is no PDF, so the page count of 1 further down proves that
    // the old file is gone.
    QFile stale(folder + "/2025-002_이영희_202503_명세서.pdf");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    // Creates a directory, despite the ending, where the third employee's file should go. That
    // write must fail while the other two succeed.
    QDir().mkpath(folder + "/2025-003_박민수_202503_명세서.pdf");

    const PayslipBatchResult result = saveToFolder(*store, folder, period);

    EXPECT_EQ(result.savedCount, 2);
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures[0].startsWith(QStringLiteral("박민수 (2025-003): ")))
        << result.failures[0].toStdString();
    // Something must follow the name and number, so the user also gets a reason for the failure.
    EXPECT_GT(result.failures[0].size(), QStringLiteral("박민수 (2025-003): ").size());
    // Blank and slash each became "_", and the run of them one "_".
    EXPECT_EQ(pdfPages(folder + "/2025-001_김_철수_202503_명세서.pdf"), 1);
    EXPECT_EQ(pdfPages(folder + "/2025-002_이영희_202503_명세서.pdf"), 1);
    // Counts plain files only, so the blocking directory is left out. Exactly two also means that
    // the failed write left no partial file behind.
    const QStringList written = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 2) << written.join(", ").toStdString();
}

// All three employees share one name, so only the employee number could tell their files apart.
// The suffix counts on across upper and lower case: e_1 gets _3 and not a plain name, which keeps
// the files separate on file systems that ignore case.
TEST_F(PayslipDocumentTest, NamesThatCleanAlikeStillGetAFileEach) {
    const qint64 period = addPeriod(2025, 3, QStringLiteral("CONFIRMED"));
    // "E/1" and "E:1" both clean to "E_1"; "e_1" differs only in case.
    addPayroll(period, addEmployee(QStringLiteral("E/1"), QStringLiteral("김철수")), 3'000'000);
    addPayroll(period, addEmployee(QStringLiteral("E:1"), QStringLiteral("김철수")), 2'500'000);
    addPayroll(period, addEmployee(QStringLiteral("e_1"), QStringLiteral("김철수")), 2'000'000);
    const QString folder = testsupport::freshDir(QStringLiteral("payslips"));

    const PayslipBatchResult result = saveToFolder(*store, folder, period);

    EXPECT_EQ(result.savedCount, 3);
    QStringList written = QDir(folder).entryList(QDir::Files);
    // The directory listing's own order is not relied on. This sort is case-sensitive, puts E
    // before e, and puts the name without a suffix first because the dot comes before the
    // underscore.
    written.sort();
    EXPECT_EQ(written,
              (QStringList{"E_1_김철수_202503_명세서.pdf", "E_1_김철수_202503_명세서_2.pdf",
                           "e_1_김철수_202503_명세서_3.pdf"}))
        << written.join(", ").toStdString();
}

TEST_F(PayslipDocumentTest, OnlyAConfirmedMonthIsSavedToAFolder) {
    const QString folder = testsupport::freshDir(QStringLiteral("payslips"));
    // No period has been added yet, so the id is unknown, and the message differs from the one for
    // a month that exists but is not confirmed.
    EXPECT_STATE_ERROR(saveToFolder(*store, folder, 4711), "급여월이 없습니다.");
    for (const char *status : {"OPEN", "CALCULATED"}) {
        // The first letter of the status picks the month, January for OPEN and February for
        // CALCULATED, so the two periods do not collide. The status also serves as the employee
        // number, which keeps that unique as well.
        const qint64 period =
            addPeriod(2025, status[0] == 'O' ? 1 : 2, QString::fromLatin1(status));
        addPayroll(period, addEmployee(QString::fromLatin1(status), QStringLiteral("김대기")),
                   1'000'000);
        EXPECT_STATE_ERROR(saveToFolder(*store, folder, period),
                           "확정된 급여월만 폴더로 저장할 수 있습니다.");
    }
    // Checked after all three refusals: none of them may have written a file before raising its
    // error.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

}  // namespace
