#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

// A short modal question with "취소" and one confirming (emphasised) button, or a notice with
// only "확인".
class ConfirmDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 420;

    // An empty cancel label makes a notice with the one button.
    ConfirmDialog(const QString &title, const QString &text, const QString &confirmLabel,
                  const QString &cancelLabel, QWidget *parent = nullptr);

    QPushButton *confirmButton() const { return confirm_; }
    QPushButton *cancelButton() const { return cancel_; }  // null for a notice

    // True only when the confirming button was pressed and the calling screen is still there.
    static bool ask(QWidget *context, const QString &title, const QString &text,
                    const QString &confirmLabel);
    // Waits until the notice is closed.
    static void inform(QWidget *context, const QString &title, const QString &text);

private:
    static bool run(QWidget *context, const QString &title, const QString &text,
                    const QString &confirmLabel, const QString &cancelLabel);

    QPushButton *confirm_ = nullptr;
    QPushButton *cancel_ = nullptr;
};
