#include "support/zip_test_kit.h"

#include <zip.h>

#include <QtEndian>

#include <stdexcept>

namespace ziptest {

QByteArray makeZip(const std::vector<Entry> &entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        throw std::runtime_error("cannot start a zip");
    }
    zip_source_keep(buffer);
    for (const Entry &entry : entries) {
        zip_source_t *source = zip_source_buffer(archive, entry.bytes.constData(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            throw std::runtime_error("cannot add a zip entry");
        }
        zip_set_file_compression(archive, zip_uint64_t(index), entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    if (zip_close(archive) < 0) {
        throw std::runtime_error("cannot write a zip");
    }
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    QByteArray bytes(qsizetype(zip_source_tell(buffer)), Qt::Uninitialized);
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), zip_uint64_t(bytes.size()));
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

std::vector<Listed> listZip(const QByteArray &zip) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(zip.constData(), zip.size(), 0, &error);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr) {
        zip_source_free(source);
        throw std::runtime_error("not a consistent zip");
    }
    std::vector<Listed> listed;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        Listed entry{QString::fromUtf8(stat.name), int(stat.comp_method), QByteArray(qsizetype(stat.size), '\0')};
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
        listed.push_back(entry);
    }
    zip_discard(archive);
    return listed;
}

void setDeclaredSize(QByteArray &zip, const QByteArray &name, quint32 size) {
    struct Header {
        QByteArray signature;
        int nameLengthAt, nameAt, sizeAt;
    };
    const Header headers[] = {{QByteArray("PK\x03\x04", 4), 26, 30, 22}, {QByteArray("PK\x01\x02", 4), 28, 46, 24}};
    for (const Header &header : headers) {
        for (qsizetype at = zip.indexOf(header.signature); at >= 0; at = zip.indexOf(header.signature, at + 1)) {
            const auto *base = reinterpret_cast<const uchar *>(zip.constData() + at);
            const quint16 length = qFromLittleEndian<quint16>(base + header.nameLengthAt);
            if (zip.mid(at + header.nameAt, length) == name) {
                qToLittleEndian<quint32>(size, reinterpret_cast<uchar *>(zip.data() + at + header.sizeAt));
            }
        }
    }
}

}  // namespace ziptest
