#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

// Every failure the user may see carries one complete Korean sentence.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const noexcept { return message_; }

private:
    QString message_;
};

// A rule of the system refuses the request.
class StateError : public AppError {
public:
    using AppError::AppError;
};

// Malformed input: a date text, a key file, a backup archive, a wrong code.
class FormatError : public AppError {
public:
    using AppError::AppError;
};

// A file or folder could not be read or written, or a needed font is missing.
class FileSystemError : public AppError {
public:
    using AppError::AppError;
};

// What the database refused, so that a caller who knows the value can name it.
enum class DatabaseFault {
    duplicate,     // a unique value already stored
    missingValue,  // a required value left empty
    invalidValue,  // a value outside what the column allows, or too large
    brokenLink,    // a reference to a row that is not there, or a row others still refer to
    diskFull,
    readOnly,  // the file or its folder cannot be written
    busy,      // another connection holds the file
    damaged,   // not a database, or a damaged one
    cannotOpen,
    ioError,
    outOfMemory,
    schema,  // a table or column the statement needs is missing
    other,
};

// The database's refusal as a Korean sentence. The library's own text is kept for the log and
// is never shown.
class SqliteError : public AppError {
public:
    SqliteError(const QString &message, int code)
        : AppError(message), code_(code & 0xff), extendedCode_(code) {}
    SqliteError(const QString &message, int extendedCode, DatabaseFault fault, QString table,
                QString column, QString libraryText)
        : AppError(message), code_(extendedCode & 0xff), extendedCode_(extendedCode), fault_(fault),
          table_(std::move(table)), column_(std::move(column)),
          libraryText_(std::move(libraryText)) {}

    // SQLite's primary result code (SQLITE_CONSTRAINT, SQLITE_FULL, ...).
    int code() const noexcept { return code_; }
    int extendedCode() const noexcept { return extendedCode_; }
    DatabaseFault fault() const noexcept { return fault_; }
    // The table and column the refusal names; empty when SQLite names none or several.
    const QString &table() const noexcept { return table_; }
    const QString &column() const noexcept { return column_; }
    // For the log only.
    const QString &libraryText() const noexcept { return libraryText_; }

    bool isDuplicateOf(QStringView table, QStringView column) const {
        return fault_ == DatabaseFault::duplicate && table_ == table && column_ == column;
    }
    // The same refusal told in the caller's own sentence.
    SqliteError withMessage(const QString &message) const {
        return SqliteError(message, extendedCode_, fault_, table_, column_, libraryText_);
    }

private:
    int code_;
    int extendedCode_;
    DatabaseFault fault_ = DatabaseFault::other;
    QString table_;
    QString column_;
    QString libraryText_;
};

// The user-facing text of any exception: an AppError's sentence; for any other exception (a
// library's, in English) a general Korean sentence, its own text going to the log.
QString errorText(const std::exception &e);
