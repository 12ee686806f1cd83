#pragma once

#include <QString>

#include <system_error>

// The cause of a failed file operation in Korean, from the system's error number, so that a
// full disk or a missing permission is named instead of a library's "(Unknown error)". The text
// has no final full stop: callers put it in parentheses after their own sentence.
class FileErrorText {
public:
    FileErrorText() = delete;

    static QString cause(int errorNumber);
    static QString cause(const std::error_code &error);
};
