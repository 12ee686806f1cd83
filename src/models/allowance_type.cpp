#include "models/allowance_type.h"

#include "models/flag_summary.h"

#include <QStringList>

QString AllowanceType::extra() const {
    QStringList words{isTaxable ? QStringLiteral("과세") : QStringLiteral("비과세")};
    if (isFixed) {
        words << QStringLiteral("고정");
    }
    if (!isActive) {
        words << QStringLiteral("미사용");
    }
    return words.join(QString::fromUtf8(flagSummarySeparator));
}
