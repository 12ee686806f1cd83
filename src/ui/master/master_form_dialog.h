#pragma once

#include "ui/components/choice_picker.h"

#include <QDialog>
#include <QMap>
#include <QString>

class DateField;
class QCheckBox;
class QLineEdit;
class QVBoxLayout;
class TimeField;

// The add and edit dialogs of the master data: a title, labelled fields stacked with small
// gaps, then "취소" and "저장". Fields are found again by their label, by the screen that reads
// them and by the tests that fill them. The tabs make it over their window, not over themselves:
// a tab taken off the screen while its dialog is open must not take the dialog with it.
class MasterFormDialog : public QDialog {
    Q_OBJECT

public:
    MasterFormDialog(const QString &title, int width, QWidget *parent = nullptr);

    QLineEdit *addText(const QString &label, const QString &initial);
    ChoicePicker *addChoice(const QString &label, const QList<ChoicePicker::Choice> &choices,
                            std::optional<qint64> chosen);
    QCheckBox *addSwitch(const QString &label, bool on);
    DateField *addDate(const QString &label, const QString &initial);
    TimeField *addTime(const QString &label, const QString &initial);
    // A muted line under the field before it.
    void addNote(const QString &text);
    // Any other content; the dialog takes it as its child.
    void addWidget(QWidget *widget);
    // The buttons; call once, after the fields.
    void finish(const QString &yesLabel = QStringLiteral("저장"));

    QLineEdit *text(const QString &label) const;
    ChoicePicker *choice(const QString &label) const;
    QCheckBox *toggle(const QString &label) const;
    DateField *date(const QString &label) const;
    TimeField *time(const QString &label) const;
    // The trimmed text of a text field.
    QString trimmed(const QString &label) const;
    // The text read as a whole number, or the fallback when it is none.
    qint64 wholeNumber(const QString &label, qint64 fallback) const;
    std::optional<double> decimal(const QString &label) const;

private:
    QVBoxLayout *column_;
    QMap<QString, QWidget *> fields_;
};
