#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class HrController;
class QPushButton;

// Stands in for a screen the access lock keeps closed; a password opens it for this run.
class LockedCapabilityPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 420;

    // Asks for a password over the page: the password, or none when cancelled.
    using PasswordPrompt = std::function<std::optional<QString>(
        QWidget *context, const QString &title, const QString &message)>;

    LockedCapabilityPage(HrController &hr, QString capability, QString label,
                         QWidget *parent = nullptr);

    const QString &capability() const { return capability_; }
    const QString &label() const { return label_; }
    QPushButton *unlockButton() const { return unlockButton_; }

    // The prompt every locked page uses; the default is a plain password dialog.
    static void setPasswordPrompt(PasswordPrompt prompt);
    static const PasswordPrompt &passwordPrompt();

protected:
    void changeEvent(QEvent *event) override;

private:
    void unlock();
    void restyle();

    HrController &hr_;
    QString capability_;
    QString label_;
    QPushButton *unlockButton_ = nullptr;
    class QLabel *icon_ = nullptr;
    class QLabel *title_ = nullptr;
    class QLabel *hint_ = nullptr;
};
