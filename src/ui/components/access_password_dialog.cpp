/*
 * Asks for a password in a modal dialog and hands the text back; nothing here compares it with a
 * stored one. promptAccessPassword runs the dialog in a nested event loop and reads the entry once
 * it was accepted. The "확인" button goes through tryAccept, which either shows an error and keeps
 * the dialog open or accepts. setHidden switches the masking of the fields that exist together
 * with the eye icon.
 */
#include "ui/components/access_password_dialog.h"

#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/settings_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain text format keeps markup characters in a caller's title or message visible as typed
// instead of having them rendered.
QLabel *plainLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLineEdit *secretField(QWidget *parent) {
    auto *field = new QLineEdit(parent);
    field->setEchoMode(QLineEdit::Password);
    // Hidden characters show as "•" whatever the style would pick.
    field->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 8226; }"));
    return field;
}

}  // namespace

AccessPasswordDialog::AccessPasswordDialog(const QString &title, bool confirm,
                                           const std::optional<QString> &message, QWidget *parent)
    : QDialog(parent), confirmMode_(confirm) {
    setWindowTitle(title);
    setModal(true);
    setFixedWidth(kWidth);
    const AppColors &colors = AppColors::current();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(10);
    auto *heading = plainLabel(title, this);
    heading->setProperty("textRole", QStringLiteral("dialogTitle"));
    column->addWidget(heading);
    if (message) {
        auto *text = plainLabel(*message, this);
        text->setProperty("textRole", QStringLiteral("dialogBody"));
        column->addWidget(text);
        column->addSpacing(6);
    }

    column->addWidget(plainLabel(
        confirm ? QStringLiteral("비밀번호 (4자 이상)") : QStringLiteral("비밀번호"), this));
    auto *entry = new QHBoxLayout;
    entry->setSpacing(6);
    password_ = secretField(this);
    password_->setObjectName(QStringLiteral("passwordField"));
    entry->addWidget(password_, 1);
    eye_ = new QToolButton(this);
    eye_->setObjectName(QStringLiteral("eyeButton"));
    eye_->setIconSize(QSize(20, 20));
    connect(eye_, &QToolButton::clicked, this, [this] { setHidden(!hidden_); });
    entry->addWidget(eye_);
    column->addLayout(entry);

    // In confirm mode returnPressed stays unconnected, so Enter in either field closes nothing and
    // the entry has to pass tryAccept.
    if (confirm) {
        column->addWidget(plainLabel(QStringLiteral("비밀번호 확인"), this));
        confirm_ = secretField(this);
        confirm_->setObjectName(QStringLiteral("confirmField"));
        column->addWidget(confirm_);
    } else {
        // Hands over the entry unchecked: the caller's check says whether it is right.
        connect(password_, &QLineEdit::returnPressed, this, &QDialog::accept);
    }

    error_ = plainLabel(QString(), this);
    error_->setObjectName(QStringLiteral("passwordError"));
    QPalette palette = error_->palette();
    palette.setColor(QPalette::WindowText, colors.danger);
    error_->setPalette(palette);
    error_->setStyleSheet(QStringLiteral("color: %1;").arg(colors.danger.name()));
    // Hidden rather than left empty, so that the row takes no space until showError needs it;
    // errorText also relies on this state.
    error_->hide();
    column->addWidget(error_);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new QPushButton(QStringLiteral("취소"), this);
    cancel_->setProperty("variant", QStringLiteral("text"));
    ok_ = new QPushButton(QStringLiteral("확인"), this);
    ok_->setProperty("variant", QStringLiteral("filled"));
    // No default button: Enter must not press "확인" behind the fields' own rules.
    for (QPushButton *button : {cancel_, ok_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, &AccessPasswordDialog::tryAccept);
    buttons->addWidget(cancel_);
    buttons->addWidget(ok_);
    column->addSpacing(6);
    column->addLayout(buttons);

    // Has to follow the creation of the fields and the eye button, which it uses without a null
    // check except for confirm_. It also gives the eye its first icon.
    setHidden(true);
}

QString AccessPasswordDialog::password() const { return password_->text(); }

// Asks isHidden, not isVisible: an error set while the dialog itself is not on screen is still
// returned.
QString AccessPasswordDialog::errorText() const {
    return error_->isHidden() ? QString() : error_->text();
}

void AccessPasswordDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    password_->setFocus(Qt::OtherFocusReason);
}

// The length is checked in both modes and before the comparison, so "abc" typed twice reports the
// length, while "abcd" and "abce" report the difference.
void AccessPasswordDialog::tryAccept() {
    if (password_->text().size() < kMinLength) {
        showError(QStringLiteral("비밀번호는 4자 이상이어야 합니다."));
        return;
    }
    // confirm_ is null outside confirm mode; testing the mode first keeps it from being
    // dereferenced.
    if (confirmMode_ && password_->text() != confirm_->text()) {
        showError(QStringLiteral("비밀번호가 서로 다릅니다."));
        return;
    }
    accept();
}

// Masks or reveals the typed text. It takes the name of QWidget::setHidden, so an unqualified call
// inside this class never hides the dialog. The icon shows what a click will do: the eye while
// masked, the crossed state's icon while readable.
void AccessPasswordDialog::setHidden(bool hidden) {
    hidden_ = hidden;
    const QLineEdit::EchoMode mode = hidden ? QLineEdit::Password : QLineEdit::Normal;
    password_->setEchoMode(mode);
    if (confirm_) confirm_->setEchoMode(mode);
    const QColor colour = AppColors::current().textMuted;
    eye_->setIcon(SettingsIcons::icon(hidden ? SettingsIcon::eye : SettingsIcon::eyeOff, colour, 20,
                                      devicePixelRatioF()));
}

void AccessPasswordDialog::showError(const QString &text) {
    error_->setText(text);
    error_->show();
    // The width is fixed, so this lets the height grow for the error row that has just appeared.
    adjustSize();
}

std::optional<QString> promptAccessPassword(QWidget *context, const QString &title, bool confirm,
                                            const std::optional<QString> &message) {
    // exec below handles events, so the context can be destroyed before it returns; the watched
    // pointer then turns null while the raw one keeps its old value.
    const QPointer<QWidget> screen(context);
    // On the heap and watched: closing the calling screen deletes the dialog with it.
    const QPointer<AccessPasswordDialog> dialog(
        new AccessPasswordDialog(title, confirm, message, context));
    const int result = dialog->exec();
    // A null context is allowed and leaves screen null from the start, so only a context that was
    // given and has since gone counts as lost. The raw pointer is tested here, never dereferenced.
    if (!dialog || (context && !screen)) {
        return std::nullopt;
    }
    std::optional<QString> password;
    // Taken before the fields are cleared; the returned string keeps its text when the field drops
    // its own.
    if (result == QDialog::Accepted) password = dialog->password();
    // The typed text goes with the dialog.
    dialog->passwordField()->clear();
    if (dialog->confirmField()) dialog->confirmField()->clear();
    delete dialog.data();
    return password;
}
