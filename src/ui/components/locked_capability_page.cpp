/*
 * Shows a lock notice in place of a closed screen, with a button that starts the password check. A
 * click goes through unlock() to CapabilityGate, which gets the page, the controller, the
 * capability and its label. The prompt is one function shared by the whole process and replaceable
 * through setPasswordPrompt(). Colours and tinted icons are set in restyle(), once at construction
 * and again on a palette change.
 */
#include "ui/components/locked_capability_page.h"

#include "state/hr_controller.h"
#include "ui/components/capability_gate.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/shell_icons.h"
#include "ui/components/plain_label.h"
#include "ui/components/text_colour.h"

#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Blocks in the dialog's own event loop until it is closed. Confirming an empty field returns an
// empty string, which differs from the nullopt of a cancel.
std::optional<QString> askWithDialog(QWidget *context, const QString &title,
                                     const QString &message) {
    QInputDialog dialog(context ? context->window() : nullptr);
    dialog.setWindowTitle(title);
    dialog.setLabelText(message);
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(QStringLiteral("확인"));
    dialog.setCancelButtonText(QStringLiteral("취소"));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

// The static lives inside the function, so it is set to the default dialog on first use, whatever
// order other statics are initialised in.
LockedCapabilityPage::PasswordPrompt &currentPrompt() {
    static LockedCapabilityPage::PasswordPrompt prompt = askWithDialog;
    return prompt;
}

}  // namespace

// The controller is held by reference and must outlive the page.
LockedCapabilityPage::LockedCapabilityPage(HrController &hr, QString capability, QString label,
                                           QWidget *parent)
    : QWidget(parent), hr_(hr), capability_(std::move(capability)), label_(std::move(label)) {
    auto *outer = new QVBoxLayout(this);
    outer->addStretch(1);
    auto *content = new QWidget(this);
    content->setMaximumWidth(kMaxWidth);
    auto *column = new QVBoxLayout(content);
    column->setSpacing(10);
    icon_ = new QLabel(content);
    icon_->setAlignment(Qt::AlignCenter);
    column->addWidget(icon_);
    title_ = centredPlainLabel(label_ + QStringLiteral(" 화면이 잠겨 있습니다."),
                               UiFonts::mediumTitle(QFont::Bold), content);
    column->addWidget(title_);
    hint_ = centredPlainLabel(
        QStringLiteral("비밀번호를 넣으면 이번 실행에서만 열립니다. 앱을 끄면 다시 잠깁니다."),
        UiFonts::sized(13), content);
    column->addWidget(hint_);
    column->addSpacing(10);
    unlockButton_ = new QPushButton(QStringLiteral("비밀번호로 열기"), content);
    unlockButton_->setProperty("variant", QStringLiteral("filled"));
    connect(unlockButton_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { unlock(); }); });
    column->addWidget(unlockButton_, 0, Qt::AlignHCenter);
    outer->addWidget(content, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    restyle();
}

// The icons are pixmaps with the colour already painted in, so a new palette alone would not
// change them; they are rendered again here. It uses the labels and the button, so the constructor
// calls it last.
void LockedCapabilityPage::restyle() {
    const AppColors &colors = AppColors::current();
    icon_->setPixmap(
        ShellIcons::pixmap(ShellIcon::lockClosed, 48, colors.textFaint, devicePixelRatioF()));
    setTextColour(title_, colors.text);
    setTextColour(hint_, colors.textFaint);
    unlockButton_->setIcon(QIcon(ShellIcons::pixmap(
        ShellIcon::lockOpen, 18, AppTheme::foregroundFor(colors.accent), devicePixelRatioF())));
}

void LockedCapabilityPage::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        restyle();
    }
}

// An empty function restores the default dialog, so the stored prompt can be called without a
// check.
void LockedCapabilityPage::setPasswordPrompt(PasswordPrompt prompt) {
    currentPrompt() = prompt ? std::move(prompt) : PasswordPrompt(askWithDialog);
}

// Returns a reference to the shared prompt, so a later setPasswordPrompt() changes what the caller
// sees; copy it to put it back afterwards.
const LockedCapabilityPage::PasswordPrompt &LockedCapabilityPage::passwordPrompt() {
    return currentPrompt();
}

void LockedCapabilityPage::unlock() {
    // On success the holder has notified; the shell puts the real screen in this page's place.
    CapabilityGate::pass(this, hr_, capability_, label_);
}
