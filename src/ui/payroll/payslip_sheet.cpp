/*
 * Lays a payslip out as a list of positioned pieces and paints them on a rounded sheet. Layout
 * runs one Cursor from top to bottom through head, facts, groups, totals and footer, each part
 * starting where the last one left y. Measuring the height, listing the texts and painting all go
 * through the same layout(), so they agree for a given width. Nothing is cached: a change to a
 * build step takes effect in all three.
 */
#include "ui/payroll/payslip_sheet.h"

#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/ui_fonts.h"
#include "ui/signature/signature_image.h"
#include "utils/format.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Measures with word wrap on, as put() also draws, so the measured height matches the painted
// lines. The 10000 is just room enough for the text to grow downward.
qreal textHeight(const QString &text, const QFont &font, qreal width, int flags) {
    return QFontMetricsF(font)
        .boundingRect(QRectF(0, 0, width, 10000), flags | Qt::TextWordWrap, text)
        .height();
}

}  // namespace

PayslipSheet::PayslipSheet(PayslipExportData payslip, QWidget *parent)
    : QWidget(parent), payslip_(std::move(payslip)) {
    setObjectName(QStringLiteral("payslipSheet"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a parent layout would not ask heightForWidth(), and wrapped text could be
    // given too little height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Decoded once here instead of at each paint. If the data cannot be read the pixmap stays
    // null, and painting skips it.
    if (payslip_.signature) signature_.loadFromData(payslip_.signature->imagePng, "PNG");
}

// The working state of one layout run. line() and divider() move y down themselves, whereas put(),
// moneyRow() and block() leave it alone; the last two return their height instead. That lets a
// caller place two blocks at the same y and then advance by the taller one.
struct PayslipSheet::Cursor {
    std::vector<Piece> pieces;
    qreal left = kPadding;
    qreal width = 0;
    qreal y = kPadding;

    void put(const QString &content, const QFont &font, const QRectF &rect, int flags,
             bool muted = false) {
        pieces.push_back({Piece::text, rect, content, font, flags | Qt::TextWordWrap, muted});
    }
    void line(const QString &content, const QFont &font, int align, qreal gapBefore) {
        y += gapBefore;
        const qreal h = textHeight(content, font, width, align);
        put(content, font, QRectF(left, y, width, h), align | Qt::AlignTop);
        y += h;
    }
    void divider(qreal space, qreal x, qreal w) {
        // The rule lies in the middle of the space: with 28 it is drawn 14 below y, and y moves on
        // by 28.
        pieces.push_back({Piece::divider, QRectF(x, y + space / 2, w, 1), {}, {}, 0});
        y += space;
    }
    // One money row; returns its height.
    qreal moneyRow(qreal x, qreal w, qreal top, const QString &label, qint64 amount, bool bold) {
        const QFont font = UiFonts::body(bold ? QFont::Black : QFont::Medium);
        const QString amountText = won(amount);
        // The amount gets its natural width plus 2 and the label wraps in what remains after a gap
        // of 8. In a row 300 wide, an amount measuring 80 takes 82 and leaves 210 for the label.
        const qreal amountWidth = QFontMetricsF(font).horizontalAdvance(amountText) + 2;
        // At least one line high, so the amount has room even beside an empty label.
        const qreal h = std::max(textHeight(label, font, w - amountWidth - 8, Qt::AlignLeft),
                                 QFontMetricsF(font).height());
        put(label, font, QRectF(x, top + 3, w - amountWidth - 8, h), Qt::AlignLeft | Qt::AlignTop);
        put(amountText, font, QRectF(x + w - amountWidth, top + 3, amountWidth, h),
            Qt::AlignRight | Qt::AlignTop);
        // The text is set 3 below the top, so adding 6 leaves 3 above and 3 below it.
        return h + 6;
    }
    // A titled group; returns its height.
    qreal block(qreal x, qreal w, qreal top, const QString &title, const QList<PayslipLine> &lines,
                qint64 total, bool showTax) {
        qreal at = top;
        const QFont titleFont = UiFonts::body(QFont::Black);
        const qreal th = QFontMetricsF(titleFont).height();
        put(title, titleFont, QRectF(x, at, w, th), Qt::AlignLeft | Qt::AlignTop);
        at += th + 8;
        for (const PayslipLine &money : lines) {
            QString label = money.label;
            if (showTax && !money.taxClass.isEmpty())
                label += QStringLiteral("  (") + money.taxClass + QStringLiteral(")");
            at += moneyRow(x, w, at, label, money.amount, false);
        }
        pieces.push_back({Piece::divider, QRectF(x, at + 4, w, 1), {}, {}, 0});
        // Covers 4 above the rule, the rule itself and 4 below it.
        at += 9;
        at += moneyRow(x, w, at, QStringLiteral("합계"), total, true);
        return at - top;
    }
};

std::vector<PayslipSheet::Piece> PayslipSheet::layout(int outerWidth, qreal *height) const {
    Cursor at;
    // The lower limit of 200 keeps the column widths in the facts and groups positive when the
    // widget is very narrow.
    at.width = std::max<qreal>(outerWidth - 2 * kPadding, 200);
    buildHead(at);
    buildFacts(at);
    buildGroups(at, outerWidth);
    buildTotals(at);
    buildFooter(at);
    *height = at.y + kPadding;
    // The pieces are a member of a local object, so without the move they would be copied.
    return std::move(at.pieces);
}

void PayslipSheet::buildHead(Cursor &at) const {
    at.line(payslip_.companyName + QStringLiteral("  급여명세서"), UiFonts::sized(22, QFont::Black),
            Qt::AlignHCenter, 0);
    at.line(QStringLiteral("고유번호  ") + payslip_.slipNo, UiFonts::body(QFont::Bold),
            Qt::AlignHCenter, 4);
    at.line(QStringLiteral("산정기간  ") + payslip_.periodStart + QStringLiteral(" ~ ") +
                payslip_.periodEnd + QStringLiteral("  ·  지급일 ") + payslip_.payDate,
            UiFonts::body(), Qt::AlignHCenter, 4);
    at.divider(28, at.left, at.width);
}

// The facts in a grid of tiles at least 240 wide, at most five columns.
void PayslipSheet::buildFacts(Cursor &at) const {
    // Returning here also avoids the final step back by 8, which would pull the next part upward
    // if no row had been added.
    if (payslip_.facts.isEmpty()) return;
    // The last tile has no gap after it, hence the added 24. A width of 700 gives 724 / 264, so 2
    // columns of 338 each; 1700 would give 6 and is cut to 5.
    const int columns = std::clamp(static_cast<int>((at.width + 24) / (240 + 24)), 1, 5);
    const qreal tile = (at.width - 24 * (columns - 1)) / columns;
    const QFont labelFont = UiFonts::body();
    const QFont valueFont = UiFonts::body(QFont::DemiBold);
    for (int start = 0; start < payslip_.facts.size(); start += columns) {
        qreal rowHeight = 0;
        for (int c = 0; c < columns && start + c < payslip_.facts.size(); ++c) {
            const PayslipKv &fact = payslip_.facts.at(start + c);
            const qreal x = at.left + c * (tile + 24);
            const qreal lh = textHeight(fact.label, labelFont, 88, Qt::AlignLeft);
            const qreal vh = textHeight(fact.value, valueFont, tile - 88, Qt::AlignLeft);
            at.put(fact.label, labelFont, QRectF(x, at.y, 88, lh), Qt::AlignLeft | Qt::AlignTop,
                   true);
            at.put(fact.value, valueFont, QRectF(x + 88, at.y, tile - 88, vh),
                   Qt::AlignLeft | Qt::AlignTop);
            // The tallest label or value sets the row height, so wrapped text does not run into
            // the next row.
            rowHeight = std::max({rowHeight, lh, vh});
        }
        at.y += rowHeight + 8;
    }
    // Takes back the gap after the last row; the next part adds its own space.
    at.y -= 8;
}

void PayslipSheet::buildGroups(Cursor &at, int outerWidth) const {
    const qreal left = at.left;
    const qreal width = at.width;
    at.y += 16;
    if (sideBySide(outerWidth)) {
        const qreal pane = (width - 24) / 2;
        // Both blocks start at the same y, as block() does not move it. With a width of 700 each
        // pane is 338 wide and the second starts 362 to the right of the first.
        const qreal a = at.block(left, pane, at.y, QStringLiteral("지급내역"), payslip_.earnings,
                                 payslip_.grossPay, true);
        const qreal b = at.block(left + pane + 24, pane, at.y, QStringLiteral("공제내역"),
                                 payslip_.deductions, payslip_.totalDeduction, false);
        // Advancing by the taller block keeps what follows clear of both columns.
        at.y += std::max(a, b);
    } else {
        at.y += at.block(left, width, at.y, QStringLiteral("지급내역"), payslip_.earnings,
                         payslip_.grossPay, true);
        at.y += 16;
        at.y += at.block(left, width, at.y, QStringLiteral("공제내역"), payslip_.deductions,
                         payslip_.totalDeduction, false);
    }
    if (!payslip_.employerLines.isEmpty()) {
        at.y += 16;
        at.y += at.block(left, width, at.y, QStringLiteral("회사부담(산재 포함)"),
                         payslip_.employerLines, payslip_.employerTotal, false);
    }
}

void PayslipSheet::buildTotals(Cursor &at) const {
    const qreal left = at.left;
    const qreal width = at.width;
    at.divider(28, left, width);
    at.y +=
        at.moneyRow(left, width, at.y, QStringLiteral("과세합계"), payslip_.taxableTotal, false);
    at.y += at.moneyRow(left, width, at.y, QStringLiteral("비과세합계"), payslip_.nonTaxableTotal,
                        false);
    at.y += at.moneyRow(left, width, at.y, QStringLiteral("지급합계"), payslip_.grossPay, true);
    at.y +=
        at.moneyRow(left, width, at.y, QStringLiteral("공제합계"), payslip_.totalDeduction, true);
    at.y += 8;
    // The box goes in first so that it is painted under the net pay row it frames.
    const std::size_t boxAt = at.pieces.size();
    at.pieces.push_back({Piece::box, {}, {}, {}, 0});
    // moneyRow() sets its text 3 below the top it is given and returns 6 more than the text
    // height; both are taken off here. For text 20 high the box becomes 40, with 10 above and 10
    // below.
    const qreal netHeight = at.moneyRow(left + 12, width - 24, at.y + 10 - 3,
                                        QStringLiteral("실지급액"), payslip_.netPay, true) -
                            6;
    at.pieces[boxAt].rect = QRectF(left, at.y, width, netHeight + 20);
    at.y += netHeight + 20;
}

void PayslipSheet::buildFooter(Cursor &at) const {
    at.line(QStringLiteral("고유번호 ") + payslip_.slipNo + QStringLiteral("  ·  본 명세서는 ") +
                payslip_.companyName + QStringLiteral(" 인사시스템에서 작성되었습니다."),
            UiFonts::smallBody(), Qt::AlignRight, 12);
    if (!payslip_.signature) return;
    at.line(QStringLiteral("수령 확인  ·  ") + payslip_.signature->signerName,
            UiFonts::body(QFont::Bold), Qt::AlignLeft, 16);
    at.y += 6;
    // The space is reserved whenever the payslip has a signature, even if its image could not be
    // decoded, so the height does not depend on the image.
    at.pieces.push_back({Piece::signature, QRectF(at.left, at.y, at.width, 56), {}, {}, 0});
    at.y += 56;
}

// The width changes only positions here: the same texts come out in the same order whether the
// groups stand side by side or stacked.
QStringList PayslipSheet::texts(int width) const {
    qreal height = 0;
    QStringList all;
    for (const Piece &piece : layout(width, &height)) {
        if (piece.kind == Piece::text) all << piece.content;
    }
    return all;
}

int PayslipSheet::heightForWidth(int width) const {
    qreal height = 0;
    layout(width, &height);
    // Rounded up, since cutting off the fraction would take it from the bottom padding.
    return static_cast<int>(std::ceil(height));
}

QSize PayslipSheet::sizeHint() const { return {760, heightForWidth(760)}; }

void PayslipSheet::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
    painter.fillPath(outline, colors.surface);
    painter.setPen(QPen(colors.border, 1));
    painter.drawPath(outline);
    qreal height = 0;
    // Pieces are painted in list order, so a later one covers an earlier one. They carry no
    // colours, only the muted flag, and so a repaint picks up the current theme.
    for (const Piece &piece : layout(width(), &height)) {
        switch (piece.kind) {
        case Piece::text:
            painter.setFont(piece.font);
            painter.setPen(piece.muted ? colors.textMuted : colors.text);
            painter.drawText(piece.rect, piece.flags, piece.content);
            break;
        case Piece::divider:
            painter.fillRect(piece.rect, colors.border);
            break;
        case Piece::box: {
            QPainterPath box;
            box.addRoundedRect(piece.rect, 12, 12);
            painter.fillPath(box, withOpacity(colors.accent, 0.08));
            break;
        }
        case Piece::signature:
            if (!signature_.isNull()) {
                // The placement is relative to a box at the origin, so it is moved to where the
                // layout put the signature.
                const QRectF at =
                    SignatureImage::placement(QSizeF(signature_.size()), piece.rect.size());
                painter.drawPixmap(at.translated(piece.rect.topLeft()), signature_,
                                   QRectF(signature_.rect()));
            }
            break;
        }
    }
}
