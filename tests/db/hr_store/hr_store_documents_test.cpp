#include "document_store_fixture.h"

#include "db/db_utils.h"
#include "db/org_repository.h"
#include "db/vault_database.h"
#include "db/work_repository.h"
#include "services/documents/payslip_folder_writer.h"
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
    return PayslipFolderWriter(store.payslipFilesForFolder(folder, periodId)).writeAll();
}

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
    EXPECT_EQ(issues[0].docNo, QStringLiteral("CERT-") +
                                   QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) +
                                   QStringLiteral("-001"));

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
    ASSERT_EQ(careerDoc->careerLines.size(), 1);
    EXPECT_TRUE(careerDoc->careerLines[0].contains(QStringLiteral("이전상사")));
    ASSERT_TRUE(careerDoc->signature);
    EXPECT_EQ(careerDoc->signature->imagePng, picture);
    EXPECT_TRUE(careerDoc->purpose.isEmpty());

    const auto employmentDoc = store->certificateDocument(
        QStringLiteral("EMPLOYMENT"), employee, QStringLiteral("2025-03-10"), std::nullopt);
    ASSERT_TRUE(employmentDoc);
    EXPECT_TRUE(employmentDoc->careerLines.isEmpty());
    EXPECT_FALSE(employmentDoc->signature);
}

TEST_F(CertificateDocumentTest, AResignationCertificateShowsTheFinalSettlementFirst) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("박퇴직"));
    const auto amountShown = [&](const QString &kind) {
        const auto doc =
            store->certificateDocument(kind, employee, QStringLiteral("2025-03-10"), std::nullopt);
        return rowValue(doc->rows, QStringLiteral("퇴직금 지급액"));
    };

    addSeverance(employee, QStringLiteral("FINAL"), QStringLiteral("2025-02-28"), 9'000'000,
                 QStringLiteral("CALCULATED"));
    EXPECT_EQ(amountShown(QStringLiteral("RESIGNATION")), std::nullopt);

    addSeverance(employee, QStringLiteral("INTERIM"), QStringLiteral("2023-12-31"), 4'000'000);
    EXPECT_EQ(amountShown(QStringLiteral("RESIGNATION")), won(4'000'000));

    // A confirmed final settlement wins over a newer confirmed interim one.
    addSeverance(employee, QStringLiteral("FINAL"), QStringLiteral("2022-06-30"), 2'500'000);
    addSeverance(employee, QStringLiteral("INTERIM"), QStringLiteral("2024-12-31"), 5'000'000);
    EXPECT_EQ(amountShown(QStringLiteral("RESIGNATION")), won(2'500'000));
    addSeverance(employee, QStringLiteral("FINAL"), QStringLiteral("2023-06-30"), 3'000'000);
    EXPECT_EQ(amountShown(QStringLiteral("RESIGNATION")), won(3'000'000));

    EXPECT_EQ(amountShown(QStringLiteral("EMPLOYMENT")), std::nullopt);
}

// ---- Contracts ---------------------------------------------------------------------------------

