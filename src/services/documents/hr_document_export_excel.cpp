/*
 * Lays out three workbooks of one sheet each: a certificate, a contract and a register of
 * contracts. The first two are forms of label and value pairs in columns A and B, written
 * downwards with a running row counter, while the register writes one row per contract under fixed
 * headings. ExcelPaint creates each workbook, styles the cells by role and finally encodes the
 * bytes.
 */
#include "services/documents/hr_document_export.h"

#include "services/documents/excel_paint.h"
#include "models/code_labels.h"

namespace {

// A label in A and its value in B.
void labelRow(ExcelSheet &sheet, int row, const QString &label, const QString &value) {
    // The value goes in as a QString, so digits such as a business number are stored as text, not
    // as a number.
    ExcelPaint::put(sheet, 0, row, label, ExcelRole::label);
    ExcelPaint::put(sheet, 1, row, value, ExcelRole::text);
}

// The order must match the `values` list in buildContractListExcel: headings and values are paired
// only by position, and nothing checks that the two lengths agree.
const QStringList kRegisterHeaders{
    QStringLiteral("계약번호"), QStringLiteral("성명"),   QStringLiteral("사번"),
    QStringLiteral("유형"),     QStringLiteral("시작일"), QStringLiteral("종료일"),
    QStringLiteral("수습만료"), QStringLiteral("주시간"), QStringLiteral("근무요일"),
    QStringLiteral("출근"),     QStringLiteral("퇴근"),   QStringLiteral("근무지"),
    QStringLiteral("담당업무"), QStringLiteral("서명일"), QStringLiteral("상태"),
    QStringLiteral("임금"),
};

}  // namespace

QByteArray HrDocumentExport::buildCertificateExcel(const CertificateExportData &d) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("증명서"));
    // The reference stays valid because no further sheet is added to the workbook.
    ExcelSheet &sheet = workbook.sheets.front();
    // Sets pagesTall to 1, the one page setting ExcelPrintLayout::apply carries over from the
    // sheet; the rest it works out anew. On one page it neither cuts bands of columns nor repeats
    // a header row.
    sheet.printOnOnePage();
    ExcelPaint::title(sheet, d.company.name + QStringLiteral("  ") + d.title, 2);
    ExcelPaint::put(sheet, 0, 2, d.sectionLabel, ExcelRole::header);
    // Rows count from 0 and `row` is always the next free one. With two employee rows (3 and 4)
    // and no career lines, the company block fills 6 to 10 and the closing note lands on 12.
    int row = 3;
    for (const DocumentKv &kv : d.rows) labelRow(sheet, row++, kv.label, kv.value);
    // Without career lines the heading and its blank row are both left out, so the company block
    // moves up instead of leaving a gap.
    if (!d.careerLines.isEmpty()) {
        ++row;
        ExcelPaint::put(sheet, 0, row++, QStringLiteral("경력사항"), ExcelRole::header);
        for (const QString &line : d.careerLines)
            ExcelPaint::put(sheet, 0, row++, line, ExcelRole::text);
    }
    ++row;
    labelRow(sheet, row++, QStringLiteral("상호"),
             d.company.name + QStringLiteral(" | ") + d.company.nameEn);
    labelRow(sheet, row++, QStringLiteral("사업자등록번호"), d.company.businessNo);
    labelRow(sheet, row++, QStringLiteral("소재지"), d.company.address);
    labelRow(sheet, row++, QStringLiteral("발급용도"), d.purpose);
    labelRow(sheet, row++, QStringLiteral("발급일"), d.issueDate);
    ++row;
    ExcelPaint::note(sheet, row, QStringLiteral("위와 같이 증명합니다.  ") + d.company.name, 2);
    return ExcelPaint::bytes(workbook);
}

QByteArray HrDocumentExport::buildContractExcel(const ContractExportData &d) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("근로계약서"));
    ExcelSheet &sheet = workbook.sheets.front();
    sheet.printOnOnePage();
    ExcelPaint::title(sheet, d.company.name + QStringLiteral("  ") + d.title, 2);
    ExcelPaint::note(sheet, 1,
                     QStringLiteral("사업자번호 ") + d.company.businessNo +
                         QStringLiteral("  ·  ") + d.company.phone,
                     2);
    ExcelPaint::put(sheet, 0, 2, d.company.address, ExcelRole::text);
    // Party rows start at 4, which leaves row 3 blank under the address. One blank row then
    // separates the parties from the articles, and two separate the articles from the sign table.
    int row = 4;
    for (const DocumentKv &kv : d.partyRows) labelRow(sheet, row++, kv.label, kv.value);
    ++row;
    for (const DocumentKv &kv : d.articles) labelRow(sheet, row++, kv.label, kv.value);
    row += 2;
    ExcelPaint::put(sheet, 0, row, QStringLiteral("구분"), ExcelRole::header);
    // Only this second heading advances the counter, so both headings share a row and the sign
    // rows begin right below.
    ExcelPaint::put(sheet, 1, row++, QStringLiteral("서명란"), ExcelRole::header);
    // Signature images belong to the PDF; the workbook keeps the texts.
    for (const DocumentKv &kv : d.signatureRows()) labelRow(sheet, row++, kv.label, kv.value);
    return ExcelPaint::bytes(workbook);
}

// Does not ask for one page, so the register may run over as many as its rows need. An empty list
// still gives a workbook with title and headings.
QByteArray HrDocumentExport::buildContractListExcel(const QString &companyName,
                                                    const QList<ContractExportData> &contracts) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("근로계약대장"));
    ExcelSheet &sheet = workbook.sheets.front();
    ExcelPaint::title(sheet, companyName + QStringLiteral("  근로계약대장"),
                      static_cast<int>(kRegisterHeaders.size()));
    ExcelPaint::headers(sheet, 2, kRegisterHeaders);
    // First row under the headings. The striping test subtracts the same 3, so both must change
    // together: row 3 gives 0 and stays plain, row 4 gives 1 and is striped.
    int row = 3;
    for (const ContractExportData &d : contracts) {
        const EmploymentContract &c = d.contract;
        // One entry per heading, left to right. A missing end date is written as "무기", while the
        // other missing optional fields become empty text, so each entry keeps its column and no
        // later one shifts left.
        const QList<ExcelValue> values{
            c.contractNo,
            d.employee.name,
            d.employee.employeeNo,
            contractTypeLabel(c.contractType),
            c.startDate,
            c.endDate.value_or(QStringLiteral("무기")),
            c.probationEndDate.value_or(QString()),
            c.weeklyHours,
            workDaysLabel(c.workDays),
            c.workStartTime,
            c.workEndTime,
            c.workLocation.value_or(QString()),
            c.jobDescription.value_or(QString()),
            c.signedDate.value_or(QString()),
            ContractExportData::statusLabel(c.status),
            d.wageText,
        };
        // Every second data row is striped, starting with the second.
        const bool striped = (row - 3) % 2 == 1;
        for (int column = 0; column < values.size(); ++column) {
            ExcelPaint::put(sheet, column, row, values[column], ExcelRole::text, striped);
        }
        ++row;
    }
    return ExcelPaint::bytes(workbook);
}
