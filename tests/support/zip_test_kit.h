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

// Rewrites the uncompressed size that the local and central headers of an entry declare.
void setDeclaredSize(QByteArray &zip, const QByteArray &name, quint32 size);

}  // namespace ziptest
