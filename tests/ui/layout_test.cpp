/*
 * Compares computed layout numbers and real child geometry with values worked out by hand. The
 * breakpoint and sizing rules are static functions, so they are checked first without a widget.
 * After that, widgets are given a size and the rectangles of their children are read back. Tests
 * that call processEvents() do so after each resize and before reading, so that pending layout
 * work is done by then.
 */
#include "ui/layout/adaptive_two_pane.h"
#include "ui/layout/app_layout.h"
#include "ui/layout/flow_layout.h"
#include "ui/layout/readable_width.h"
#include "ui/layout/responsive_tile_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

// Each bound belongs to the upper class: 720, 1120 and 1600 open medium, expanded and large. The
// fractional widths 719.9 and 1119.5 must stay in the lower class, so a width may not be rounded
// before it is compared.
TEST(AppLayoutTest, WidthClassesChangeAtTheirLowerBounds) {
    const struct {
        double width;
        AppLayoutSize size;
    } cases[] = {
        {0, AppLayoutSize::compact},     {719.9, AppLayoutSize::compact},
        {720, AppLayoutSize::medium},    {1119, AppLayoutSize::medium},
        {1119.5, AppLayoutSize::medium}, {1120, AppLayoutSize::expanded},
        {1599, AppLayoutSize::expanded}, {1600, AppLayoutSize::large},
        {3840, AppLayoutSize::large},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(AppLayout::sizeForWidth(c.width), c.size) << c.width;
    }
}

// By its own 300 pixels the inner widget would be compact. Expanded can only come from the
// window's 1300, which lies between 1120 and 1600.
TEST(AppLayoutTest, SizeOfFollowsTheWindowNotTheWidget) {
    QWidget window;
    window.resize(1300, 700);
    auto *inner = new QWidget(&window);
    inner->resize(300, 100);
    EXPECT_EQ(AppLayout::sizeOf(inner), AppLayoutSize::expanded);
}

// The expected columns are floor((width + spacing) / (minTile + spacing)), held to the number of
// children and to maxColumns, but at least 1. One spacing is added to the width because n columns
// have only n - 1 gaps: 492 + 12 = 504 is exactly 2 * 252, while 491 falls one short. Tiles then
// share what the gaps leave, as in (2000 - 4 * 12) / 5 = 390.4, and the rows are children /
// columns rounded up.
TEST(ResponsiveTileGridTest, ColumnsAndTileWidth) {
    const struct {
        double width;
        int children;
        double minTile, spacing;
        int maxColumns;
        int columns;
        double tileWidth;
        int rows;
    } cases[] = {
        {1000, 8, 240, 12, 5, 4, 241, 2},         // (1000+12)/(240+12) = 4.01
        {1000, 3, 240, 12, 5, 3, 325.333333, 1},  // no more columns than children
        {200, 6, 240, 12, 5, 1, 200, 6},          // narrower than a tile: one column at full width
        {1600, 2, 240, 12, 5, 2, 794, 1},
        {2000, 9, 240, 12, 5, 5, 390.4, 2},  // capped by maxColumns
        {491, 4, 240, 12, 5, 1, 491, 4},     // one short of two columns
        {492, 4, 240, 12, 5, 2, 240, 2},     // exactly two columns
        {1000, 7, 240, 12, 0, 1, 1000, 7},   // a nonsensical cap still leaves one column
    };
    for (const auto &c : cases) {
        const auto m =
            ResponsiveTileGrid::metrics(c.width, c.children, c.minTile, c.spacing, c.maxColumns);
        EXPECT_EQ(m.columns, c.columns) << c.width << " " << c.children;
        // A tolerance is needed because widths such as (1000 - 24) / 3 have no exact decimal form.
        EXPECT_NEAR(m.tileWidth, c.tileWidth, 1e-4) << c.width << " " << c.children;
        EXPECT_EQ(m.rows, c.rows) << c.width << " " << c.children;
    }
}

// With no children the floor of one column does not apply: the column count is 0, and both the
// hint and the height collapse to nothing.
TEST(ResponsiveTileGridTest, NoChildrenTakeNoSpace) {
    const auto m = ResponsiveTileGrid::metrics(1000, 0, 240, 12, 5);
    EXPECT_EQ(m.columns, 0);
    ResponsiveTileGrid grid({}, 240, 12, 12, 5);
    EXPECT_EQ(grid.sizeHint(), QSize(0, 0));
    EXPECT_EQ(grid.heightForWidth(1000), 0);
}

namespace {

// Only the minimum height is set, so the row heights expected below follow from it and the width
// is left to the grid.
QWidget *tileOfHeight(int height) {
    auto *tile = new QWidget;
    tile->setMinimumHeight(height);
    return tile;
}

}  // namespace

