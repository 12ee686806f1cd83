#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One entry of the leave type catalogue.
struct LeaveType {
    qint64 id = 0;
    QString code;
    QString name;
    bool isPaid = false;
    bool deductsAnnual = false;  // approving a request consumes days of a balance
    std::optional<double> defaultDays;
    bool isActive = false;

    // "유급"/"무급", then "연차차감" and "미사용" where they apply.
    QString extra() const;
};
