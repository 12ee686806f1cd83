/*
 * Builds a form for one job entry from a table of rows and turns what was typed back into a
 * CareerEntry. The constructor walks the table, makes a date or text input per row and files it in
 * widgets_ under its field, so the lookups and entry() find inputs by field and not by position.
 * Saving and deleting both close the dialog as accepted, and deleteRequested_ tells them apart.
 * Nothing is stored from here: entry() hands back the result, built on the id of the original.
 */
#include "ui/people/career_dialog.h"

#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/trimmed_or_none.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Field = CareerDialog::Field;

// The dialog's fields top to bottom: label, a date or not, and what a stored entry shows.
struct CareerFieldRow {
    Field field;
    const char *label;
    bool date;
    // Reaches DateField in the constructor; on a text row it has no effect.
    bool clearable;
    // A lambda without captures converts to this plain pointer. Optional texts come back as an
    // empty string, so an input starts blank.
    QString (*shown)(const CareerEntry &);
};

const CareerFieldRow kFields[] = {
    {Field::orgName, "근무처", false, false, [](const CareerEntry &e) { return e.orgName; }},
    {Field::department, "부서", false, false,
     [](const CareerEntry &e) { return e.departmentName.value_or(QString()); }},
    {Field::position, "직위", false, false,
     [](const CareerEntry &e) { return e.positionName.value_or(QString()); }},
    {Field::jobDescription, "담당업무", false, false,
     [](const CareerEntry &e) { return e.jobDescription.value_or(QString()); }},
    {Field::startDate, "시작일", true, false, [](const CareerEntry &e) { return e.startDate; }},
    {Field::endDate, "종료일", true, true,
     [](const CareerEntry &e) { return e.endDate.value_or(QString()); }},
    {Field::note, "비고", false, false,
     [](const CareerEntry &e) { return e.note.value_or(QString()); }},
};

}  // namespace

CareerDialog::CareerDialog(const std::optional<CareerEntry> &entry, QWidget *parent)
    : QDialog(parent), original_(entry) {
    setObjectName(QStringLiteral("careerDialog"));
    setWindowTitle(entry ? QStringLiteral("경력 수정") : QStringLiteral("경력 추가"));
    setMinimumWidth(420);
    auto *column = new QVBoxLayout(this);
    // A new career shows a default CareerEntry, so the same row functions serve adding and
    // editing.
    const CareerEntry shown = entry.value_or(CareerEntry{});
    for (const CareerFieldRow &row : kFields) {
        const QString label = QString::fromUtf8(row.label);
        // The cast gives both branches of the conditional one pointer type.
        QWidget *widget = row.date ? static_cast<QWidget *>(new DateField(
                                         label, row.shown(shown), {}, row.clearable, false, this))
                                   : new InputFrame(label, new QLineEdit(row.shown(shown)), this);
        column->addWidget(widget);
        widgets_.emplace(row.field, widget);
    }

    auto *buttons = new QHBoxLayout;
    // Without a stored entry delete_ stays null, and so does what deleteButton() returns.
    if (entry) {
        delete_ = new QPushButton(QStringLiteral("삭제"), this);
        delete_->setObjectName(QStringLiteral("deleteCareerButton"));
        connect(delete_, &QPushButton::clicked, this, [this] {
            // Set before accept(), so code that runs on the accepted signal already sees it.
            deleteRequested_ = true;
            accept();
        });
        buttons->addWidget(delete_);
    }
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("취소"), this);
    save_ = new QPushButton(QStringLiteral("저장"), this);
    save_->setProperty("variant", QStringLiteral("filled"));
    buttons->addWidget(cancel);
    buttons->addWidget(save_);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
}

QLineEdit *CareerDialog::textField(Field field) const {
    const auto found = widgets_.find(field);
    // A DateField is a frame too, so it is ruled out before the cast to InputFrame.
    if (found == widgets_.end() || qobject_cast<DateField *>(found->second)) return nullptr;
    auto *frame = qobject_cast<InputFrame *>(found->second);
    return frame ? qobject_cast<QLineEdit *>(frame->control()) : nullptr;
}

DateField *CareerDialog::dateField(Field field) const {
    const auto found = widgets_.find(field);
    return found == widgets_.end() ? nullptr : qobject_cast<DateField *>(found->second);
}

QString CareerDialog::text(Field field) const {
    if (DateField *date = dateField(field)) return date->text();
    // Relies on kFields having a row for the field: without one, textField() returns null here.
    return textField(field)->text();
}

std::optional<CareerEntry> CareerDialog::entry(qint64 employeeId) const {
    CareerEntry e;
    e.id = original_ ? original_->id : 0;
    e.employeeId = employeeId;
    e.orgName = text(Field::orgName).trimmed();
    e.startDate = text(Field::startDate).trimmed();
    // A text of spaces counts as blank after trimming. Whether the date is a real one is not
    // checked.
    if (e.orgName.isEmpty() || e.startDate.isEmpty()) return std::nullopt;
    e.departmentName = trimmedOrNone(text(Field::department));
    e.positionName = trimmedOrNone(text(Field::position));
    e.jobDescription = trimmedOrNone(text(Field::jobDescription));
    e.endDate = trimmedOrNone(text(Field::endDate));
    e.note = trimmedOrNone(text(Field::note));
    return e;
}
