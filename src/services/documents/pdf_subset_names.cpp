/*
 * Rewrites a finished PDF as bytes: it collects the tags from the font descriptors, finds the
 * matching untagged base names and inserts the tags there. Each insertion pushes later objects
 * along, so the cross-reference offsets and the final startxref are recomputed. Whenever an
 * expected part is not found, the input is returned as it came.
 */
#include "services/documents/pdf_subset_names.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

struct Insertion {
    qsizetype at;
    QByteArray text;
};

bool isDelimiter(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '/' || c == '>' || c == '<' ||
           c == '[' || c == ']';
}

// The subset names of the font descriptors: base name -> tag ("QPAAAA+").
std::map<QByteArray, QByteArray> subsetTags(const QByteArray &pdf) {
    std::map<QByteArray, QByteArray> tags;
    static const QRegularExpression fontName(
        QStringLiteral(R"(/FontName /([A-Z]{6}\+)([^\s/<>\[\]()]+))"));
    // Latin-1 maps each byte to one character, so binary streams pass through the search without
    // decoding errors.
    const QString latin = QString::fromLatin1(pdf);
    for (auto match = fontName.globalMatch(latin); match.hasNext();) {
        const auto m = match.next();
        tags[m.captured(2).toLatin1()] = m.captured(1).toLatin1();
    }
    return tags;
}

}  // namespace

QByteArray PdfSubsetNames::tagged(const QByteArray &pdf) {
    const auto tags = subsetTags(pdf);
    if (tags.empty()) return pdf;

    const qsizetype startXrefKey = pdf.lastIndexOf("startxref");
    // The number after the nine-letter keyword is the table's offset; text that is no number
    // parses as 0 and is turned down by the check below.
    const qsizetype xrefAt =
        startXrefKey < 0
            ? -1
            : pdf.mid(startXrefKey + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong();
    if (xrefAt <= 0 || xrefAt >= pdf.size() || !pdf.mid(xrefAt).startsWith("xref")) return pdf;

    QList<Insertion> insertions;
    const QByteArray key = "/BaseFont /";
    // The scan runs forwards, so insertions are in ascending order, which the copying loop below
    // relies on.
    for (qsizetype at = pdf.indexOf(key); at >= 0 && at < xrefAt; at = pdf.indexOf(key, at + 1)) {
        const qsizetype nameAt = at + key.size();
        qsizetype end = nameAt;
        while (end < pdf.size() && !isDelimiter(pdf.at(end))) ++end;
        // A name already carrying its tag is not a key in the map, so it is not tagged twice.
        const auto tag = tags.find(pdf.mid(nameAt, end - nameAt));
        if (tag != tags.end()) insertions.append({nameAt, tag->second});
    }
    if (insertions.isEmpty()) return pdf;

    // With 7-byte tags inserted at 500 and 900, an object at 700 moves by 7 and one at 1000 by 14.
    const auto shiftAt = [&](qsizetype offset) {
        qsizetype shift = 0;
        for (const Insertion &insertion : insertions) {
            if (insertion.at < offset) shift += insertion.text.size();
        }
        return shift;
    };

    QByteArray out;
    out.reserve(pdf.size() + 64);
    qsizetype copied = 0;
    for (const Insertion &insertion : insertions) {
        out += pdf.mid(copied, insertion.at - copied);
        out += insertion.text;
        copied = insertion.at;
    }
    out += pdf.mid(copied, xrefAt - copied);

    // The classic table Qt writes: "xref", "0 N", then N entries of "oooooooooo ggggg n \n".
    const qsizetype trailerAt = pdf.indexOf("trailer", xrefAt);
    if (trailerAt < 0) return pdf;
    const QList<QByteArray> lines = pdf.mid(xrefAt, trailerAt - xrefAt).split('\n');
    QByteArray table;
    for (const QByteArray &line : lines) {
        // Only in-use entries hold an offset to move; free entries and the subsection line are
        // copied as they are. Padding to ten digits keeps the entries at their fixed width:
        // 0000000700 becomes 0000000707.
        if (line.size() >= 18 && line.at(10) == ' ' && line.at(16) == ' ' && line.endsWith(" n ")) {
            const qsizetype offset = line.left(10).toLongLong();
            table +=
                QByteArray::number(offset + shiftAt(offset)).rightJustified(10, '0') + line.mid(10);
        } else {
            table += line;
        }
        table += '\n';
    }
    // The split leaves an empty piece after the last newline, and the loop gave that piece a
    // newline of its own.
    table.chop(1);
    const qsizetype newXrefAt = out.size();
    out += table;
    out += pdf.mid(trailerAt, startXrefKey - trailerAt);
    out += "startxref\n" + QByteArray::number(newXrefAt) + "\n%%EOF\n";
    return out;
}
