#pragma once

#include <QString>

#include <optional>

// A form's optional text as a record keeps it: trimmed, and none when nothing is left.
std::optional<QString> trimmedOrNone(const QString &text);
