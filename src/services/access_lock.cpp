/*
 * Serves the lockable ids and their labels from one ordered array, so the list and the label
 * lookup share the same ids.
 */
#include "services/access_lock.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<const char *, const char *>, 8> kLabels{{
    {"dashboard", "현황"},
    {"employees", "사원"},
    {"work", "근무"},
    {"payroll", "급여"},
    {"audit", "기록"},
    {"master", "기준"},
    {"settings", "설정"},
    {"leave_approve", "휴가 허락"},
}};

}  // namespace

const QStringList &AccessLock::capabilities() {
    static const QStringList ids = [] {
        QStringList list;
        for (const auto &[id, label] : kLabels) list.append(QString::fromLatin1(id));
        return list;
    }();
    return ids;
}

QString AccessLock::label(const QString &capability) {
    for (const auto &[id, label] : kLabels) {
        // The Korean label needs fromUtf8, because Latin-1 decoding would split its bytes into
        // wrong characters.
        if (capability == QLatin1String(id)) return QString::fromUtf8(label);
    }
    return capability;
}
