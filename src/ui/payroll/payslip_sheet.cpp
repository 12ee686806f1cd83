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
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    if (payslip_.signature) signature_.loadFromData(payslip_.signature->imagePng, "PNG");
}

std::vector<PayslipSheet::Piece> PayslipSheet::layout(int outerWidth, qreal *height) const {
    std::vector<Piece> pieces;
    const qreal left = kPadding;
    const qreal width = std::max<qreal>(outerWidth - 2 * kPadding, 200);
    qreal y = kPadding;
    const auto put = [&](const QString &content, const QFont &font, const QRectF &rect, int flags,
                         bool muted = false) {
        pieces.push_back({Piece::text, rect, content, font, flags | Qt::TextWordWrap, muted});
    };
    const auto line = [&](const QString &content, const QFont &font, int align, qreal gapBefore) {
        y += gapBefore;
        const qreal h = textHeight(content, font, width, align);
        put(content, font, QRectF(left, y, width, h), align | Qt::AlignTop);
        y += h;
    };
    const auto divider = [&](qreal space, qreal x, qreal w) {
        pieces.push_back({Piece::divider, QRectF(x, y + space / 2, w, 1), {}, {}, 0});
        y += space;
    };
    // One money row; returns its height.
    const auto moneyRow = [&](qreal x, qreal w, qreal top, const QString &label, qint64 amount,
                              bool bold) {
        const QFont font = UiFonts::body(bold ? QFont::Black : QFont::Medium);
        const QString amountText = won(amount);
        const qreal amountWidth = QFontMetricsF(font).horizontalAdvance(amountText) + 2;
        const qreal h = std::max(textHeight(label, font, w - amountWidth - 8, Qt::AlignLeft),
                                 QFontMetricsF(font).height());
        put(label, font, QRectF(x, top + 3, w - amountWidth - 8, h), Qt::AlignLeft | Qt::AlignTop);
        put(amountText, font, QRectF(x + w - amountWidth, top + 3, amountWidth, h),
            Qt::AlignRight | Qt::AlignTop);
        return h + 6;
    };
    // A titled group; returns its height.
    const auto block = [&](qreal x, qreal w, qreal top, const QString &title,
                           const QList<PayslipLine> &lines, qint64 total, bool showTax) {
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
        at += 9;
        at += moneyRow(x, w, at, QStringLiteral("합계"), total, true);
        return at - top;
    };

    line(payslip_.companyName + QStringLiteral("  급여명세서"), UiFonts::sized(22, QFont::Black),
         Qt::AlignHCenter, 0);
    line(QStringLiteral("고유번호  ") + payslip_.slipNo, UiFonts::body(QFont::Bold),
         Qt::AlignHCenter, 4);
    line(QStringLiteral("산정기간  ") + payslip_.periodStart + QStringLiteral(" ~ ") +
             payslip_.periodEnd + QStringLiteral("  ·  지급일 ") + payslip_.payDate,
         UiFonts::body(), Qt::AlignHCenter, 4);
    divider(28, left, width);

    // The facts in a grid of tiles at least 240 wide, at most five columns.
    if (!payslip_.facts.isEmpty()) {
        const int columns = std::clamp(static_cast<int>((width + 24) / (240 + 24)), 1, 5);
        const qreal tile = (width - 24 * (columns - 1)) / columns;
        const QFont labelFont = UiFonts::body();
        const QFont valueFont = UiFonts::body(QFont::DemiBold);
        for (int start = 0; start < payslip_.facts.size(); start += columns) {
            qreal rowHeight = 0;
            for (int c = 0; c < columns && start + c < payslip_.facts.size(); ++c) {
                const PayslipKv &fact = payslip_.facts.at(start + c);
                const qreal x = left + c * (tile + 24);
                const qreal lh = textHeight(fact.label, labelFont, 88, Qt::AlignLeft);
                const qreal vh = textHeight(fact.value, valueFont, tile - 88, Qt::AlignLeft);
                put(fact.label, labelFont, QRectF(x, y, 88, lh), Qt::AlignLeft | Qt::AlignTop,
                    true);
                put(fact.value, valueFont, QRectF(x + 88, y, tile - 88, vh),
                    Qt::AlignLeft | Qt::AlignTop);
                rowHeight = std::max({rowHeight, lh, vh});
            }
            y += rowHeight + 8;
        }
        y -= 8;
    }

    y += 16;
    if (sideBySide(outerWidth)) {
        const qreal pane = (width - 24) / 2;
        const qreal a = block(left, pane, y, QStringLiteral("지급내역"), payslip_.earnings,
                              payslip_.grossPay, true);
        const qreal b = block(left + pane + 24, pane, y, QStringLiteral("공제내역"),
                              payslip_.deductions, payslip_.totalDeduction, false);
        y += std::max(a, b);
    } else {
        y += block(left, width, y, QStringLiteral("지급내역"), payslip_.earnings, payslip_.grossPay,
                   true);
        y += 16;
        y += block(left, width, y, QStringLiteral("공제내역"), payslip_.deductions,
                   payslip_.totalDeduction, false);
    }
    if (!payslip_.employerLines.isEmpty()) {
        y += 16;
        y += block(left, width, y, QStringLiteral("회사부담(산재 포함)"), payslip_.employerLines,
                   payslip_.employerTotal, false);
    }
    divider(28, left, width);
    y += moneyRow(left, width, y, QStringLiteral("과세합계"), payslip_.taxableTotal, false);
    y += moneyRow(left, width, y, QStringLiteral("비과세합계"), payslip_.nonTaxableTotal, false);
    y += moneyRow(left, width, y, QStringLiteral("지급합계"), payslip_.grossPay, true);
    y += moneyRow(left, width, y, QStringLiteral("공제합계"), payslip_.totalDeduction, true);
    y += 8;
    const std::size_t boxAt = pieces.size();
    pieces.push_back({Piece::box, {}, {}, {}, 0});
    const qreal netHeight = moneyRow(left + 12, width - 24, y + 10 - 3, QStringLiteral("실지급액"),
                                     payslip_.netPay, true) -
                            6;
    pieces[boxAt].rect = QRectF(left, y, width, netHeight + 20);
    y += netHeight + 20;
    line(QStringLiteral("고유번호 ") + payslip_.slipNo + QStringLiteral("  ·  본 명세서는 ") +
             payslip_.companyName + QStringLiteral(" 인사시스템에서 작성되었습니다."),
         UiFonts::smallBody(), Qt::AlignRight, 12);
    if (payslip_.signature) {
        line(QStringLiteral("수령 확인  ·  ") + payslip_.signature->signerName,
             UiFonts::body(QFont::Bold), Qt::AlignLeft, 16);
        y += 6;
        pieces.push_back({Piece::signature, QRectF(left, y, width, 56), {}, {}, 0});
        y += 56;
    }
    *height = y + kPadding;
    return pieces;
}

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
                const QRectF at =
                    SignatureImage::placement(QSizeF(signature_.size()), piece.rect.size());
                painter.drawPixmap(at.translated(piece.rect.topLeft()), signature_,
                                   QRectF(signature_.rect()));
            }
            break;
        }
    }
}
