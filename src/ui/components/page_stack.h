#pragma once

#include <QStackedWidget>

// The window's pages: the bootstrap page at the bottom, and above it the full pages that
// screens open over the shell (an employee's form, a pay month). Only the top one shows.
class PageStack : public QStackedWidget {
    Q_OBJECT

public:
    explicit PageStack(QWidget *parent = nullptr);

    // The stack holding the widget, or null.
    static PageStack *of(QWidget *widget);

    // The first page added stays at the bottom; later ones cover it.
    void push(QWidget *page);
    // Takes the page off the stack and deletes it later; the page under it shows again.
    void pop(QWidget *page);
    QWidget *top() const;
    int depth() const { return count(); }
};
