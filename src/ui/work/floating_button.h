#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The filled button that floats over a page's lower right corner.
QPushButton *makeFloatingButton(const QString &label, const QString &objectName, QWidget *page);
// Keeps a page's floating action button in its lower right corner, above the page's lists.
void placeFloatingButton(QWidget *page, QPushButton *button);
