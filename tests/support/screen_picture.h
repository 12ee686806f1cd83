#pragma once

#include <QSize>
#include <QString>

class QImage;
class QWidget;

namespace testsupport {

// Grabs `widget` and saves it as `name` under the test output folder, after checking that the
// picture has the `expected` size and is not blank (a failed paint leaves one or two flat
// colours). Returns the saved path, empty when it could not be written.
QString savePicture(const QWidget &widget, const QString &name, QSize expected);

// The same checks for a picture already grabbed or painted.
QString savePicture(const QImage &picture, const QString &name, QSize expected);

// Whether `picture` holds more distinct colours than a blank or half-painted one would.
bool looksDrawn(const QImage &picture);

// Fails unless a label or button shown inside `root`, or a cell of a list or table in the part
// of it scrolled into sight, reads `text` (its whole text, or a line of it), so a picture is
// known to carry the words a person would look for. `root` itself need
// not be on screen: a sheet grabbed before it is ever shown still draws its children.
void expectVisibleText(const QWidget &root, const QString &text);

}  // namespace testsupport
