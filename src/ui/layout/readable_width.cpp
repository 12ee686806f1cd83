#include "ui/layout/readable_width.h"

#include <QEvent>

#include <algorithm>

ReadableWidth::ReadableWidth(QWidget *child, QWidget *parent) : QWidget(parent), child_(child) {
    child_->setParent(this);
    QSizePolicy policy = child_->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    setSizePolicy(policy);
    followChildHeightForWidth();
}

void ReadableWidth::followChildHeightForWidth() {
    // A scroll area reads height-for-width from the size policy of a widget without a layout.
    QSizePolicy policy = sizePolicy();
    if (policy.hasHeightForWidth() != child_->hasHeightForWidth()) {
        policy.setHeightForWidth(child_->hasHeightForWidth());
        setSizePolicy(policy);
    }
}

QRect ReadableWidth::childRect(const QSize &available, int childHeight, bool fillHeight) {
    const int width = std::min(available.width(), kMaxWidth);
    const int height = fillHeight ? available.height() : std::min(childHeight, available.height());
    return {(available.width() - width) / 2, 0, width, std::max(0, height)};
}

int ReadableWidth::childHeightAt(int width) const {
    const int inner = std::min(width, kMaxWidth);
    return child_->hasHeightForWidth() ? child_->heightForWidth(inner)
                                       : child_->sizeHint().height();
}

bool ReadableWidth::hasHeightForWidth() const { return child_->hasHeightForWidth(); }

int ReadableWidth::heightForWidth(int width) const { return childHeightAt(width); }

QSize ReadableWidth::sizeHint() const {
    const QSize hint = child_->sizeHint();
    return {std::min(hint.width(), static_cast<int>(kMaxWidth)), hint.height()};
}

QSize ReadableWidth::minimumSizeHint() const {
    const QSize least = child_->minimumSizeHint();
    if (!child_->hasHeightForWidth()) {
        return least;
    }
    // The child's own minimum is its height at its narrowest; a scroll area would run on past the
    // content by that much. Its lowest height is the one at the widest it is ever given.
    return {least.width(), childHeightAt(kMaxWidth)};
}

void ReadableWidth::place() {
    const bool fill = child_->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag;
    child_->setGeometry(childRect(size(), childHeightAt(width()), fill));
}

void ReadableWidth::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    place();
}

bool ReadableWidth::event(QEvent *event) {
    if (event->type() == QEvent::LayoutRequest) {
        followChildHeightForWidth();
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}
