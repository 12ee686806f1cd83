#include "ui/work/floating_button.h"

#include <QPushButton>

void placeFloatingButton(QWidget *page, QPushButton *button) {
    const QSize size(std::max(button->sizeHint().width() + 24, 132), 44);
    button->setGeometry(page->width() - size.width() - 24, page->height() - size.height() - 12, size.width(), size.height());
    button->raise();
}
