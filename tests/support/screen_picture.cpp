/*
 * Checks what a screen shows in two ways: as a grabbed picture, tested for size and colour count
 * and then written to disk, and as text looked up in the widget tree. Failures are reported
 * through non-fatal gtest expectations, so a test runs on after one. The text lookup reads widget
 * and model contents, never the pixels.
 */
#include "support/screen_picture.h"

#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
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
    // A multi-line text also matches on one whole line: "Total\n3 people" reads "3 people" but not
    // "people".
    const QStringList lines = shown.split(QLatin1Char('\n'));
    return lines.contains(text);
}

// A cell of the view's model, on the part of the view that is scrolled into sight, reads it.
bool viewShows(const QAbstractItemView &view, const QString &text) {
    const QAbstractItemModel *model = view.model();
    if (!model) return false;
    // visualRect answers in viewport coordinates, so the viewport's own rectangle is what a cell
    // must overlap; a cell partly scrolled in counts. Just the rows directly under the root index
    // are visited, not the children of a tree's rows.
    const QRect shown = view.viewport()->rect();
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view.rootIndex());
            if (view.visualRect(index).intersects(shown) &&
                readsText(index.data(Qt::DisplayRole).toString(), text))
                return true;
        }
    return false;
}

}  // namespace

bool looksDrawn(const QImage &picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            colours.insert(picture.pixel(x, y));
            // Stops at the sixteenth distinct colour instead of scanning the whole picture.
            // Fifteen colours are too few, and an empty image has none, so both answer false.
            if (colours.size() >= kDrawnColours) return true;
        }
    return false;
}

QString savePicture(const QImage &picture, const QString &name, QSize expected) {
    EXPECT_EQ(picture.size(), expected) << name.toStdString();
    EXPECT_TRUE(looksDrawn(picture)) << name.toStdString() << " looks blank";
    const QString path = QDir(outputDir()).filePath(name);
    // The name may contain subfolders, which must exist before saving. A picture that failed the
    // checks above is still written, so it can be looked at.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool saved = picture.save(path);
    EXPECT_TRUE(saved) << path.toStdString();
    return saved ? path : QString();
}

QString savePicture(const QWidget &widget, const QString &name, QSize expected) {
    // QWidget::grab isn't const, hence the cast.
    return savePicture(const_cast<QWidget &>(widget).grab().toImage(), name, expected);
}

// Labels, buttons and item views are searched in turn, and the first match returns. findChildren
// looks at descendants alone, so text on the root itself isn't found.
void expectVisibleText(const QWidget &root, const QString &text) {
    // Visible relative to `root`: a grab paints a root that was never shown with its children.
    for (const QLabel *label : root.findChildren<QLabel *>())
        if (label->isVisibleTo(&root) && readsText(label->text(), text)) return;
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>())
        if (button->isVisibleTo(&root) && readsText(button->text(), text)) return;
    for (const QAbstractItemView *view : root.findChildren<QAbstractItemView *>())
        if (view->isVisibleTo(&root) && viewShows(*view, text)) return;
    ADD_FAILURE() << "nothing shown reads " << text.toStdString();
}

}  // namespace testsupport
