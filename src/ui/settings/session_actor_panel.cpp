/*
 * Shows the current operator's name on a card beside a button that opens the prompt for changing
 * it. build() reads the name from the HR controller each time, and the controller's changed signal
 * triggers the rebuild. The click handler does not update the label itself, so a new name appears
 * only with the next rebuild.
 */
#include "ui/settings/session_actor_panel.h"

#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/settings/settings_parts.h"
#include "ui/components/session_actor_prompt.h"
#include "ui/components/shell_icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SessionActorPanel::SessionActorPanel(HrController &hr, QWidget *parent)
    : RebuiltPanel(parent), hr_(hr) {
    setObjectName(QStringLiteral("sessionActorPanel"));
    follow(hr_);
    // Runs last, since build() reads hr_ and only resolves to this class once the base constructor
    // is done.
    refresh();
}

QWidget *SessionActorPanel::build() {
    QVBoxLayout *column = nullptr;
    QWidget *body = newBody(QStringLiteral("작업자"), &column);
    column->addWidget(SettingsParts::text(
        QStringLiteral("확정·근태 마감·휴가 허락 감사 로그에 남는 이름입니다."), body));

    QVBoxLayout *rows = nullptr;
    QFrame *card = SettingsParts::card(body, &rows);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(16, 4, 8, 4);
    line->setSpacing(12);
    auto *badge = new QLabel(card);
    badge->setPixmap(
        ShellIcons::pixmap(ShellIcon::badge, 22, AppColors::current().accent, devicePixelRatioF()));
    line->addWidget(badge);
    const std::optional<QString> name = hr_.sessionActorName();
    // A missing name and an empty one look the same. shownName() then returns the placeholder, so
    // it cannot tell whether a name is set.
    shownName_ = name && !name->isEmpty() ? *name : QStringLiteral("(미지정)");
    QLabel *nameLabel = SettingsParts::text(shownName_, card, false);
    nameLabel->setObjectName(QStringLiteral("sessionActorName"));
    nameLabel->setFont(UiFonts::body(QFont::DemiBold));
    line->addWidget(nameLabel, 1);
    // Belongs to the card and is replaced with it, so changeButton() has to be asked again after a
    // refresh.
    change_ = new QPushButton(QStringLiteral("바꾸기"), card);
    change_->setProperty("variant", QStringLiteral("text"));
    connect(change_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { promptSessionActor(this, hr_, false); }); });
    line->addWidget(change_);
    rows->addLayout(line);
    column->addWidget(card);
    return body;
}
