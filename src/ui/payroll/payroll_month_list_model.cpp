/*
 * Holds the pay months of the register and turns each into the texts and colour of its card. A new
 * list replaces the old one through a model reset, and the rows keep the order in which the list
 * was given. The static functions derive title, chip and colour from a period alone, and data()
 * picks among them by role.
 */
#include "ui/payroll/payroll_month_list_model.h"

#include "models/code_labels.h"
#include "theme/app_colors.h"
#include "utils/format.h"

void PayrollMonthListModel::setPeriods(std::vector<PayrollPeriod> periods) {
    beginResetModel();
    periods_ = std::move(periods);
    endResetModel();
}

int PayrollMonthListModel::rowCount(const QModelIndex &parent) const {
    // A list row has no children, so a valid parent yields 0.
    return parent.isValid() ? 0 : static_cast<int>(periods_.size());
}

QColor PayrollMonthListModel::statusColor(const QString &status) {
    const AppColors &colors = AppColors::current();
    if (status == QLatin1String(PayrollPeriodStatus::paid)) return colors.success;
    if (status == QLatin1String(PayrollPeriodStatus::confirmed)) return colors.accent;
    return colors.warning;
}

QString PayrollMonthListModel::title(const PayrollPeriod &period) {
    // A note that is missing or only blanks falls back to the regular label: March 2026 without a
    // note gives "2026.03  ·  정기급여".
    const QString note = period.note.value_or(QString()).trimmed();
    return yearMonth(static_cast<int>(period.year), static_cast<int>(period.month)) +
           QStringLiteral("  ·  ") + (note.isEmpty() ? QStringLiteral("정기급여") : note);
}

QString PayrollMonthListModel::chip(const PayrollPeriod &period) {
    return periodStatusLabel(period.status) +
           (period.isLocked() ? QStringLiteral(" · 읽기 전용") : QString());
}

QVariant PayrollMonthListModel::data(const QModelIndex &index, int role) const {
    // This check comes before period(), whose at() throws for a row past the end.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const PayrollPeriod &p = period(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return title(p);
    case Qt::AccessibleTextRole:
        // Joins title and chip, so a screen reader also gets the status that the card shows
        // separately.
        return title(p) + QStringLiteral(", ") + chip(p);
    case periodIdRole:
        return QVariant::fromValue(p.id);
    case badgeRole:
        return QString::number(p.month) + QStringLiteral("월");
    case summaryRole:
        return QStringLiteral("대상 %1명  ·  실지급 합계 ").arg(p.employeeCount) + won(p.netTotal);
    case datesRole:
        return QStringLiteral("기간 ") + p.periodStart + QStringLiteral(" ~ ") + p.periodEnd +
               QStringLiteral("  ·  지급일 ") + p.payDate;
    case chipRole:
        return chip(p);
    case statusColorRole:
        return statusColor(p.status);
    default:
        return {};
    }
}
