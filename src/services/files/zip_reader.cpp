/*
 * Opens a ZIP archive through libzip, looks entries up by name and inflates them either into
 * memory or chunk by chunk into a staging file. Opening scans the directory for repeated names
 * before a reader is handed out. A caller takes an index from find and passes it to read or
 * extract; both compare the declared size with the limit before inflating anything, then pull the
 * bytes through an EntryStream, which turns libzip failures into a FormatError naming the entry.
 * The reader owns the archive handle and discards it at the end, so nothing is written back.
 */
#include "services/files/zip_reader.h"

#include "services/files/file_steps.h"
#include "services/files/staging_file.h"
#include "utils/app_error.h"

#include <QFile>
#include <QSet>

#include <zip.h>

#include <algorithm>
#include <limits>
#include <cerrno>
#include <utility>
#include <vector>

namespace {

FormatError notReadable() {
    return FormatError(QStringLiteral("백업 파일이 손상되었거나 ZIP 파일이 아닙니다."));
}

FormatError damaged(const QString &entry) {
    return FormatError(QStringLiteral("백업의 %1 항목이 손상되어 읽을 수 없습니다.").arg(entry));
}

FormatError tooLarge(const QString &entry) {
    return FormatError(QStringLiteral("백업의 %1 항목이 너무 큽니다.").arg(entry));
}

// "dir/sub/" loses its trailing slash, the last separator is then at 3 and "sub" is returned. A
// name without separators comes back whole, one made only of separators comes back empty.
QString baseName(QString name) {
    while (name.endsWith(u'/') || name.endsWith(u'\\')) {
        name.chop(1);
    }
    const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    return cut < 0 ? name : name.mid(cut + 1);
}

constexpr qint64 kChunk = 256 * 1024;

// An entry being inflated: libzip checks the CRC once the entry has been read to its end.
class EntryStream {
public:
    EntryStream(zip_t *archive, quint64 index, QString wanted) : wanted_(std::move(wanted)) {
        file_ = zip_fopen_index(archive, index, 0);
        if (file_ == nullptr) throw damaged(wanted_);
    }
    // Closes an entry whose reading stopped early, by an exception or after a prefix; finish
    // leaves a null here.
    ~EntryStream() {
        if (file_ != nullptr) zip_fclose(file_);
    }
    EntryStream(const EntryStream &) = delete;
    EntryStream &operator=(const EntryStream &) = delete;

    // Up to `size` bytes; 0 at the end.
    qint64 read(char *into, qint64 size) {
        const zip_int64_t got = zip_fread(file_, into, zip_uint64_t(size));
        if (got < 0) throw damaged(wanted_);
        return got;
    }
    // The entry ends where it declared it would and its checksum holds.
    void finish() {
        // One byte is asked for beyond the declared size: getting it means the entry inflates to
        // more than it declared.
        char beyond = 0;
        const bool ended = read(&beyond, 1) == 0;
        // The handle is given up before the result is known, so the destructor does not close it
        // again when this throws.
        const bool sound = zip_fclose(std::exchange(file_, nullptr)) == 0;
        if (!ended || !sound) throw damaged(wanted_);
    }

private:
    QString wanted_;
    zip_file_t *file_ = nullptr;
};

}  // namespace

ZipReader::ZipReader(zip_t *archive) : archive_(archive) { refuseDuplicateNames(); }

ZipReader::ZipReader(const QByteArray &bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip will not free it.
    zip_source_t *source =
        zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        throw notReadable();
    }
    archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (archive_ == nullptr) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive.
        zip_source_free(source);
        throw notReadable();
    }
    refuseDuplicateNames();
}

