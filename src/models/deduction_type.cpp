#include "models/deduction_type.h"

#include "models/flag_summary.h"

#include <QStringList>

QString DeductionType::extra() const {
    QStringList words{isStatutory ? QStringLiteral("법정") : QStringLiteral("약정")};
    if (!isActive) {
        words << QStringLiteral("미사용");
    }
    return words.join(QString::fromUtf8(flagSummarySeparator));
}
