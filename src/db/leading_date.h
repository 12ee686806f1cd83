#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The date at the start of a stored text ("2025-03-05", "2025-03-05T09:00"), blanks around it
// ignored. A day or month past its range rolls over into the next ("2025-02-30" is 2 March);
// any other text is no date.
std::optional<QDate> parseLeadingDate(const QString &text);
