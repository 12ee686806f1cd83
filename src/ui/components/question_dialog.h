#pragma once

#include "ui/components/screen_prompts.h"

#include <QDialog>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// The modal form of a yes-or-no question: title, text, the listed lines, an optional tick box
// that gates the yes button, and "취소" beside the yes button unless the question has none.
class QuestionDialog : public QDialog {
    Q_OBJECT

public:
    explicit QuestionDialog(const QuestionRequest &request, QWidget *parent = nullptr);

    QPushButton *yesButton() const { return yes_; }
    QPushButton *noButton() const { return no_; }  // null for a one-button notice
    QCheckBox *tickBox() const { return tick_; }   // null without a tick box

    // The dialog's frame: heading and text, then whatever the caller adds, then the buttons.
    static QVBoxLayout *frame(QDialog *dialog, const QString &title, const QString &text,
                              int width);
    // "취소" (left out when the no label is empty) and the default yes button, at the right.
    static QHBoxLayout *buttonRow(QDialog *dialog, const QString &noLabel, const QString &yesLabel);
    // The buttons at the foot, right-aligned: the no button (none for an empty label), which
    // rejects, and the emphasised yes button, which accepts. Returns the yes button.
    static QPushButton *addButtons(QDialog *dialog, QVBoxLayout *column, const QString &noLabel,
                                   const QString &yesLabel);

private:
    QPushButton *yes_ = nullptr;
    QPushButton *no_ = nullptr;
    QCheckBox *tick_ = nullptr;
};
