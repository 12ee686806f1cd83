/*
 * Asks who is working and stores the answer through HrController, either as an existing account or
 * as a typed name. The dialog keeps the choice in picked_, where 0 means a new name, and shows the
 * name field only in that case. promptSessionActor fills the dialog from the store, runs it, and
 * reads the result back once it is accepted. In required mode the dialog refuses to be dismissed,
 * and the function repeats it until there is something to store.
 */
#include "ui/components/session_actor_prompt.h"

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/labeled_dropdown.h"
#include "ui/components/message_bar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

SessionActorDialog::SessionActorDialog(std::vector<AppUser> choices,
                                       std::optional<qint64> preselected, const QString &name,
                                       bool required, QWidget *parent)
    : QDialog(parent), choices_(std::move(choices)), required_(required) {
    setWindowTitle(QStringLiteral("작업자"));
    if (required_) {
        // No close button: the operator has to name someone.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(14);
    auto *title = new QLabel(QStringLiteral("작업자"), this);
    title->setTextFormat(Qt::PlainText);
    title->setProperty("textRole", QStringLiteral("dialogTitle"));
    outer->addWidget(title);

    auto *content = new QWidget(this);
    content->setFixedWidth(kContentWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto *line =
        new QLabel(QStringLiteral("확정·근태 마감·휴가 허락 기록에 이 이름이 남습니다."), content);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setProperty("textRole", QStringLiteral("dialogBody"));
    column->addWidget(line);

    // A preselected id counts only if it is among the choices. Otherwise picked_ stays 0 and the
    // dialog starts on the name field.
    for (const AppUser &user : choices_) {
        if (preselected && user.id == *preselected) {
            picked_ = user.id;
        }
    }
    if (!choices_.empty()) {
        QList<DropdownItem<qint64>> items;
        // The entry for a new name carries id 0, the same value picked_ uses for it, so the
        // dropdown and pick need no special case.
        items.append({0, QStringLiteral("새로 이름 넣기")});
        for (const AppUser &user : choices_) {
            items.append({user.id, user.username + QStringLiteral("  ·  ") + roleLabel(user.role)});
        }
        // The callback reaches nameFrame_ and nameField_, which are created further down, so it
        // must not run before the constructor has made them.
        accountFrame_ = new LabeledDropdown<qint64>(
            QStringLiteral("기존 계정"), picked_, items, [this](const qint64 &id) { pick(id); },
            content);
        column->addWidget(accountFrame_);
    }
    nameField_ = new QLineEdit(name);
    nameFrame_ = new InputFrame(QStringLiteral("이름"), nameField_, content);
    nameFrame_->setVisible(picked_ == 0);
    column->addWidget(nameFrame_);
    outer->addWidget(content);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (!required_) {
        cancelButton_ = new QPushButton(QStringLiteral("취소"), this);
        cancelButton_->setProperty("variant", QStringLiteral("text"));
        connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(cancelButton_);
    }
    okButton_ = new QPushButton(QStringLiteral("확인"), this);
    okButton_->setProperty("variant", QStringLiteral("filled"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(okButton_);
    outer->addLayout(buttons);
}

std::optional<qint64> SessionActorDialog::pickedUserId() const {
    if (picked_ == 0) {
        return std::nullopt;
    }
    return picked_;
}

QString SessionActorDialog::name() const { return nameField_->text(); }

QComboBox *SessionActorDialog::accountBox() const {
    // The cast holds because the constructor is the only place that sets accountFrame_, and it
    // stores this very dropdown type there.
    return accountFrame_ ? static_cast<LabeledDropdown<qint64> *>(accountFrame_)->comboBox()
                         : nullptr;
}

QString SessionActorDialog::roleLabel(const QString &role) {
    if (role == QLatin1String(AppUserRole::admin)) return QStringLiteral("관리자");
    if (role == QLatin1String(AppUserRole::hr)) return QStringLiteral("인사");
    if (role == QLatin1String(AppUserRole::payroll)) return QStringLiteral("급여");
    if (role == QLatin1String(AppUserRole::viewer)) return QStringLiteral("보기");
    // A role code without a label of its own is shown as stored.
    return role;
}

void SessionActorDialog::pick(qint64 userId) {
    picked_ = userId;
    // The field keeps its text while hidden, so going back to a new name restores it.
    nameFrame_->setVisible(picked_ == 0);
    if (picked_ == 0) {
        nameField_->setFocus();
    }
    // Showing or hiding the name field changes the height the dialog needs.
    adjustSize();
}

// Esc ends up here as well, so ignoring the call is what keeps a required dialog open. Accepting
// does not pass through this method.
void SessionActorDialog::reject() {
    if (!required_) {
        QDialog::reject();
    }
}

// Covers a close request from the window system, which arrives as an event even though the
// required dialog has no close button.
void SessionActorDialog::closeEvent(QCloseEvent *event) {
    if (required_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SessionActorDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Without choices the name field is the only input, so typing can start at once.
    if (choices_.empty()) {
        nameField_->setFocus();
    }
}

void promptSessionActor(QWidget *context, HrController &hr, bool required) {
    // exec runs its own event loop, in which the calling screen may be deleted. The guard then
    // turns null, while the raw pointer would dangle.
    const QPointer<QWidget> guard(context);
    while (true) {
        // Accounts and the current actor are read again on each round, so a repeated dialog starts
        // from the stored state and not from what was typed before.
        const OpsDatabase &ops = hr.store().ops();
        std::vector<AppUser> choices;
        for (const AppUser &user : ops.appUsers()) {
            if (user.isActive && !user.isInternalAccount()) {
                choices.push_back(user);
            }
        }
        const std::optional<qint64> current = ops.sessionActorUserId();
        const QString name = hr.sessionActorName().value_or(QString());

        SessionActorDialog dialog(std::move(choices), current, name, required,
                                  context ? context->window() : nullptr);
        const bool confirmed = dialog.exec() == QDialog::Accepted;
        // A null context is allowed and has nothing to guard. If there was a context and it is
        // gone, the answer is dropped.
        if (!confirmed || (context && !guard)) {
            return;
        }
        // A picked account wins over the name field, which may still hold text while hidden.
        if (const std::optional<qint64> userId = dialog.pickedUserId()) {
            hr.setSessionActorUser(*userId);
            return;
        }
        const QString trimmed = dialog.name().trimmed();
        if (!trimmed.isEmpty()) {
            hr.setSessionActorName(trimmed);
            return;
        }
        // Confirming a blank name in optional mode leaves the current actor as it was.
        if (!required) {
            return;
        }
        MessageBar::show(guard.data(), QStringLiteral("이름을 넣으세요."));
    }
}
