/*
 * Puts one switch in front of a hash: while the store is unreachable a read answers nullopt, just
 * as for an absent entry, whereas a write or removal throws before the hash is touched, so earlier
 * entries survive.
 */
#include "support/memory_protected_store.h"

namespace {
const QString kUnreachable = QStringLiteral("보호 저장소에 연결할 수 없습니다.");
}

std::optional<QString> MemoryProtectedStore::read(const QString &entry) {
    if (!reachable_) {
        return std::nullopt;
    }
    const auto it = entries_.constFind(entry);
    if (it == entries_.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

void MemoryProtectedStore::write(const QString &entry, const QString &value) {
    if (!reachable_) {
        throw writeFailed(kUnreachable);
    }
    entries_.insert(entry, value);
}

void MemoryProtectedStore::remove(const QString &entry) {
    if (!reachable_) {
        throw removeFailed(kUnreachable);
    }
    entries_.remove(entry);
}
