/*
 * Arranges tiles in a grid whose column count follows the width. The static metrics() does the
 * column arithmetic, rowHeights() measures the tiles at the resulting width, and both the height
 * calculation and arrange() build on these two. The grid has no QLayout, so it positions its
 * children itself on every resize and layout request.
 */
#include "ui/layout/responsive_tile_grid.h"

#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

// Takes the largest of the preferred height at this width, the minimum hint and the explicit
// minimum, so a tile is not squeezed below any of them.
int tileHeight(const QWidget *tile, int width) {
    const int wanted =
        tile->hasHeightForWidth() ? tile->heightForWidth(width) : tile->sizeHint().height();
    return std::max({wanted, tile->minimumSizeHint().height(), tile->minimumHeight()});
}

}  // namespace

ResponsiveTileGrid::ResponsiveTileGrid(QList<QWidget *> children, double minTileWidth,
                                       double spacing, double runSpacing, int maxColumns,
                                       QWidget *parent)
    : QWidget(parent), tiles_(std::move(children)), minTileWidth_(minTileWidth), spacing_(spacing),
      runSpacing_(runSpacing), maxColumns_(maxColumns) {
    for (QWidget *tile : std::as_const(tiles_)) {
        tile->setParent(this);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

ResponsiveTileGrid::Metrics ResponsiveTileGrid::metrics(double width, int childCount,
                                                        double minTileWidth, double spacing,
                                                        int maxColumns) {
    // The result has zero columns, which callers test before they divide by the column count.
    if (childCount <= 0) {
        return {};
    }
    // A row of n tiles has n - 1 gaps, so one more spacing on the width makes the division exact.
    // Width 640, minimum 200 and spacing 12 give 652 / 212, so 3 columns of about 205.3; seven
    // children then need 3 rows.
    const int fit = static_cast<int>(std::floor((width + spacing) / (minTileWidth + spacing)));
    // One column remains even when the width is below the minimum, and then the tile is narrower
    // than minTileWidth.
    int columns = std::clamp(fit, 1, std::max(1, maxColumns));
    columns = std::min(columns, childCount);
    const double tileWidth = (width - spacing * (columns - 1)) / columns;
    const int rows = (childCount + columns - 1) / columns;
    return {columns, tileWidth, rows};
}

ResponsiveTileGrid::Metrics ResponsiveTileGrid::currentMetrics() const {
    return metrics(width(), static_cast<int>(tiles_.size()), minTileWidth_, spacing_, maxColumns_);
}

QList<int> ResponsiveTileGrid::rowHeights(const Metrics &grid) const {
    QList<int> heights(grid.rows, 0);
    // Rounding in arrange() can make a tile one pixel narrower than its neighbour, so heights are
    // measured at the narrower width, where wrapped text needs the most room.
    const int width = static_cast<int>(std::floor(grid.tileWidth));
    for (int i = 0; i < tiles_.size(); ++i) {
        const QWidget *tile = tiles_.at(i);
        // A hidden tile keeps its cell but adds no height, so a row of hidden tiles shrinks to 0
        // while its gap stays.
        if (tile->isHidden()) {
            continue;
        }
        int &row = heights[i / grid.columns];
        row = std::max(row, tileHeight(tile, width));
    }
    return heights;
}

int ResponsiveTileGrid::heightForWidth(int width) const {
    const Metrics grid =
        metrics(width, static_cast<int>(tiles_.size()), minTileWidth_, spacing_, maxColumns_);
    if (grid.columns == 0) {
        return 0;
    }
    const QList<int> heights = rowHeights(grid);
    int total = 0;
    for (int height : heights) {
        total += height;
    }
    return total + static_cast<int>(std::lround(runSpacing_ * (grid.rows - 1)));
}

// The natural width holds the largest allowed number of columns at their minimum: four tiles of
// 200 with spacing 12 ask for 836.
QSize ResponsiveTileGrid::sizeHint() const {
    if (tiles_.isEmpty()) {
        return {0, 0};
    }
    const int columns = std::min<int>(std::max(1, maxColumns_), static_cast<int>(tiles_.size()));
    const int width =
        static_cast<int>(std::lround(minTileWidth_ * columns + spacing_ * (columns - 1)));
    return {width, heightForWidth(width)};
}

// Width 0 lets the parent shrink the grid freely. The height is the one for a single column, the
// tallest arrangement.
QSize ResponsiveTileGrid::minimumSizeHint() const {
    return tiles_.isEmpty() ? QSize(0, 0)
                            : QSize(0, heightForWidth(static_cast<int>(minTileWidth_)));
}

void ResponsiveTileGrid::arrange() {
    const Metrics grid = currentMetrics();
    if (grid.columns == 0) {
        return;
    }
    const QList<int> heights = rowHeights(grid);
    double top = 0;
    for (int i = 0; i < tiles_.size(); ++i) {
        const int row = i / grid.columns;
        const int column = i % grid.columns;
        // The top moves once per row, at its first tile, by the height of the row just finished.
        if (column == 0 && row > 0) {
            top += heights.at(row - 1) + runSpacing_;
        }
        // Edges are rounded from the exact positions, so the tiles of a row fill it without drift.
        const double left = column * (grid.tileWidth + spacing_);
        const int x0 = static_cast<int>(std::lround(left));
        const int x1 = static_cast<int>(std::lround(left + grid.tileWidth));
        tiles_.at(i)->setGeometry(x0, static_cast<int>(std::lround(top)), x1 - x0, heights.at(row));
    }
}

void ResponsiveTileGrid::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    arrange();
}

bool ResponsiveTileGrid::event(QEvent *event) {
    // A tile whose size hint or visibility changes posts this request to its parent. The new
    // height is announced upwards first, then the tiles are placed in the present size.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        arrange();
    }
    return QWidget::event(event);
}
