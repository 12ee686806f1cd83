#include "ui/master/master_form_dialog.h"

#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/question_dialog.h"
#include "ui/components/time_field.h"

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

QLineEdit *MasterFormDialog::addText(const QString &label, const QString &initial) {
    auto *edit = new QLineEdit(initial);
    edit->setObjectName(label);
    column_->addWidget(new InputFrame(label, edit, this));
    fields_.insert(label, edit);
    return edit;
}

ChoicePicker *MasterFormDialog::addChoice(const QString &label,
                                          const QList<ChoicePicker::Choice> &choices,
                                          std::optional<qint64> chosen) {
    auto *picker = new ChoicePicker();
    picker->setObjectName(label);
    picker->setChoices(choices, chosen);
    column_->addWidget(new InputFrame(label, picker, this));
    fields_.insert(label, picker);
    return picker;
}

QCheckBox *MasterFormDialog::addSwitch(const QString &label, bool on) {
    auto *box = new QCheckBox(label, this);
    box->setObjectName(label);
    box->setChecked(on);
    column_->addWidget(box);
    fields_.insert(label, box);
    return box;
}

DateField *MasterFormDialog::addDate(const QString &label, const QString &initial) {
    auto *field = new DateField(label, initial, {}, false, false, this);
    field->setObjectName(label);
    column_->addWidget(field);
    fields_.insert(label, field);
    return field;
}

TimeField *MasterFormDialog::addTime(const QString &label, const QString &initial) {
    auto *field = new TimeField(label, initial, false, this);
    field->setObjectName(label);
    column_->addWidget(field);
    fields_.insert(label, field);
    return field;
}

void MasterFormDialog::addNote(const QString &text) {
    auto *note = new QLabel(text, this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setProperty("tone", QStringLiteral("muted"));
    column_->addWidget(note);
}

void MasterFormDialog::addWidget(QWidget *widget) {
    widget->setParent(this);
    column_->addWidget(widget);
}

void MasterFormDialog::finish(const QString &yesLabel) {
    column_->addSpacing(4);
    column_->addLayout(QuestionDialog::buttonRow(this, QStringLiteral("취소"), yesLabel));
}

QLineEdit *MasterFormDialog::text(const QString &label) const {
    return qobject_cast<QLineEdit *>(fields_.value(label));
}
ChoicePicker *MasterFormDialog::choice(const QString &label) const {
    return qobject_cast<ChoicePicker *>(fields_.value(label));
}
QCheckBox *MasterFormDialog::toggle(const QString &label) const {
    return qobject_cast<QCheckBox *>(fields_.value(label));
}
DateField *MasterFormDialog::date(const QString &label) const {
    return qobject_cast<DateField *>(fields_.value(label));
}
TimeField *MasterFormDialog::time(const QString &label) const {
    return qobject_cast<TimeField *>(fields_.value(label));
}

QString MasterFormDialog::trimmed(const QString &label) const {
    if (const QLineEdit *edit = text(label)) return edit->text().trimmed();
    if (const DateField *field = date(label)) return field->text().trimmed();
    if (const TimeField *field = time(label)) return field->text().trimmed();
    return {};
}

qint64 MasterFormDialog::wholeNumber(const QString &label, qint64 fallback) const {
    bool ok = false;
    const qint64 value = trimmed(label).toLongLong(&ok);
    return ok ? value : fallback;
}

std::optional<double> MasterFormDialog::decimal(const QString &label) const {
    bool ok = false;
    const double value = trimmed(label).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}
