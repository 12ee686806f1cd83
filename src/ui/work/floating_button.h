#pragma once

class QPushButton;
class QWidget;

// Keeps a page's floating action button in its lower right corner, above the page's lists.
void placeFloatingButton(QWidget *page, QPushButton *button);
