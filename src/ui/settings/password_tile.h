#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// One row of the password card: what the password opens, whether one is set, and the buttons
// that set (or change) and delete it.
class PasswordTile : public QWidget {
    Q_OBJECT

public:
    // `onDelete` is used only while a password is set.
    PasswordTile(const QString &title, const QString &subtitle, bool isSet,
                 std::function<void()> onSet, std::function<void()> onDelete,
                 QWidget *parent = nullptr);

    QString title() const;
    QString subtitle() const;
    QPushButton *setButton() const { return set_; }
    QPushButton *deleteButton() const { return delete_; }  // null while none is set

private:
    QLabel *title_ = nullptr;
    QLabel *subtitle_ = nullptr;
    QPushButton *set_ = nullptr;
    QPushButton *delete_ = nullptr;
};
