/*
 * Builds ZIP archives in memory for tests and unpacks them again. One builder and the reader go
 * through libzip, with byte arrays in place of files. The other builder writes the headers itself
 * and leans on the helpers before it: a CRC that skips over runs of zeros, a bit packer and a
 * DEFLATE encoder for zeros, so a huge run needs far less memory than its full size. The last
 * function patches sizes inside a finished archive.
 */
#include "support/zip_test_kit.h"

#include <zip.h>

#include <QtEndian>

#include <algorithm>
#include <iterator>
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
    // Closing the archive drops its reference to the buffer. This extra one keeps the written
    // bytes alive for the read below, and zip_source_free gives it up.
    zip_source_keep(buffer);
    for (const Entry &entry : entries) {
        // The source borrows the entry's bytes, and libzip reads them when the archive is closed,
        // so the entries must stay unchanged until then.
        zip_source_t *source =
            zip_source_buffer(archive, entry.bytes.constData(), entry.bytes.size(), 0);
        const zip_int64_t index =
            zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            throw std::runtime_error("cannot add a zip entry");
        }
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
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
        // A failed open leaves the source with the caller. After a successful one the archive owns
        // it and zip_discard releases both.
        zip_source_free(source);
        throw std::runtime_error("not a consistent zip");
    }
    std::vector<Listed> listed;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        Listed entry{QString::fromUtf8(stat.name), int(stat.comp_method),
                     QByteArray(qsizetype(stat.size), '\0')};
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
        listed.push_back(entry);
    }
    zip_discard(archive);
    return listed;
}

namespace {

// Multiplies a 32 by 32 bit matrix by a vector: matrix[n] is the image of bit n, and the images of
// the set bits are XORed. The vector 5 gives matrix[0] ^ matrix[2].
quint32 crcTimes(const quint32 *matrix, quint32 vector) {
    quint32 sum = 0;
    for (; vector != 0; vector >>= 1, ++matrix) {
        if (vector & 1u) sum ^= *matrix;
    }
    return sum;
}

// The CRC-32 of `bytes` followed by `zeros` zero bytes: the register after a zero bit is a
// linear map of the one before, so the zeros are applied by squaring that map.
quint32 crc32Of(const QByteArray &bytes, qint64 zeros = 0) {
    quint32 reg = 0xFFFFFFFFu;
    for (const char c : bytes) {
        reg ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit) reg = (reg >> 1) ^ ((reg & 1u) ? 0xEDB88320u : 0u);
    }
    quint32 step[32];
    // The map for one zero bit: bit 0 falls out and turns into the polynomial, and each other bit
    // n moves down to n - 1.
    step[0] = 0xEDB88320u;
    for (int n = 1; n < 32; ++n) step[n] = 1u << (n - 1);
    // Round k, counted from 0, holds the map for 2^k zero bits. Three zero bytes are 24 bits,
    // binary 11000, so the maps for 8 and 16 bits are applied.
    for (quint64 bits = quint64(zeros) * 8; bits != 0; bits >>= 1) {
        if (bits & 1u) reg = crcTimes(step, reg);
        quint32 squared[32];
        for (int n = 0; n < 32; ++n) squared[n] = crcTimes(step, step[n]);
        std::copy(std::begin(squared), std::end(squared), std::begin(step));
    }
    return ~reg;
}

