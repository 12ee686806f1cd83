/*
 * Rewrites the drawing parts inside an XLSX archive so that pictures keep their own size.
 * anchorByExtent opens the archive, reads each matching part with entry, passes it through
 * oneCellAnchors and queues the result as a replacement. Nothing reaches the file until zip_close;
 * an earlier failure discards the queued changes and leaves the file as it was.
 */
#include "services/documents/xlsx_picture_anchors.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>

#include <zip.h>

#include <memory>

namespace {

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

QByteArray entry(zip_t *archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return {};
    zip_file_t *file = zip_fopen_index(archive, index, 0);
    if (!file) return {};
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    // A short read counts as a failure, and the caller takes an empty result to mean that the part
    // could not be read.
    return read == zip_int64_t(stat.size) ? bytes : QByteArray();
}

// One drawing part with each two-cell anchor turned into a one-cell anchor of its extent.
QByteArray oneCellAnchors(const QByteArray &drawing) {
    // Group 1 is the from cell, 2 the rest of the anchor, and 3 and 4 the extent found inside that
    // rest; the to cell is matched but not kept.
    static const QRegularExpression anchor(
        QStringLiteral(
            R"re(<xdr:twoCellAnchor[^>]*>(<xdr:from>.*?</xdr:from>)<xdr:to>.*?</xdr:to>)re"
            R"re((.*?<a:ext cx="(\d+)" cy="(\d+)"/>.*?)</xdr:twoCellAnchor>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    QString text = QString::fromUtf8(drawing);
    text.replace(anchor, QStringLiteral(R"re(<xdr:oneCellAnchor>\1<xdr:ext cx="\3" cy="\4"/>)re"
                                        R"re(\2</xdr:oneCellAnchor>)re"));
    return text.toUtf8();
}

}  // namespace

bool XlsxPictureAnchors::anchorByExtent(const QString &path) {
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(QFile::encodeName(path).constData(), 0, &error));
    if (!archive) return false;
    static const QRegularExpression drawingPart(QStringLiteral(R"(^xl/drawings/drawing\d+\.xml$)"));
    // The replaced texts stay alive until the archive is written.
    QList<QByteArray> parts;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(archive.get(), zip_uint64_t(i), 0);
        if (!name || !drawingPart.match(QString::fromUtf8(name)).hasMatch()) continue;
        const QByteArray drawing = entry(archive.get(), zip_uint64_t(i));
        if (drawing.isEmpty()) return false;
        parts.append(oneCellAnchors(drawing));
        // The final 0 leaves the buffer with the caller, so the bytes have to live in parts. When
        // that list grows, the QByteArray objects move but their data does not.
        zip_source_t *source = zip_source_buffer(archive.get(), parts.last().constData(),
                                                 zip_uint64_t(parts.last().size()), 0);
        if (!source) return false;
        if (zip_file_replace(archive.get(), zip_uint64_t(i), source, 0) != 0) {
            // The archive takes over the source only when the replacement succeeds.
            zip_source_free(source);
            return false;
        }
    }
    // A failed zip_close leaves the archive open, a successful one frees it. The smart pointer
    // therefore lets go first, and the failure path discards by hand.
    zip_t *open = archive.release();
    if (zip_close(open) == 0) return true;
    zip_discard(open);
    return false;
}
