/*
 * Draws simple withholding receipts into one PDF and merges a year's payslips into records of the
 * same type, so monthly and yearly receipts share one drawing path. mergeYear groups payslips by
 * employee number and lets sumLines add up like lines; buildPdfMany opens one document and calls
 * drawReceipt per record. drawReceipt sends a key table, two section titles and two side-by-side
 * tables through a PdfPageFlow, which is given drawHead and drawFoot to call. Drawing prints the
 * amounts as the record holds them.
 */
#include "services/documents/withholding_receipt.h"

#include "services/documents/pdf_document.h"
#include "services/documents/pdf_page_flow.h"
#include "services/documents/pdf_table.h"
#include "services/documents/payslip_export.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QHash>

#include <algorithm>

namespace {

const QColor kGrey(0x61, 0x61, 0x61);
const QColor kRule(0xBD, 0xBD, 0xBD);
const QColor kFooterGrey(0x75, 0x75, 0x75);
const QMarginsF kCellPadding(6, 5, 6, 5);
constexpr double kLine = 0.4;
constexpr double kDefaultTextSize = 12;

// Text of size 9, bold for a header cell. No alignment is given, so the default of PdfTextStyle
// applies.
PdfCell cell(const QString &text, bool header = false) { return {text, {9, header, Qt::black}}; }

PdfTableRow kvRow(const QString &label1, const QString &value1, const QString &label2,
                  const QString &value2) {
    return {{cell(label1, true), cell(value1), cell(label2, true), cell(value2)}, std::nullopt};
}

PdfTable keyTable(const PayslipExportData &r) {
    return PdfTable(
        {kvRow(QStringLiteral("소득자"), r.employeeName, QStringLiteral("사번"), r.employeeNo),
         kvRow(QStringLiteral("지급합계"), won(r.grossPay), QStringLiteral("공제합계"),
               won(r.totalDeduction)),
         kvRow(QStringLiteral("과세"), won(r.taxableTotal), QStringLiteral("비과세"),
               won(r.nonTaxableTotal)),
         kvRow(QStringLiteral("실지급액"), won(r.netPay), QStringLiteral("고유번호"), r.slipNo)},
        kLine, kRule, kCellPadding);
}

PdfTable sectionTable(const QList<PayslipLine> &lines) {
    QList<PdfTableRow> rows;
    for (const PayslipLine &line : lines) {
        // A line labelled A with tax class B reads "A (B)"; with an empty tax class it is just A.
        const QString label = line.taxClass.isEmpty() ? line.label
                                                      : line.label + QStringLiteral(" (") +
                                                            line.taxClass + QLatin1Char(')');
        rows.append({{cell(label), cell(won(line.amount))}, std::nullopt});
    }
    return PdfTable(rows, kLine, kRule, kCellPadding);
}

// Gives back the height of the text so the caller can move its y down by it; measuring uses the
// same full width as drawing.
double centredLine(PdfCanvas &canvas, double y, const QString &text, const PdfTextStyle &style) {
    const double height = canvas.textHeight(text, style, canvas.width());
    canvas.drawText(QRectF(0, y, canvas.width(), height), text, style);
    return height;
}

// Each line is drawn at y, then its height and the gap after it are added to y. The result
// includes the last gap of 14, so content placed at that height stays clear of the address.
double drawHead(PdfCanvas &canvas, const PayslipExportData &r, const QString &title) {
    const auto centred = [](double size, bool bold = false, QColor colour = Qt::black) {
        return PdfTextStyle{size, bold, colour, Qt::AlignHCenter};
    };
    double y = 0;
    y +=
        centredLine(canvas, y, r.companyName + QStringLiteral("  ") + title, centred(18, true)) + 8;
    y +=
        centredLine(canvas, y,
                    QStringLiteral(
                        "사내 산정 간이 양식입니다. 국세청 제출용·법정 원천징수영수증이 아닙니다."),
                    centred(9, false, kGrey)) +
        10;
    y += centredLine(canvas, y,
                     QStringLiteral("귀속 ") + r.periodLabel + QStringLiteral("  ·  산정 ") +
                         r.periodStart + QStringLiteral(" ~ ") + r.periodEnd +
                         QStringLiteral("  ·  지급 ") + r.payDate,
                     centred(11));
    y += centredLine(
        canvas, y, QStringLiteral("사업자번호 ") + r.businessNo + QStringLiteral("  ·  ") + r.phone,
        centred(9, false, kGrey));
    y += centredLine(canvas, y, r.address, centred(9, false, kGrey)) + 14;
    return y;
}

double drawFoot(PdfCanvas &canvas) {
    const PdfTextStyle style{8, false, kFooterGrey, Qt::AlignLeft};
    const QString footer =
        QStringLiteral("이 문서는 사내 급여 계산 결과를 정리한 간이 영수증입니다.");
    // Measured first because the footer is set from the bottom edge: its top is the canvas height
    // less its own height.
    const double height = canvas.textHeight(footer, style, canvas.width());
    canvas.drawText(QRectF(0, canvas.height() - height, canvas.width(), height), footer, style);
    return height;
}

void drawReceipt(PdfDocument &document, const PayslipExportData &r, const QString &title,
                 bool first) {
    // The head callback keeps references to r and title; both outlive the local flow.
    PdfPageFlow flow(
        document, [&](PdfCanvas &canvas) { return drawHead(canvas, r, title); }, drawFoot, first);
    PdfCanvas &canvas = flow.canvas();
    const double width = canvas.width();

    const PdfTable keys = keyTable(r);
    // With a width of 480 the weights 1, 1.4, 1 and 1.4, adding up to 4.8, give columns of 100,
    // 140, 100 and 140.
    flow.tables({{&keys, 0, PdfTable::proportional({1, 1.4, 1, 1.4}, width), 0}});
    flow.gap(16);

    // Two sections side by side: their titles, a gap of 6, then their tables.
    const double half = (width - 12) / 2;
    const PdfTextStyle sectionTitle{kDefaultTextSize, true, Qt::black, Qt::AlignLeft};
    const QString left = QStringLiteral("지급");
    const QString right = QStringLiteral("원천징수·공제");
    // The taller title sets the height for both, so the two tables below start level.
    const double titleHeight = std::max(canvas.textHeight(left, sectionTitle, half),
                                        canvas.textHeight(right, sectionTitle, half));
    // The titles go on the canvas the flow hands over, not on the one held above for measuring,
    // since the block may land on a later page.
    flow.block(titleHeight + 6, [&](PdfCanvas &c, double y) {
        c.drawText(QRectF(0, y, half, titleHeight), left, sectionTitle);
        c.drawText(QRectF(half + 12, y, half, titleHeight), right, sectionTitle);
    });
    const PdfTable earnings = sectionTable(r.earnings);
    const PdfTable deductions = sectionTable(r.deductions);
    // At a canvas width of 500, half is 244 and the right table starts at 256; the weights 2 and
    // 1.2 split 244 into 152.5 and 91.5.
    const QList<double> columns = PdfTable::proportional({2, 1.2}, half);
    flow.tables({{&earnings, 0, columns, 0}, {&deductions, half + 12, columns, 0}});
}

}  // namespace

