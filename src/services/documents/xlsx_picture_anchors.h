#pragma once

#include <QString>

// The XLSX writer anchors a picture to the cells it covers, so a program whose fonts make the
// columns wider (LibreOffice without Calibri) stretches it. A one-cell anchor keeps the top-left
// cell and gives the picture its own extent, which every program shows as drawn.
class XlsxPictureAnchors {
public:
    XlsxPictureAnchors() = delete;

    // Rewrites the drawing parts of the XLSX file at `path` in place; false when the file cannot
    // be read or written.
    static bool anchorByExtent(const QString &path);
};
