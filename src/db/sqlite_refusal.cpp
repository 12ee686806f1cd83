/*
 * Builds the error shown to the user from an SQLite failure. SqliteRefusal::of settles the result
 * code and message text, and refusalOf turns them into a fault kind, a table and column, and a
 * Korean sentence. Names come from SQLite's message first and from the failed SQL where the
 * message gives no table; FieldLabels supplies the words for them. namingDuplicate in the header
 * can later swap in a sentence that includes the value.
 */
#include "db/sqlite_refusal.h"

#include "db/field_labels.h"
#include "utils/korean_particle.h"

#include <QLoggingCategory>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

Q_LOGGING_CATEGORY(lcDatabase, "pelmora.db")

struct Named {
    QString table;
    QString column;
};

// "UNIQUE constraint failed: employees.employee_no" names its table and column; a composite
// key names several columns, and then only the table counts.
Named namedInText(const QString &text) {
    // The text must end in a list of table.column names. One name gives both parts, "UNIQUE
    // constraint failed: a.x, a.y" gives table a with an empty column, and a text without such a
    // list, as for a foreign key, gives two empty strings.
    static const QRegularExpression listed(QStringLiteral(
        R"(constraint failed: ((?:[A-Za-z_][A-Za-z0-9_]*\.[A-Za-z_][A-Za-z0-9_]*(?:, )?)+)$)"));
    const QRegularExpressionMatch match = listed.match(text);
    if (!match.hasMatch()) return {};
    const QStringList columns = match.captured(1).split(QStringLiteral(", "));
    const QStringList first = columns.front().split(QLatin1Char('.'));
    if (columns.size() > 1) return {first.at(0), QString()};
    return {first.at(0), first.at(1)};
}

