/*
 * Runs Poppler's tools on a saved PDF and turns their output into page counts, lines and word
 * boxes that a test can compare. The functions that inspect a PDF take a path, so bytes go through
 * save() first. Each tool call passes through run(), and the parsers work on the text it returns.
 */
#include "pdf_probe.h"

#include "support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace pdfprobe {

namespace {

// A tool that cannot start, runs past 60 seconds, crashes or exits with a code other than 0 gives
// a "<... failed: ...>" text instead of an exception. The parsers then find no match in it:
// pageCount, for one, gives -1.
QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromUtf8(process.readAllStandardError()));
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString save(const QByteArray &pdf, const QString &fileName) {
    const QString path = QDir(testsupport::outputDir()).filePath(fileName);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(pdf);
    return path;
}

QString info(const QString &path) { return run(QStringLiteral("pdfinfo"), {path}); }

QString text(const QString &path) {
    return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

QString fonts(const QString &path) { return run(QStringLiteral("pdffonts"), {path}); }

QStringList layoutPages(const QString &path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .split(QLatin1Char('\f'));
}

int pageCount(const QString &path) {
    const auto match = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(info(path));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool isA4(const QString &path) {
    // Accepts the rounded "595 x 842 pts (A4)" as well as "595.276 x 841.89 pts (A4)".
    return info(path).contains(QRegularExpression(
        QStringLiteral(R"(Page size:\s+595(\.\d+)? x (842|841\.\d+) pts \(A4\))")));
}

QStringList fontLines(const QString &path) {
    return fonts(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
}

QStringList imageLines(const QString &path) {
    return run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .mid(2);
}

QList<Word> words(const QString &path) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // Page tags and words match in document order, so counting the tags tells which page the next
    // words are on.
    static const QRegularExpression pageOrWord(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> found;
    int page = 0;
    for (auto it = pageOrWord.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        // Word takes yMin and yMax before xMin and xMax, whereas the tool writes xMin, yMin, xMax,
        // yMax; hence the captures 2, 4, 1, 3.
        found.append({page, m.captured(5), m.captured(2).toDouble(), m.captured(4).toDouble(),
                      m.captured(1).toDouble(), m.captured(3).toDouble()});
    }
    return found;
}

QString missingInOrder(const QString &text, const QStringList &fragments) {
    static const QRegularExpression blanks(QStringLiteral(R"([ \t]+)"));
    QString flat = text;
    flat.replace(blanks, QStringLiteral(" "));
    qsizetype from = 0;
    for (const QString &fragment : fragments) {
        QString wanted = fragment;
        wanted.replace(blanks, QStringLiteral(" "));
        const qsizetype at = flat.indexOf(wanted, from);
        if (at < 0)
            return fragment + QStringLiteral(" (after: ") + flat.mid(from, 80) + QLatin1Char(')');
        // The search goes on behind this match, so a fragment listed twice must occur twice. Line
        // breaks are not flattened here.
        from = at + wanted.size();
    }
    return QString();
}

QString singleBlanks(QString text) {
    return text.replace(QRegularExpression(QStringLiteral(R"(\s+)")), QStringLiteral(" "));
}

QString renderFirstPage(const QString &path, const QString &baseName, int dpi) {
    const QString base = QDir(testsupport::outputDir()).filePath(baseName);
    // With -singlefile the tool adds no page number to the name, which is why the result is
    // exactly base + ".png".
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-singlefile"), path, base});
    return base + QStringLiteral(".png");
}

}  // namespace pdfprobe
