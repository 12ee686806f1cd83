#pragma once

#include "services/features/feature_group.h"

#include <QSet>
#include <QString>

#include <vector>

// Which features are on, given the set of switched-off group keys. A feature key that no group
// lists, and the empty key, are always on.
class FeatureFlags {
public:
    FeatureFlags() = delete;

    // The ten groups in the order the settings screen shows them.
    static const std::vector<FeatureGroup> &groups();

    static bool enabled(const QSet<QString> &disabledGroups, const QString &featureKey);

    // Whether entries of an inbox kind are shown; payslips belong to no group and always are.
    static bool inboxKindOn(const QSet<QString> &disabledGroups, const QString &kind);
    // The feature an inbox kind follows; empty (always on) for a kind of no group.
    static QString inboxFeatureKey(const QString &kind);
};
