/*
 * Checks a list made of sections, from its row arithmetic up to the shown view. SectionedRows
 * turns a flat row number into a section and one of its items, built rows or its empty row; the
 * view's model offers those rows, and a section's builder is asked for a row when it comes into
 * sight. The view tests wait for an exposed window and run pending events before they look at rows
 * or geometry.
 */
#include "ui/components/header_list_view.h"
#include "ui/components/sectioned_list_model.h"
#include "ui/components/sectioned_list_view.h"
#include "ui/components/sectioned_rows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>

using Kind = SectionedRows::Kind;
using Slot = SectionedRows::Slot;

TEST(SectionedRowsTest, CountsItemsBuiltRowsAndEmptyRows) {
    // A shape holds the number of items, the number of built rows and whether there is an empty
    // row. {2, 0, true} and {1, 3, false} give 2 + 1 and 1 + 3, so 7 rows.
    const struct {
        QList<SectionedRows::Shape> shapes;
        int rows;
    } cases[] = {
        {{}, 0},
        {{{2, 0, true}}, 3},   // the empty row stands in for the missing rows
        {{{2, 0, false}}, 2},  // no empty row: only the items
        {{{0, 5, true}}, 5},   // rows present: the empty row is not shown
        {{{2, 0, true}, {1, 3, false}}, 7},
        {{{0, 0, false}, {0, 0, true}}, 1},
        {{{1, -4, false}}, 1},  // a negative count builds nothing
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SectionedRows::rowCount(c.shapes), c.rows);
    }
}

TEST(SectionedRowsTest, LocatesEveryRowAcrossSections) {
    const QList<SectionedRows::Shape> shapes{{2, 0, true}, {1, 3, false}};
    // Within a section the items come first, then the built rows or the empty row, and the index
    // starts at 0 again for each kind.
    const QList<Slot> expected{
        {0, Kind::Item, 0},  {0, Kind::Item, 1},  {0, Kind::Empty, 0}, {1, Kind::Item, 0},
        {1, Kind::Built, 0}, {1, Kind::Built, 1}, {1, Kind::Built, 2},
    };
    for (int row = 0; row < expected.size(); ++row) {
        EXPECT_EQ(SectionedRows::locate(shapes, row), expected.at(row)) << row;
    }
    // The rows run from 0 to 6, so 7 is the first one past the end. Either side out of range gives
    // section -1.
    EXPECT_EQ(SectionedRows::locate(shapes, 7).section, -1);
    EXPECT_EQ(SectionedRows::locate(shapes, -1).section, -1);
    // A section without rows and without an empty row is skipped over.
    EXPECT_EQ(SectionedRows::locate({{1, 0, false}, {0, 2, false}}, 1), (Slot{1, Kind::Built, 0}));
}

TEST(SectionedListViewTest, BuildsOnlyTheRowsThatComeIntoView) {
    // Declared before the view, whose builder refers to it, so it outlives the view.
    QList<int> asked;
    ListSection section;
    section.items = {new QLabel(QStringLiteral("머리글"))};
    section.count = 10000;
    section.builder = [&asked](int i) {
        asked.append(i);
        return ListRow{QStringLiteral("사원 %1").arg(i), QString(), QString(), {}, {}, {}};
    };
    SectionedListView view({section});
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Paints at once and then runs what was queued, so the visible rows have been asked for before
    // they are counted.
    view.repaint();
    QApplication::processEvents();

    // One header item and 10000 built rows.
    EXPECT_EQ(view.listModel()->rowCount(), 10001);
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_LT(view.listModel()->builtCount(), 20);
    EXPECT_EQ(asked.first(), 0);

    view.scrollToBottom();
    view.repaint();
    QApplication::processEvents();
    EXPECT_TRUE(asked.contains(9999));
    // The rows built at the top may still be held next to those at the bottom, hence the higher
    // limit; the jump must not build the thousands in between.
    EXPECT_LT(view.listModel()->builtCount(), 40);
}

TEST(SectionedListViewTest, ClickOnABuiltRowRunsItsAction) {
    int tapped = -1;
    auto *empty = new QLabel(QStringLiteral("없음"));
    // Becomes null when the label is deleted, so the deletion can be seen without touching a dead
    // object.
    const QPointer<QLabel> emptyGuard(empty);
    HeaderListView view(
        {new QLabel(QStringLiteral("요약"))}, 3,
        [&tapped](int i) {
            return ListRow{QStringLiteral("행 %1").arg(i), QString(), QString(), {}, {},
                           [&tapped, i] { tapped = i; }};
        },
        empty);
    view.resize(400, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();

    // Row 0 is the header item, so model row 2 is built row 1, the index the action stores.
    const QRect second = view.visualRect(view.listModel()->index(2));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(tapped, 1);
    // The empty widget of a section with rows is kept out of sight, and deleted with the sections.
    ASSERT_TRUE(emptyGuard);
    EXPECT_FALSE(emptyGuard->isVisible());
    // No events run before the next check, so the label has to be deleted within this call.
    view.setSections({});
    EXPECT_FALSE(emptyGuard);
}

TEST(SectionedListViewTest, ShowsTheEmptyWidgetWhenThereAreNoRows) {
    auto *header = new QLabel(QStringLiteral("필터"));
    auto *empty = new QLabel(QStringLiteral("사원이 없습니다."));
    // A count of 0 needs no builder. The two rows are the header and the empty widget.
    HeaderListView view({header}, 0, {}, empty);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    EXPECT_EQ(view.listModel()->rowCount(), 2);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_GT(empty->y(), header->y());
    EXPECT_EQ(empty->width(), view.viewport()->width());
}
