/*
 * These tests pin down the saved form of the window placement and the file that holds it. The
 * codec tests build byte strings by hand with a small helper, so that encoding and decoding are
 * checked against an independent writer and not just against each other. A table of cases then
 * covers which saved values may be restored on a single screen, and further tests vary the
 * screens. The store tests work in fresh folders and cover reading, replacing, oversized files and
 * failed writes.
 */
#include "window_placement.h"
#include "window_placement_store.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>
#include <optional>

namespace {

// Writes each value lowest byte first, independently of the codec under test. The cast to quint32
// gives negative numbers their two's complement bits: -8 becomes 0xFFFFFFF8 and is written as f8
// ff ff ff.
QByteArray ints(std::initializer_list<qint32> values) {
    QByteArray bytes;
    for (qint32 value : values) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.append(char((quint32(value) >> shift) & 0xFF));
        }
    }
    return bytes;
}

// With half-open edges this screen covers x from 0 to 1919 and y from 0 to 1079, which is what the
// edge cases in the table count on.
const QList<QRect> kOneScreen{QRect(0, 0, 1920, 1080)};

TEST(WindowPlacementCodec, WritesFiveLittleEndianIntegers) {
    const QByteArray bytes = WindowPlacementCodec::encode({-8, 300, 1280, 720, true});
    // One line per integer: -8, then 300 (0x12C), 1280 (0x500), 720 (0x2D0) and the maximised flag
    // as 1.
    const QByteArray expected = QByteArray::fromHex("f8ffffff"
                                                    "2c010000"
                                                    "00050000"
                                                    "d0020000"
                                                    "01000000");
    EXPECT_EQ(bytes.toHex().toStdString(), expected.toHex().toStdString());
    EXPECT_EQ(WindowPlacementCodec::encode({1, 2, 3, 4, false}).right(4), ints({0}));
}

TEST(WindowPlacementCodec, DecodesWhatItEncodes) {
    // The smallest 32-bit value shows that the sign and all four bytes survive the round trip. No
    // screen is involved here, so such a position is still decoded.
    const WindowPlacement placement{std::numeric_limits<qint32>::min(), 77, 1024, 680, true};
    EXPECT_EQ(WindowPlacementCodec::decode(WindowPlacementCodec::encode(placement)), placement);
}

struct RestoreCase {
    const char *name;
    QByteArray bytes;
    std::optional<WindowPlacement> expected;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const RestoreCase &restoreCase, std::ostream *out) { *out << restoreCase.name; }

class WindowPlacementRestore : public ::testing::TestWithParam<RestoreCase> {};

// Comparing the optionals checks both halves at once: a refused value must give none, and an
// accepted one must come back with its fields unchanged, not moved or clipped to the screen.
TEST_P(WindowPlacementRestore, UsesOnlyAValueThatFitsTheRules) {
    EXPECT_EQ(WindowPlacementCodec::restorable(GetParam().bytes, kOneScreen), GetParam().expected);
}

// The size cases sit around the required 20 bytes: 16, 21, 24 and 0 are refused. For the left
// edge, -1000 + 1001 = 1 leaves one column visible and is accepted, while -1000 + 1000 = 0 only
// meets the edge and is refused. Case names become part of the test names, so they must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowPlacementRestore,
    ::testing::Values(
        RestoreCase{"normal", ints({100, 50, 1280, 720, 0}),
                    WindowPlacement{100, 50, 1280, 720, false}},
        RestoreCase{"maximised_one", ints({0, 0, 1280, 720, 1}),
                    WindowPlacement{0, 0, 1280, 720, true}},
        RestoreCase{"maximised_two", ints({0, 0, 1280, 720, 2}),
                    WindowPlacement{0, 0, 1280, 720, true}},
        RestoreCase{"maximised_negative", ints({0, 0, 1280, 720, -1}),
                    WindowPlacement{0, 0, 1280, 720, true}},
        RestoreCase{"sixteen_bytes", ints({100, 50, 1280, 720}), std::nullopt},
        RestoreCase{"twenty_four_bytes", ints({100, 50, 1280, 720, 0, 0}), std::nullopt},
        RestoreCase{"twenty_one_bytes", ints({100, 50, 1280, 720, 0}) + QByteArray(1, '\0'),
                    std::nullopt},
        RestoreCase{"empty", QByteArray(), std::nullopt},
        RestoreCase{"width_zero", ints({100, 50, 0, 720, 0}), std::nullopt},
        RestoreCase{"height_negative", ints({100, 50, 1280, -5, 0}), std::nullopt},
        // Partly on the screen counts; only touching its edge does not.
        RestoreCase{"overhanging_left", ints({-1000, 10, 1001, 720, 0}),
                    WindowPlacement{-1000, 10, 1001, 720, false}},
        RestoreCase{"ending_at_left_edge", ints({-1000, 10, 1000, 720, 0}), std::nullopt},
        RestoreCase{"starting_at_right_edge", ints({1920, 10, 800, 600, 0}), std::nullopt},
        RestoreCase{"below_the_screen", ints({10, 1080, 800, 600, 0}), std::nullopt},
        RestoreCase{"far_off", ints({-40000, -40000, 800, 600, 0}), std::nullopt},
        // Must not wrap around into the screen.
        RestoreCase{"at_the_32_bit_limit",
                    ints({std::numeric_limits<qint32>::max(), 0, std::numeric_limits<qint32>::max(),
                          600, 0}),
                    std::nullopt}),
    [](const ::testing::TestParamInfo<RestoreCase> &info) { return std::string(info.param.name); });

