/*
 * Collects the words that apply and joins them last, so a failed condition leaves no stray
 * separator behind.
 */
#include "models/flag_summary.h"

#include <QStringList>

QString flagSummary(const char *first,
                    std::initializer_list<std::pair<bool, const char *>> further) {
    QStringList words{QString::fromUtf8(first)};
    for (const auto &[applies, word] : further) {
        if (applies) {
            words << QString::fromUtf8(word);
        }
    }
    return words.join(QStringLiteral(" \u00B7 "));
}