TEST_F(ContractDocumentTest, AContractCarriesItsPartiesWageAndSignatures) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("이계약"));
    addSalary(employee, QStringLiteral("2024-01-01"), QStringLiteral("2024-12-31"), 2'800'000);
    addSalary(employee, QStringLiteral("2025-01-01"), std::nullopt, 3'100'000);
    PiiIdentity identity;
    identity.employeeId = employee;
    identity.nationality = QStringLiteral("KR");
    identity.nationalId = QStringLiteral("900101-1234567");
    store->vault().upsertIdentity(identity);
    const qint64 contract =
        addContract(employee, QStringLiteral("C-2024"), QStringLiteral("2024-03-01"));
    const QByteArray employeeInk = png(Qt::black);
    const QByteArray companyInk = png(Qt::blue);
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
    EXPECT_EQ(rowValue(document->partyRows, QStringLiteral("주민등록번호")),
              QStringLiteral("900101-1234567"));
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
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(document->signatureRows()[2].value, koreanDate(made.left(10)));
    EXPECT_EQ(rowValue(document->partyRows, QStringLiteral("고용형태")), QStringLiteral("정규직"));

    const auto certificate = store->certificateDocument(QStringLiteral("EMPLOYMENT"), employee,
                                                        QStringLiteral("2025-03-10"), std::nullopt);
    EXPECT_EQ(rowValue(certificate->rows, QStringLiteral("고용형태")), QStringLiteral("정규직"));
}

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
    EXPECT_TRUE(payslips[0].slipNo.endsWith(QString::number(firstPayroll)));
    EXPECT_TRUE(payslips[1].slipNo.endsWith(QString::number(secondPayroll)));
    EXPECT_EQ(payslips[0].grossPay, 3'000'000);
    EXPECT_EQ(payslips[0].netPay, 3'000'000 - 60'000);
    EXPECT_TRUE(labels(payslips[0].earnings).contains(QStringLiteral("기본급=3000000")));
    EXPECT_EQ(labels(payslips[0].deductions), QStringList{QStringLiteral("소득세=60000")});
    EXPECT_EQ(labels(payslips[0].employerLines),
              QStringList{QStringLiteral("국민연금(회사)=150000")});
    ASSERT_TRUE(payslips[0].signature);
    EXPECT_EQ(payslips[0].signature->imagePng, receipt);
    EXPECT_FALSE(payslips[1].signature);
    bool accountShown = false;
    for (const PayslipKv &fact : payslips[0].facts) {
        accountShown |= fact.value.contains(QStringLiteral("110-123-456789"));
    }
    EXPECT_TRUE(accountShown);

    EXPECT_TRUE(store->payslipsForPeriod(period + 100).isEmpty());
}

TEST_F(PayslipDocumentTest, AYearsConfirmedPayslipsComeNewestMonthFirst) {
    const qint64 employee = addEmployee(QStringLiteral("E001"), QStringLiteral("김연간"));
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
    const QString folder = testsupport::freshDir(QStringLiteral("payslips")) + "/2025-03";
    // An earlier run's file is replaced, and a folder in the place of one file blocks only it.
    QDir().mkpath(folder);
    QFile stale(folder + "/2025-002_이영희_202503_명세서.pdf");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("old");
    stale.close();
    QDir().mkpath(folder + "/2025-003_박민수_202503_명세서.pdf");

    const PayslipBatchResult result = saveToFolder(*store, folder, period);

    EXPECT_EQ(result.savedCount, 2);
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_TRUE(result.failures[0].startsWith(QStringLiteral("박민수 (2025-003): ")))
        << result.failures[0].toStdString();
    EXPECT_GT(result.failures[0].size(), QStringLiteral("박민수 (2025-003): ").size());
    // Blank and slash each became "_", and the run of them one "_".
    EXPECT_EQ(pdfPages(folder + "/2025-001_김_철수_202503_명세서.pdf"), 1);
    EXPECT_EQ(pdfPages(folder + "/2025-002_이영희_202503_명세서.pdf"), 1);
    const QStringList written = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 2) << written.join(", ").toStdString();
}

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
    written.sort();
    EXPECT_EQ(written,
              (QStringList{"E_1_김철수_202503_명세서.pdf", "E_1_김철수_202503_명세서_2.pdf",
                           "e_1_김철수_202503_명세서_3.pdf"}))
        << written.join(", ").toStdString();
}

TEST_F(PayslipDocumentTest, OnlyAConfirmedMonthIsSavedToAFolder) {
    const QString folder = testsupport::freshDir(QStringLiteral("payslips"));
    EXPECT_STATE_ERROR(saveToFolder(*store, folder, 4711), "급여월이 없습니다.");
    for (const char *status : {"OPEN", "CALCULATED"}) {
        const qint64 period =
            addPeriod(2025, status[0] == 'O' ? 1 : 2, QString::fromLatin1(status));
        addPayroll(period, addEmployee(QString::fromLatin1(status), QStringLiteral("김대기")),
                   1'000'000);
        EXPECT_STATE_ERROR(saveToFolder(*store, folder, period),
                           "확정된 급여월만 폴더로 저장할 수 있습니다.");
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

}  // namespace
