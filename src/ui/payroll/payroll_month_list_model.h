#pragma once

#include "models/payroll_period.h"

#include <QAbstractListModel>
#include <QColor>

#include <vector>

// The register's pay months, one row a month in the holder's order (newest first). The display
// text is the card's title; the roles carry the rest of the card.
class PayrollMonthListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        periodIdRole = Qt::UserRole + 1,
        badgeRole,    // "3월"
        summaryRole,  // "대상 3명  ·  실지급 합계 1,000원"
        datesRole,    // "기간 … ~ …  ·  지급일 …"
        chipRole,     // "확정 · 읽기 전용"
        statusColorRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setPeriods(std::vector<PayrollPeriod> periods);
    const PayrollPeriod &period(int row) const {
        return periods_.at(static_cast<std::size_t>(row));
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // "PAID" success, "CONFIRMED" accent, anything else warning.
    static QColor statusColor(const QString &status);
    static QString title(const PayrollPeriod &period);
    static QString chip(const PayrollPeriod &period);

private:
    std::vector<PayrollPeriod> periods_;
};
