/*
 * Opens, moves, maximises and closes real windows, and compares their geometry and the placement
 * left in the store. Windows that are shown go through placeAtStart() first, as in the program.
 * Closing a window writes its placement, which the fixture reads back, and a second window can
 * then start from what the first one saved.
 */
#include "host_window.h"
#include "window_placement.h"
#include "window_placement_store.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

namespace {

class HostWindowTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so freshDir() runs again before each
    // one.
    WindowPlacementStore store{testsupport::freshDir("window") + "/Pelmora/WindowPlacement"};

    // The offscreen screen, in device pixels (the tests run at a ratio of 1).
    QRect screen() const { return QGuiApplication::primaryScreen()->geometry(); }

    std::optional<WindowPlacement> saved() const {
        // decode() takes no list of screens, unlike the restorable() used by the window, so the
        // test sees the value as it was written.
        const std::optional<QByteArray> bytes = store.read();
        return bytes ? WindowPlacementCodec::decode(*bytes) : std::nullopt;
    }
};

TEST_F(HostWindowTest, OpensAtTheDefaultPlaceWithoutAUsableSavedValue) {
    // At a ratio of 1 device and logical pixels are equal, so saved numbers can be compared with
    // the window's directly.
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
    // In turn: nothing saved, a value cut to 16 bytes, a width of zero, and a place beyond the
    // right edge of the screen. The encoded ones ask for a maximised window, so the test also
    // shows that this flag is dropped with the rest.
    const QList<QByteArray> unusable{
        QByteArray(),
        WindowPlacementCodec::encode({20, 30, 1100, 700, true}).left(16),
        WindowPlacementCodec::encode({20, 30, 0, 700, true}),
        WindowPlacementCodec::encode({screen().right() + 100, 30, 1100, 700, true}),
    };
    for (const QByteArray &bytes : unusable) {
        // The empty entry writes nothing, so it has to come first, while the store holds no value.
        if (!bytes.isEmpty()) {
            ASSERT_TRUE(store.write(bytes));
        }
        HostWindow window(store);
        window.placeAtStart();
        window.showPlaced();
        // The frame, title bar included, starts at the origin; the client area has the size.
        EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(10, 10)) << bytes.toHex().constData();
        EXPECT_EQ(window.size(), QSize(1280, 720));
        EXPECT_FALSE(window.isMaximized());
    }
}

TEST_F(HostWindowTest, HasItsTitleAndCannotBeMadeSmallerThanItsMinimum) {
    HostWindow window(store);
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Vantorel 급여관리 / 사원관리        WWW.VANTOREL.CO.KR"));
    EXPECT_EQ(window.minimumSize(), QSize(1024, 680));
    window.placeAtStart();
    window.resize(200, 100);
    // Qt raises each side of the requested 200 x 100 to the minimum.
    EXPECT_EQ(window.size(), QSize(1024, 680));
}

TEST_F(HostWindowTest, ReopensWhereItWasClosed) {
    ASSERT_TRUE(store.write(WindowPlacementCodec::encode({20, 30, 1100, 700, false})));
    {
        HostWindow window(store);
        window.placeAtStart();
        window.showPlaced();
        EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(20, 30));
        EXPECT_EQ(window.size(), QSize(1100, 700));
        // The platform's frame lies around the client area, never on top of the saved origin.
        EXPECT_GE(window.geometry().top(), 30);
        window.move(40, 50);
        QSignalSpy closed(&window, &HostWindow::closed);
        window.close();
        // closeEvent() emits the signal directly, so it has been counted by the time close()
        // returns.
        EXPECT_EQ(closed.count(), 1);
    }
    EXPECT_EQ(saved(), (WindowPlacement{40, 50, 1100, 700, false}));
}

TEST_F(HostWindowTest, AMaximisedWindowReopensMaximisedWithItsRestoreSize) {
    ASSERT_TRUE(store.write(WindowPlacementCodec::encode({20, 30, 1100, 700, false})));
    {
        HostWindow window(store);
        window.placeAtStart();
        window.showPlaced();
        // Maximising may move the window, but moveEvent() must keep 20, 30 as the normal origin
        // for the save.
        window.showMaximized();
        window.close();
    }
    EXPECT_EQ(saved(), (WindowPlacement{20, 30, 1100, 700, true}));
    {
        HostWindow window(store);
        window.placeAtStart();
        window.showPlaced();
        EXPECT_TRUE(window.isMaximized());
        EXPECT_EQ(window.normalGeometry(), QRect(20, 30, 1100, 700));
        // Back in the normal state the flag is cleared and the same rectangle is saved, so
        // reopening does not make the window drift.
        window.showNormal();
        window.close();
    }
    EXPECT_EQ(saved(), (WindowPlacement{20, 30, 1100, 700, false}));
}

TEST_F(HostWindowTest, AMinimisedWindowIsNotSavedAsMaximised) {
    HostWindow window(store);
    window.placeAtStart();
    window.showPlaced();
    // Both flags are set together, and the minimised one must win.
    window.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    EXPECT_FALSE(window.currentPlacement().maximised);
}

}  // namespace
