/*
 * Puts a small filled bar and a bold label side by side; the label takes the spare width, and the
 * top margin of 6 sets the heading off from the block before it.
 */
#include "ui/documents/document_section_label.h"

#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_text.h"

#include <QHBoxLayout>
#include <QLabel>

DocumentSectionLabel::DocumentSectionLabel(const QString &text, QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, 0);
    row->setSpacing(8);
    auto *bar = new QWidget(this);
    bar->setFixedSize(3, 14);
    bar->setAutoFillBackground(true);
    QPalette p = bar->palette();
    p.setColor(QPalette::Window, PaperColours::navy);
    bar->setPalette(p);
    row->addWidget(bar, 0, Qt::AlignVCenter);
    row->addWidget(PaperText::label(text, 13.5, 800, PaperColours::navy, this), 1);
}
