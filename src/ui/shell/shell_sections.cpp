#include "ui/shell/shell_sections.h"

#include "services/feature_flags.h"

const std::vector<ShellSection> &ShellSections::all() {
    static const std::vector<ShellSection> sections = {
        {QStringLiteral("dashboard"), QStringLiteral("현황"), ShellIcon::dashboard},
        {QStringLiteral("employees"), QStringLiteral("사원"), ShellIcon::badge},
        {QStringLiteral("work"), QStringLiteral("근무"), ShellIcon::clock},
        {QStringLiteral("payroll"), QStringLiteral("급여"), ShellIcon::banknotes},
        {QStringLiteral("audit"), QStringLiteral("기록"), ShellIcon::history},
        {QStringLiteral("master"), QStringLiteral("기준"), ShellIcon::tree},
        {QStringLiteral("settings"), QStringLiteral("설정"), ShellIcon::gear},
    };
    return sections;
}

std::vector<ShellSection> ShellSections::visible(const QSet<QString> &disabledGroups) {
    const bool auditOn = FeatureFlags::enabled(disabledGroups, QStringLiteral("audit"));
    std::vector<ShellSection> shown;
    for (const ShellSection &section : all()) {
        if (section.id != QLatin1String("audit") || auditOn) {
            shown.push_back(section);
        }
    }
    return shown;
}

std::optional<ShellSection> ShellSections::byId(const QString &id) {
    for (const ShellSection &section : all()) {
        if (section.id == id) {
            return section;
        }
    }
    return std::nullopt;
}

std::optional<int> ShellSections::indexOf(const std::vector<ShellSection> &sections,
                                          const QString &id) {
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        if (sections[i].id == id) {
            return i;
        }
    }
    return std::nullopt;
}
