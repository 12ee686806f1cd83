#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The modal password prompt of the access lock. In confirm mode (choosing a new password) the
// entry is typed twice and must have at least 4 characters; otherwise Enter hands over whatever
// was typed, so that a wrong password reaches the check that reports it.
class AccessPasswordDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 420;
    static constexpr int kMinLength = 4;

    AccessPasswordDialog(const QString &title, bool confirm, const std::optional<QString> &message,
                         QWidget *parent = nullptr);

    // Exactly as typed; meaningful once the dialog was accepted.
    QString password() const;

    QLineEdit *passwordField() const { return password_; }
    QLineEdit *confirmField() const { return confirm_; }  // null outside confirm mode
    QToolButton *eyeButton() const { return eye_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }
    // The error shown, empty while none.
    QString errorText() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tryAccept();
    void setHidden(bool hidden);
    void showError(const QString &text);

    bool confirmMode_;
    bool hidden_ = true;
    QLineEdit *password_ = nullptr;
    QLineEdit *confirm_ = nullptr;
    QToolButton *eye_ = nullptr;
    QLabel *error_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;
};

// Shows the prompt over the context: the password when confirmed, none when cancelled or when the
// calling screen went away meanwhile.
std::optional<QString> promptAccessPassword(QWidget *context, const QString &title,
                                            bool confirm = false,
                                            const std::optional<QString> &message = std::nullopt);
