#pragma once

#include "models/career_entry.h"

#include <QDialog>
#include <QHash>

#include <optional>

class DateField;
class QLineEdit;
class QPushButton;

// "경력 추가" / "경력 수정": the seven fields of one earlier or current job, unchecked here.
// A stored career also offers "삭제"; `deleteRequested` tells which way the dialog closed.
class CareerDialog : public QDialog {
    Q_OBJECT

public:
    explicit CareerDialog(const std::optional<CareerEntry> &entry, QWidget *parent = nullptr);

    QLineEdit *field(const QString &label) const { return fields_.value(label); }
    DateField *startField() const { return start_; }
    DateField *endField() const { return end_; }
    QPushButton *saveButton() const { return save_; }
    QPushButton *deleteButton() const { return delete_; }
    bool deleteRequested() const { return deleteRequested_; }

    // The entry as typed, trimmed; none when 근무처 or 시작일 is blank.
    std::optional<CareerEntry> entry(qint64 employeeId) const;

private:
    std::optional<CareerEntry> original_;
    QHash<QString, QLineEdit *> fields_;
    DateField *start_;
    DateField *end_;
    QPushButton *save_;
    QPushButton *delete_ = nullptr;
    bool deleteRequested_ = false;
};
