/*
 * Finds a column by linear name search, first match winning; a miss returns a shared NULL that
 * outlives the row.
 */
#include "db/sql_row.h"

namespace {
const SqlValue kNull;
const QStringList kNoNames;
}  // namespace

const SqlValue &SqlRow::operator[](const QString &name) const {
    if (!names_) return kNull;
    const auto index = names_->indexOf(name);
    if (index < 0) return kNull;
    return values_[static_cast<size_t>(index)];
}

const QStringList &SqlRow::names() const { return names_ ? *names_ : kNoNames; }
