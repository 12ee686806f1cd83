/*
 * Assembles the settings page as a single column inside a scroll area. The constructor creates
 * each panel once and passes it the controllers it needs; the screen connects to no controller
 * itself, so later updates are up to the panels. The stored pointers only serve the accessors,
 * while the content widget owns the panels.
 */
#include "ui/settings/settings_screen.h"

#include "theme/app_colors.h"
#include "ui/settings/appearance_settings_panel.h"
#include "ui/components/guarded_call.h"
#include "ui/components/section_title.h"
#include "ui/components/vault_banner.h"
#include "ui/settings/access_lock_panel.h"
#include "ui/settings/feature_switch_panel.h"
#include "ui/settings/my_signature_panel.h"
#include "ui/components/payroll_rates_slot.h"
#include "ui/settings/sample_data_panel.h"
#include "ui/settings/session_actor_panel.h"
#include "ui/settings/settings_parts.h"
#include "ui/settings/sidebar_ratio_panel.h"
#include "ui/settings/storage_panel.h"
#include "ui/components/shell_icons.h"
#include "ui/components/user_manual_action.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SettingsScreen::SettingsScreen(HrController &hr, AppearanceController &appearance, QWidget *parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("settingsScreen"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The content is resized to the viewport, so a panel whose minimum width is larger would be
    // cut off with no bar to reach the rest.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Created without a parent; setWidget() at the end takes ownership. Qt wants the layout in
    // place before that call, so it stays last.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("settingsContent"));
    auto *column = new QVBoxLayout(content_);
    column->setContentsMargins(24, 20, 24, 32);
    column->setSpacing(28);

    // Panels appear in the order they are added, so a new one goes where it should show.
    appearancePanel_ = new AppearanceSettingsPanel(appearance, false, {}, content_);
    column->addWidget(appearancePanel_);
    sidebarRatio_ = new SidebarRatioPanel(appearance, content_);
    column->addWidget(sidebarRatio_);
    features_ = new FeatureSwitchPanel(hr, content_);
    column->addWidget(features_);
    column->addWidget(helpPanel(content_));
    actor_ = new SessionActorPanel(hr, content_);
    column->addWidget(actor_);
    signature_ = new MySignaturePanel(hr, content_);
    column->addWidget(signature_);
    accessLock_ = new AccessLockPanel(hr, content_);
    column->addWidget(accessLock_);
    sampleData_ = new SampleDataPanel(hr, appearance, content_);
    column->addWidget(sampleData_);
    // The factory may return null, and the column then simply has no such entry.
    if (QWidget *rates = createPayrollRatesPanel(hr, content_)) {
        column->addWidget(rates);
    }
    storage_ = new StoragePanel(hr, appearance, content_);
    column->addWidget(storage_);

    // Groups the banner and the note as one entry, 8 pixels apart, where the column itself would
    // put 28 between them.
    auto *notice = new QWidget(content_);
    auto *noticeColumn = new QVBoxLayout(notice);
    noticeColumn->setContentsMargins(0, 0, 0, 0);
    noticeColumn->setSpacing(8);
    noticeColumn->addWidget(new VaultBanner(notice));
    noticeColumn->addWidget(SettingsParts::text(
        QStringLiteral("주민번호·계좌·급여 금액은 화면에서 기본으로 가려 둡니다. 아주 예전 백업은 "
                       "그때의 키 파일이 없으면 열리지 않을 수 있습니다."),
        notice));
    column->addWidget(notice);
    // Takes up spare height in a tall window, so the panels stay together at the top.
    column->addStretch(1);
    setWidget(content_);
}

// Besides returning the section, this sets manual_, so manualButton() is null until it has run,
// and a second call would point it at another button.
QWidget *SettingsScreen::helpPanel(QWidget *parent) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("manualPanel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SectionTitle(QStringLiteral("사용설명서"), nullptr, panel));
    column->addWidget(SettingsParts::faintNote(
        QStringLiteral(
            "사원 등록부터 근태 마감, 급여 확정, 직인, 백업까지 화면에 맞춰 적어 둔 설명서입니다."),
        panel));
    manual_ = new QPushButton(QStringLiteral("사용설명서 보기"), panel);
    manual_->setObjectName(QStringLiteral("manualButton"));
    manual_->setIcon(
        ShellIcons::pixmap(ShellIcon::book, 18, AppColors::current().text, devicePixelRatioF()));
    connect(manual_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { openUserManual(this); }); });
    // A row of its own with a stretch keeps the button at its natural width; placed directly in
    // the column it would grow to the full width.
    auto *line = new QHBoxLayout;
    line->addWidget(manual_);
    line->addStretch(1);
    column->addLayout(line);
    return panel;
}
