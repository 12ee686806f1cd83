/*
 * Lays out one password row: a title over a muted subtitle on the left, text buttons on the right.
 * The constructor fixes the look: isSet decides the subtitle suffix, the label of the first button
 * and whether a delete button exists, and no method here changes that later, so a new state needs
 * a new tile. Clicks reach the caller's callbacks through guardedCall.
 */
#include "ui/settings/password_tile.h"

#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/settings/settings_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PasswordTile::PasswordTile(const QString &title, const QString &subtitle, bool isSet,
                           std::function<void()> onSet, std::function<void()> onDelete,
                           QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 12, 8);
    row->setSpacing(8);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = SettingsParts::text(title, this, false);
    title_->setFont(UiFonts::body(QFont::DemiBold));
    texts->addWidget(title_);
    // The suffix becomes part of the label, so subtitle() returns it as well, not just the string
    // passed in.
    subtitle_ =
        SettingsParts::text(isSet ? subtitle + QStringLiteral(" · 지정됨") : subtitle, this);
    subtitle_->setFont(UiFonts::smallBody());
    subtitle_->setProperty("textRole", QStringLiteral("muted"));
    texts->addWidget(subtitle_);
    // The stretch factor gives the texts the spare width and keeps the buttons at the right edge.
    row->addLayout(texts, 1);

    set_ = new QPushButton(isSet ? QStringLiteral("바꾸기") : QStringLiteral("지정"), this);
    set_->setProperty("variant", QStringLiteral("text"));
    connect(set_, &QPushButton::clicked, this,
            [this, onSet = std::move(onSet)] { guardedCall(this, onSet); });
    row->addWidget(set_, 0, Qt::AlignVCenter);
    if (isSet) {
        delete_ = new QPushButton(QStringLiteral("삭제"), this);
        delete_->setProperty("variant", QStringLiteral("text"));
        connect(delete_, &QPushButton::clicked, this,
                [this, onDelete = std::move(onDelete)] { guardedCall(this, onDelete); });
        row->addWidget(delete_, 0, Qt::AlignVCenter);
    }
}

QString PasswordTile::title() const { return title_->text(); }

QString PasswordTile::subtitle() const { return subtitle_->text(); }
