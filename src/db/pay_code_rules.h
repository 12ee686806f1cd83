#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>

class SqliteConnection;

// The catalogues whose codes are kept unique regardless of letter case.
enum class PayCodeCatalogue { allowanceTypes, deductionTypes, leaveTypes };

// The rules every code save of the allowance, deduction and leave catalogues shares.
class PayCodeRules {
public:
    PayCodeRules() = delete;

    // Trimmed and in upper case.
    static QString normalizedPayCode(const QString &code);
    // Throws StateError naming the catalogue and the code ("수당 코드 OT는 이미 있습니다.") when
    // another row (id differs) has the code in any letter case; id 0 is a new entry, so every
    // row counts.
    static void ensureUniquePayCode(SqliteConnection &db, PayCodeCatalogue catalogue,
                                    const QString &code, qint64 id);
    // The normalised code and the trimmed name, checked before anything is written: throws
    // FormatError "코드와 이름을 넣으세요." when either is empty, then ensureUniquePayCode.
    static std::pair<QString, QString> checkedCodeAndName(SqliteConnection &db,
                                                          PayCodeCatalogue catalogue,
                                                          const QString &code, const QString &name,
                                                          qint64 id);
};
