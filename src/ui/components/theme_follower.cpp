#include "ui/components/theme_follower.h"

#include <QEvent>
#include <QWidget>

ThemeFollower::ThemeFollower(QWidget *widget, std::function<void()> restyle)
    : QObject(widget), restyle_(std::move(restyle)) {
    widget->installEventFilter(this);
}

void ThemeFollower::attach(QWidget *widget, std::function<void()> restyle) {
    auto *follower = new ThemeFollower(widget, std::move(restyle));
    follower->restyle_();
}

bool ThemeFollower::eventFilter(QObject *watched, QEvent *event) {
    // The theme applier makes the new preset current before it sets the palette.
    if (watched == parent() && event->type() == QEvent::PaletteChange) {
        restyle_();
    }
    return QObject::eventFilter(watched, event);
}
