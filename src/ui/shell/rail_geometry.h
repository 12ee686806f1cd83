#pragma once

#include "ui/layout/app_layout_size.h"

#include <optional>

// The side rail's width from the frame's available width and the stored ratio.
class RailGeometry {
public:
    RailGeometry() = delete;

    static constexpr double kMinExpanded = 176;
    static constexpr double kDefaultExpanded = 236;
    static constexpr double kCollapsed = 80;
    static constexpr double kDividerWidth = 8;
    // What the page keeps at least beside the rail.
    static constexpr double kPageReserve = 360;

    // W - 360, kept between 176 and W / 2.
    static double maxRailWidth(double availableWidth);
    static double expandedWidth(double availableWidth, std::optional<double> ratio);
    // Expanded in the wide classes, or while pinned open or dragged.
    static bool isExpanded(AppLayoutSize size, bool pinned, bool dragging);
    static double width(double availableWidth, std::optional<double> ratio, bool expanded);
};
