#pragma once

#include <QString>

#include <functional>
#include <vector>

// Whether the feature of a key is on; the screens pass HrController::isFeatureEnabled.
using FeatureOn = std::function<bool(const QString &featureKey)>;

// One tab of a section page, by the number that navigation requests use.
struct HubTab {
    int index = 0;
    QString label;
    QString featureKey;  // empty: always shown
    QString capability;  // access-lock capability of its own; empty: the section's alone
};

// The numbered tabs of the sections; the side rail lists them as sub-navigation, the hub pages
// as their tab bars, and the global search checks their feature keys.
class HubTabs {
public:
    HubTabs() = delete;

    // Every tab of the section in order; none for a section without tabs or an unknown id.
    static const std::vector<HubTab> &of(const QString &sectionId);
    // The tabs whose feature is on.
    static std::vector<HubTab> visible(const QString &sectionId, const FeatureOn &featureOn);
    // The feature key of a tab; empty for a tab without one or a number beyond the table.
    static QString featureKey(const QString &sectionId, int tab);
    // The access-lock capability a tab needs besides its section's: the approval of leave
    // requests has one of its own; every other tab needs only the section.
    static QString capability(const QString &sectionId, int tab);
};
