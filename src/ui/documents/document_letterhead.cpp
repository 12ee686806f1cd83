/*
 * Composes the head of a sheet from labels and thin coloured widgets in nested layouts. The names
 * share one row, pushed apart by a stretch, and the double rule closes the block. Text for the
 * optional middle line is put together separately by detailsLine, which skips empty fields.
 */
#include "ui/documents/document_letterhead.h"

#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// A width of 0 sets no fixed width, which lets the layout stretch the bar across the column; the
// two rules rely on this.
QWidget *bar(int width, int height, const QColor &colour, QWidget *parent) {
    auto *w = new QWidget(parent);
    w->setFixedHeight(height);
    if (width > 0) w->setFixedWidth(width);
    // A plain widget paints its palette's Window colour only with this flag on; without it the bar
    // would be invisible.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    return w;
}

}  // namespace

// Separators appear only between parts that exist: representative A, type B and item C give "대표 A
// ·  B / C", while item C alone gives "C".
QString DocumentLetterhead::detailsLine(const CompanyProfile &company) {
    QStringList parts;
    if (!company.representative.isEmpty())
        parts << QStringLiteral("대표 ") + company.representative;
    QStringList trade;
    if (!company.businessType.isEmpty()) trade << company.businessType;
    if (!company.businessItem.isEmpty()) trade << company.businessItem;
    if (!trade.isEmpty()) parts << trade.join(QStringLiteral(" / "));
    return parts.join(QStringLiteral("  ·  "));
}

DocumentLetterhead::DocumentLetterhead(const CompanyProfile &company, QWidget *parent)
    : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto *line = new QHBoxLayout;
    line->setSpacing(10);
    line->addWidget(bar(36, 3, PaperColours::gold, this), 0, Qt::AlignVCenter);
    QLabel *english = PaperText::label(company.nameEn.toUpper(), 11, 800, PaperColours::navy, this);
    // Sets the font again at the same size and weight to add the letter spacing of 3.2.
    english->setFont(PaperText::font(11, 800, 3.2));
    english->setWordWrap(false);
    line->addWidget(english);
    line->addStretch(1);
    QLabel *name =
        PaperText::label(company.name, 13, 800, PaperColours::navy, this, Qt::AlignRight);
    name->setWordWrap(false);
    line->addWidget(name);
    column->addLayout(line);
    // Empty details add no label, so no blank line or extra spacing is left above the rule.
    if (const QString details = detailsLine(company); !details.isEmpty()) {
        QLabel *detailsLabel =
            PaperText::label(details, 11, QFont::Normal, PaperColours::muted, this, Qt::AlignRight);
        detailsLabel->setObjectName(QStringLiteral("letterheadDetails"));
        column->addWidget(detailsLabel);
    }
    auto *rule = new QVBoxLayout;
    rule->setSpacing(2);
    rule->addWidget(bar(0, 2, PaperColours::navy, this));
    rule->addWidget(bar(0, 1, PaperColours::gold, this));
    column->addLayout(rule);
}
