#include "ui/shell/bootstrap_page.h"

#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/settings/appearance_settings_dialog.h"
#include "ui/components/empty_state.h"
#include "ui/components/guarded_call.h"
#include "ui/components/loading_view.h"
#include "ui/shell/home_shell.h"
#include "ui/components/shell_icons.h"

#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

BootstrapPage::BootstrapPage(const ShellContext &context, QWidget *parent)
    : QWidget(parent), context_(context) {
    setObjectName(QStringLiteral("bootstrapPage"));
    stack_ = new QStackedLayout(this);
    loading_ = new LoadingView(QStringLiteral("자료를 여는 중"), false, this);
    loading_->setObjectName(QStringLiteral("loadingPage"));
    stack_->addWidget(loading_);
    connect(&context_.hr, &HrController::changed, this,
            [this] { guardedCall(this, [this] { refresh(); }); });
    connect(&context_.appearance, &AppearanceController::changed, this,
            [this] { guardedCall(this, [this] { refresh(); }); });
    refresh();
}

void BootstrapPage::refresh() {
    HrController &hr = context_.hr;
    AppearanceController &appearance = context_.appearance;
    if (appearance.loading() || hr.busy()) {
        shown_ = Shown::loading;
        stack_->setCurrentWidget(loading_);
        dropShell();
        return;
    }
    if (const std::optional<QString> &error = hr.error()) {
        shown_ = Shown::error;
        if (!errorPage_ || errorText_ != *error) {
            if (errorPage_) {
                stack_->removeWidget(errorFrame_);
                errorFrame_->deleteLater();
            }
            errorText_ = *error;
            errorFrame_ = new QWidget(this);
            auto *centre = new QVBoxLayout(errorFrame_);
            errorPage_ = new EmptyState(ShellIcons::icon(ShellIcon::errorOutline),
                                        QStringLiteral("DB를 열 수 없습니다."), errorText_, nullptr,
                                        false, errorFrame_);
            errorPage_->setObjectName(QStringLiteral("databaseErrorPage"));
            centre->addWidget(errorPage_, 1, Qt::AlignHCenter);
            stack_->addWidget(errorFrame_);
        }
        stack_->setCurrentWidget(errorFrame_);
        dropShell();
        return;
    }
    shown_ = Shown::shell;
    // Scheduled before the shell schedules its actor prompt, so the prompt opens on top.
    if (!appearance.config().hasCompletedThemeSelection && !themeDialogScheduled_) {
        themeDialogScheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            if (shown_ != Shown::shell) {
                return;
            }
            guardedCall(this, [this] {
                AppearanceSettingsDialog::openModal(window(), context_.appearance, true);
            });
        });
    }
    if (!shell_) {
        shell_ = new HomeShell(context_, this);
        stack_->addWidget(shell_);
    }
    stack_->setCurrentWidget(shell_);
}

void BootstrapPage::dropShell() {
    if (!shell_) {
        return;
    }
    // Its state goes with it; the next shell starts on the first section again.
    HomeShell *old = shell_;
    shell_ = nullptr;
    // Deaf at once: the restore that dropped it notifies again before the shell is deleted,
    // and none of its screens may read the store meanwhile. The deletion waits for the event
    // loop, since the restore may have been started from a button inside it.
    QList<QObject *> parts = old->findChildren<QObject *>();
    parts.append(old);
    for (QObject *part : parts) {
        QObject::disconnect(&context_.hr, nullptr, part, nullptr);
        QObject::disconnect(&context_.appearance, nullptr, part, nullptr);
    }
    stack_->removeWidget(old);
    old->hide();
    old->deleteLater();
}