// The first row holds 40, 90 and 60 and becomes 90 high; the second holds 30 and 50 and becomes
// 50. With a row gap of 20 the second row starts at 90 + 20 = 110, and with a column gap of 12 the
// columns start at 0, 264 and 528.
TEST(ResponsiveTileGridTest, RowsStretchToTheirTallestTileAndKeepTileWidth) {
    // 5 tiles in 3 columns: the short last row keeps the same tile width.
    ResponsiveTileGrid grid(
        {tileOfHeight(40), tileOfHeight(90), tileOfHeight(60), tileOfHeight(30), tileOfHeight(50)},
        240, 12, 20, 3);
    // Taking the height from heightForWidth() gives the grid exactly the 160 it needs, so no spare
    // height can blur the row heights.
    grid.resize(780, grid.heightForWidth(780));
    grid.show();
    const auto &tiles = grid.tiles();
    // Tile width (780 - 24) / 3 = 252.
    for (QWidget *tile : tiles) {
        EXPECT_EQ(tile->width(), 252);
    }
    EXPECT_EQ(tiles.at(0)->geometry(), QRect(0, 0, 252, 90));
    EXPECT_EQ(tiles.at(2)->geometry(), QRect(528, 0, 252, 90));
    EXPECT_EQ(tiles.at(3)->geometry(), QRect(0, 110, 252, 50));
    EXPECT_EQ(tiles.at(4)->geometry(), QRect(264, 110, 252, 50));
    EXPECT_EQ(grid.heightForWidth(780), 90 + 20 + 50);
}

// At 300 wide only one column fits, since 312 / 252 is below 2, and the third tile starts at 2 *
// (40 + 12) = 104. The grid is 200 high but needs 144; the tiles must stay 40 high and not spread
// over the rest.
TEST(ResponsiveTileGridTest, NarrowingReflowsIntoMoreRows) {
    ResponsiveTileGrid grid({tileOfHeight(40), tileOfHeight(40), tileOfHeight(40)}, 240, 12, 12, 5);
    grid.resize(1000, 100);
    grid.show();
    EXPECT_EQ(grid.currentMetrics().columns, 3);
    grid.resize(300, 200);
    EXPECT_EQ(grid.currentMetrics().columns, 1);
    EXPECT_EQ(grid.tiles().at(2)->geometry(), QRect(0, 104, 300, 40));
    EXPECT_EQ(grid.heightForWidth(300), 3 * 40 + 2 * 12);
}

// The first line fills up as 100 + 8 + 60 + 8 + 60 = 236 of 240, so the next box wraps. A centred
// box is placed within the height of its own line: (50 - 20) / 2 = 15 on the first, and 60 + (30 -
// 10) / 2 = 70 on the second.
TEST(FlowLayoutTest, WrapsAtTheWidthAndCentresOnlyTheItemsThatAskForIt) {
    QWidget host;
    auto *flow = new FlowLayout(&host, 8, 10);
    // Fixed sizes leave the layout only the position to decide.
    const auto box = [&host](int width, int height) {
        auto *w = new QWidget(&host);
        w->setFixedSize(width, height);
        return w;
    };
    QWidget *tall = box(100, 50);
    QWidget *top = box(60, 20);
    QWidget *centred = box(60, 20);
    QWidget *wrapped = box(100, 30);
    QWidget *centredAlone = box(40, 10);
    for (QWidget *w : {tall, top, centred, wrapped, centredAlone}) flow->addWidget(w);
    flow->setAlignment(centred, Qt::AlignVCenter);
    flow->setAlignment(centredAlone, Qt::AlignVCenter);
    // Calling setGeometry() directly runs the layout, so the host need not be shown.
    flow->setGeometry(QRect(0, 0, 240, 200));
    EXPECT_EQ(tall->geometry(), QRect(0, 0, 100, 50));
    EXPECT_EQ(top->geometry(), QRect(108, 0, 60, 20));
    EXPECT_EQ(centred->geometry(), QRect(176, 15, 60, 20));
    // The second line starts under the tallest of the first; its own height centres.
    EXPECT_EQ(wrapped->geometry(), QRect(0, 60, 100, 30));
    EXPECT_EQ(centredAlone->geometry(), QRect(108, 70, 40, 10));
    EXPECT_EQ(flow->heightForWidth(240), 50 + 10 + 30);
}

