#pragma once

#include "ui/components/hub_tabs.h"
#include "ui/components/shell_icons.h"

#include <QString>

#include <optional>
#include <vector>

// One section of the home shell; its id is also the access-lock capability of its page.
struct ShellSection {
    QString id;
    QString label;
    ShellIcon icon;
};

// The seven sections in their fixed order.
class ShellSections {
public:
    ShellSections() = delete;

    static const std::vector<ShellSection> &all();
    // Every section, less `audit` while its feature is switched off.
    static std::vector<ShellSection> visible(const FeatureOn &featureOn);
    static std::optional<ShellSection> byId(const QString &id);
    // Position of the section among `sections`, or none.
    static std::optional<int> indexOf(const std::vector<ShellSection> &sections, const QString &id);
};