// The window starts at x = 2000, beyond the first screen's 1920 but inside the second, which spans
// 1920 to 4480. Once that screen is gone, or no screen is reported at all, the same bytes are
// refused.
TEST(WindowPlacementCodec, RestoresOnAnyOfSeveralScreensButNotOnADetachedOne) {
    const QByteArray onSecond = ints({2000, 100, 800, 600, 0});
    EXPECT_TRUE(WindowPlacementCodec::restorable(
        onSecond, {QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)}));
    EXPECT_FALSE(WindowPlacementCodec::restorable(onSecond, kOneScreen));
    EXPECT_FALSE(WindowPlacementCodec::restorable(onSecond, {}));
}

TEST(WindowPlacementCodec, SavesNothingForAWindowWithoutArea) {
    EXPECT_FALSE(WindowPlacementCodec::forSaving({10, 10, 0, 720, false}));
    EXPECT_FALSE(WindowPlacementCodec::forSaving({10, 10, 1280, -1, true}));
    // One pixel by one pixel is the smallest area that is still saved.
    EXPECT_EQ(WindowPlacementCodec::forSaving({10, 10, 1, 1, true}), ints({10, 10, 1, 1, 1}));
}

TEST(WindowPlacementStore, KeepsTheBytesInTheUsersConfigurationFolder) {
    EXPECT_EQ(WindowPlacementStore::defaultFilePath(),
              qEnvironmentVariable("XDG_CONFIG_HOME") + "/Pelmora/WindowPlacement");
}

TEST(WindowPlacementStore, ReadsBackWhatItWroteAndCreatesTheFolder) {
    const WindowPlacementStore store(testsupport::freshDir("placement") +
                                     "/nested/Pelmora/WindowPlacement");
    // A file that does not exist yet gives none, not an empty value.
    EXPECT_FALSE(store.read());
    const QByteArray bytes = ints({1, 2, 3, 4, 1});
    ASSERT_TRUE(store.write(bytes));
    EXPECT_EQ(store.read(), bytes);
    // The second write goes over an existing file and must replace it, not append to it.
    ASSERT_TRUE(store.write(ints({5, 6, 7, 8, 0})));
    EXPECT_EQ(store.read(), ints({5, 6, 7, 8, 0}));
}

TEST(WindowPlacementStore, AnOversizedFileNeverReadsAsAValue) {
    const QString path = testsupport::freshDir("placement") + "/WindowPlacement";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first 20 bytes alone are a valid placement on the screen. The value is refused only if
    // read() hands on more than those 20 bytes, so cutting the result to the exact size would
    // break this test.
    file.write(ints({10, 10, 800, 600, 0}) + QByteArray(1 << 20, '\0'));
    file.close();
    const std::optional<QByteArray> bytes = WindowPlacementStore(path).read();
    ASSERT_TRUE(bytes);
    EXPECT_FALSE(WindowPlacementCodec::restorable(*bytes, kOneScreen));
}

TEST(WindowPlacementStore, ReportsAFailedWriteAndLeavesTheOldValue) {
    const QString dir = testsupport::freshDir("placement");
    // A folder where the file should be cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir).mkpath("WindowPlacement"));
    EXPECT_FALSE(WindowPlacementStore(dir + "/WindowPlacement").write(ints({1, 1, 1, 1, 0})));
    EXPECT_TRUE(QFileInfo(dir + "/WindowPlacement").isDir());
    // A file where the folder should be.
    QFile blocker(dir + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Here creating the parent folder already fails, before any file is opened for writing.
    EXPECT_FALSE(
        WindowPlacementStore(dir + "/blocker/WindowPlacement").write(ints({1, 1, 1, 1, 0})));
}

}  // namespace
