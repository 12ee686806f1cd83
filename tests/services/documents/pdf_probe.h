#pragma once

#include <QByteArray>
#include <QString>

// Poppler's command-line tools over a PDF file, for checking what a writer produced.
namespace pdfprobe {

// Writes the bytes to a file in the test output folder and gives its path.
QString save(const QByteArray &pdf, const QString &fileName);
// The output of pdfinfo, pdftotext (to standard output) and pdffonts.
QString info(const QString &path);
QString text(const QString &path);
QString fonts(const QString &path);
// pdftoppm -png -r 60 of the first page into the test output folder; gives the PNG's path.
QString renderFirstPage(const QString &path, const QString &baseName);

}  // namespace pdfprobe
