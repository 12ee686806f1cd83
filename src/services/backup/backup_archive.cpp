/*
 * Packs a backup bundle into ZIP bytes with libzip and unpacks such bytes into a bundle again.
 * Encoding checks the key and the database sizes first, then hands the entries to a writer that
 * compresses them into a memory buffer. Decoding goes through the details step, which reads the
 * manifest, key and settings and confirms that both databases are present, and only then inflates
 * the databases. Problems with the content surface as FormatError, failures to build the ZIP as
 * FileSystemError.
 */
#include "services/backup/backup_archive.h"

#include "services/files/json_input.h"
#include "services/files/zip_reader.h"
#include "utils/app_error.h"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <optional>
#include <vector>

namespace {

const QString kManifest = QStringLiteral("manifest.json");
const QString kOps = QStringLiteral("hr_ops.db");
const QString kVault = QStringLiteral("pii_vault.db");
const QString kKey = QStringLiteral("vault_key.hex");
const QString kSettings = QStringLiteral("app_settings.json");

FormatError missing(const QString &entry) {
    return FormatError(QStringLiteral("백업에 %1 이(가) 없습니다.").arg(entry));
}

FileSystemError notWritten() {
    return FileSystemError(QStringLiteral("백업 ZIP을 만들지 못했습니다."));
}

// Builds the archive in memory; the added bytes must stay alive until finish().
class ZipWriter {
public:
    ZipWriter() {
        zip_error_t error;
        zip_error_init(&error);
        buffer_ = zip_source_buffer_create(nullptr, 0, 0, &error);
        if (buffer_ != nullptr) {
            archive_ = zip_open_from_source(buffer_, ZIP_TRUNCATE, &error);
        }
        zip_error_fini(&error);
        if (archive_ == nullptr) {
            if (buffer_ != nullptr) {
                // The destructor does not run when a constructor throws, so the buffer has to be
                // released here.
                zip_source_free(buffer_);
            }
            throw notWritten();
        }
        // Keep the buffer past zip_close, which would otherwise free it.
        zip_source_keep(buffer_);
    }

    // After a successful finish() only the extra buffer reference is left to release. Otherwise
    // the archive is still open and is discarded without being written, which also drops the
    // archive's own reference.
    ~ZipWriter() {
        if (archive_ != nullptr) {
            zip_discard(archive_);
        }
        zip_source_free(buffer_);
    }