QList<PayslipLine> WithholdingReceipt::sumLines(const QList<PayslipLine> &lines) {
    QList<PayslipLine> sums;
    // Maps a key to its position in sums; a position stays valid while the list grows, which a
    // pointer into it would not.
    QHash<QString, qsizetype> indexOf;
    for (const PayslipLine &line : lines) {
        const QString key = line.code.isEmpty() ? line.label : line.code;
        const auto found = indexOf.constFind(key);
        if (found == indexOf.constEnd()) {
            indexOf.insert(key, sums.size());
            // Amounts of 100 for A, 50 for B and 30 for A come out as A 130, B 50. The key is
            // stored with the sum, so a line without a code carries its label there afterwards.
            sums.append({line.label, line.amount, line.taxClass, key});
        } else {
            sums[*found].amount += line.amount;
        }
    }
    return sums;
}

QList<PayslipExportData> WithholdingReceipt::mergeYear(const QList<PayslipExportData> &payslips,
                                                       int year) {
    // The groups hold pointers into payslips, which is neither copied nor changed here, so they
    // stay good until the function returns.
    QList<QList<const PayslipExportData *>> groups;
    QHash<QString, qsizetype> groupOf;
    for (const PayslipExportData &payslip : payslips) {
        const auto found = groupOf.constFind(payslip.employeeNo);
        if (found == groupOf.constEnd()) {
            groupOf.insert(payslip.employeeNo, groups.size());
            groups.append({&payslip});
        } else {
            groups[*found].append(&payslip);
        }
    }

    // The year only supplies texts; the payslips are not compared with it, so choosing those of
    // the right year is up to the caller.
    const QString yearText = QString::number(year);
    QList<PayslipExportData> merged;
    for (const auto &group : groups) {
        const PayslipExportData &first = *group.front();
        // Counts the payslips of the group: twelve of them print as "12개월 합산".
        const QString count = QString::number(group.size());
        PayslipExportData r;
        r.companyName = first.companyName;
        r.businessNo = first.businessNo;
        r.address = first.address;
        r.phone = first.phone;
        r.periodLabel = yearText + QStringLiteral("년");
        r.periodStart = yearText + QStringLiteral("-01-01");
        r.periodEnd = yearText + QStringLiteral("-12-31");
        r.payDate = count + QStringLiteral("개월 합산");
        r.slipNo = QStringLiteral("WH-") + yearText + QLatin1Char('-') + first.employeeNo;
        r.employeeName = first.employeeName;
        r.employeeNo = first.employeeNo;
        r.facts = {{QStringLiteral("성명"), first.employeeName},
                   {QStringLiteral("사번"), first.employeeNo},
                   {QStringLiteral("귀속연도"), yearText},
                   {QStringLiteral("합산월수"), count + QStringLiteral("개월")}};
        // Lines are gathered over the whole group before summing, so a code found in several
        // payslips ends up as one line.
        QList<PayslipLine> earnings, deductions, employer;
        for (const PayslipExportData *p : group) {
            earnings += p->earnings;
            deductions += p->deductions;
            employer += p->employerLines;
            r.grossPay += p->grossPay;
            r.totalDeduction += p->totalDeduction;
            r.netPay += p->netPay;
            r.employerTotal += p->employerTotal;
            r.taxableTotal += p->taxableTotal;
            r.nonTaxableTotal += p->nonTaxableTotal;
        }
        r.earnings = sumLines(earnings);
        r.deductions = sumLines(deductions);
        r.employerLines = sumLines(employer);
        merged.append(r);
    }
    return merged;
}

QByteArray WithholdingReceipt::buildPdfMany(const QList<PayslipExportData> &records,
                                            const QString &title) {
    if (records.isEmpty()) throw StateError(QStringLiteral("출력할 원천징수 내역이 없습니다."));
    PdfDocument document(PayslipExport::loadFonts(), title);
    for (qsizetype i = 0; i < records.size(); ++i) drawReceipt(document, records[i], title, i == 0);
    return document.finish();
}
