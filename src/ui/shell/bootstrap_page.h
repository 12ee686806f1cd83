#pragma once

#include "ui/components/shell_context.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/shell/home_shell.h"
class QStackedLayout;

// Decides what the window shows for the whole run: the loading view while the appearance
// file or the databases are being opened, the database error page after a failed open, and
// otherwise the home shell. It opens the first-run theme dialog once.
class BootstrapPage : public QWidget {
    Q_OBJECT

public:
    enum class Shown { loading, error, shell };

    explicit BootstrapPage(const ShellContext &context, QWidget *parent = nullptr);

    Shown shown() const { return shown_; }
    HomeShell *shell() const { return shell_; }
    QWidget *errorPage() const { return errorPage_; }
    bool themeDialogScheduled() const { return themeDialogScheduled_; }

private:
    void refresh();
    void dropShell();

    ShellContext context_;
    Shown shown_ = Shown::loading;
    bool themeDialogScheduled_ = false;
    QStackedLayout *stack_ = nullptr;
    QWidget *loading_ = nullptr;
    QWidget *errorFrame_ = nullptr;
    QWidget *errorPage_ = nullptr;
    QString errorText_;
    QPointer<HomeShell> shell_;
};
