/*
 * Paints the sheet behind a vertical layout that subclasses fill with their content. The frame and
 * the content margins are derived from the same insets, measured from the widget's edge, so
 * content starts inside the inner frame.
 */
#include "ui/documents/document_paper.h"

#include "ui/documents/paper_colours.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int kShadow = 10;  // room for the shadow around the sheet
constexpr double kOuterInset = kShadow + 10;
constexpr double kInnerInset = kShadow + 24;

}  // namespace

DocumentPaper::DocumentPaper(QWidget *parent) : QWidget(parent), column_(new QVBoxLayout(this)) {
    setMaximumWidth(kMaxWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // The inner frame lies at 34, so the margin is 34 + 26 = 60; a sheet 760 wide leaves 640 for
    // its content.
    const int margin = static_cast<int>(kInnerInset) + 26;
    column_->setContentsMargins(margin, margin, margin, margin);
    column_->setSpacing(14);
}

// Asks for the full sheet width whatever the content would prefer; only the height comes from the
// layout.
QSize DocumentPaper::sizeHint() const { return {kMaxWidth, QWidget::sizeHint().height()}; }

void DocumentPaper::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet = QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow);
    // Two soft layers of shadow, a wide faint one and a close darker one.
    for (const auto &[spread, alpha] : {std::pair{8.0, 14}, std::pair{3.0, 26}}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, alpha));
        // The shadow falls downwards: a spread of 8 reaches 4 to each side, 2 up and 8 down, which
        // stays within the 10 kept free around the sheet.
        painter.drawRoundedRect(sheet.adjusted(-spread / 2, -spread / 4, spread / 2, spread),
                                4 + spread, 4 + spread);
    }
    painter.setBrush(PaperColours::paper);
    painter.drawRoundedRect(sheet, 4, 4);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(PaperColours::navy, 1.4));
    painter.drawRect(QRectF(rect()).adjusted(kOuterInset, kOuterInset, -kOuterInset, -kOuterInset));
    QColor gold = PaperColours::gold;
    gold.setAlphaF(0.7f);
    painter.setPen(QPen(gold, 0.8));
    painter.drawRect(QRectF(rect()).adjusted(kInnerInset, kInnerInset, -kInnerInset, -kInnerInset));
}