// The breakpoint itself already counts as side by side. The panes share what remains after the
// gap: 916 - 16 = 900, split 3 to 1.
TEST(AdaptiveTwoPaneTest, SwitchesAtTheBreakpoint) {
    EXPECT_FALSE(AdaptiveTwoPane::isSideBySide(899.9, 900));
    EXPECT_TRUE(AdaptiveTwoPane::isSideBySide(900, 900));
    EXPECT_TRUE(AdaptiveTwoPane::isSideBySide(1400, 900));

    const auto widths = AdaptiveTwoPane::paneWidths(916, 3, 1);
    EXPECT_DOUBLE_EQ(widths.primary, 675);
    EXPECT_DOUBLE_EQ(widths.secondary, 225);
}

TEST(AdaptiveTwoPaneTest, LaysPanesOutSideBySideOrStacked) {
    auto *primary = new QLabel(QStringLiteral("주"));
    auto *secondary = new QLabel(QStringLiteral("보조"));
    primary->setMinimumHeight(100);
    secondary->setMinimumHeight(60);
    AdaptiveTwoPane panes(primary, secondary, 900, 2, 1);
    panes.resize(916, 400);
    panes.show();
    QApplication::processEvents();
    // The figures that follow hold only in this arrangement, so the test stops here if it is the
    // wrong one.
    ASSERT_TRUE(panes.sideBySide());
    EXPECT_EQ(primary->width(), 600);
    EXPECT_EQ(secondary->x(), 616);
    EXPECT_EQ(secondary->width(), 300);
    EXPECT_EQ(primary->y(), 0);
    EXPECT_EQ(secondary->y(), 0);

    panes.resize(899, 400);
    QApplication::processEvents();
    ASSERT_FALSE(panes.sideBySide());
    EXPECT_EQ(primary->width(), 899);
    EXPECT_EQ(secondary->width(), 899);
    // QRect::bottom() is the last row inside the rectangle, one less than y + height, hence the +
    // 1 before the gap.
    EXPECT_EQ(secondary->y(), primary->geometry().bottom() + 1 + AdaptiveTwoPane::kGap);
}

// The width is capped at 1480 and the rest is split evenly: (2000 - 1480) / 2 = 260. The last
// argument decides whether the child takes the full height or keeps the 300 it asked for; below
// the cap it simply gets the whole width.
TEST(ReadableWidthTest, CapsTheChildAndCentresItAtTheTop) {
    EXPECT_EQ(ReadableWidth::childRect(QSize(2000, 900), 300, false), QRect(260, 0, 1480, 300));
    EXPECT_EQ(ReadableWidth::childRect(QSize(2000, 900), 300, true), QRect(260, 0, 1480, 900));
    EXPECT_EQ(ReadableWidth::childRect(QSize(1000, 900), 300, false), QRect(0, 0, 1000, 300));

    auto *child = new QWidget;
    // The expanding vertical policy is what makes the widget give the child all 500 pixels of
    // height.
    child->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ReadableWidth readable(child);
    readable.resize(1600, 500);
    readable.show();
    QApplication::processEvents();
    EXPECT_EQ(child->geometry(), QRect(60, 0, 1480, 500));
}

namespace {

// Content that wraps: its minimum is its height at its narrowest, far above what it needs
// at the width it is given.
class WrappingContent : public QWidget {
public:
    bool hasHeightForWidth() const override { return true; }
    // The area stays constant, so the height falls as the width grows: 2400 at 200, 600 at 800,
    // 375 at 1280. The max() keeps a width of 0 from dividing by zero.
    int heightForWidth(int width) const override { return 480000 / std::max(width, 1); }
    QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }
    QSize sizeHint() const override { return {800, heightForWidth(800)}; }
};

}  // namespace

// The content's minimum hint is 2400 high, though it needs only about 375 at this width. A wrapper
// that passed that minimum on would let the area scroll far past the end of the content.
TEST(ReadableWidthTest, InAScrollAreaScrollsOnlyAsFarAsTheContentAtItsWidth) {
    auto *content = new WrappingContent;
    QScrollArea area;
    area.setWidgetResizable(true);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setWidget(new ReadableWidth(content));
    area.resize(1280, 200);
    area.show();
    QApplication::processEvents();

    // The viewport's width is used, not 1280, because the frame and the scroll bar may take part
    // of it.
    const int needed = content->heightForWidth(area.viewport()->width());
    EXPECT_EQ(area.widget()->height(), needed);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), needed - area.viewport()->height());

    // Over the page width the content keeps its capped width, and with it its height.
    area.resize(2000, 200);
    QApplication::processEvents();
    EXPECT_EQ(content->width(), ReadableWidth::kMaxWidth);
    EXPECT_EQ(area.widget()->height(), content->heightForWidth(ReadableWidth::kMaxWidth));

    // The extra 40 covers the frame and the slightly taller content in a viewport narrower than
    // 1280, so nothing is left to scroll.
    area.resize(1280, content->heightForWidth(1280) + 40);
    QApplication::processEvents();
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);
}
