#include "ui/components/dropdown_popup_fit.h"

#include "ui/components/application_filter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// The list pops up in a window of its own whose parent is the drop-down.
QComboBox *boxOfPopup(QObject *watched) {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || !widget->isWindow()) return nullptr;
    auto *box = qobject_cast<QComboBox *>(widget->parentWidget());
    return box != nullptr && box->view() != nullptr && box->view()->window() == widget ? box
                                                                                       : nullptr;
}

}  // namespace

void DropdownPopupFit::install() {
    static QObject *installed = nullptr;
    installOnApplication(installed,
                         [](QObject *application) { return new DropdownPopupFit(application); });
}

void DropdownPopupFit::fit(QComboBox *box) {
    QAbstractItemView *view = box->view();
    QWidget *popup = view->window();
    if (!popup->isVisible() || box->count() == 0) return;
    QScreen *screen = box->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    int rows = 0;
    int rowHeight = 0;
    for (int i = 0; i < box->count(); ++i) {
        const int height = view->visualRect(box->model()->index(i, box->modelColumn())).height();
        rows += height;
        rowHeight = std::max(rowHeight, height);
    }
    // Everything of the popup that is not the list's rows: frames, margins, scroll arrows.
    const int chrome = popup->height() - view->viewport()->height();
    int height = rows + chrome;
    if (height > area.height()) {
        // Only whole rows: the last one in view is never cut in half.
        const int whole = rowHeight > 0 ? (area.height() - chrome) / rowHeight : 0;
        height = chrome + std::max(1, whole) * rowHeight;
    }
    QRect placed = popup->geometry();
    placed.setHeight(height);
    if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
    if (placed.top() < area.top()) placed.moveTop(area.top());
    if (placed != popup->geometry()) popup->setGeometry(placed);
}

bool DropdownPopupFit::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Polish) {
        // The list counts all its entries when it opens, not the first ten.
        if (auto *box = qobject_cast<QComboBox *>(watched)) box->setMaxVisibleItems(1000);
        return false;
    }
    if (event->type() != QEvent::Show) return false;
    QComboBox *found = boxOfPopup(watched);
    if (found == nullptr) return false;
    // After the drop-down has placed its list and scrolled it: measured in place, the fit settles
    // once the scroll arrows it no longer needs are gone.
    const QPointer<QComboBox> box(found);
    QTimer::singleShot(0, found, [box] {
        if (!box) return;
        fit(box);
        QTimer::singleShot(0, box, [box] {
            if (!box) return;
            fit(box);
            QAbstractItemView *view = box->view();
            if (view->verticalScrollBar()->maximum() > 0) {
                view->scrollTo(view->currentIndex(), QAbstractItemView::PositionAtTop);
            }
        });
    });
    return false;
}
