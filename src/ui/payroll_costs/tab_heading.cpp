/*
 * Appends a bold title and a wrapping line to a tab's column. Both labels are plain text, so
 * markup characters in the arguments appear literally.
 */
#include "ui/payroll_costs/tab_heading.h"

#include "ui/components/ui_fonts.h"

#include <QLabel>
#include <QVBoxLayout>

void addTabHeading(QVBoxLayout *column, QWidget *page, const QString &heading,
                   const QString &line) {
    auto *title = new QLabel(heading, page);
    title->setTextFormat(Qt::PlainText);
    title->setFont(UiFonts::sized(20, QFont::Bold));
    column->addWidget(title);
    auto *text = new QLabel(line, page);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    column->addWidget(text);
}
