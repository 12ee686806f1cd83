/*
 * Lays out a date line above two equally stretched signing blocks, then floats the stamp over them
 * outside the layout. Since no layout places the stamp, resizeEvent positions it from the right
 * block's geometry. That handler uses both stored pointers without a check, so the constructor
 * must set them before a resize arrives.
 */
#include "ui/documents/document_signatures.h"

#include "ui/documents/company_stamp.h"
#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_text.h"
#include "ui/signature/signature_image.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kStampSize = 72;

}  // namespace

// Builds the block as a child of this widget and leaves placing it to the caller.
QWidget *DocumentSignatures::signBlock(const QString &caption, const QString &name,
                                       const std::optional<QByteArray> &image) {
    auto *block = new QWidget(this);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(PaperText::label(caption, 12, QFont::Normal, PaperColours::muted, block));
    column->addWidget(PaperText::label(name, 15, 800, PaperColours::ink, block));
    // Empty bytes count as no signature: the block then keeps a blank gap of 48 to sign in and
    // reads "(인)" instead of "전자서명".
    const bool withImage = image && !image->isEmpty();
    if (withImage) {
        column->addWidget(new SignatureImage(*image, 48, block));
    } else {
        column->addSpacing(48);
    }
    auto *line = new QWidget(block);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, PaperColours::ink);
    line->setPalette(p);
    column->addWidget(line);
    QLabel *under =
        PaperText::label(withImage ? QStringLiteral("전자서명") : QStringLiteral("(인)"), 11,
                         QFont::Normal, PaperColours::muted, block);
    under->setObjectName(QStringLiteral("signUnderline"));
    column->addWidget(under);
    return block;
}

DocumentSignatures::DocumentSignatures(const DocumentSignaturesContent &c, QWidget *parent)
    : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    // The bottom margin of 10 gives the stamp room, as it hangs 6 below the block.
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(10);
    column->addWidget(
        PaperText::label(c.dateText, 13.5, 700, PaperColours::muted, this, Qt::AlignRight));
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    // The issuer's block gets no picture, so it keeps the signing gap; both blocks align at the
    // bottom, which keeps their lines level when their heights differ.
    row->addWidget(signBlock(c.issuerCaption, c.issuerName, std::nullopt), 1, Qt::AlignBottom);
    personBlock_ = signBlock(c.personCaption, c.personName, c.signatureImage);
    row->addWidget(personBlock_, 1, Qt::AlignBottom);
    column->addLayout(row);
    // The stamp is a child of the whole, not of the block, so it may reach below the block
    // without being cut off.
    stamp_ = new CompanyStamp(c.stampName, kStampSize, c.sealPng, this);
    stamp_->setOpacity(0.88);
    stamp_->raise();
}

void DocumentSignatures::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const QRect block = personBlock_->geometry();
    // QRect's right() and bottom() name the last pixel inside, hence the + 1. For a block from x =
    // 0 and 300 wide, x is 299 - 8 - 72 + 1 = 220, so the stamp ends 8 short of the block's right
    // edge.
    stamp_->move(block.right() - 8 - kStampSize + 1, block.bottom() + 6 - kStampSize + 1);
    stamp_->raise();
}
