/*
 * Holds one of SQLite's five storage kinds in a variant, with monostate standing for NULL.
 * Implicit constructors let plain C++ values be listed directly as query parameters.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// One column value as SQLite hands it over, or one parameter to bind.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(int v) : v_(static_cast<qint64>(v)) {}
    SqlValue(long v) : v_(static_cast<qint64>(v)) {}
    SqlValue(long long v) : v_(static_cast<qint64>(v)) {}
    SqlValue(unsigned v) : v_(static_cast<qint64>(v)) {}
    // SQLite has no boolean type, so true becomes integer 1 and false 0.
    SqlValue(bool v) : v_(static_cast<qint64>(v ? 1 : 0)) {}
    SqlValue(double v) : v_(v) {}
    SqlValue(const QString &v) : v_(v) {}
    // Without this overload a string literal would convert to bool and be stored as 1.
    SqlValue(const char *v) : v_(QString::fromUtf8(v)) {}
    SqlValue(const QByteArray &v) : v_(v) {}
    template <typename T>
    SqlValue(const std::optional<T> &v) {
        // An empty optional stays NULL.
        if (v) *this = SqlValue(*v);
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isInt() const { return std::holds_alternative<qint64>(v_); }
    bool isReal() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return std::holds_alternative<QString>(v_); }
    bool isBlob() const { return std::holds_alternative<QByteArray>(v_); }

    // The getters do not convert: toInt() on a real 2.0 throws std::bad_variant_access.
    qint64 toInt() const { return std::get<qint64>(v_); }
    double toReal() const { return std::get<double>(v_); }
    const QString &toText() const { return std::get<QString>(v_); }
    const QByteArray &toBlob() const { return std::get<QByteArray>(v_); }

    const Storage &storage() const { return v_; }
    // Kinds must match too, so integer 1 differs from real 1.0, while two NULLs are equal, unlike
    // in SQL.
    bool operator==(const SqlValue &o) const { return v_ == o.v_; }

private:
    Storage v_;
};

using SqlParams = std::vector<SqlValue>;
