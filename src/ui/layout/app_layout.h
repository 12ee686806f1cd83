#pragma once

#include "ui/layout/app_layout_size.h"

class QWidget;

// Which width class the window is in, so screens can choose a layout.
class AppLayout {
public:
    AppLayout() = delete;

    static constexpr double kMediumFrom = 720;
    static constexpr double kExpandedFrom = 1120;
    static constexpr double kLargeFrom = 1600;

    static AppLayoutSize sizeForWidth(double width);
    // The class of the window that holds the widget.
    static AppLayoutSize sizeOf(const QWidget *widget);
};
