/*
 * Builds the storage section as a body that can be thrown away and made again from the state of
 * the HrController. Without a vault status the body holds the reminder banner and a loading view;
 * with one, the card takes the place of the loading view. The card is a snapshot: its figures are
 * turned into text while it is built, so new values appear only through another build. Button
 * clicks go through guardedCall() to StorageActions with the panel as context.
 */
#include "ui/settings/storage_panel.h"

#include "models/vault_status.h"
#include "db/hr_store.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "ui/components/backup_nudge_banner.h"
#include "ui/components/guarded_call.h"
#include "ui/components/loading_view.h"
#include "ui/components/ui_fonts.h"
#include "ui/layout/responsive_tile_grid.h"
#include "ui/settings/backup_age_line.h"
#include "ui/components/settings_icons.h"
#include "ui/settings/settings_parts.h"
#include "ui/settings/storage_actions.h"
#include "ui/components/shell_icons.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The first refresh() stands in this constructor because the build() override cannot be reached
// while the RebuiltPanel part is still being constructed.
StoragePanel::StoragePanel(HrController &hr, AppearanceController &appearance, QWidget *parent)
    : RebuiltPanel(parent), hr_(hr), appearance_(appearance) {
    setObjectName(QStringLiteral("storagePanel"));
    follow(hr_);
    refresh();
}

QWidget *StoragePanel::build() {
    // Cleared before anything is made, so the accessors never return buttons of an earlier body.
    // If the status is missing they stay null until a later build creates the card.
    backup_ = restore_ = exportKey_ = nullptr;
    QVBoxLayout *column = nullptr;
    QWidget *body = newBody(QStringLiteral("저장소"), &column);
    column->setSpacing(10);
    column->addWidget(new BackupNudgeBanner(hr_, body));
    // This test is what allows storageCard() to dereference the status without checking it again.
    if (hr_.vaultStatus()) {
        column->addWidget(storageCard(body));
    } else {
        column->addWidget(new LoadingView(std::nullopt, true, body));
    }
    return body;
}

// Must be called only while hr_.vaultStatus() holds a value. The three button members are set here
// and nowhere else, so they exist exactly when the current body contains a card.
QWidget *StoragePanel::storageCard(QWidget *parent) {
    const VaultStatus &status = *hr_.vaultStatus();
    const AppColors &colors = AppColors::current();
    QVBoxLayout *rows = nullptr;
    QFrame *card = SettingsParts::card(parent, &rows);
    card->setObjectName(QStringLiteral("storageCard"));
    rows->setContentsMargins(16, 14, 16, 14);
    rows->setSpacing(8);

    QLabel *folderHeading = SettingsParts::text(QStringLiteral("데이터 폴더"), card, false);
    folderHeading->setFont(UiFonts::body(QFont::Bold));
    rows->addWidget(folderHeading);
    // opsPath names a file, and absolutePath() drops the last component: "/data/hr/ops.db" is
    // shown as "/data/hr".
    QLabel *folder = SettingsParts::text(QFileInfo(status.opsPath).absolutePath(), card);
    folder->setObjectName(QStringLiteral("dataFolder"));
    // Makes the path selectable by mouse and keyboard so that it can be copied, which a plain
    // label does not offer.
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rows->addWidget(folder);
    rows->addWidget(SettingsParts::text(QStringLiteral("프로그램 버전: 1.0.0+1"), card));
    QLabel *count = SettingsParts::text(
        QStringLiteral("민감정보: ") + QString::number(status.identityCount) + QStringLiteral("건"),
        card);
    count->setObjectName(QStringLiteral("identityCount"));
    rows->addWidget(count);
    rows->addWidget(
        SettingsParts::text(QStringLiteral("통계 HTML은 사용자 데이터 폴더의 Pelmora/GRAPH 안에 "
                                           "날짜·통계종류 파일명으로 저장됩니다."),
                            card));
    // The line is worded once from the operations database, so it keeps its text until the card is
    // built again.
    QLabel *age = SettingsParts::text(BackupAgeLine::text(hr_.store().ops()), card);
    age->setObjectName(QStringLiteral("backupAgeLine"));
    rows->addWidget(age);

    backup_ = new QPushButton(QStringLiteral("백업"), card);
    backup_->setObjectName(QStringLiteral("backupButton"));
    backup_->setProperty("variant", QStringLiteral("filled"));
    // This button is filled with the accent, so its icon takes the foreground colour that goes
    // with the accent. The other two icons use the normal text colour.
    backup_->setIcon(ShellIcons::pixmap(
        ShellIcon::backup, 18, AppTheme::foregroundFor(colors.accent), devicePixelRatioF()));
    restore_ = new QPushButton(QStringLiteral("복구"), card);
    restore_->setObjectName(QStringLiteral("restoreButton"));
    restore_->setIcon(
        SettingsIcons::icon(SettingsIcon::restore, colors.text, 18, devicePixelRatioF()));
    exportKey_ = new QPushButton(QStringLiteral("예전 키 내보내기"), card);
    exportKey_->setObjectName(QStringLiteral("exportKeyButton"));
    exportKey_->setIcon(
        SettingsIcons::icon(SettingsIcon::key, colors.text, 18, devicePixelRatioF()));
    // The actions use only the holders after their dialogs, so they get the panel as context.
    connect(backup_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { StorageActions::backup(this, hr_); }); });
    // The panel is both the receiver of the connection and the context of the action. A rebuild
    // replaces the buttons but leaves the panel in place, and destroying the panel ends the
    // connection, so the captured pointer is not used after that.
    connect(restore_, &QPushButton::clicked, this, [this] {
        guardedCall(this, [this] { StorageActions::restore(this, hr_, appearance_); });
    });
    connect(exportKey_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { StorageActions::exportKey(this, hr_); }); });
    rows->addSpacing(4);
    rows->addWidget(new ResponsiveTileGrid({backup_, restore_, exportKey_}, 160, 8, 8, 3, card));
    rows->addSpacing(4);
    rows->addWidget(SettingsParts::text(
        QStringLiteral("백업 파일에는 이 PC의 사원·급여 데이터가 들어갑니다. 다른 PC에서도 복구할 "
                       "수 있습니다. "
                       "아주 예전 백업은 그때 받아 둔 키 파일이 필요할 수 있습니다."),
        card));
    return card;
}
