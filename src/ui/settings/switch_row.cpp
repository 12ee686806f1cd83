/*
 * Lays out a title over a subtitle on the left and a switch on the right, and passes each click on
 * the switch to the handler inside guardedCall(). The labels themselves hold the two texts, which
 * the getters read back.
 */
#include "ui/settings/switch_row.h"

#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/toggle_switch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

SwitchRow::SwitchRow(const QString &title, const QString &subtitle, bool on,
                     std::function<void(bool)> onFlip, QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(title, this);
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(UiFonts::body(QFont::DemiBold));
    texts->addWidget(title_);
    subtitle_ = new QLabel(subtitle, this);
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setWordWrap(true);
    subtitle_->setFont(UiFonts::smallBody());
    subtitle_->setProperty("textRole", QStringLiteral("muted"));
    // An empty subtitle is hidden, so the layout reserves no height for it and the title is
    // centred beside the switch.
    subtitle_->setVisible(!subtitle.isEmpty());
    texts->addWidget(subtitle_);
    row->addLayout(texts, 1);
    toggle_ = new ToggleSwitch(this);
    toggle_->setChecked(on);
    toggle_->setAccessibleName(title);
    row->addWidget(toggle_, 0, Qt::AlignVCenter);
    // Qt does not emit clicked for setChecked(), so setting the switch from code leaves the
    // handler alone.
    connect(toggle_, &ToggleSwitch::clicked, this,
            [this, onFlip = std::move(onFlip)](bool checked) {
                // An empty handler is allowed: calling an empty std::function would throw, so the
                // switch then flips without further effect.
                if (onFlip) guardedCall(this, [&] { onFlip(checked); });
            });
}

QString SwitchRow::title() const { return title_->text(); }

QString SwitchRow::subtitle() const { return subtitle_->text(); }
