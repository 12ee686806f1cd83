#include "ui/components/wheel_guard.h"

#include "ui/components/application_filter.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

bool isValueControl(const QWidget *widget) {
    return (qobject_cast<const QComboBox *>(widget) ||
            qobject_cast<const QAbstractSpinBox *>(widget) ||
            qobject_cast<const QAbstractSlider *>(widget)) &&
           !qobject_cast<const QScrollBar *>(widget);
}

// The value control the widget is or belongs to (a spin box's line edit belongs to its box).
QWidget *valueControl(QObject *watched) {
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr) {
        return nullptr;
    }
    if (isValueControl(widget)) {
        return widget;
    }
    QWidget *parent = widget->parentWidget();
    return parent != nullptr && !widget->isWindow() && isValueControl(parent) ? parent : nullptr;
}

// The scrolling page around the control within its window, if any.
QAbstractScrollArea *scrollingPageOf(QWidget *control) {
    for (QWidget *at = control->parentWidget(); at != nullptr; at = at->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(at)) {
            return area;
        }
        if (at->isWindow()) {
            break;
        }
    }
    return nullptr;
}

}  // namespace

void WheelGuard::install() {
    static QObject *installed = nullptr;
    installOnApplication(installed,
                         [](QObject *application) { return new WheelGuard(application); });
}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Polish) {
        // A wheel would otherwise hand them the focus first and then change them.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget != nullptr && valueControl(widget) == widget &&
            widget->focusPolicy() == Qt::WheelFocus) {
            widget->setFocusPolicy(Qt::StrongFocus);
        }
        return false;
    }
    if (event->type() != QEvent::Wheel) {
        return false;
    }
    QWidget *control = valueControl(watched);
    if (control == nullptr || control->hasFocus() ||
        control->isAncestorOf(QApplication::focusWidget())) {
        return false;
    }
    QAbstractScrollArea *page = scrollingPageOf(control);
    if (page == nullptr) {
        return false;
    }
    // The page scrolls as if the pointer were over its own background.
    QCoreApplication::sendEvent(page->viewport(), event);
    return true;
}
