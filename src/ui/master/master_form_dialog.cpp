/*
 * Builds a form out of field rows and keeps it open until a save goes through. The add methods for
 * fields make an input, register it in a map keyed by the address of its row and stack it in one
 * column; the readers and the refusal code find the input again through that map. The button row
 * is appended to the same column, so the fields have to be added first. When a save throws a
 * database error that names a column, that column is matched against the rows to find the input
 * the message belongs under.
 */
#include "ui/master/master_form_dialog.h"

#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/question_dialog.h"
#include "ui/components/retrying_dialog.h"
#include "ui/components/time_field.h"
#include "utils/app_error.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

MasterFormDialog::MasterFormDialog(const QString &title, int width, QWidget *parent)
    : QDialog(parent), column_(QuestionDialog::frame(this, title, QString(), width)) {
    column_->setSpacing(8);
}

void MasterFormDialog::keep(const MasterField &field, QWidget *widget) {
    widget->setObjectName(QString::fromUtf8(field.label));
    // The key is the row's address, not its content: a copy of the row would not be found, and the
    // row must outlive the dialog. Adding the same field twice replaces the entry, so the first
    // input would stay visible but no longer be read.
    fields_.insert(&field, widget);
}

QLineEdit *MasterFormDialog::addText(const MasterField &field, const QString &initial) {
    // Checked only in builds with asserts on; elsewhere a row of another kind would still get a
    // line edit.
    Q_ASSERT(field.kind == MasterFieldKind::text);
    auto *edit = new QLineEdit(initial);
    keep(field, edit);
    column_->addWidget(new InputFrame(QString::fromUtf8(field.label), edit, this));
    return edit;
}

ChoicePicker *MasterFormDialog::addChoice(const MasterField &field,
                                          const QList<ChoicePicker::Choice> &choices,
                                          std::optional<qint64> chosen) {
    Q_ASSERT(field.kind == MasterFieldKind::choice);
    auto *picker = new ChoicePicker();
    keep(field, picker);
    picker->setChoices(choices, chosen);
    column_->addWidget(new InputFrame(QString::fromUtf8(field.label), picker, this));
    return picker;
}

QCheckBox *MasterFormDialog::addSwitch(const MasterField &field, bool on) {
    Q_ASSERT(field.kind == MasterFieldKind::toggle);
    auto *box = new QCheckBox(QString::fromUtf8(field.label), this);
    keep(field, box);
    box->setChecked(on);
    column_->addWidget(box);
    return box;
}

DateField *MasterFormDialog::addDate(const MasterField &field, const QString &initial) {
    Q_ASSERT(field.kind == MasterFieldKind::date);
    auto *date = new DateField(QString::fromUtf8(field.label), initial, {}, false, false, this);
    keep(field, date);
    column_->addWidget(date);
    return date;
}

TimeField *MasterFormDialog::addTime(const MasterField &field, const QString &initial) {
    Q_ASSERT(field.kind == MasterFieldKind::time);
    auto *time = new TimeField(QString::fromUtf8(field.label), initial, false, this);
    keep(field, time);
    column_->addWidget(time);
    return time;
}

void MasterFormDialog::addNote(const QString &text) {
    auto *note = new QLabel(text, this);
    // QLabel guesses at rich text by default; plain text shows characters such as < as they are.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setProperty("tone", QStringLiteral("muted"));
    column_->addWidget(note);
}

void MasterFormDialog::addWidget(QWidget *widget) {
    // The widget is not entered in fields_, so the readers and the refusals pass it by.
    widget->setParent(this);
    column_->addWidget(widget);
}

void MasterFormDialog::finish(const QString &yesLabel) {
    column_->addSpacing(4);
    column_->addLayout(QuestionDialog::buttonRow(this, QStringLiteral("취소"), yesLabel));
}

namespace {

// The frame the field's label and refusal stand in: a date or time field is one, a text or
// choice sits in one.
InputFrame *frameOf(QWidget *widget) {
    if (auto *frame = qobject_cast<InputFrame *>(widget)) return frame;
    // A switch stands in the column without a frame of its own, so it gives null here and cannot
    // carry a refusal.
    return widget ? qobject_cast<InputFrame *>(widget->parentWidget()) : nullptr;
}

}  // namespace

void MasterFormDialog::runUntilSaved(QWidget *screen, const std::function<void()> &save) {
    RetryingDialog::run(
        screen, *this,
        [this, &save] {
            // Messages of the last try go first; otherwise a field corrected since would keep its
            // old one while the new refusal names another.
            clearRefusals();
            save();
        },
        [this](const std::exception &e) { return placeRefusal(e); });
}

bool MasterFormDialog::placeRefusal(const std::exception &refusal) {
    const auto *stored = dynamic_cast<const SqliteError *>(&refusal);
    // Only a database error that names a column can be placed; anything else is left to the caller
    // by returning false.
    if (stored == nullptr || stored->column().isEmpty()) return false;
    for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
        const char *column = it.key()->column;
        // The hash has no fixed order, so the rows of one form need distinct columns for the
        // message to land predictably. Rows with a null column are never matched.
        if (column == nullptr || stored->column() != QLatin1String(column)) continue;
        InputFrame *frame = frameOf(it.value());
        // A match without a frame counts as not placed, so the message is not lost.
        if (frame == nullptr) return false;
        frame->setError(errorText(refusal));
        return true;
    }
    return false;
}

void MasterFormDialog::clearRefusals() {
    // as_const keeps the loop from detaching the shared hash.
    for (QWidget *widget : std::as_const(fields_)) {
        if (InputFrame *frame = frameOf(widget)) frame->setError(QString());
    }
}

QString MasterFormDialog::refusal(const MasterField &field) const {
    // value() gives null for a field the form does not have, and frameOf passes null through.
    const InputFrame *frame = frameOf(fields_.value(&field));
    return frame ? frame->error() : QString();
}

QLineEdit *MasterFormDialog::text(const MasterField &field) const {
    // Null both for a field that is missing and for one of another kind, as the cast checks the
    // real type. The four lookups below work alike.
    return qobject_cast<QLineEdit *>(fields_.value(&field));
}
ChoicePicker *MasterFormDialog::choice(const MasterField &field) const {
    return qobject_cast<ChoicePicker *>(fields_.value(&field));
}
QCheckBox *MasterFormDialog::toggle(const MasterField &field) const {
    return qobject_cast<QCheckBox *>(fields_.value(&field));
}
DateField *MasterFormDialog::date(const MasterField &field) const {
    return qobject_cast<DateField *>(fields_.value(&field));
}
TimeField *MasterFormDialog::time(const MasterField &field) const {
    return qobject_cast<TimeField *>(fields_.value(&field));
}

QString MasterFormDialog::trimmed(const MasterField &field) const {
    if (const QLineEdit *edit = text(field)) return edit->text().trimmed();
    // The new variable already hides the method of the same name here, hence this->.
    if (const DateField *date = this->date(field)) return date->text().trimmed();
    if (const TimeField *time = this->time(field)) return time->text().trimmed();
    // A choice, a switch and a missing field all end here, looking the same as an empty entry.
    return {};
}

qint64 MasterFormDialog::wholeNumber(const MasterField &field, qint64 fallback) const {
    bool ok = false;
    // The whole text must be a number in range: "42" gives 42, while "4.5", "1,000" and an empty
    // entry give the fallback.
    const qint64 value = trimmed(field).toLongLong(&ok);
    return ok ? value : fallback;
}

std::optional<double> MasterFormDialog::decimal(const MasterField &field) const {
    bool ok = false;
    const double value = trimmed(field).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}
