#pragma once

#include <QString>

#include <stdexcept>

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

// The database's own refusal, passed on untranslated.
class SqliteError : public AppError {
public:
    SqliteError(const QString &message, int code) : AppError(message), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

// The user-facing text of any exception.
inline QString errorText(const std::exception &e) {
    if (const auto *app = dynamic_cast<const AppError *>(&e)) {
        return app->message();
    }
    return QString::fromUtf8(e.what());
}
