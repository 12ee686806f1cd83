/*
 * Builds a page's floating button as a plain child outside any layout, so the page has to place it
 * again whenever its own size changes.
 */
#include "ui/work/floating_button.h"

#include <QPushButton>

QPushButton *makeFloatingButton(const QString &label, const QString &objectName, QWidget *page) {
    auto *button = new QPushButton(label, page);
    button->setObjectName(objectName);
    button->setProperty("variant", QStringLiteral("filled"));
    button->setMinimumHeight(44);
    return button;
}

void placeFloatingButton(QWidget *page, QPushButton *button) {
    // At least 132 wide: a hint of 90 gives 132, a hint of 150 gives 174.
    const QSize size(std::max(button->sizeHint().width() + 24, 132), 44);
    button->setGeometry(page->width() - size.width() - 24, page->height() - size.height() - 12,
                        size.width(), size.height());
    button->raise();
}
