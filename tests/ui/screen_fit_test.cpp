// The program-wide fits of dialogs, drop-down lists, label fonts and messages over dialogs, on the
// tests' laptop screen of 1366 x 768.
#include "modal_driver.h"
#include "scoped_theme.h"
#include "support/screen_picture.h"
#include "ui/components/dialog_screen_fit.h"
#include "ui/components/dropdown_popup_fit.h"
#include "ui/components/message_bar.h"
#include "ui/components/question_dialog.h"
#include "ui/components/ui_fonts.h"
#include "ui/work/attendance_month_closing.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Several rounds, because handling one event can post others, such as a new layout after a resize.
void settle() {
    for (int i = 0; i < 4; ++i) QApplication::processEvents();
}

// A widget's own geometry is relative to its parent, so its corner is mapped to the screen before
// it is compared with screen rectangles.
QRect globalRect(const QWidget *widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

class ScreenFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both fits are installed before a window is shown, so they are in place for every dialog
        // and list the tests open.
        DialogScreenFit::install();
        DropdownPopupFit::install();
        window.setGeometry(0, 0, 1280, 720);
        window.show();
        settle();
        // The tests count on this screen size. A fatal failure in SetUp keeps the test body from
        // running, so another screen is reported here and not as a puzzling misfit later.
        ASSERT_EQ(window.screen()->availableGeometry().size(), QSize(1366, 768));
    }

    // Declared before the window, so it is built first and destroyed last: the window is gone
    // before the previous look returns.
    ScopedTheme theme{QStringLiteral("black")};
    QWidget window;
};

TEST_F(ScreenFitTest, TheQuestionDialogShowsItsWholeTextHoweverManyLinesItWraps) {
    const QStringList hourly{QStringLiteral("김민준"), QStringLiteral("이서연"),
                             QStringLiteral("박지훈"), QStringLiteral("최예린")};
    // A real question with dates and names, then an artificial one whose sentence is repeated
    // twelve times, so the text wraps to far more lines. Its closing line is the part that a
    // dialog too short would cut off.
    for (const QuestionRequest &request :
         {AttendanceMonthClosing::earlyClose(
              2026, 3, {QStringLiteral("2026-03-27"), QStringLiteral("2026-03-31")}, hourly),
          QuestionRequest{.title = QStringLiteral("긴 안내"),
          .text = QString(QStringLiteral("마감하면 그 날들의 출퇴근을 넣을 수 "
                                         "없습니다. "))
                              .repeated(12),
          .lines = {QStringLiteral("마지막 문장이 빠지면 안 됩니다.")}}}) {
        QuestionDialog dialog(request, &window);
        dialog.show();
        settle();
        // Its text is in wrapping labels: where it were in none, nothing below would be looked at.
        int wrapping = 0;
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            if (!label->wordWrap() || !label->isVisible()) continue;
            ++wrapping;
            // Every line it wraps to is inside the label, and the label inside the dialog.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                << label->text().toStdString();
            // The label may sit inside nested widgets, so its corner is mapped to the dialog
            // first.
            EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size())
                            .contains(QRect(label->mapTo(&dialog, QPoint(0, 0)), label->size())))
                << label->text().toStdString();
        }
        EXPECT_GT(wrapping, 0) << request.title.toStdString();
        // The frame geometry counts the title bar and borders as well, where the window system
        // draws them.
        EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    }
}

TEST_F(ScreenFitTest, ADialogThatGrowsWhileOpenScrollsAndKeepsItsButtons) {
    QDialog dialog(&window);
    auto *column = new QVBoxLayout(&dialog);
    for (int i = 0; i < 4; ++i) column->addWidget(new QLineEdit(&dialog));
    // The buttons go into the same column as the fields and the save button is kept, since the
    // test has to find it outside the scrolling part later.
    QPushButton *save =
        QuestionDialog::addButtons(&dialog, column, QStringLiteral("취소"), QStringLiteral("저장"));
    dialog.show();
    settle();
    EXPECT_EQ(dialog.findChild<QScrollArea *>(QStringLiteral("dialogScroll")), nullptr)
        << "a dialog that fits is left as it is";

    // Rows added while it is open, as a picture is added under the company's fields.
    QVBoxLayout *body = column;
    // Put in at the top of the column, so the buttons stay below the fields. With the first four
    // there are now twenty, more than the screen can hold.
    for (int i = 0; i < 16; ++i) body->insertWidget(0, new QLineEdit(&dialog));
    settle();
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()));
    EXPECT_TRUE(screen.contains(globalRect(save)) && save->isVisible());
    auto *scroll = dialog.findChild<QScrollArea *>(QStringLiteral("dialogScroll"));
    ASSERT_NE(scroll, nullptr);
    // A maximum of zero would mean that everything fits and nothing can be scrolled.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(scroll->isAncestorOf(save)) << "the buttons do not scroll away";
    // Scrolled to its end, the body shows its last field.
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    settle();
    QList<QLineEdit *> fields = dialog.findChildren<QLineEdit *>();
    ASSERT_FALSE(fields.isEmpty());
    EXPECT_TRUE(scroll->viewport()->rect().contains(
        QRect(fields.last()->mapTo(scroll->viewport(), QPoint(0, 0)), fields.last()->size())));
}