    // A copy would release the same libzip handles a second time.
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    void add(const QString &name, const QByteArray &bytes) {
        // The last argument 0 leaves ownership of the bytes with the caller: libzip keeps the
        // pointer and reads through it when the archive is closed.
        zip_source_t *source =
            zip_source_buffer(archive_, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (source == nullptr) {
            throw notWritten();
        }
        const zip_int64_t index =
            zip_file_add(archive_, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // The archive takes over the source only when the entry is added, so it is freed by hand
        // on this path alone.
        if (index < 0) {
            zip_source_free(source);
            throw notWritten();
        }
        // Level 0 asks for libzip's default deflate level, not for uncompressed storage.
        if (zip_set_file_compression(archive_, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) < 0) {
            throw notWritten();
        }
    }

    QByteArray finish() {
        // A failed close leaves the archive open, and archive_ stays set so that the destructor
        // discards it.
        if (zip_close(archive_) < 0) {
            throw notWritten();
        }
        // A successful close has already freed the archive, so the pointer is cleared to keep the
        // destructor from discarding it again.
        archive_ = nullptr;
        QByteArray bytes;
        if (zip_source_open(buffer_) < 0) {
            throw notWritten();
        }
        // Seeking to the end gives the size, and seeking back makes the bytes readable from the
        // start.
        bool sound = zip_source_seek(buffer_, 0, SEEK_END) == 0;
        const zip_int64_t size = sound ? zip_source_tell(buffer_) : -1;
        sound = size > 0 && zip_source_seek(buffer_, 0, SEEK_SET) == 0;
        if (sound) {
            bytes.resize(qsizetype(size));
            qint64 total = 0;
            // A read may return fewer bytes than asked for, so it repeats until the size is
            // reached. A result of 0 or -1 before that clears the flag and ends in an exception
            // rather than a truncated archive.
            while (sound && total < size) {
                const zip_int64_t got =
                    zip_source_read(buffer_, bytes.data() + total, zip_uint64_t(size - total));
                sound = got > 0;
                total += std::max<zip_int64_t>(got, 0);
            }
        }
        zip_source_close(buffer_);
        if (!sound || bytes.isEmpty()) {
            throw notWritten();
        }
        return bytes;
    }

private:
    zip_source_t *buffer_ = nullptr;
    zip_t *archive_ = nullptr;
};

QString readText(const ZipReader &zip, quint64 index, const QString &name) {
    return jsonInput::decodeUtf8Strict(
        zip.read(index, name, BackupArchive::kMaxTextBytes),
        QStringLiteral("백업의 %1 을(를) UTF-8 글자로 읽을 수 없습니다.").arg(name));
}

}  // namespace

QByteArray BackupArchive::encode(const BackupBundle &bundle) {
    if (bundle.manifest.includesKey && !bundle.hasKey()) {
        throw FormatError(QStringLiteral("백업에 필요한 키가 없습니다."));
    }
    // A backup that could not be read back must never be written.
    if (bundle.opsBytes.size() > kMaxDatabaseBytes ||
        bundle.vaultBytes.size() > kMaxDatabaseBytes) {
        throw FileSystemError(
            QStringLiteral("자료 파일이 너무 커서 백업 ZIP을 만들지 못했습니다."));
    }
    // The manifest and key bytes are held in named locals because the writer stores only pointers
    // to them; a temporary passed to add() would be gone by finish().
    const QByteArray manifest = QByteArray::fromStdString(bundle.manifest.toJson().dump(2));
    const QByteArray key = bundle.manifest.includesKey ? bundle.keyHex->toUtf8() : QByteArray();

    ZipWriter zip;
    zip.add(kManifest, manifest);
    zip.add(kOps, bundle.opsBytes);
    zip.add(kVault, bundle.vaultBytes);
    if (bundle.manifest.includesKey) {
        zip.add(kKey, key);
    }
    // Empty settings are left out, so they come back from decoding as absent rather than as an
    // empty value.
    if (bundle.settingsBytes.has_value() && !bundle.settingsBytes->isEmpty()) {
        zip.add(kSettings, *bundle.settingsBytes);
    }
    return zip.finish();
}

BackupBundle BackupArchive::decode(const QByteArray &zipBytes) {
    const ZipReader zip(zipBytes);
    BackupBundle bundle = readDetails(zip);
    // readDetails() has thrown if either database is missing, so both lookups hold a value here.
    bundle.opsBytes = zip.read(*zip.find(kOps), kOps, kMaxDatabaseBytes);
    bundle.vaultBytes = zip.read(*zip.find(kVault), kVault, kMaxDatabaseBytes);
    return bundle;
}

BackupBundle BackupArchive::readDetails(const ZipReader &zip) {
    const auto manifestIndex = zip.find(kManifest);
    if (!manifestIndex) {
        throw missing(kManifest);
    }
    const auto json =
        jsonInput::parse(readText(zip, *manifestIndex, kManifest),
                         QStringLiteral("백업의 manifest.json 이(가) 올바른 JSON이 아닙니다."));
    if (!json.is_object()) {
        throw FormatError(QStringLiteral("백업의 manifest.json 형식이 올바르지 않습니다."));
    }
    BackupBundle bundle;
    bundle.manifest = BackupManifest::fromJson(json);

    if (const auto keyIndex = zip.find(kKey)) {
        const QString key = readText(zip, *keyIndex, kKey).trimmed();
        // A blank key entry counts as no key, which also turns includesKey off below.
        if (!key.isEmpty()) {
            bundle.keyHex = key;
        }
    }
    if (const auto settingsIndex = zip.find(kSettings)) {
        bundle.settingsBytes = zip.read(*settingsIndex, kSettings, kMaxTextBytes);
    }
    // What the file claims about a key does not count; what it carries does.
    bundle.manifest.includesKey = bundle.hasKey();

    // Looked for last, so a bad manifest or an unreadable text entry is reported ahead of a
    // missing database.
    if (!zip.find(kOps)) {
        throw missing(kOps);
    }
    if (!zip.find(kVault)) {
        throw missing(kVault);
    }
    return bundle;
}

QString BackupArchive::suggestedFileName(const QDateTime &localTime) {
    return QStringLiteral("PELMORA_BACKUP_") +
           localTime.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".zip");
}
