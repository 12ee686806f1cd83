#pragma once

#include "models/korean_bank.h"

#include <QList>
#include <QString>

#include <optional>

// The banks whose three-digit codes a pay account may carry.
class KoreanBanks {
public:
    KoreanBanks() = delete;

    static const QList<KoreanBank> &all();
    // The bank whose code equals the trimmed text exactly.
    static std::optional<KoreanBank> byCode(const QString &code);
};
