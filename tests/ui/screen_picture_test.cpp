// The picture checks themselves: a check that passes on anything would let every screenshot test
// pass on a blank or wordless picture.
#include "support/screen_picture.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TEST(ScreenPictureTest, AFlatOrEmptyPictureIsNotDrawnButText) {
    QImage flat(200, 60, QImage::Format_RGB32);
    flat.fill(Qt::white);
    EXPECT_FALSE(testsupport::looksDrawn(flat));
    QImage halves = flat;
    QPainter(&halves).fillRect(0, 0, 100, 60, Qt::black);
    EXPECT_FALSE(testsupport::looksDrawn(halves));
    QImage text = flat;
    {
        QPainter painter(&text);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.drawText(text.rect(), Qt::AlignCenter, QStringLiteral("급여명세서"));
    }
    EXPECT_TRUE(testsupport::looksDrawn(text));
}

TEST(ScreenPictureTest, ATextIsReadOnlyWhereItWouldBeDrawn) {
    // Never shown, as a sheet grabbed for its picture: its labels and buttons still count.
    QWidget root;
    auto *column = new QVBoxLayout(&root);
    column->addWidget(new QLabel(QStringLiteral("재직증명서\n위와 같이 증명합니다.")));
    column->addWidget(new QPushButton(QStringLiteral("저장")));
    auto *hidden = new QLabel(QStringLiteral("숨긴 안내"));
    column->addWidget(hidden);
    hidden->hide();
    testsupport::expectVisibleText(root, QStringLiteral("위와 같이 증명합니다."));
    testsupport::expectVisibleText(root, QStringLiteral("저장"));
    EXPECT_NONFATAL_FAILURE(testsupport::expectVisibleText(root, QStringLiteral("숨긴 안내")),
                            "숨긴 안내");
    // A part of a line is not the line.
    EXPECT_NONFATAL_FAILURE(testsupport::expectVisibleText(root, QStringLiteral("재직")), "재직");

    root.show();
    testsupport::expectVisibleText(root, QStringLiteral("재직증명서"));
    EXPECT_NONFATAL_FAILURE(testsupport::expectVisibleText(root, QStringLiteral("숨긴 안내")),
                            "숨긴 안내");
}

}  // namespace
