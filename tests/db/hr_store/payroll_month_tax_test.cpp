#include "document_store_fixture.h"

#include "db/vault_database.h"
#include "db/work_repository.h"
#include "services/documents/payslip_export.h"
#include "support/temp_home.h"
#include "utils/format.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

using PayrollMonthTaxTest = DocumentStoreTest;

// What a program reading the file sees: pdftotext for a PDF, openpyxl's cell values (one row a
// line, cells by tabs) for a workbook.
QString readBack(const QByteArray &bytes, const QString &fileName) {
    const QString path = QDir(testsupport::outputDir()).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    file.close();
    QProcess process;
    if (fileName.endsWith(QLatin1String(".pdf"))) {
        process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    } else {
        process.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"),
                       QStringLiteral("import openpyxl, sys\n"
                                      "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                      "for row in ws.iter_rows(values_only=True):\n"
                                      "    print('\\t'.join('' if v is None else str(v) for v in "
                                      "row))\n"),
                       path});
    }
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return QStringLiteral("<failed: %1>")
            .arg(QString::fromUtf8(process.readAllStandardError()));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The texts that follow the label anywhere in a PDF's text, one cell a line.
QStringList textsAfter(const QString &pdfText, const QString &label) {
    QStringList lines = pdfText.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    QStringList after;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == label) after << lines[i + 1];
    }
    return after;
}

qint64 lineAmount(const QList<PayslipLine> &lines, const QString &label) {
    for (const PayslipLine &line : lines) {
        if (line.label == label) return line.amount;
    }
    return -1;
}

// The workbook row of the employee as cells under their headers.
QMap<QString, QString> ledgerRow(const QString &sheet, const QString &employeeNo) {
    QStringList headers;
    for (const QString &line : sheet.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.value(0) == QStringLiteral("사번")) headers = cells;
        if (cells.value(0) != employeeNo) continue;
        QMap<QString, QString> row;
        for (int i = 0; i < headers.size() && i < cells.size(); ++i) row[headers[i]] = cells[i];
        return row;
    }
    return {};
}

}  // namespace

// Three people on the same 3,500,000 but with different families, and one who chose 80 %:
// the month's pay cards, payslips and ledger all carry the withholding table's tax.
TEST_F(PayrollMonthTaxTest, AGeneratedMonthWithholdsTheTablesTax) {
    const qint64 alone = addEmployee(QStringLiteral("E001"), QStringLiteral("한혼자"));
    const qint64 family = addEmployee(QStringLiteral("E002"), QStringLiteral("김가족"));
    const qint64 eighty = addEmployee(QStringLiteral("E003"), QStringLiteral("박팔십"));
    addSalary(alone, QStringLiteral("2025-01-01"), std::nullopt, 3500000);
    addSalary(family, QStringLiteral("2025-01-01"), std::nullopt, 3500000);
    addSalary(eighty, QStringLiteral("2025-01-01"), std::nullopt, 5830000);
    // The employee, a spouse and two dependants, two of them children.
    PayProfile profile = ops().payProfile(family);
    profile.taxFacts.hasSpouse = true;
    profile.taxFacts.dependents = 2;
    profile.taxFacts.childCount = 2;
    ops().upsertPayProfile(profile);
    profile = ops().payProfile(eighty);
    profile.taxFacts.taxWithhold80 = true;
    ops().upsertPayProfile(profile);
    store->work().setAttendanceMonthLocked(2026, 3, true);

    const PayrollPeriod march = store->generatePayroll(2026, 3);

    const struct {
        qint64 employeeId;
        const char *employeeNo;
        qint64 it, lit;
    } expected[] = {
        {alone, "E001", 127220, 12720},   // the table's row; was 201,200 by the annual formula
        {family, "E002", 3510, 350},      // 49,340 for four persons less 45,830 for two children
        {eighty, "E003", 360370, 36030},  // 80 % of 450,470
    };
    const QList<PayslipExportData> payslips = store->payslipsForPeriod(march.id);
    ASSERT_EQ(payslips.size(), 3);
    const std::vector<LaborCostEmployeeRow> ledger = ops().laborCostEmployees(2026, 3);
    ASSERT_EQ(ledger.size(), 3u);
    const QString workbook =
        readBack(PayslipExport::buildLedgerExcel(
                     QStringLiteral("펠모라"), march.payDate, QStringLiteral("2026.03"),
                     QList<LaborCostEmployeeRow>(ledger.begin(), ledger.end())),
                 QStringLiteral("table_tax_ledger.xlsx"));

    for (int i = 0; i < 3; ++i) {
        const auto &e = expected[i];
        SCOPED_TRACE(e.employeeNo);
        // The pay card's lines as stored.
        const auto payroll = ops().payroll().payrollForEmployeeInPeriod(e.employeeId, march.id);
        ASSERT_TRUE(payroll.has_value());
        QMap<QString, qint64> lines;
        for (const PayrollItem &item : ops().payrollItems(payroll->id)) {
            lines[item.typeCode] += item.amount;
        }
        EXPECT_EQ(lines.value(QStringLiteral("IT")), e.it);
        EXPECT_EQ(lines.value(QStringLiteral("LIT")), e.lit);
        const qint64 deductions =
            lines.value(QStringLiteral("NP")) + lines.value(QStringLiteral("HI")) +
            lines.value(QStringLiteral("LTC")) + lines.value(QStringLiteral("EI")) + e.it + e.lit;
        EXPECT_EQ(payroll->totalDeduction, deductions);

        // The payslip, as a record and as the PDF a reader sees.
        const PayslipExportData &payslip = payslips[i];
        ASSERT_EQ(payslip.employeeNo, QString::fromLatin1(e.employeeNo));
        EXPECT_EQ(lineAmount(payslip.deductions, QStringLiteral("소득세")), e.it);
        EXPECT_EQ(lineAmount(payslip.deductions, QStringLiteral("지방소득세")), e.lit);
        EXPECT_EQ(payslip.netPay, payroll->grossPay - deductions);
        const QString pdf = readBack(PayslipExport::buildPdf(payslip),
                                     QStringLiteral("table_tax_%1.pdf").arg(e.employeeNo));
        EXPECT_TRUE(textsAfter(pdf, QStringLiteral("소득세")).contains(won(e.it)))
            << pdf.toStdString();
        EXPECT_TRUE(textsAfter(pdf, QStringLiteral("지방소득세")).contains(won(e.lit)))
            << pdf.toStdString();

        // The ledger's row and its workbook cells.
        EXPECT_EQ(ledger[i].it, e.it);
        EXPECT_EQ(ledger[i].lit, e.lit);
        const QMap<QString, QString> cells = ledgerRow(workbook, QString::fromLatin1(e.employeeNo));
        EXPECT_EQ(cells.value(QStringLiteral("소득세")), QString::number(e.it))
            << workbook.toStdString();
        EXPECT_EQ(cells.value(QStringLiteral("지방소득세")), QString::number(e.lit));
        EXPECT_EQ(cells.value(QStringLiteral("공제합계")), QString::number(deductions));
    }
}
