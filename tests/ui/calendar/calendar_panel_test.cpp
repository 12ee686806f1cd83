/*
 * Checks the calendar from its sums up to its pixels. The first tests call the layout and label
 * functions, which decide month rows, chip slots and overflow text. The panel test then builds
 * real widgets from one event list, reads the chips and the drawn image, and clicks the buttons to
 * see which dates the callbacks receive. Colours follow the current theme, so tests that look at
 * them hold a ScopedTheme while they run.
 */
#include "theme/app_colors.h"
#include "ui/calendar/calendar_cells.h"
#include "ui/calendar/calendar_event_list.h"
#include "ui/calendar/calendar_event_style.h"
#include "ui/calendar/calendar_legend.h"
#include "ui/calendar/calendar_month_grid.h"
#include "ui/calendar/calendar_panel.h"
#include "ui/scoped_theme.h"

#include "support/screen_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include <cmath>

namespace {

CalendarEvent event(const QString &date, CalendarEventKind kind, const QString &title,
                    std::optional<QString> detail = std::nullopt,
                    std::optional<QString> status = std::nullopt) {
    return CalendarEvent{date, kind, title, std::move(detail), std::move(status)};
}

std::vector<CalendarEvent> leaves(const QString &date, int count) {
    std::vector<CalendarEvent> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(event(date, CalendarEventKind::leave, QStringLiteral("휴가 %1").arg(i)));
    return out;
}

QStringList labelsOf(const std::vector<CalendarChip> &chips) {
    QStringList out;
    for (const CalendarChip &chip : chips) out << chip.label;
    return out;
}

// How close two colours are, channel by channel.
bool near(const QColor &a, const QColor &b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

TEST(CalendarCellsTest, WeeksOfAMonth) {
    // Any day of the month will do, as the 14th shows. Empty cells before the 1st plus the days
    // fill rows of seven: 0 + 28 gives 4 rows, 6 + 31 = 37 gives 6, and 2 + 31 = 33 gives 5.
    EXPECT_EQ(CalendarCells::leadingCells(QDate(2026, 2, 14)), 0);  // begins on a Sunday
    EXPECT_EQ(CalendarCells::weekCount(QDate(2026, 2, 1)), 4);
    EXPECT_EQ(CalendarCells::leadingCells(QDate(2026, 8, 1)), 6);  // a Saturday
    EXPECT_EQ(CalendarCells::weekCount(QDate(2026, 8, 1)), 6);
    EXPECT_EQ(CalendarCells::weekCount(QDate(2026, 12, 1)), 5);
}

TEST(CalendarCellsTest, SizesAndSlotsFollowTheCellWidth) {
    struct Case {
        double width, height, number, chip;
        int slots;
    };
    // A width of 30 yields the same sizes as 60, so the lower limits are reached by then.
    for (const Case &c :
         {Case{60, 76, 12, 9, 2}, Case{100, 100, 15, 11, 3}, Case{30, 76, 12, 9, 2}}) {
        EXPECT_DOUBLE_EQ(CalendarCells::cellHeight(c.width), c.height) << c.width;
        EXPECT_DOUBLE_EQ(CalendarCells::numberSize(c.width), c.number) << c.width;
        EXPECT_DOUBLE_EQ(CalendarCells::chipTextSize(c.width), c.chip) << c.width;
        // What a cell leaves for chips after its fixed parts and the day number: 100 - 5 - 4 - 25
        // - 3 = 63 holds three chips of size 11, while a height of 76 leaves 42 and holds two of
        // size 9.
        const double area = c.height - 5 - 4 - (10 + c.number) - 3;
        EXPECT_EQ(CalendarCells::chipSlots(area, c.chip), c.slots) << c.width;
    }
    // Three is the upper limit even with far more room, and a negative area or text size yields
    // none.
    EXPECT_EQ(CalendarCells::chipSlots(500, 9), 3);
    EXPECT_EQ(CalendarCells::chipSlots(-4, 9), 0);
    EXPECT_EQ(CalendarCells::chipSlots(40, -10), 0);
}

TEST(CalendarCellsTest, ChipsOverflowIntoTheLastSlot) {
    struct Case {
        int events, slots;
        QStringList labels;
    };
    for (const Case &c : {Case{5, 3, {"휴가 1", "휴가 2", "+3"}}, Case{5, 1, {"+5"}},
                          Case{3, 3, {"휴가 1", "휴가 2", "휴가 3"}}, Case{2, 0, {}},
                          Case{0, 3, {}}, Case{4, 2, {"휴가 1", "+3"}}}) {
        // With more events than slots the last slot is given to the rest: 5 events in 3 slots show
        // two labels and +3, as 5 - 2 = 3. A single slot has room just for +5.
        const auto chips = CalendarCells::chips(leaves("2026-03-04", c.events), c.slots);
        EXPECT_EQ(labelsOf(chips), c.labels) << c.events << " in " << c.slots;
        if (!chips.empty()) {
            EXPECT_EQ(chips.back().isMore, c.events > c.slots);
            EXPECT_EQ(chips.back().kind.has_value(), c.events <= c.slots);
        }
    }
}

TEST(CalendarCellsTest, ChipLabelsAndNotes) {
    EXPECT_EQ(calendarChipLabel(event("2026-03-10", CalendarEventKind::payday, "3월 급여 지급")),
              "급여");
    EXPECT_EQ(calendarChipLabel(event("2026-03-31", CalendarEventKind::periodEnd, "3월 마감")),
              "마감");
    // Just the first 계약 만료 is shortened to 만료; a second one in the title stays.
    EXPECT_EQ(calendarChipLabel(event("2026-03-31", CalendarEventKind::contractEnd,
                                      "김민준 계약 만료 계약 만료")),
              "김민준 만료 계약 만료");
    EXPECT_EQ(
        calendarChipLabel(event("2026-03-31", CalendarEventKind::probationEnd, "이서연 수습 종료")),
        "이서연 수습");
    EXPECT_EQ(calendarChipLabel(event("2026-03-01", CalendarEventKind::holiday, "삼일절")),
              "삼일절");

    EXPECT_EQ(calendarEventNote(event("2026-03-01", CalendarEventKind::holiday, "삼일절")), "");
    // Detail and status are joined by the dot, with nothing added for a missing one. PENDING
    // passes through as it is, while PAID below is put into Korean.
    EXPECT_EQ(
        calendarEventNote(event("2026-03-01", CalendarEventKind::leave, "휴가", "반차", "PENDING")),
        "반차  ·  PENDING");
    EXPECT_EQ(calendarEventNote(
                  event("2026-03-10", CalendarEventKind::payday, "급여", std::nullopt, "PAID")),
              "지급");
    EXPECT_EQ(
        CalendarEventList::note(event("2026-03-01", CalendarEventKind::holiday, "삼일절"), true),
        "2026년 03월 01일");
    EXPECT_EQ(CalendarEventList::note(
                  event("2026-03-01", CalendarEventKind::holiday, "삼일절", "유급휴일"), true),
              "2026년 03월 01일  ·  유급휴일");
}

class CalendarPanelTest : public ::testing::Test {
protected:
    // Built before the test body runs, so the widgets are created under the black preset.
    ScopedTheme theme{QStringLiteral("black")};
};

TEST_F(CalendarPanelTest,
       AMonthWithMoreEventsThanSlotsShowsTheOverflowInTheKindsColoursInAScreenshot) {
    const QDate month(2026, 3, 1);
    std::vector<CalendarEvent> events = leaves("2026-03-18", 5);
    events.push_back(event("2026-03-10", CalendarEventKind::payday, "3월 급여"));
    events.push_back(event("2026-03-02", CalendarEventKind::contractEnd, "김민준 계약 만료"));
    events.push_back(event("2026-03-07", CalendarEventKind::holiday, "회사 휴일"));  // a Saturday
    events.push_back(event("2026-04-01", CalendarEventKind::hire, "다음 달"));
    QDate picked;
    QDate moved;
    CalendarPanel panel(
        events, month, [&](const QDate &d) { moved = d; }, QDate(2026, 3, 18),
        [&](const QDate &d) { picked = d; });
    panel.resize(760, 800);
    panel.show();
    QApplication::processEvents();
    // Cells exactly 100 wide: three chip slots.
    CalendarMonthGrid *grid = new CalendarMonthGrid(events, month, QDate(2026, 3, 18), {});
    // 700 over seven columns gives cells 100 wide and 100 high, and March 2026, which begins on a
    // Sunday, takes five such rows.
    grid->resize(700, grid->heightForWidth(700));
    EXPECT_EQ(grid->height(), 28 + 5 * 100 + 1);
    EXPECT_EQ(grid->weekCount(), 5);

    EXPECT_EQ(labelsOf(grid->chipsOf(QDate(2026, 3, 18))), (QStringList{"휴가 1", "휴가 2", "+3"}));
    EXPECT_EQ(labelsOf(grid->chipsOf(QDate(2026, 3, 10))), QStringList{"급여"});
    EXPECT_EQ(labelsOf(grid->chipsOf(QDate(2026, 3, 2))), QStringList{"김민준 만료"});
    // April 1 shares its week with March 31, yet days outside the month get no chips.
    EXPECT_TRUE(grid->chipsOf(QDate(2026, 4, 1)).empty());
    EXPECT_EQ(panel.legend()->labels(), (QStringList{"급여 지급일", "급여 마감", "공휴일", "휴가",
                                                     "계약 만료", "입사", "수습 종료"}));

    const QImage image = grid->grab().toImage();
    const auto pixelAt = [&](const QPoint &p) {
        // The grabbed image counts device pixels, so widget positions are scaled by the ratio.
        return image.pixelColor(p * image.devicePixelRatio());
    };
    // The contract-end chip's text is drawn in its fixed purple somewhere in its cell.
    const QRect contractCell = grid->dayRect(QDate(2026, 3, 2));
    bool purple = false;
    // Text is thin and smoothed at its edges, so the scan looks for one pixel near the purple
    // instead of testing a fixed point.
    for (int x = contractCell.left(); x < contractCell.right() && !purple; ++x) {
        for (int y = contractCell.center().y() - 10; y < contractCell.bottom() && !purple; ++y) {
            purple = near(pixelAt({x, y}), QColor(0x9B, 0x6B, 0xEA), 40);
        }
    }
    EXPECT_TRUE(purple);
    // The selected day is tinted with the accent, a Sunday with the danger colour.
    const QColor selectedTint =
        pixelAt(grid->dayRect(QDate(2026, 3, 18)).bottomLeft() + QPoint(6, -6));
    const QColor sundayTint =
        pixelAt(grid->dayRect(QDate(2026, 3, 22)).bottomLeft() + QPoint(6, -6));
    const QColor plain = pixelAt(grid->dayRect(QDate(2026, 3, 24)).bottomLeft() + QPoint(6, -6));
    // Comparing with an untinted Tuesday avoids fixing the exact mix. The accent of black,
    // #58A6FF, is strongest in blue, and the danger colour is expected to raise the red.
    EXPECT_GT(selectedTint.blue() - plain.blue(), 10);
    EXPECT_GT(sundayTint.red() - plain.red(), 2);
    testsupport::savePicture(image, QStringLiteral("calendar_panel_overflow.png"),
                             QSize(700, 28 + 5 * 100 + 1));
    delete grid;

    panel.nextButton()->click();
    EXPECT_EQ(moved, QDate(2026, 4, 1));
    // Back from March gives February, not March again: the panel reports the wanted month and
    // keeps the one it was built with.
    panel.previousButton()->click();
    EXPECT_EQ(moved, QDate(2026, 2, 1));
    panel.todayButton()->click();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(moved, QDate(today.year(), today.month(), 1));
    EXPECT_EQ(picked, today);
}

TEST(CalendarEventStyleTest, FixedColoursStayAndThePresetsColoursFollow) {
    for (const QString preset : {QStringLiteral("black"), QStringLiteral("mint")}) {
        ScopedTheme theme(preset);
        // Read after the theme is set, since each round compares with another preset. The last
        // three kinds expect the same values in both rounds.
        const AppColors &colors = AppColors::current();
        EXPECT_EQ(CalendarEventStyle::color(CalendarEventKind::payday), colors.success);
        EXPECT_EQ(CalendarEventStyle::color(CalendarEventKind::periodEnd), colors.accent);
        EXPECT_EQ(CalendarEventStyle::color(CalendarEventKind::holiday), colors.danger);
        EXPECT_EQ(CalendarEventStyle::color(CalendarEventKind::leave), colors.warning);
        EXPECT_EQ(CalendarEventStyle::color(CalendarEventKind::contractEnd),
                  QColor(0x9B, 0x6B, 0xEA));
        EXPECT_EQ(CalendarEventStyle::color(CalendarEventKind::hire), QColor(0x3A, 0xA7, 0xC7));
        EXPECT_EQ(CalendarEventStyle::color(CalendarEventKind::probationEnd),
                  QColor(0xB0, 0x8A, 0x3A));
    }
}
