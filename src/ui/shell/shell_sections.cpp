/*
 * Derives the shell's sections from the access lock's capability table, so ids, labels and order
 * have one source. The full list is built once; filtering by feature switch and lookups by id work
 * from it or from a list the caller holds.
 */
#include "ui/shell/shell_sections.h"

#include "services/access/access_lock.h"

#include <array>

namespace {

// The icons of the sections, in the order the capability table lists them.
constexpr std::array kSectionIcons{ShellIcon::dashboard, ShellIcon::badge,   ShellIcon::clock,
                                   ShellIcon::banknotes, ShellIcon::history, ShellIcon::tree,
                                   ShellIcon::gear};
// Changing the number of icons or sections alone fails the build; a wrong order is not caught.
static_assert(kSectionIcons.size() == AccessLock::sectionCount());

}  // namespace

const std::vector<ShellSection> &ShellSections::all() {
    static const std::vector<ShellSection> sections = [] {
        std::vector<ShellSection> list;
        for (const LockCapability &capability : AccessLock::table) {
            if (!capability.shellSection) continue;
            // The list size before the push is the icon index, so skipped rows use up no icon: if
            // the third row is skipped, the fourth takes icon 2.
            list.push_back({QString::fromLatin1(capability.id), QString::fromUtf8(capability.label),
                            kSectionIcons[list.size()]});
        }
        return list;
    }();
    return sections;
}

std::vector<ShellSection> ShellSections::visible(const FeatureOn &featureOn) {
    const bool auditOn = featureOn(QStringLiteral("audit"));
    std::vector<ShellSection> shown;
    for (const ShellSection &section : all()) {
        // Only the audit section depends on its switch; the others are always shown, in table
        // order.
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

// The position counts within the given list, so hiding a section shifts those after it: with
// position 4 hidden, the former 5 is found at 4.
std::optional<int> ShellSections::indexOf(const std::vector<ShellSection> &sections,
                                          const QString &id) {
    for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
        if (sections[i].id == id) {
            return i;
        }
    }
    return std::nullopt;
}
