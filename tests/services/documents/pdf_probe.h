#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Poppler's command-line tools over a PDF file, for checking what a writer produced.
namespace pdfprobe {

// Writes the bytes to a file in the test output folder and gives its path.
QString save(const QByteArray &pdf, const QString &fileName);
// The output of pdfinfo, pdftotext (to standard output) and pdffonts.
QString info(const QString &path);
QString text(const QString &path);
QString fonts(const QString &path);
// pdftotext -layout: each page's lines as laid out, pages split at form feeds.
QStringList layoutPages(const QString &path);
// "Pages:" of pdfinfo, -1 when missing.
int pageCount(const QString &path);
// True when pdfinfo gives A4 portrait (595 x 842 points).
bool isA4(const QString &path);
// The font lines of pdffonts (its two heading lines dropped).
QStringList fontLines(const QString &path);

// One word of pdftotext -bbox, in points from the top of its page.
struct Word {
    int page;
    QString text;
    double yMin;
    double yMax;
    double xMin = 0;
    double xMax = 0;
};
QList<Word> words(const QString &path);

// Where the first fragment not found in order stands, or an empty text when every fragment
// is found after the one before it. Runs of blanks count as one blank on both sides.
QString missingInOrder(const QString &text, const QStringList &fragments);
// Every run of white space, line breaks included, as one blank: the extractor keeps no runs
// of blanks, so both sides of a comparison go through this.
QString singleBlanks(QString text);

// The image lines of pdfimages -list (its two heading lines dropped).
QStringList imageLines(const QString &path);

// pdftoppm -png of the first page at `dpi` into the test output folder; gives the PNG's path.
QString renderFirstPage(const QString &path, const QString &baseName, int dpi = 60);

}  // namespace pdfprobe
