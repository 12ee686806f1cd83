#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>

// One thing the access lock can close: a section of the home shell or a single action.
struct LockCapability {
    const char *id;        // what `access_lock_caps.capability` and the rights tables store
    const char *label;     // Korean, as the settings and the side rail show it
    bool lockedByDefault;  // how a first switch-on of the lock leaves it
    bool shellSection;     // also a section of the home shell, which shares id and label
};

// The screens the access lock can close, their Korean labels and default locks.
class AccessLock {
public:
    AccessLock() = delete;

    // The seven sections of the home shell in their order, then the approval of leave requests.
    static constexpr std::array<LockCapability, 8> table{{
        {"dashboard", "현황", false, true},
        {"employees", "사원", false, true},
        {"work", "근무", false, true},
        {"payroll", "급여", true, true},
        {"audit", "기록", true, true},
        {"master", "기준", true, true},
        {"settings", "설정", true, true},
        {"leave_approve", "휴가 허락", true, false},
    }};
    static constexpr int sectionCount() {
        return static_cast<int>(std::count_if(
            table.begin(), table.end(), [](const LockCapability &c) { return c.shellSection; }));
    }

    // The ids of `table` in order.
    static const QStringList &capabilities();
    // The label of a capability; any other text unchanged.
    static QString label(const QString &capability);
    // False for a capability the table does not list.
    static bool lockedByDefault(const QString &capability);
};
