#pragma once

#include "ui/components/choice_picker.h"
#include "ui/master/master_fields.h"

#include <QDialog>
#include <QHash>
#include <QString>

#include <exception>
#include <functional>

class DateField;
class QCheckBox;
class QLineEdit;
class QVBoxLayout;
class TimeField;

// The add and edit dialogs of the master data: a title, labelled fields stacked with small
// gaps, then "취소" and "저장". A field is named by its enumerator (master_fields.h), which
// gives its label; the tab that reads it and the tests that fill it find it the same way. The
// tabs make it over their window, not over themselves: a tab taken off the screen while its
// dialog is open must not take the dialog with it.
class MasterFormDialog : public QDialog {
    Q_OBJECT

public:
    MasterFormDialog(const QString &title, int width, QWidget *parent = nullptr);

    template <typename Field>
    QLineEdit *addText(Field field, const QString &initial) {
        return addText(masterField(field), initial);
    }
    template <typename Field>
    ChoicePicker *addChoice(Field field, const QList<ChoicePicker::Choice> &choices,
                            std::optional<qint64> chosen) {
        return addChoice(masterField(field), choices, chosen);
    }
    template <typename Field>
    QCheckBox *addSwitch(Field field, bool on) {
        return addSwitch(masterField(field), on);
    }
    template <typename Field>
    DateField *addDate(Field field, const QString &initial) {
        return addDate(masterField(field), initial);
    }
    template <typename Field>
    TimeField *addTime(Field field, const QString &initial) {
        return addTime(masterField(field), initial);
    }
    // A muted line under the field before it.
    void addNote(const QString &text);
    // Any other content; the dialog takes it as its child.
    void addWidget(QWidget *widget);
    // The buttons; call once, after the fields.
    void finish(const QString &yesLabel = QStringLiteral("저장"));

    // Shows the dialog until `save` keeps what was typed or the operator cancels. A refused
    // save leaves the entry as it was typed: the sentence stands under the field whose column it
    // names, or on the message bar above the buttons. Nothing runs once the screen is gone.
    void runUntilSaved(QWidget *screen, const std::function<void()> &save);
    // The refusal shown under a field, empty for none.
    template <typename Field>
    QString refusal(Field field) const {
        return refusal(masterField(field));
    }

    // The field's input, null when the form does not show that field.
    template <typename Field>
    QLineEdit *text(Field field) const {
        return text(masterField(field));
    }
    template <typename Field>
    ChoicePicker *choice(Field field) const {
        return choice(masterField(field));
    }
    template <typename Field>
    QCheckBox *toggle(Field field) const {
        return toggle(masterField(field));
    }
    template <typename Field>
    DateField *date(Field field) const {
        return date(masterField(field));
    }
    template <typename Field>
    TimeField *time(Field field) const {
        return time(masterField(field));
    }
    // The trimmed text of a text, date or time field.
    template <typename Field>
    QString trimmed(Field field) const {
        return trimmed(masterField(field));
    }
    // The text read as a whole number, or the fallback when it is none.
    template <typename Field>
    qint64 wholeNumber(Field field, qint64 fallback) const {
        return wholeNumber(masterField(field), fallback);
    }
    template <typename Field>
    std::optional<double> decimal(Field field) const {
        return decimal(masterField(field));
    }

private:
    QLineEdit *addText(const MasterField &field, const QString &initial);
    ChoicePicker *addChoice(const MasterField &field, const QList<ChoicePicker::Choice> &choices,
                            std::optional<qint64> chosen);
    QCheckBox *addSwitch(const MasterField &field, bool on);
    DateField *addDate(const MasterField &field, const QString &initial);
    TimeField *addTime(const MasterField &field, const QString &initial);
    QString refusal(const MasterField &field) const;
    // Under the field the refusal names; false when it names none of this form's.
    bool placeRefusal(const std::exception &refusal);
    void clearRefusals();
    // The widget is found again by the field's row, which no other field shares.
    void keep(const MasterField &field, QWidget *widget);

    QLineEdit *text(const MasterField &field) const;
    ChoicePicker *choice(const MasterField &field) const;
    QCheckBox *toggle(const MasterField &field) const;
    DateField *date(const MasterField &field) const;
    TimeField *time(const MasterField &field) const;
    QString trimmed(const MasterField &field) const;
    qint64 wholeNumber(const MasterField &field, qint64 fallback) const;
    std::optional<double> decimal(const MasterField &field) const;

    QVBoxLayout *column_;
    QHash<const MasterField *, QWidget *> fields_;
};