// The table an INSERT, UPDATE or DELETE writes.
QString tableWritten(const QString &sql) {
    // Only the start of the statement is matched: "INSERT OR IGNORE INTO staff" and "UPDATE staff
    // SET x = 1" both give staff, and a SELECT gives an empty name.
    static const QRegularExpression target(
        QStringLiteral(R"(^\s*(?:INSERT(?:\s+OR\s+\w+)?\s+INTO|REPLACE\s+INTO|)"
                       R"(UPDATE(?:\s+OR\s+\w+)?|DELETE\s+FROM)\s+["`]?([A-Za-z_][A-Za-z0-9_]*))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = target.match(sql);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool deletes(const QString &sql) {
    return sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

// "CHECK constraint failed: month BETWEEN 1 AND 12" begins with the column it checks.
QString checkedColumn(const QString &text) {
    static const QRegularExpression checked(
        QStringLiteral(R"(CHECK constraint failed: ([A-Za-z_][A-Za-z0-9_]*))"));
    const QRegularExpressionMatch match = checked.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

DatabaseFault faultOf(int extendedCode) {
    // Extended codes come first because they tell the constraint kinds apart; the low byte is the
    // primary code they share. SQLITE_CONSTRAINT_UNIQUE is 2067 = 8 * 256 + 19 and is caught here,
    // while SQLITE_IOERR_READ, 266 = 256 + 10, passes on to the masked switch and matches
    // SQLITE_IOERR.
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return DatabaseFault::duplicate;
    case SQLITE_CONSTRAINT_NOTNULL:
        return DatabaseFault::missingValue;
    case SQLITE_CONSTRAINT_CHECK:
    case SQLITE_CONSTRAINT_DATATYPE:
        return DatabaseFault::invalidValue;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return DatabaseFault::brokenLink;
    default:
        break;
    }
    switch (extendedCode & 0xff) {
    // Reached by a constraint kind not singled out above, or by the bare primary code.
    case SQLITE_CONSTRAINT:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
    case SQLITE_RANGE:
        return DatabaseFault::invalidValue;
    case SQLITE_FULL:
        return DatabaseFault::diskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DatabaseFault::readOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseFault::busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return DatabaseFault::damaged;
    case SQLITE_CANTOPEN:
        return DatabaseFault::cannotOpen;
    case SQLITE_IOERR:
        return DatabaseFault::ioError;
    case SQLITE_NOMEM:
        return DatabaseFault::outOfMemory;
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
        return DatabaseFault::schema;
    default:
        return DatabaseFault::other;
    }
}

QString duplicate(const QString &field, const QString &row) {
    // The sentence is as exact as the names allow: the field's label, else the table's label, else
    // neither. A composite key arrives without a column.
    if (!field.isEmpty()) {
        return QStringLiteral("같은 ") + KoreanParticle::subject(field) +
               QStringLiteral(" 이미 있습니다. 다른 ") + KoreanParticle::object(field) +
               QStringLiteral(" 넣으세요.");
    }
    if (!row.isEmpty()) {
        return QStringLiteral("같은 ") + KoreanParticle::subject(row) +
               QStringLiteral(" 이미 있어 저장하지 못했습니다.");
    }
    return QStringLiteral("같은 값이 이미 있어 저장하지 못했습니다. 다른 값을 넣으세요.");
}

QString missing(const QString &field) {
    if (!field.isEmpty()) {
        return KoreanParticle::subject(field) + QStringLiteral(" 비어 있습니다. ") +
               KoreanParticle::object(field) + QStringLiteral(" 넣으세요.");
    }
    return QStringLiteral("꼭 넣어야 할 값이 비어 있어 저장하지 못했습니다. 빈 칸을 채우세요.");
}

QString invalid(const QString &field, const QString &row, int extendedCode) {
    // Size is tested before the names because faultOf files SQLITE_TOOBIG under invalidValue too,
    // yet the cure is a shorter value whichever field it is.
    if ((extendedCode & 0xff) == SQLITE_TOOBIG) {
        return QStringLiteral("값이 너무 커서 저장하지 못했습니다. 더 짧게 넣으세요.");
    }
    if (!field.isEmpty()) {
        return field + QStringLiteral(" 값이 올바르지 않아 저장하지 못했습니다. 값을 확인하세요.");
    }
    if (!row.isEmpty()) {
        return row + QStringLiteral("에 저장할 수 없는 값이 있습니다. 넣은 값을 확인하세요.");
    }
    return QStringLiteral("저장할 수 없는 값이 있습니다. 넣은 값을 확인하세요.");
}

// SQLite reports one code for both directions of a broken foreign key: deleting a row that others
// still point to, or saving one that points to a row that is gone. The flag picks the matching
// advice.
QString brokenLink(const QString &row, bool deleting) {
    const QString what = row.isEmpty() ? QStringLiteral("이 항목") : row;
    if (deleting) {
        return QStringLiteral("다른 기록이 아직 이 ") + KoreanParticle::object(what) +
               QStringLiteral(" 쓰고 있어 지우지 못했습니다. 그 기록을 먼저 바꾸세요.");
    }
    return QStringLiteral("고른 항목이 없어져 ") + KoreanParticle::object(what) +
           QStringLiteral(" 저장하지 못했습니다. 화면을 다시 열어 새로 고르세요.");
}

QString sentenceOf(DatabaseFault fault, const Named &named, int extendedCode, bool deleting) {
    const QString field = FieldLabels::column(named.table, named.column);
    const QString row = FieldLabels::table(named.table);
    switch (fault) {
    case DatabaseFault::duplicate:
        return duplicate(field, row);
    case DatabaseFault::missingValue:
        return missing(field);
    case DatabaseFault::invalidValue:
        return invalid(field, row, extendedCode);
    case DatabaseFault::brokenLink:
        return brokenLink(row, deleting);
    case DatabaseFault::diskFull:
        return QStringLiteral("디스크 공간이 부족해 저장하지 못했습니다.");
    case DatabaseFault::readOnly:
        return QStringLiteral("데이터 파일이 읽기 전용이라 저장하지 못했습니다. 데이터 폴더와 "
                              "파일에 쓰기 권한이 있는지 확인하세요.");
    case DatabaseFault::busy:
        return QStringLiteral("다른 프로그램이 데이터 파일을 잠그고 있어 작업을 마치지 "
                              "못했습니다. 잠시 뒤 다시 하세요.");
    case DatabaseFault::damaged:
        return QStringLiteral("데이터 파일이 손상되었거나 이 프로그램의 데이터 파일이 아닙니다. "
                              "백업에서 복구하세요.");
    case DatabaseFault::cannotOpen:
        return QStringLiteral("데이터 파일을 열 수 없습니다. 데이터 폴더가 있는지, 쓰기 권한이 "
                              "있는지 확인하세요.");
    case DatabaseFault::ioError:
        return QStringLiteral("디스크를 읽거나 쓰다가 오류가 나서 작업을 마치지 못했습니다. "
                              "디스크 상태를 확인하세요.");
    case DatabaseFault::outOfMemory:
        return QStringLiteral("메모리가 부족해 작업을 마치지 못했습니다. 다른 프로그램을 닫고 "
                              "다시 하세요.");
    case DatabaseFault::schema:
        return QStringLiteral("데이터 파일의 구조가 이 프로그램과 맞지 않아 작업을 마치지 "
                              "못했습니다.");
    // Leaves the switch for the general sentence below. With no default label, a compiler can warn
    // when a new fault has no case.
    case DatabaseFault::other:
        break;
    }
    return QStringLiteral("데이터베이스 작업을 마치지 못했습니다. 프로그램을 다시 시작한 뒤 다시 "
                          "하세요.");
}

// The refusal from its parts: the extended code, SQLite's text and the failed statement.
SqliteError refusalOf(int extendedCode, const QString &libraryText, const QString &sql) {
    const DatabaseFault fault = faultOf(extendedCode);
    Named named = namedInText(libraryText);
    // Foreign key and CHECK messages carry no table.column, so the table is taken from the
    // statement. Without SQL it stays empty.
    if (named.table.isEmpty()) named.table = tableWritten(sql);
    if (fault == DatabaseFault::invalidValue && named.column.isEmpty()) {
        named.column = checkedColumn(libraryText);
    }
    qCWarning(lcDatabase).noquote() << "SQLite" << extendedCode << libraryText;
    return SqliteError(sentenceOf(fault, named, extendedCode, deletes(sql)), extendedCode, fault,
                       named.table, named.column, libraryText);
}

}  // namespace

SqliteError SqliteRefusal::of(sqlite3 *db, int resultCode, const QString &sql) {
    // SQLite gives no handle when it cannot allocate one; the code alone then supplies the text.
    if (db == nullptr) {
        return refusalOf(resultCode, QString::fromUtf8(sqlite3_errstr(resultCode)), sql);
    }
    // The connection's own code carries the kind of constraint; a result code from a call that
    // does not set it (a bind) is the primary one alone.
    int extended = sqlite3_extended_errcode(db);
    // The extended code is kept only if it belongs to the same family as the result. With result
    // 19 and extended 2067, 2067 & 0xff is 19 and the detail stays; with result 25 and a
    // connection at 0, 25 is used.
    if ((extended & 0xff) != (resultCode & 0xff)) extended = resultCode;
    const char *text = sqlite3_errmsg(db);
    return refusalOf(extended, QString::fromUtf8(text ? text : sqlite3_errstr(resultCode)), sql);
}

QString SqliteRefusal::duplicateSentence(QStringView table, QStringView column,
                                         const QString &value) {
    const QString field = FieldLabels::column(table, column);
    // A value made only of spaces counts as empty: the sentence then asks for the field to be
    // filled and says that a row with an empty one already exists.
    const QString shown = value.trimmed();
    if (shown.isEmpty()) {
        const QString row = FieldLabels::table(table);
        return KoreanParticle::object(field) + QStringLiteral(" 넣으세요. ") +
               KoreanParticle::subject(field) + QStringLiteral(" 빈 ") +
               KoreanParticle::subject(row) + QStringLiteral(" 이미 있습니다.");
    }
    return field + QLatin1Char(' ') + KoreanParticle::topic(shown) +
           QStringLiteral(" 이미 있습니다.");
}

void sqliterefusal_detail::throwIfDuplicate(const SqliteError &e, QStringView table,
                                            QStringView column, const QString &value) {
    // Returning means some other failure; namingDuplicate then passes the original error on with a
    // bare throw.
    if (!e.isDuplicateOf(table, column)) return;
    throw e.withMessage(SqliteRefusal::duplicateSentence(table, column, value));
}