TEST_F(ScreenFitTest, ADropDownOpensWithEveryEntryWholeAndALongOneAtTheChosenEntryInAScreenshot) {
    const struct {
        int count;
        int chosen;
        bool editable;
    } cases[] = {{14, 0, false}, {14, 9, true}, {60, 40, false}, {60, 55, true}};
    for (const auto &c : cases) {
        auto *box = new QComboBox(&window);
        box->setEditable(c.editable);
        for (int i = 0; i < c.count; ++i) box->addItem(QStringLiteral("항목 %1").arg(i));
        box->setCurrentIndex(c.chosen);
        box->setGeometry(40, 300, 320, 48);
        box->show();
        settle();
        box->showPopup();
        settle();
        QAbstractItemView *view = box->view();
        const QRect screen = box->screen()->availableGeometry();
        // The view's window is the popup itself, a separate window from the one holding the box.
        EXPECT_TRUE(screen.contains(view->window()->geometry())) << c.count << " " << c.chosen;
        const int rowHeight = view->visualRect(box->model()->index(0, 0)).height();
        // Two rows are left over for the popup's edges. With rows of 40 pixels on 768, 14 entries
        // need 560, which is below 688, so all must show; 60 need 2400 and take the other branch.
        if (c.count * rowHeight < screen.height() - 2 * rowHeight) {
            // All of them, the last one whole.
            EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << c.count << " " << c.chosen;
            const QRect last = view->visualRect(box->model()->index(c.count - 1, 0));
            EXPECT_LE(last.bottom(), view->viewport()->rect().bottom())
                << c.count << " " << c.chosen;
        } else {
            // A screenful, beginning with the chosen entry where the list reaches that far.
            EXPECT_GT(view->viewport()->height(), screen.height() / 2);
            // A point just inside the top left corner, so this is the row at the top of the list.
            const int first = view->indexAt(QPoint(4, 2)).row();
            const int shown = view->viewport()->height() / rowHeight;
            // The list cannot scroll past its end. With 17 rows shown out of 60, the last possible
            // top row is 43: entry 40 comes to the top itself, while entry 55 leaves 43 there. The
            // division above drops a row that shows only in part.
            EXPECT_EQ(first, std::min(c.chosen, c.count - shown)) << c.count << " " << c.chosen;
        }
        // c refers to the array element itself, so comparing addresses picks out the first case,
        // and one picture is made.
        if (&c == &cases[0]) {
            // The window with its open list over it, as the operator sees it.
            QImage picture = window.grab().toImage();
            QPainter painter(&picture);
            // Grabbing the window does not include the popup, so the popup is grabbed separately
            // and painted at its offset from the window's corner.
            painter.drawPixmap(view->window()->geometry().topLeft() - window.geometry().topLeft(),
                               view->window()->grab());
            // Painting on the image has to end before the image is saved.
            painter.end();
            testsupport::savePicture(picture, QStringLiteral("dropdown-open.png"),
                                     QSize(1280, 720));
        }
        box->hidePopup();
        // Deleted in each round, so the next box, placed at the same spot, does not lie over an
        // old one.
        delete box;
        settle();
    }
}

TEST_F(ScreenFitTest, ALabelMadeBoldAfterItWasShownStaysBoldWhenItsPageMoves) {
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *total = new QLabel(QStringLiteral("회사부담 합계 9,752,165원"), page);
    column->addWidget(total);
    // Shown once, then bold, as a screen fills its figures on every refresh.
    total->setVisible(true);
    total->setFont(UiFonts::body(QFont::Bold));
    // The move to a new parent is where fonts are worked out again. It also hides the page, so it
    // has to be shown once more.
    page->setParent(&window);
    page->show();
    settle();
    EXPECT_EQ(total->font().weight(), QFont::Bold);
    {
        // The theme lasts to the closing brace, so the label goes through two changes of look: to
        // white here and back to black afterwards. The weight is checked after each.
        ScopedTheme light(QStringLiteral("white"));
        settle();
        EXPECT_EQ(total->font().weight(), QFont::Bold);
    }
    EXPECT_EQ(total->font().weight(), QFont::Bold);
    delete page;
}

TEST_F(ScreenFitTest, ARefusalShownBeforeAFormReopensShowsAboveIt) {
    MessageBar::install(&window);
    // Shown on the window before the form exists, so the message has to move over to the form when
    // that opens.
    MessageBar::show(&window, QStringLiteral("사번 E001은 이미 있습니다."));
    QDialog form(&window);
    form.setModal(true);
    form.resize(400, 300);
    QString shownOverForm;
    // Registered before exec(), which blocks until the form closes. Capturing by reference works
    // because this function's variables live for as long as exec() runs.
    whenModalShown([&](QWidget *modal) {
        // The short wait gives the bar time to appear over the form. The form is the timer's
        // context, so the callback is dropped if the form goes away first.
        QTimer::singleShot(50, modal, [&, modal] {
            if (auto *bar = modal->findChild<MessageBar *>()) {
                // The text is kept only for a bar that is showing. Without one the string stays
                // empty and the comparison after exec() fails, while the form is rejected either
                // way and the test does not hang.
                if (bar->isShowing()) shownOverForm = bar->text();
            }
            static_cast<QDialog *>(modal)->reject();
        });
    });
    form.exec();
    EXPECT_EQ(shownOverForm, QStringLiteral("사번 E001은 이미 있습니다."));
}

}  // namespace
