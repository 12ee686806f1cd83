/*
 * Examines an ELF file from its header outward and stops at the first failed test: the header's
 * own fields, then the extent of the program and section tables, then the bytes that each mapped
 * segment claims. Everything is read with seek and read, not by mapping, so a short file shows up
 * as a failed read. The ranges are compared with one file size taken at the start.
 */
#include "module_file_check.h"

#include <QFile>

#include <elf.h>

#include <cstring>

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kOwnMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kOwnMachine = EM_AARCH64;
#else
constexpr Elf64_Half kOwnMachine = EM_NONE;  // not checked
#endif

constexpr unsigned char kOwnData =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// offset + count * size lies within the file, without overflowing.
bool fits(quint64 offset, quint64 count, quint64 size, quint64 fileSize) {
    // Comes first so that the subtraction below cannot wrap around.
    if (offset > fileSize) return false;
    // Divides because count * size could overflow: in 1000 bytes, from offset 64, 936 / 56 lets 16
    // entries of 56 bytes fit and refuses 17.
    if (size != 0 && count > (fileSize - offset) / size) return false;
    return true;
}

template <typename T>
bool readAt(QFile &file, quint64 offset, T &out) {
    return file.seek(static_cast<qint64>(offset)) &&
           file.read(reinterpret_cast<char *>(&out), sizeof(T)) == qint64(sizeof(T));
}

QString damaged(const QString &path) {
    return QStringLiteral("응용 모듈 파일(") + path +
           QStringLiteral(")이 손상되었거나 끝이 잘려 있어 불러올 수 없습니다. 프로그램을 다시 "
                          "설치하세요.");
}

}  // namespace

std::optional<QString> ModuleFileCheck::problem(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("응용 모듈 파일(") + path +
               QStringLiteral(")을 읽을 수 없습니다. 파일의 권한을 확인하세요.");
    }
    const quint64 size = static_cast<quint64>(file.size());
    Elf64_Ehdr header{};
    if (!readAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        return damaged(path);
    }
    // The ELF mark has been found by now, so a mismatch here is reported as the wrong kind of
    // module, not as damage.
    if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != kOwnData ||
        header.e_type != ET_DYN || (kOwnMachine != EM_NONE && header.e_machine != kOwnMachine)) {
        return QStringLiteral("응용 모듈 파일(") + path +
               QStringLiteral(")이 이 컴퓨터에서 쓸 수 있는 모듈이 아닙니다. 프로그램을 다시 "
                              "설치하세요.");
    }
    // The entry size must match the struct because the loop below steps by sizeof(Elf64_Phdr).
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 ||
        !fits(header.e_phoff, header.e_phnum, sizeof(Elf64_Phdr), size)) {
        return damaged(path);
    }
    // The section table comes last in the file, so a file cut anywhere loses it.
    if (header.e_shoff != 0 && (header.e_shentsize != sizeof(Elf64_Shdr) ||
                                !fits(header.e_shoff, header.e_shnum, sizeof(Elf64_Shdr), size))) {
        return damaged(path);
    }
    for (Elf64_Half i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        if (!readAt(file, header.e_phoff + quint64(i) * sizeof(Elf64_Phdr), segment)) {
            return damaged(path);
        }
        const bool mapped = segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC;
        // Uses p_filesz, not p_memsz: memory beyond the file's bytes is zero-filled and takes no
        // room in the file.
        if (mapped && !fits(segment.p_offset, 1, segment.p_filesz, size)) return damaged(path);
    }
    return std::nullopt;
}
