/*
 * Turns a simulated mouse wheel over a drop-down, a spin box and a slider inside a scrolling page
 * and checks who reacts. With the guard installed, a control without focus must keep its value
 * while the page scrolls, and a focused one must change while the page stays still. The fixture
 * builds the page anew for each test, and the tests compare values from before and after one
 * notch.
 */
#include "ui/components/wheel_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A page taller than its scroll area with a drop-down, a spin box and a slider half-way down.
class WheelGuardTest : public ::testing::Test {
protected:
    WheelGuardTest() {
        WheelGuard::install();
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->addSpacing(300);
        combo = new QComboBox(column);
        combo->addItems({QStringLiteral("하나"), QStringLiteral("둘"), QStringLiteral("셋")});
        // Each control starts away from its ends, so a turn in either direction can change it.
        combo->setCurrentIndex(1);
        layout->addWidget(combo);
        spin = new QSpinBox(column);
        spin->setValue(5);
        layout->addWidget(spin);
        slider = new QSlider(Qt::Horizontal, column);
        slider->setRange(0, 10);
        slider->setValue(5);
        layout->addWidget(slider);
        layout->addSpacing(1200);
        page.setWidget(column);
        page.setWidgetResizable(true);
        page.resize(400, 500);
        page.show();
        QCoreApplication::processEvents();
    }

    static void wheel(QWidget *over, int steps) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        // An angle delta of 120 is one notch, and a negative one scrolls down, so steps 1 would
        // take the combo from index 1 to 2 if it accepts the event. sendEvent returns after
        // delivery, so results can be read at once.
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    }
    int value(QWidget *control) const {
        if (control == combo) return combo->currentIndex();
        if (control == spin) return spin->value();
        return slider->value();
    }

    QScrollArea page;
    QComboBox *combo = nullptr;
    QSpinBox *spin = nullptr;
    QSlider *slider = nullptr;
};

TEST_F(WheelGuardTest, AControlWithoutFocusLeavesTheWheelToThePage) {
    for (QWidget *control : std::initializer_list<QWidget *>{combo, spin, slider}) {
        SCOPED_TRACE(control->metaObject()->className());
        page.setFocus();
        const int before = value(control);
        const int scrolled = page.verticalScrollBar()->value();
        wheel(control, 1);
        EXPECT_EQ(value(control), before);
        // Qt's wheel focus policy would let the turn itself focus the control, which could then
        // take the next turn.
        EXPECT_FALSE(control->hasFocus());
        EXPECT_GT(page.verticalScrollBar()->value(), scrolled);
    }
}

TEST_F(WheelGuardTest, AFocusedControlTakesTheWheel) {
    for (QWidget *control : std::initializer_list<QWidget *>{combo, spin, slider}) {
        SCOPED_TRACE(control->metaObject()->className());
        page.activateWindow();
        control->setFocus();
        ASSERT_TRUE(control->hasFocus() || QApplication::focusWidget() == nullptr);
        // Nothing has focus at this point, so the whole test is skipped; focus on some other
        // widget has already failed the assertion above.
        if (!control->hasFocus()) GTEST_SKIP() << "no focus without an active window";
        const int before = value(control);
        const int scrolled = page.verticalScrollBar()->value();
        wheel(control, 1);
        EXPECT_NE(value(control), before);
        EXPECT_EQ(page.verticalScrollBar()->value(), scrolled);
    }
}

}  // namespace
