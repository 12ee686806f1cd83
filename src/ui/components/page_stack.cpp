/*
 * Keeps a stack of full pages in which the last one added is shown, and gives keyboard focus to
 * whichever page comes to the top.
 */
#include "ui/components/page_stack.h"

PageStack::PageStack(QWidget *parent) : QStackedWidget(parent) {}

PageStack *PageStack::of(QWidget *widget) {
    for (QWidget *at = widget; at != nullptr; at = at->parentWidget()) {
        if (auto *stack = qobject_cast<PageStack *>(at)) {
            return stack;
        }
    }
    return nullptr;
}

void PageStack::push(QWidget *page) {
    addWidget(page);
    setCurrentWidget(page);
    page->setFocus();
}

void PageStack::pop(QWidget *page) {
    // The bottom page is the window's own and is never taken away.
    if (page == nullptr || indexOf(page) <= 0) {
        // indexOf gives -1 for a page that is not in the stack, so popping the same page twice
        // does nothing.
        return;
    }
    // The removed page is still a child of the stack, and its deletion waits for the event loop,
    // so a page may pop itself from its own slot.
    removeWidget(page);
    page->hide();
    page->deleteLater();
    setCurrentIndex(count() - 1);
    if (QWidget *shown = currentWidget()) {
        shown->setFocus();
    }
}

QWidget *PageStack::top() const { return currentWidget(); }
