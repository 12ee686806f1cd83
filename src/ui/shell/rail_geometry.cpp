/*
 * Computes the rail width with functions that keep no state; the limits follow from the current
 * frame width on each call, so a stored ratio is bounded again after a resize.
 */
#include "ui/shell/rail_geometry.h"

#include <algorithm>

double RailGeometry::maxRailWidth(double availableWidth) {
    // Below 352 the half would undercut the minimum; the minimum wins.
    const double upper = std::max(kMinExpanded, availableWidth / 2);
    // At 1000 wide, 640 is cut to the half, 500; at 600 the result is 240.
    return std::clamp(availableWidth - kPageReserve, kMinExpanded, upper);
}

double RailGeometry::expandedWidth(double availableWidth, std::optional<double> ratio) {
    const double wanted = ratio ? *ratio * availableWidth : kDefaultExpanded;
    return std::clamp(wanted, kMinExpanded, maxRailWidth(availableWidth));
}

bool RailGeometry::isExpanded(AppLayoutSize size, bool pinned, bool dragging) {
    return size == AppLayoutSize::expanded || size == AppLayoutSize::large || pinned || dragging;
}

double RailGeometry::width(double availableWidth, std::optional<double> ratio, bool expanded) {
    return expanded ? expandedWidth(availableWidth, ratio) : kCollapsed;
}