class BitWriter {
public:
    // Low bits first, as DEFLATE packs them.
    void bits(quint32 value, int count) {
        // Fewer than 8 bits wait between calls, so 32 more fit easily. The value must have no bits
        // set above count, or they would leak into what follows.
        buffer_ |= quint64(value) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_.append(char(buffer_ & 0xFF));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    // Huffman codes go most significant bit first.
    void code(quint32 value, int count) {
        quint32 reversed = 0;
        // Turns the code round for the low-first writer: 0x30 in 8 bits, 00110000, becomes
        // 00001100.
        for (int i = 0; i < count; ++i) reversed |= ((value >> i) & 1u) << (count - 1 - i);
        bits(reversed, count);
    }
    QByteArray finish() {
        if (filled_ > 0) bits(0, 8 - filled_);
        return out_;
    }

private:
    QByteArray out_;
    quint64 buffer_ = 0;
    int filled_ = 0;
};

// One final block with the fixed codes: a literal zero, then copies of 258 from one back.
QByteArray deflateZeros(qint64 size) {
    BitWriter out;
    out.bits(1, 1);  // final block
    out.bits(1, 2);  // fixed codes
    qint64 left = size;
    if (left > 0) {
        // A copy needs a byte behind it to repeat, so the first zero is a literal. 600 zeros
        // become this literal, two copies and 83 more literals; a size of 0 leaves just the end
        // mark.
        out.code(0x30, 8);  // literal 0
        --left;
    }
    for (; left >= 258; left -= 258) {
        // Symbol 285 stands for 258 without extra bits, and its fixed code is 0xC0 + (285 - 280).
        out.code(0xC5, 8);  // length 258
        out.code(0, 5);     // distance 1
    }
    for (; left > 0; --left) out.code(0x30, 8);
    out.code(0, 7);  // end of block
    return out.finish();
}

void put16(QByteArray &out, quint32 value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}
void put32(QByteArray &out, quint32 value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

QByteArray makeZipByHand(const std::vector<Entry> &entries, const std::vector<Zeros> &zeros) {
    struct Written {
        QByteArray name;
        int method;
        quint32 crc, compressed, size, offset;
    };
    QByteArray zip;
    std::vector<Written> written;
    auto add = [&](const QString &name, int method, quint32 crc, const QByteArray &data,
                   quint64 size) {
        // The offset is the archive's length before this header is appended, so the entry must be
        // built first. Sizes and offsets are 32 bits wide here, with no ZIP64 fields.
        const Written entry{name.toUtf8(),        method,        crc,
                            quint32(data.size()), quint32(size), quint32(zip.size())};
        put32(zip, 0x04034b50);
        put16(zip, 20);
        put16(zip, 0x0800);  // UTF-8 name
        put16(zip, quint32(method));
        put16(zip, 0);
        put16(zip, 0x21);  // 1 January 1980
        put32(zip, entry.crc);
        put32(zip, entry.compressed);
        put32(zip, entry.size);
        put16(zip, quint32(entry.name.size()));
        put16(zip, 0);
        zip.append(entry.name);
        zip.append(data);
        written.push_back(entry);
    };
    for (const Entry &entry : entries)
        add(entry.name, 0, crc32Of(entry.bytes), entry.bytes, quint64(entry.bytes.size()));
    for (const Zeros &run : zeros)
        add(run.name, 8, crc32Of({}, run.size), deflateZeros(run.size), quint64(run.size));

    const quint32 directory = quint32(zip.size());
    for (const Written &entry : written) {
        put32(zip, 0x02014b50);
        put16(zip, 20);
        put16(zip, 20);
        put16(zip, 0x0800);
        put16(zip, quint32(entry.method));
        put16(zip, 0);
        put16(zip, 0x21);
        put32(zip, entry.crc);
        put32(zip, entry.compressed);
        put32(zip, entry.size);
        put16(zip, quint32(entry.name.size()));
        put16(zip, 0);
        put16(zip, 0);
        put16(zip, 0);
        put16(zip, 0);
        put32(zip, 0);
        put32(zip, entry.offset);
        zip.append(entry.name);
    }
    const quint32 directorySize = quint32(zip.size()) - directory;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, quint32(written.size()));
    put16(zip, quint32(written.size()));
    put32(zip, directorySize);
    put32(zip, directory);
    put16(zip, 0);
    return zip;
}

void setDeclaredSize(QByteArray &zip, const QByteArray &name, quint32 size) {
    struct Header {
        QByteArray signature;
        int nameLengthAt, nameAt, sizeAt;
    };
    const Header headers[] = {{QByteArray("PK\x03\x04", 4), 26, 30, 22},
                              {QByteArray("PK\x01\x02", 4), 28, 46, 24}};
    for (const Header &header : headers) {
        // The search goes on after a hit, so entries sharing the name are all patched, and an
        // unknown name leaves the archive as it was.
        for (qsizetype at = zip.indexOf(header.signature); at >= 0;
             at = zip.indexOf(header.signature, at + 1)) {
            // Taken anew for each hit, because zip.data() below may detach the array and move its
            // bytes.
            const auto *base = reinterpret_cast<const uchar *>(zip.constData() + at);
            const quint16 length = qFromLittleEndian<quint16>(base + header.nameLengthAt);
            if (zip.mid(at + header.nameAt, length) == name) {
                qToLittleEndian<quint32>(
                    size, reinterpret_cast<uchar *>(zip.data() + at + header.sizeAt));
            }
        }
    }
}

}  // namespace ziptest
