/*
 * Checks the conversions in both directions at several ratios, with screens whose corner lies at,
 * right of and left of zero.
 */
#include "device_pixels.h"

#include <gtest/gtest.h>

namespace {

TEST(DevicePixels, ScalesTheDefaultWindowAt144Dpi) {
    const QRect screen(0, 0, 1280, 720);
    EXPECT_EQ(DevicePixels::toDevice(QRect(10, 10, 1280, 720), screen, 1.5),
              QRect(15, 15, 1920, 1080));
    EXPECT_EQ(DevicePixels::screenInDevice(screen, 1.5), QRect(0, 0, 1920, 1080));
}

TEST(DevicePixels, ScalesAboutTheScreensOwnCorner) {
    // Only the distance from the screen's corner doubles: 1920 + 10 * 2 = 1940, where scaling
    // about zero would give 3860.
    const QRect second(1920, 0, 1280, 720);
    EXPECT_EQ(DevicePixels::toDevice(QRect(1930, 10, 100, 50), second, 2.0),
              QRect(1940, 20, 200, 100));
    EXPECT_EQ(DevicePixels::fromDevice(QRect(1940, 20, 200, 100), second, 2.0),
              QRect(1930, 10, 100, 50));
    EXPECT_EQ(DevicePixels::screenInDevice(second, 2.0), QRect(1920, 0, 2560, 1440));
}

TEST(DevicePixels, RoundTripsAtFractionalRatios) {
    const QRect screen(-1280, 0, 1280, 1024);
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        // These numbers stay whole at every ratio listed, so the comparison can be exact: at 1.75
        // the left edge becomes -1280 + 280 * 1.75 = -790.
        const QRect logical(-1000, 20, 1024, 680);
        EXPECT_EQ(
            DevicePixels::fromDevice(DevicePixels::toDevice(logical, screen, ratio), screen, ratio),
            logical)
            << ratio;
    }
}

}  // namespace
