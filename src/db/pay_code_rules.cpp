/*
 * Checks a pay code and its name before a catalogue row is written. checkedCodeAndName normalises
 * both, refuses empty ones and then asks ensureUniquePayCode whether another row holds the code;
 * the caller stores the returned pair, not its own input.
 */
#include "db/pay_code_rules.h"

#include "db/db_utils.h"
#include "db/sqlite_refusal.h"
#include "utils/app_error.h"

namespace {

// A table name cannot be bound as an SQL parameter, so it is joined into the query text from these
// fixed literals.
QString tableOf(PayCodeCatalogue catalogue) {
    switch (catalogue) {
    case PayCodeCatalogue::allowanceTypes:
        return QStringLiteral("allowance_types");
    case PayCodeCatalogue::deductionTypes:
        return QStringLiteral("deduction_types");
    case PayCodeCatalogue::leaveTypes:
        return QStringLiteral("leave_types");
    }
    // A new catalogue needs its own case above, as reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

}  // namespace

QString PayCodeRules::normalizedPayCode(const QString &code) { return code.trimmed().toUpper(); }

// Both sides fold through SQLite's lower(), so the two agree on every letter.
void PayCodeRules::ensureUniquePayCode(SqliteConnection &db, PayCodeCatalogue catalogue,
                                       const QString &code, qint64 id) {
    // With id 7 and code "OT", row 7 itself is left out and a row 9 holding "ot" gives a count of
    // 1, which is refused.
    const qint64 clashes =
        scalarInt(db,
                  QStringLiteral("SELECT COUNT(*) FROM ") + tableOf(catalogue) +
                      QStringLiteral(" WHERE lower(code) = lower(?) AND id <> ?"),
                  {code, id});
    if (clashes > 0) {
        throw StateError(SqliteRefusal::duplicateSentence(tableOf(catalogue), u"code", code));
    }
}

std::pair<QString, QString> PayCodeRules::checkedCodeAndName(SqliteConnection &db,
                                                             PayCodeCatalogue catalogue,
                                                             const QString &code,
                                                             const QString &name, qint64 id) {
    const QString normalized = normalizedPayCode(code);
    const QString trimmedName = name.trimmed();
    // Tested after trimming, so a code or name of blanks alone is refused too.
    if (normalized.isEmpty() || trimmedName.isEmpty()) {
        throw FormatError(QStringLiteral("코드와 이름을 넣으세요."));
    }
    ensureUniquePayCode(db, catalogue, normalized, id);
    return {normalized, trimmedName};
}
