/*
 * Draws a list of strings as a column of labels, adding labels when a longer list arrives and
 * hiding the surplus when a shorter one does.
 */
#include "ui/settlement/lines_card.h"

#include "ui/components/ui_fonts.h"

#include <QLabel>
#include <QVBoxLayout>

LinesCard::LinesCard(const QString &name, QWidget *parent) : QFrame(parent) {
    setObjectName(name);
    setProperty("surface", QStringLiteral("card"));
    setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(4);
}

void LinesCard::setLines(const QStringList &lines, const QList<Weight> &weights) {
    lines_ = lines;
    // Going from three lines to five adds two labels; going on to two lines hides three.
    while (labels_.size() < lines.size()) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        layout()->addWidget(label);
        labels_ << label;
    }
    for (int i = 0; i < labels_.size(); ++i) {
        // A hidden label keeps its old text, so lines_, not the labels, tells what is shown.
        labels_[i]->setVisible(i < lines.size());
        if (i >= lines.size()) continue;
        labels_[i]->setText(lines[i]);
        const Weight weight = i < weights.size() ? weights[i] : Weight::normal;
        labels_[i]->setFont(
            weight == Weight::heavy
                ? UiFonts::sized(16, QFont::ExtraBold)
                : UiFonts::body(weight == Weight::bold ? QFont::Bold : QFont::Normal));
    }
}
