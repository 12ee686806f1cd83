#pragma once

#include "db/sql_value.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// One result row; columns are reached by name (as SQLite names them) or position.
class SqlRow {
public:
    SqlRow() = default;
    SqlRow(std::shared_ptr<const QStringList> names, std::vector<SqlValue> values)
        : names_(std::move(names)), values_(std::move(values)) {}

    // A missing column reads as NULL, so optional joins and old files fall back quietly.
    const SqlValue &operator[](const QString &name) const;
    const SqlValue &operator[](const char *name) const { return (*this)[QString::fromUtf8(name)]; }
    const SqlValue &at(int index) const { return values_.at(static_cast<size_t>(index)); }
    bool has(const QString &name) const { return names_ && names_->contains(name); }
    int size() const { return static_cast<int>(values_.size()); }
    const QStringList &names() const;

private:
    std::shared_ptr<const QStringList> names_;
    std::vector<SqlValue> values_;
};

using SqlRows = std::vector<SqlRow>;
