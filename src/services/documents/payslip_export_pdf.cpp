#include "services/documents/payslip_export.h"

#include "services/documents/pdf_canvas.h"
#include "services/documents/pdf_table.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

constexpr int kResolution = 720;  // ten device units per point
constexpr double kMargin = 36.0;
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

PdfTable factsTable(const QList<PayslipKv> &facts) {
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
PdfTable moneyTable(const QString &title, const QList<PayslipLine> &lines, qint64 total, bool showTax) {
    QList<PdfTableRow> rows;
    PdfTableRow header{{factCell(title, true)}, kHeaderFill};
    if (showTax) header.cells << factCell(QStringLiteral("구분"), true);
    header.cells << factCell(QStringLiteral("금액"), true);
    rows.append(header);
    if (lines.isEmpty()) {
        PdfTableRow none{{factCell(QStringLiteral("(없음)"))}, std::nullopt};
        if (showTax) none.cells << factCell(QString());
        none.cells << factCell(QStringLiteral("0원"));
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

QList<double> moneyColumns(bool showTax, double width) {
    return PdfTable::proportional(showTax ? QList<double>{2, 0.8, 1.2} : QList<double>{2, 1.2}, width);
}

// A line of text across the width; gives the height used.
double textBlock(PdfCanvas &canvas, double y, const QString &text, const PdfTextStyle &style) {
    const double height = canvas.textHeight(text, style, canvas.width());
    canvas.drawText(QRectF(0, y, canvas.width(), height), text, style);
    return height;
}

void drawPayslip(PdfCanvas &canvas, const PayslipExportData &d) {
    const double width = canvas.width();
    const QString dot = QStringLiteral("  ·  ");
    double y = 0;

    y += textBlock(canvas, y, d.companyName + QStringLiteral("  급여명세서"), centred(18, true)) + 6;
    y += textBlock(canvas, y, QStringLiteral("고유번호  ") + d.slipNo, centred(10, true)) + 4;
    y += textBlock(canvas, y,
                   QStringLiteral("산정기간  ") + d.periodStart + QStringLiteral(" ~ ") + d.periodEnd +
                       QStringLiteral("  ·  지급일 ") + d.payDate,
                   centred(11));
    y += 4;
    y += textBlock(canvas, y, QStringLiteral("사업자번호 ") + d.businessNo + dot + d.phone, centred(9, false, kGrey));
    y += textBlock(canvas, y, d.address, centred(9, false, kGrey)) + 14;

    const PdfTable facts = factsTable(d.facts);
    // Columns as wide as their content, stretched or narrowed in proportion to fill the page.
    y += facts.draw(canvas, {0, y}, PdfTable::proportional(facts.intrinsicWidths(canvas), width)) + 16;

    const double half = (width - 12) / 2;
    const PdfTable earnings = moneyTable(QStringLiteral("지급내역"), d.earnings, d.grossPay, true);
    const PdfTable deductions = moneyTable(QStringLiteral("공제내역"), d.deductions, d.totalDeduction, false);
    const double left = earnings.draw(canvas, {0, y}, moneyColumns(true, half));
    const double right = deductions.draw(canvas, {half + 12, y}, moneyColumns(false, half));
    y += std::max(left, right);

    if (!d.employerLines.isEmpty()) {
        y += 12;
        const PdfTable employer =
            moneyTable(QStringLiteral("회사부담(산재 포함)"), d.employerLines, d.employerTotal, false);
        y += employer.draw(canvas, {0, y}, moneyColumns(false, width));
    }

    y += 8;
    y += textBlock(canvas, y,
                   QStringLiteral("과세 ") + won(d.taxableTotal) + QStringLiteral("  ·  비과세 ") + won(d.nonTaxableTotal),
                   {9, false, kGrey}) +
         12;

    const PdfTextStyle netLabel{13, true, Qt::black, Qt::AlignLeft};
    const PdfTextStyle netAmount{14, true, Qt::black, Qt::AlignRight};
    const QString netText = won(d.netPay);
    const double innerWidth = width - 24;
    const double labelHeight = canvas.textHeight(QStringLiteral("실지급액"), netLabel, innerWidth);
    const double amountHeight = canvas.textHeight(netText, netAmount, innerWidth);
    const double boxHeight = std::max(labelHeight, amountHeight) + 20;
    canvas.drawBox(QRectF(0, y, width, boxHeight), 6, kNetFill, kNetBorder, 1);
    canvas.drawText(QRectF(12, y + (boxHeight - labelHeight) / 2, innerWidth, labelHeight), QStringLiteral("실지급액"),
                    netLabel);
    canvas.drawText(QRectF(12, y + (boxHeight - amountHeight) / 2, innerWidth, amountHeight), netText, netAmount);

    // The receipt row and the footer sit at the foot of the page, whatever fills the top.
    const PdfTextStyle footerStyle{8, false, kFooterGrey, Qt::AlignRight};
    const QString footer = QStringLiteral("고유번호 ") + d.slipNo + QStringLiteral("  ·  본 명세서는 ") + d.companyName +
                           QStringLiteral(" 인사시스템에서 작성되었습니다.");
    const double footerHeight = canvas.textHeight(footer, footerStyle, width);
    double bottom = canvas.height() - footerHeight;
    canvas.drawText(QRectF(0, bottom, width, footerHeight), footer, footerStyle);

    if (d.signature) {
        bottom -= 8;
        const QImage image = QImage::fromData(d.signature->imagePng, "PNG");
        constexpr double imageHeight = 36;
        const double imageWidth =
            image.isNull() ? 0 : std::min(width / 2, imageHeight * image.width() / std::max(1, image.height()));
        const PdfTextStyle receiptStyle{9, false, Qt::black, Qt::AlignLeft};
        const QString receipt = QStringLiteral("수령 확인  ") + d.signature->signerName;
        const double textWidth = width - imageWidth;
        const double textHeight = canvas.textHeight(receipt, receiptStyle, textWidth);
        canvas.drawText(QRectF(0, bottom - textHeight, textWidth, textHeight), receipt, receiptStyle);
        canvas.drawImageFit(QRectF(textWidth, bottom - imageHeight, imageWidth, imageHeight), image);
    }
}

QByteArray renderPayslips(const QList<PayslipExportData> &payslips, const PayslipFonts &fonts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Point));
        writer.setCreator(QStringLiteral("Pelmora"));
        writer.setTitle(QStringLiteral("급여명세서"));
        QPainter painter;
        if (!painter.begin(&writer)) throw FileSystemError(QStringLiteral("PDF 문서를 만들 수 없습니다."));
        PdfCanvas canvas(painter, fonts, kResolution / 72.0);
        for (qsizetype i = 0; i < payslips.size(); ++i) {
            if (i > 0) writer.newPage();
            drawPayslip(canvas, payslips[i]);
        }
        painter.end();
    }
    return bytes;
}

}  // namespace

QByteArray PayslipExport::buildPdf(const PayslipExportData &data) { return renderPayslips({data}, loadFonts()); }

QByteArray PayslipExport::buildPdfMany(const QList<PayslipExportData> &payslips) {
    if (payslips.isEmpty()) throw StateError(QStringLiteral("출력할 명세서가 없습니다."));
    return renderPayslips(payslips, loadFonts());
}
