#include "services/documents/payslip_export.h"

#include "services/documents/pdf_canvas.h"
#include "services/documents/pdf_document.h"
#include "services/documents/pdf_height_tally.h"
#include "services/documents/pdf_page_flow.h"
#include "services/documents/pdf_table.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QImage>

#include <algorithm>

namespace {

constexpr double kLine = 0.4;

const QColor kGrey(0x61, 0x61, 0x61);
const QColor kRule(0xBD, 0xBD, 0xBD);
const QColor kHeaderFill(0xEE, 0xEE, 0xEE);
const QColor kFooterGrey(0x75, 0x75, 0x75);
const QColor kNetFill(0xE8, 0xF0, 0xFE);
const QColor kNetBorder(0x90, 0xCA, 0xF9);
const QMarginsF kCellPadding(6, 5, 6, 5);

PdfTextStyle centred(double size, bool bold = false, QColor color = Qt::black) {
    return {size, bold, color, Qt::AlignHCenter};
}

// A caption cell (bold grey) or a plain value cell.
PdfCell factCell(const QString &text, bool header = false) {
    return header ? PdfCell{text, {9, true, kGrey}} : PdfCell{text, {9, false, Qt::black}};
}

PdfCell amountCell(qint64 amount, bool bold = false) {
    return {won(amount), {9, bold, Qt::black, Qt::AlignRight}};
}

// The head already names the payslip number, so the table leaves its fact out.
PdfTable factsTable(const PayslipExportData &d) {
    QList<PayslipKv> facts;
    for (const PayslipKv &fact : d.facts) {
        if (fact.label != QStringLiteral("고유번호") || fact.value != d.slipNo) facts.append(fact);
    }
    QList<PdfTableRow> rows;
    for (qsizetype i = 0; i < facts.size(); i += 2) {
        PdfTableRow row{{factCell(facts[i].label, true), factCell(facts[i].value)}, std::nullopt};
        if (i + 1 < facts.size()) {
            row.cells << factCell(facts[i + 1].label, true) << factCell(facts[i + 1].value);
        } else {
            row.cells << factCell(QString()) << factCell(QString());
        }
        rows.append(row);
    }
    return PdfTable(rows, kLine, kRule, kCellPadding);
}

// The listed total is the record's own (gross pay, total deduction, employer total), never a
// sum of the lines shown.
PdfTable moneyTable(const QString &title, const QList<PayslipLine> &lines, qint64 total,
                    bool showTax) {
    QList<PdfTableRow> rows;
    PdfTableRow header{{factCell(title, true)}, kHeaderFill};
    if (showTax) header.cells << factCell(QStringLiteral("구분"), true);
    header.cells << factCell(QStringLiteral("금액"), true);
    rows.append(header);
    if (lines.isEmpty()) {
        PdfTableRow none{{factCell(QStringLiteral("(없음)"))}, std::nullopt};
        if (showTax) none.cells << factCell(QString());
        none.cells << amountCell(0);
        rows.append(none);
    }
    for (const PayslipLine &line : lines) {
        PdfTableRow row{{factCell(line.label)}, std::nullopt};
        if (showTax) row.cells << factCell(line.taxClass);
        row.cells << amountCell(line.amount);
        rows.append(row);
    }
    PdfTableRow totalRow{{factCell(QStringLiteral("합계"), true)}, std::nullopt};
    if (showTax) totalRow.cells << factCell(QString());
    totalRow.cells << amountCell(total, true);
    rows.append(totalRow);
    return PdfTable(rows, kLine, kRule, kCellPadding);
}

// Each computed earning with its working, in rows tighter than the money tables': a month of
// premiums and absences still leaves the payslip on one page. The header row is repeated on a
// further page.
PdfTable computationTable(const QList<PayslipKv> &computations) {
    QList<PdfTableRow> rows{
        {{factCell(QStringLiteral("계산 방법"), true), factCell(QStringLiteral("산출식"), true)},
         kHeaderFill}};
    for (const PayslipKv &line : computations) {
        rows.append({{factCell(line.label), factCell(line.value)}, std::nullopt});
    }
    return PdfTable(rows, kLine, kRule, QMarginsF(6, 2, 6, 2));
}

QList<double> moneyColumns(bool showTax, double width) {
    return PdfTable::proportional(showTax ? QList<double>{2, 0.8, 1.2} : QList<double>{2, 1.2},
                                  width);
}

// A line of text across the width; gives the height used.
double textBlock(PdfCanvas &canvas, double y, const QString &text, const PdfTextStyle &style) {
    const double height = canvas.textHeight(text, style, canvas.width());
    canvas.drawText(QRectF(0, y, canvas.width(), height), text, style);
    return height;
}

// The head of every page of a payslip: title, number, period, the company's numbers and address.
double drawHead(PdfCanvas &canvas, const PayslipExportData &d) {
    const QString dot = QStringLiteral("  ·  ");
    double y = 0;
    y +=
        textBlock(canvas, y, d.companyName + QStringLiteral("  급여명세서"), centred(18, true)) + 6;
    y += textBlock(canvas, y, QStringLiteral("고유번호  ") + d.slipNo, centred(10, true)) + 4;
    y += textBlock(canvas, y,
                   QStringLiteral("산정기간  ") + d.periodStart + QStringLiteral(" ~ ") +
                       d.periodEnd + QStringLiteral("  ·  지급일 ") + d.payDate,
                   centred(11));
    y += 4;
    y += textBlock(canvas, y, QStringLiteral("사업자번호 ") + d.businessNo + dot + d.phone,
                   centred(9, false, kGrey));
    y += textBlock(canvas, y, d.address, centred(9, false, kGrey)) + 14;
    return y;
}

double drawFoot(PdfCanvas &canvas, const PayslipExportData &d) {
    // 9 points, so that a payslip drawn smaller to stay on its page keeps it at 8 points.
    const PdfTextStyle footerStyle{9, false, kFooterGrey, Qt::AlignRight};
    // The number stands in the head of every page, not again here.
    const QString footer = QStringLiteral("본 명세서는 ") + d.companyName +
                           QStringLiteral(" 인사시스템에서 작성되었습니다.");
    const double height = canvas.textHeight(footer, footerStyle, canvas.width());
    canvas.drawText(QRectF(0, canvas.height() - height, canvas.width(), height), footer,
                    footerStyle);
    return height;
}

void drawNetBox(PdfCanvas &canvas, double y, double boxHeight, const PayslipExportData &d) {
    const double width = canvas.width();
    const PdfTextStyle netLabel{13, true, Qt::black, Qt::AlignLeft};
    const PdfTextStyle netAmount{14, true, Qt::black, Qt::AlignRight};
    const QString netText = won(d.netPay);
    const double innerWidth = width - 24;
    const double labelHeight = canvas.textHeight(QStringLiteral("실지급액"), netLabel, innerWidth);
    const double amountHeight = canvas.textHeight(netText, netAmount, innerWidth);
    canvas.drawBox(QRectF(0, y, width, boxHeight), 6, kNetFill, kNetBorder, 1);
    canvas.drawText(QRectF(12, y + (boxHeight - labelHeight) / 2, innerWidth, labelHeight),
                    QStringLiteral("실지급액"), netLabel);
    canvas.drawText(QRectF(12, y + (boxHeight - amountHeight) / 2, innerWidth, amountHeight),
                    netText, netAmount);
}

double netBoxHeight(PdfCanvas &canvas, const PayslipExportData &d) {
    const double innerWidth = canvas.width() - 24;
    return std::max(canvas.textHeight(QStringLiteral("실지급액"), {13, true}, innerWidth),
                    canvas.textHeight(won(d.netPay), {14, true, Qt::black, Qt::AlignRight},
                                      innerWidth)) +
           20;
}

// The receipt row sits on the last page just above the foot, whatever fills the page.
template <typename Flow>
void receiptRow(Flow &flow, const ElectronicSignature &signature) {
    PdfCanvas &canvas = flow.canvas();
    const double width = canvas.width();
    const QImage image = QImage::fromData(signature.imagePng, "PNG");
    constexpr double imageHeight = 36;
    const double imageWidth =
        image.isNull()
            ? 0
            : std::min(width / 2, imageHeight * image.width() / std::max(1, image.height()));
    const PdfTextStyle receiptStyle{9, false, Qt::black, Qt::AlignLeft};
    const QString receipt = QStringLiteral("수령 확인  ") + signature.signerName;
    const double textWidth = width - imageWidth;
    const double textHeight = canvas.textHeight(receipt, receiptStyle, textWidth);
    flow.block(std::max(imageHeight, textHeight), [&](PdfCanvas &c, double) {
        const double bottom = flow.bottom();
        c.drawText(QRectF(0, bottom - textHeight, textWidth, textHeight), receipt, receiptStyle);
        c.drawImageFit(QRectF(textWidth, bottom - imageHeight, imageWidth, imageHeight), image);
    });
}

// Everything of one payslip below its head, laid down the flow.
template <typename Flow>
void payslipBody(Flow &flow, const PayslipExportData &d) {
    PdfCanvas &canvas = flow.canvas();
    const double width = canvas.width();

    const PdfTable facts = factsTable(d);
    // Columns as wide as their content, stretched or narrowed in proportion to fill the page.
    flow.tables({{&facts, 0, PdfTable::proportional(facts.intrinsicWidths(canvas), width), 0}});
    flow.gap(16);

    const double half = (width - 12) / 2;
    const PdfTable earnings = moneyTable(QStringLiteral("지급내역"), d.earnings, d.grossPay, true);
    const PdfTable deductions =
        moneyTable(QStringLiteral("공제내역"), d.deductions, d.totalDeduction, false);
    flow.tables({{&earnings, 0, moneyColumns(true, half), 1},
                 {&deductions, half + 12, moneyColumns(false, half), 1}});

    if (!d.employerLines.isEmpty()) {
        flow.gap(12);
        const PdfTable employer = moneyTable(QStringLiteral("회사부담(산재 포함)"), d.employerLines,
                                             d.employerTotal, false);
        flow.tables({{&employer, 0, moneyColumns(false, width), 1}});
    }

    flow.gap(8);
    const QString taxLine = QStringLiteral("과세 ") + won(d.taxableTotal) +
                            QStringLiteral("  ·  비과세 ") + won(d.nonTaxableTotal);
    const PdfTextStyle taxStyle{9, false, kGrey};
    flow.block(canvas.textHeight(taxLine, taxStyle, width),
               [&](PdfCanvas &c, double y) { textBlock(c, y, taxLine, taxStyle); });
    flow.gap(12);
    flow.block(netBoxHeight(canvas, d),
               [&](PdfCanvas &c, double y) { drawNetBox(c, y, netBoxHeight(c, d), d); });

    if (!d.computations.isEmpty()) {
        flow.gap(12);
        const PdfTable computations = computationTable(d.computations);
        flow.tables({{&computations, 0, PdfTable::proportional({1, 4}, width), 1}});
    }

    if (d.signature) {
        // The signature never touches the net-pay box or the table above it.
        flow.gap(8);
        receiptRow(flow, *d.signature);
    }
}

// A payslip a little longer than its page is drawn smaller to stay on it while its table text
// keeps 8 points; a longer one runs on under its head on a further page at full size.
double fittingScale(PdfCanvas &canvas, const PayslipExportData &d) {
    canvas.setDrawing(false);
    PdfHeightTally tally(canvas, drawHead(canvas, d));
    payslipBody(tally, d);
    const double needed = tally.y() + PdfPageFlow::kFootGap + drawFoot(canvas, d);
    canvas.setDrawing(true);
    return PdfHeightTally::fittingScale(needed, canvas.height(), 9);
}

// One payslip from the document's current page on (a new page unless it is the first).
void drawPayslip(PdfDocument &document, const PayslipExportData &d, bool first) {
    PdfCanvas &canvas = document.canvas();
    canvas.setScale(fittingScale(canvas, d));
    PdfPageFlow flow(
        document, [&d](PdfCanvas &c) { return drawHead(c, d); },
        [&d](PdfCanvas &c) { return drawFoot(c, d); }, first);
    payslipBody(flow, d);
    canvas.setScale(1.0);
}

QByteArray renderPayslips(const QList<PayslipExportData> &payslips, const PayslipFonts &fonts) {
    PdfDocument document(fonts, QStringLiteral("급여명세서"));
    for (qsizetype i = 0; i < payslips.size(); ++i) drawPayslip(document, payslips[i], i == 0);
    return document.finish();
}

}  // namespace

QByteArray PayslipExport::buildPdf(const PayslipExportData &data) {
    return renderPayslips({data}, loadFonts());
}

QByteArray PayslipExport::buildPdf(const PayslipExportData &data, const PayslipFonts &fonts) {
    return renderPayslips({data}, fonts);
}

QByteArray PayslipExport::buildPdfMany(const QList<PayslipExportData> &payslips) {
    if (payslips.isEmpty()) throw StateError(QStringLiteral("출력할 명세서가 없습니다."));
    return renderPayslips(payslips, loadFonts());
}
