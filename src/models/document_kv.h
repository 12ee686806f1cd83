#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One row of a label/value table, a contract article or a sign row.
struct DocumentKv {
    QString label;
    QString value;                    // may hold line breaks
    std::optional<QByteArray> image;  // a signature PNG; only contract sign rows carry one
};
