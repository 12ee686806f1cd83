/*
 * Runs the backup, restore and key export of the storage card as three separate static sequences
 * that share no state. Each puts its questions first, stops without a message when one is
 * declined, and touches data only once all the answers are in. The work itself belongs to the
 * HrController; exceptions thrown by it become a message text here. Dialogs can outlive the widget
 * that opened them, so a QPointer on the calling widget is tested after each one, before the raw
 * context pointer is used again.
 */
#include "ui/settings/storage_actions.h"

#include "services/backup/backup_archive.h"
#include "services/backup/backup_archive_file.h"
#include "services/platform/platform_services.h"
#include "services/keys/vault_key_export.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/message_bar.h"
#include "ui/settings/confirm_dialog.h"
#include "ui/settings/restore_confirm_dialog.h"
#include "utils/app_error.h"
#include "db/hr_store.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace {

// Closes the bracket that the lead opens, so a lead has to end with "(". With "백업에 실패했습니다. (" and
// the error text "disk full" the result is "백업에 실패했습니다. (disk full)".
QString wrapped(const QString &lead, const std::exception &e) {
    return lead + errorText(e) + QLatin1Char(')');
}

// The save dialog confirmed the name it returned; a name this action completes is asked about here.
bool mayWrite(QWidget *context, const QString &path) {
    // A free name needs no question and counts as permission.
    if (!QFileInfo::exists(path)) return true;
    return ConfirmDialog::ask(context, QStringLiteral("파일 덮어쓰기"),
                              path + QStringLiteral(" 파일이 이미 있습니다. 덮어쓸까요?"),
                              QStringLiteral("덮어쓰기"));
}

}  // namespace

void StorageActions::backup(QWidget *context, HrController &hr) {
    const QPointer<QWidget> screen(context);
    const std::optional<QString> chosen = PlatformServices::fileDialogs().saveFile(
        SaveFileRequest{QStringLiteral("백업"),
                        BackupArchive::suggestedFileName(QDateTime::currentDateTime()),
                        QStringLiteral("ZIP"),
                        {QStringLiteral("zip")}});
    // An empty result is a cancelled dialog. The widget test has to come before mayWrite(), which
    // uses context as the parent of its question.
    if (!chosen || !screen) return;
    QString path = *chosen;
    // The test runs on a lower-case copy, so "DATA.ZIP" is kept as typed, while "data" becomes
    // "data.zip" and "data.bak" becomes "data.bak.zip".
    if (!path.toLower().endsWith(QStringLiteral(".zip"))) {
        path += QStringLiteral(".zip");
        // The order matters: the question may be on screen for a while, so the widget is tested
        // after the answer and not before it.
        if (!mayWrite(context, path) || !screen) return;
    }
    QString text;
    try {
        text = QStringLiteral("백업했습니다. ") + hr.backupData(path);
    } catch (const std::exception &e) {
        text = wrapped(QStringLiteral("백업에 실패했습니다. ("), e);
    }
    if (screen) MessageBar::show(screen, text);
}

void StorageActions::restore(QWidget *context, HrController &hr, AppearanceController &appearance) {
    const QPointer<QWidget> screen(context);
    const std::optional<QString> path = PlatformServices::fileDialogs().openFile(
        OpenFileRequest{QStringLiteral("복구"), QStringLiteral("ZIP"), {QStringLiteral("zip")}});
    if (!path || !screen) return;
    BackupBundle bundle;
    // Reading the details comes before the confirmation, so an unreadable file ends the action
    // while the current data is still untouched.
    try {
        // Only the small entries: the databases are not inflated just to show the details.
        bundle = BackupArchiveFile(*path).details();
    } catch (const std::exception &e) {
        MessageBar::show(screen, wrapped(QStringLiteral("백업 파일을 읽지 못했습니다. ("), e));
        return;
    }
    const std::optional<RestorePlan> plan = RestoreConfirmDialog::ask(context, bundle);
    if (!plan || !screen) return;

    // From here on only the holders are used: the loading page replaces this screen while the
    // restore runs, and the home shell comes back anew.
    const QPointer<QWidget> window(context->window());
    // The window is looked up while context is known to exist, because context must not be
    // dereferenced once the restore has begun.
    QString text;
    try {
        // The loading page is painted before the work holds the window.
        const RestoreReport report =
            hr.restoreDataAndPreferences(*path, plan->keyText, appearance, [window] {
                // repaint() draws at once. update() would only queue the drawing until control
                // returns to the event loop, which is after the restore.
                if (window) window->repaint();
            });
        text = QStringLiteral("복구했습니다. 사원 ") + QString::number(report.employeeCount) +
               QStringLiteral("명.");
    } catch (const std::exception &e) {
        // The holder keeps the previous data open when the archive was refused.
        text = wrapped(QStringLiteral("복구에 실패했습니다. ("), e);
    }
    MessageBar::show(window.data(), text);
}

void StorageActions::exportKey(QWidget *context, HrController &hr) {
    const QPointer<QWidget> screen(context);
    const QString title = QStringLiteral("예전 키 내보내기");
    // The answer goes into a local first, so the widget is tested before either dialog uses it as
    // a parent.
    const bool hasKey = hr.store().hasLegacyVaultHex();
    if (!screen) return;
    if (!hasKey) {
        ConfirmDialog::inform(context, title,
                              QStringLiteral("이 PC에서는 따로 내보낼 예전 키가 없습니다. 아주 "
                                             "예전 백업을 복구할 때만 키 파일이 필요합니다."));
        return;
    }
    if (!ConfirmDialog::ask(context, title,
                            QStringLiteral("이 파일은 예전 백업을 열 때 쓰는 키입니다. 백업 파일과 "
                                           "같은 폴더나 메일에 두지 마세요."),
                            QStringLiteral("내보내기")) ||
        !screen) {
        return;
    }
    const std::optional<QString> path = PlatformServices::fileDialogs().saveFile(
        SaveFileRequest{title,
                        VaultKeyExport::suggestedFileName(QDateTime::currentDateTime()),
                        QStringLiteral("키 파일"),
                        {QStringLiteral("json"), QStringLiteral("hex")}});
    // The chosen path is used as the dialog returned it. No extension is added, so the overwrite
    // question of backup() has no counterpart here.
    if (!path || !screen) return;
    QString text;
    try {
        text = QStringLiteral("키를 저장했습니다. ") + hr.exportVaultKey(*path);
    } catch (const std::exception &e) {
        text = wrapped(QStringLiteral("키 내보내기에 실패했습니다. ("), e);
    }
    if (screen) MessageBar::show(screen, text);
}
