/*
 * Lays one payslip out on a five-column sheet and returns the workbook as bytes. The blocks are
 * stacked downwards, and each takes its first row from where the one above ended: the facts fix
 * the header row, the longer of the two line lists fixes the totals row, and the last row used
 * carries on through the optional employer and computation blocks to the closing note. A block
 * that changes height therefore moves everything below it without further edits.
 */
#include "services/documents/payslip_export.h"

#include "services/documents/excel_paint.h"

#include <algorithm>

namespace {

constexpr int kColumns = 5;  // A to E

QString closingNote(const PayslipExportData &d) {
    return QStringLiteral("고유번호 ") + d.slipNo + QStringLiteral("  ·  본 명세서는 ") +
           d.companyName + QStringLiteral(" 인사시스템에서 작성되었습니다.");
}

}  // namespace

QByteArray PayslipExport::buildExcel(const PayslipExportData &d) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("급여명세서"));
    // A reference into the workbook, not a copy: what is put on the sheet is what the last line
    // turns into bytes.
    ExcelSheet &sheet = workbook.sheets.front();
    sheet.printOnOnePage();
    using R = ExcelRole;

    ExcelPaint::title(sheet, d.companyName + QStringLiteral("  급여명세서"), kColumns);
    // The lines of the head run over the columns below them, so that none of them widens a
    // column of short labels and amounts (and turns the printed form to landscape).
    ExcelPaint::put(sheet, 0, 1, QStringLiteral("고유번호 ") + d.slipNo, R::label);
    // Merges name the first column and row, then the last column and row, both inclusive; columns
    // count from 0, so kColumns - 1 is E.
    sheet.merge(0, 1, 1, 1);
    ExcelPaint::note(sheet, 2,
                     QStringLiteral("산정기간 ") + d.periodStart + QStringLiteral(" ~ ") +
                         d.periodEnd + QStringLiteral("  ·  지급일 ") + d.payDate,
                     kColumns);
    ExcelPaint::put(sheet, 0, 3, QStringLiteral("사업자번호 ") + d.businessNo);
    sheet.merge(0, 3, 1, 3);
    ExcelPaint::put(sheet, 2, 3, d.phone);
    sheet.merge(2, 3, kColumns - 1, 3);
    ExcelPaint::put(sheet, 0, 4, d.address);
    sheet.merge(0, 4, kColumns - 1, 4);

    // The facts two to a row from row 6: caption and value in A and B, then in C and D.
    int row = 6;
    for (qsizetype i = 0; i < d.facts.size(); ++i) {
        const int column = i % 2 == 0 ? 0 : 2;
        ExcelPaint::put(sheet, column, row, d.facts[i].label, R::label);
        ExcelPaint::put(sheet, column + 1, row, d.facts[i].value);
        // The row moves on only after the right-hand pair is filled.
        if (i % 2 == 1) ++row;
    }
    // An odd count leaves its last row half filled and not yet passed. Five facts fill rows 6, 7
    // and half of 8, so this step gives 9 and the headers land on row 10, below one empty row.
    if (d.facts.size() % 2 == 1) ++row;

    const int headerRow = row + 1;
    ExcelPaint::headers(sheet, headerRow,
                        {QStringLiteral("지급내역"), QStringLiteral("구분"), QStringLiteral("금액"),
                         QStringLiteral("공제내역"), QStringLiteral("금액")});
    // Earnings and deductions share rows but not length, so the longer list sets the height and
    // the shorter leaves its cells empty. With 3 earnings and 5 deductions under header row 10,
    // the lines take rows 11 to 15 and the totals row 16. With both lists empty the totals follow
    // the headers directly.
    const qsizetype lineRows = std::max(d.earnings.size(), d.deductions.size());
    for (qsizetype i = 0; i < lineRows; ++i) {
        const int r = headerRow + 1 + static_cast<int>(i);
        if (i < d.earnings.size()) {
            const PayslipLine &line = d.earnings[i];
            ExcelPaint::put(sheet, 0, r, line.label);
            ExcelPaint::put(sheet, 1, r, line.taxClass);
            ExcelPaint::put(sheet, 2, r, line.amount);
        }
        if (i < d.deductions.size()) {
            const PayslipLine &line = d.deductions[i];
            ExcelPaint::put(sheet, 3, r, line.label);
            ExcelPaint::put(sheet, 4, r, line.amount);
        }
    }

    const int totals = headerRow + 1 + static_cast<int>(lineRows);
    ExcelPaint::put(sheet, 0, totals, QStringLiteral("지급합계"), R::total);
    // Amounts of the left half stand in C, since B holds the tax class of the lines above.
    ExcelPaint::put(sheet, 2, totals, d.grossPay, R::total);
    ExcelPaint::put(sheet, 3, totals, QStringLiteral("공제합계"), R::total);
    ExcelPaint::put(sheet, 4, totals, d.totalDeduction, R::total);
    ExcelPaint::put(sheet, 0, totals + 1, QStringLiteral("과세"), R::label);
    ExcelPaint::put(sheet, 2, totals + 1, d.taxableTotal, R::money);
    ExcelPaint::put(sheet, 3, totals + 1, QStringLiteral("비과세"), R::label);
    ExcelPaint::put(sheet, 4, totals + 1, d.nonTaxableTotal, R::money);
    ExcelPaint::put(sheet, 0, totals + 3, QStringLiteral("실지급액"), R::total);
    ExcelPaint::put(sheet, 2, totals + 3, d.netPay, R::total);

    // The lowest row in use so far. Each optional block below moves it on, and a block that is
    // left out leaves it alone, so no gap appears in its place.
    int last = totals + 3;
    if (!d.employerLines.isEmpty()) {
        // One empty row stays under the net pay: with totals on row 16, net pay is on 19 and these
        // headers on 21.
        ExcelPaint::headers(sheet, totals + 5,
                            {QStringLiteral("회사부담(산재 포함)"), QStringLiteral("금액")});
        int r = totals + 6;
        for (const PayslipLine &line : d.employerLines) {
            ExcelPaint::put(sheet, 0, r, line.label);
            ExcelPaint::put(sheet, 1, r, line.amount, R::money);
            ++r;
        }
        ExcelPaint::put(sheet, 0, r, QStringLiteral("회사부담합"), R::total);
        ExcelPaint::put(sheet, 1, r, d.employerTotal, R::total);
        last = r;
    }
    if (!d.computations.isEmpty()) {
        // The working of each computed earning, one line over the five columns: the long text
        // stays out of the narrow amount columns.
        int r = last + 2;
        ExcelPaint::put(sheet, 0, r, QStringLiteral("계산 방법"), R::header);
        sheet.merge(0, r, kColumns - 1, r);
        for (const PayslipKv &line : d.computations) {
            ++r;
            ExcelPaint::put(sheet, 0, r, line.label + QStringLiteral("  ") + line.value);
            sheet.merge(0, r, kColumns - 1, r);
        }
        // The row counter is raised before each line is put, so it already stands on the last one
        // written.
        last = r;
    }
    ExcelPaint::note(sheet, last + 2, closingNote(d), kColumns);
    return ExcelPaint::bytes(workbook);
}
