#pragma once

#include "models/app_user.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class HrController;
class InputFrame;
class QComboBox;
class QLineEdit;
class QPushButton;

// "작업자": picks the account, or names the person, whose name the audit records carry. In
// required mode it cannot be cancelled, not even with Esc.
class SessionActorDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kContentWidth = 420;

    SessionActorDialog(std::vector<AppUser> choices, std::optional<qint64> preselected,
                       const QString &name, bool required, QWidget *parent = nullptr);

    bool required() const { return required_; }
    // The picked account, or none while "새로 이름 넣기" is chosen.
    std::optional<qint64> pickedUserId() const;
    QString name() const;

    QComboBox *accountBox() const;  // null without choices
    QLineEdit *nameField() const { return nameField_; }
    InputFrame *nameFrame() const { return nameFrame_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    static QString roleLabel(const QString &role);

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void pick(qint64 userId);

    std::vector<AppUser> choices_;
    bool required_;
    qint64 picked_ = 0;
    InputFrame *accountFrame_ = nullptr;
    InputFrame *nameFrame_ = nullptr;
    QLineEdit *nameField_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

// Asks for the session actor and applies the choice through the holder. Required mode asks
// again, after "이름을 넣으세요.", until an account or a name is given. A failure applying the
// choice passes on to the caller.
void promptSessionActor(QWidget *context, HrController &hr, bool required = false);
