#include "support/screen_picture.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QWidget>

namespace testsupport {

namespace {

// Antialiased text alone brings dozens of shades; a blank or flat-filled grab stays below this.
constexpr int kDrawnColours = 16;

bool readsText(const QString &shown, const QString &text) {
    if (shown == text) return true;
    const QStringList lines = shown.split(QLatin1Char('\n'));
    return lines.contains(text);
}

}  // namespace

bool looksDrawn(const QImage &picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
            if (colours.size() >= kDrawnColours) return true;
        }
    return false;
}

QString savePicture(const QImage &picture, const QString &name, QSize expected) {
    EXPECT_EQ(picture.size(), expected) << name.toStdString();
    EXPECT_TRUE(looksDrawn(picture)) << name.toStdString() << " looks blank";
    const QString path = QDir(outputDir()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool saved = picture.save(path);
    EXPECT_TRUE(saved) << path.toStdString();
    return saved ? path : QString();
}

QString savePicture(const QWidget &widget, const QString &name, QSize expected) {
    return savePicture(const_cast<QWidget &>(widget).grab().toImage(), name, expected);
}

void expectVisibleText(const QWidget &root, const QString &text) {
    // Visible relative to `root`: a grab paints a root that was never shown with its children.
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (label->isVisibleTo(&root) && readsText(label->text(), text)) return;
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&root) && readsText(button->text(), text)) return;
    ADD_FAILURE() << "nothing shown reads " << text.toStdString();
}

}  // namespace testsupport
