/*
 * Trims a text and turns a blank result into nullopt.
 */
#include "ui/components/trimmed_or_none.h"

std::optional<QString> trimmedOrNone(const QString &text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}
