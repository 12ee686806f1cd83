#pragma once

#include "models/attendance_record.h"

#include <QAbstractListModel>

#include <vector>

// The attendance tab's month, one card per record in the order read (newest day first). The
// card's texts are made as rows are drawn, so a month of thousands of records sets at once.
class AttendanceListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Tappable cards only while the month is open.
    void setRecords(std::vector<AttendanceRecord> records, bool editable);
    const AttendanceRecord &record(int row) const {
        return records_.at(static_cast<std::size_t>(row));
    }
    const std::vector<AttendanceRecord> &records() const { return records_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // "2025-03-04  김민준"
    static QString title(const AttendanceRecord &record);
    // "09:00 → 18:00  ·  근무 480분 / 연장 0분"
    static QString subtitle(const AttendanceRecord &record);

private:
    std::vector<AttendanceRecord> records_;
    bool editable_ = false;
};
