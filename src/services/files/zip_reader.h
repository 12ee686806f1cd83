#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct zip;
class StagingFile;

// One ZIP archive opened for reading, from memory or from its file, and treated as untrusted:
// entries are found by name only and never become paths; an archive with two entries of the
// same name is refused, since another extractor could show the other copy; every entry is read
// against the size it declares, and one that inflates to more is refused as soon as it does.
class ZipReader {
public:
    // The bytes must outlive the reader: the archive is read in place.
    explicit ZipReader(const QByteArray &bytes);
    // Reads the file as it goes; nothing but the directory is held in memory.
    static ZipReader fromFile(const QString &path);
    ~ZipReader();
    ZipReader(ZipReader &&other) noexcept;
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;
    ZipReader &operator=(ZipReader &&) = delete;

    // The first entry in archive order whose full name, or last path component (trailing
    // separators dropped; "/" and "\" both separate), is the one wanted.
    std::optional<quint64> find(const QString &wanted) const;
    // The inflated size the entry declares; `wanted` names it in errors.
    qint64 declaredSize(quint64 index, const QString &wanted) const;
    // The whole entry, refused when it declares more than `limit`.
    QByteArray read(quint64 index, const QString &wanted, qint64 limit) const;
    // Inflates the entry in chunks onto the end of `target`, refused when it declares more
    // than `limit`; with `prefix` only that many first bytes. Returns the bytes written.
    qint64 extract(quint64 index, const QString &wanted, qint64 limit, StagingFile &target,
                   std::optional<qint64> prefix = std::nullopt) const;

private:
    explicit ZipReader(struct zip *archive);
    void refuseDuplicateNames() const;

    struct zip *archive_ = nullptr;
};
