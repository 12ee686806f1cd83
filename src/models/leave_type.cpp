#include "models/leave_type.h"

#include "models/flag_summary.h"

#include <QStringList>

QString LeaveType::extra() const {
    QStringList words{isPaid ? QStringLiteral("유급") : QStringLiteral("무급")};
    if (deductsAnnual) {
        words << QStringLiteral("연차차감");
    }
    if (!isActive) {
        words << QStringLiteral("미사용");
    }
    return words.join(QString::fromUtf8(flagSummarySeparator));
}
