/*
 * Stacks two labels in a column without outer margins, so the distance between articles is left to
 * the layout that holds them, while heading and body stay 4 apart.
 */
#include "ui/documents/document_article.h"

#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_text.h"

#include <QLabel>
#include <QVBoxLayout>

DocumentArticle::DocumentArticle(const QString &heading, const QString &body, QWidget *parent)
    : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(PaperText::label(heading, 13, 800, PaperColours::navy, this));
    column->addWidget(PaperText::label(body, 13.5, QFont::Normal, PaperColours::ink, this));
}
