#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Hand-made ZIP archives for the backup codec's tests, and a look inside the ones it writes.
namespace ziptest {

struct Entry {
    QString name;
    QByteArray bytes;
    bool stored = false;  // kept uncompressed, so a test can damage its bytes in place
};

struct Listed {
    QString name;
    int method = -1;
    QByteArray bytes;
};

QByteArray makeZip(const std::vector<Entry> &entries);
std::vector<Listed> listZip(const QByteArray &zip);

// A ZIP put together byte by byte, so it may hold what no ZIP writer makes: two entries of one
// name, or entries that are long runs of zeros (deflated by hand to a few bytes per 258 zeros,
// with their true size and checksum). The `entries` are stored uncompressed; `zeros` follow.
struct Zeros {
    QString name;
    qint64 size = 0;
};
QByteArray makeZipByHand(const std::vector<Entry> &entries, const std::vector<Zeros> &zeros = {});

// Rewrites the uncompressed size that the local and central headers of an entry declare.
void setDeclaredSize(QByteArray &zip, const QByteArray &name, quint32 size);

}  // namespace ziptest
