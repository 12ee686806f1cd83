/*
 * Feeds attendance records to a card list: setRecords replaces the whole vector inside a model
 * reset, and data builds the title, subtitle, chip and tappable flag from the record at the asked
 * row, so no card text is stored.
 */
#include "ui/work/attendance_list_model.h"

#include "models/code_labels.h"
#include "ui/components/work_card_delegate.h"

void AttendanceListModel::setRecords(std::vector<AttendanceRecord> records, bool editable) {
    beginResetModel();
    records_ = std::move(records);
    editable_ = editable;
    endResetModel();
}

int AttendanceListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

QVariant AttendanceListModel::data(const QModelIndex &index, int role) const {
    // Rows past the end get an empty value here, before record() could throw from at().
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const AttendanceRecord &row = record(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return title(row);
    case WorkCardDelegate::subtitleRole:
        return subtitle(row);
    case WorkCardDelegate::chipRole:
        return attendanceStatusLabel(row.status);
    case WorkCardDelegate::tappableRole:
        return editable_;
    default:
        return {};
    }
}

QString AttendanceListModel::title(const AttendanceRecord &record) {
    return record.workDate + QStringLiteral("  ") + record.employeeName.value_or(QString());
}

QString AttendanceListModel::subtitle(const AttendanceRecord &record) {
    const QString dash = QStringLiteral("-");
    // The two clock texts go in through one call, so a percent sign in the first could not be
    // taken for a later placeholder.
    return QStringLiteral("%1 → %2  ·  근무 %3분 / 연장 %4분")
        .arg(record.clockIn.value_or(dash), record.clockOut.value_or(dash))
        .arg(record.workMinutes)
        .arg(record.overtimeMinutes);
}
