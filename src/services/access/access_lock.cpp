/*
 * Looks capabilities up in the header's constexpr table, so an entry added there reaches the id
 * list, the labels and the default locks together.
 */
#include "services/access/access_lock.h"

namespace {

const LockCapability *find(const QString &capability) {
    for (const LockCapability &entry : AccessLock::table) {
        if (capability == QLatin1String(entry.id)) return &entry;
    }
    return nullptr;
}

}  // namespace

const QStringList &AccessLock::capabilities() {
    static const QStringList ids = [] {
        QStringList list;
        for (const LockCapability &entry : table) list.append(QString::fromLatin1(entry.id));
        return list;
    }();
    return ids;
}

QString AccessLock::label(const QString &capability) {
    const LockCapability *entry = find(capability);
    return entry ? QString::fromUtf8(entry->label) : capability;
}

bool AccessLock::lockedByDefault(const QString &capability) {
    const LockCapability *entry = find(capability);
    // An unlisted id gives a null entry, and the short circuit turns that into false.
    return entry && entry->lockedByDefault;
}
