#pragma once

#include "models/career_entry.h"

#include <QDialog>

#include <map>
#include <optional>

class DateField;
class QLineEdit;
class QPushButton;
class QWidget;

// "경력 추가" / "경력 수정": the seven fields of one earlier or current job, unchecked here.
// A stored career also offers "삭제"; `deleteRequested` tells which way the dialog closed.
class CareerDialog : public QDialog {
    Q_OBJECT

public:
    enum class Field { orgName, department, position, jobDescription, startDate, endDate, note };

    explicit CareerDialog(const std::optional<CareerEntry> &entry, QWidget *parent = nullptr);

    // The input of a field; null when the field is of the other kind.
    QLineEdit *textField(Field field) const;
    DateField *dateField(Field field) const;
    QPushButton *saveButton() const { return save_; }
    QPushButton *deleteButton() const { return delete_; }
    bool deleteRequested() const { return deleteRequested_; }

    // The entry as typed, trimmed; none when 근무처 or 시작일 is blank.
    std::optional<CareerEntry> entry(qint64 employeeId) const;

private:
    QString text(Field field) const;

    std::optional<CareerEntry> original_;
    // A date field is its own frame; a text field sits in one.
    std::map<Field, QWidget *> widgets_;
    QPushButton *save_;
    QPushButton *delete_ = nullptr;
    bool deleteRequested_ = false;
};
