/*
 * Sorts window widths into four classes, where a limit belongs to the wider class: 719 is compact,
 * 720 is medium.
 */
#include "ui/layout/app_layout.h"

#include <QWidget>

AppLayoutSize AppLayout::sizeForWidth(double width) {
    if (width < kMediumFrom) {
        return AppLayoutSize::compact;
    }
    if (width < kExpandedFrom) {
        return AppLayoutSize::medium;
    }
    if (width < kLargeFrom) {
        return AppLayoutSize::expanded;
    }
    return AppLayoutSize::large;
}

// Measures the top-level window, not the widget; null counts as width 0 and so gives compact.
AppLayoutSize AppLayout::sizeOf(const QWidget *widget) {
    return sizeForWidth(widget ? widget->window()->width() : 0);
}
