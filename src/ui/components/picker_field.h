#pragma once

#include "ui/components/input_frame.h"

#include <QIcon>
#include <QString>

#include <functional>

class QAction;
class QLineEdit;

// A text field whose value comes from a picker: a tap on the field or on its picker button opens
// the picker; with allowClear a clear button "지우기" stands beside it while there is text. A
// typeable field takes the keyboard too and hands what was typed to commitTyped.
class PickerField : public InputFrame {
    Q_OBJECT

public:
    QString text() const;
    // Sets the text as the screen has it and drops a message shown for the former text.
    void setText(const QString &text);
    QLineEdit *lineEdit() const;
    bool allowsClear() const { return allowClear_; }
    bool isClearShown() const;

    virtual void openPicker() = 0;
    // Empties the text as the clear button does.
    virtual void clear();

Q_SIGNALS:
    void textChanged(const QString &text);

protected:
    PickerField(const QString &label, const QString &text, bool allowClear, const QIcon &pickerIcon,
                const QString &pickerTip, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // From then on the field is typed into; Enter, or leaving the field after a change, commits.
    void makeTypeable(const QString &placeholder);
    // What was typed, on Enter or when the field is left after a change.
    virtual void commitTyped() {}
    // Shows the picker control in a modal dialog with "취소" and "확인"; on confirmation, while the
    // field and the control still exist, calls accept.
    void runPicker(QWidget *picker, const std::function<void()> &accept);

private:
    void refreshClear();

    bool allowClear_;
    bool typeable_ = false;
    QAction *clearAction_;
};