ZipReader ZipReader::fromFile(const QString &path) {
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (archive != nullptr) {
        try {
            return ZipReader(archive);
        } catch (...) {
            // An object whose constructor throws gets no destructor call, so the handle is closed
            // here.
            zip_discard(archive);
            throw;
        }
    }
    // Trouble reaching the file is reported with its system cause, or EIO when errno holds none;
    // other codes, such as a file that is no ZIP, fall through to the format error.
    if (error == ZIP_ER_OPEN || error == ZIP_ER_READ || error == ZIP_ER_NOENT) {
        const int cause = error == ZIP_ER_NOENT ? ENOENT : errno;
        throw FileSystemError(
            FileSteps::failure(QStringLiteral("읽을"), path, cause != 0 ? cause : EIO));
    }
    throw notReadable();
}

ZipReader::~ZipReader() {
    if (archive_ != nullptr) zip_discard(archive_);
}

ZipReader::ZipReader(ZipReader &&other) noexcept
    : archive_(std::exchange(other.archive_, nullptr)) {}

void ZipReader::refuseDuplicateNames() const {
    QSet<QString> seen;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Names are decoded just as in find, so two that find would see as the same full name
        // count as duplicates.
        const char *raw = zip_get_name(archive_, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (raw == nullptr) continue;
        const QString name = QString::fromUtf8(raw);
        if (seen.contains(name)) {
            throw FormatError(
                QStringLiteral("백업에 같은 이름의 항목(%1)이 둘 이상 있어 읽을 수 없습니다.")
                    .arg(name));
        }
        seen.insert(name);
    }
}

std::optional<quint64> ZipReader::find(const QString &wanted) const {
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive_, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (raw == nullptr) continue;
        const QString name = QString::fromUtf8(raw);
        if (name == wanted || baseName(name) == wanted) return quint64(i);
    }
    return std::nullopt;
}

qint64 ZipReader::declaredSize(quint64 index, const QString &wanted) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size counts only when its valid flag is set; one beyond the signed range is refused
    // because the cast would turn it negative.
    if (zip_stat_index(archive_, index, 0, &stat) < 0 || (stat.valid & ZIP_STAT_SIZE) == 0 ||
        stat.size > zip_uint64_t(std::numeric_limits<qint64>::max())) {
        throw damaged(wanted);
    }
    return qint64(stat.size);
}

QByteArray ZipReader::read(quint64 index, const QString &wanted, qint64 limit) const {
    const qint64 declared = declaredSize(index, wanted);
    // Checked before the buffer is allocated, so a huge declared size costs no memory.
    if (declared > limit) throw tooLarge(wanted);
    EntryStream entry(archive_, index, wanted);
    QByteArray bytes(qsizetype(declared), Qt::Uninitialized);
    qint64 total = 0;
    while (total < declared) {
        const qint64 got = entry.read(bytes.data() + total, declared - total);
        // The data ended before the declared size; without this check the loop would not finish.
        if (got == 0) throw damaged(wanted);
        total += got;
    }
    entry.finish();
    return bytes;
}

qint64 ZipReader::extract(quint64 index, const QString &wanted, qint64 limit, StagingFile &target,
                          std::optional<qint64> prefix) const {
    const qint64 declared = declaredSize(index, wanted);
    if (declared > limit) throw tooLarge(wanted);
    const qint64 wantedBytes = prefix ? std::min(*prefix, declared) : declared;
    EntryStream entry(archive_, index, wanted);
    std::vector<char> chunk(std::size_t(std::min(kChunk, std::max<qint64>(wantedBytes, 1))));
    qint64 total = 0;
    while (total < wantedBytes) {
        const qint64 got =
            entry.read(chunk.data(), std::min<qint64>(qint64(chunk.size()), wantedBytes - total));
        if (got == 0) throw damaged(wanted);
        // Bytes reach the target before the checksum is known, so after a throw it may hold part
        // of an entry that must not be used.
        target.append(chunk.data(), got);
        total += got;
    }
    // A prefix shorter than the entry stops before its end, where finish would find more bytes and
    // report damage; its checksum stays unchecked.
    if (!prefix || wantedBytes == declared) entry.finish();
    return total;
}
