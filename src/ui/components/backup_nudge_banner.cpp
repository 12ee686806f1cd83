/*
 * Shows or hides a backup warning according to BackupReminder. Each change notification of the
 * controller leads to refresh, which decides on visibility and text, while a palette change leads
 * to restyle, which renews the icon and text colours. The card's background is painted from the
 * current theme on every paint and needs no renewal. The controller is held by reference and must
 * outlive the banner.
 */
#include "ui/components/backup_nudge_banner.h"

#include "state/backup_reminder.h"
#include "db/hr_store.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/shell_icons.h"
#include "ui/components/text_colour.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

BackupNudgeBanner::BackupNudgeBanner(HrController &hr, QWidget *parent) : QWidget(parent), hr_(hr) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 12, 12);
    row->setSpacing(12);
    icon_ = new QLabel(this);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = new QLabel(QStringLiteral("백업이 오래되었습니다"), this);
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(UiFonts::body(QFont::Bold));
    message_ = new QLabel(this);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setFont(UiFonts::sized(13));
    texts->addWidget(title_);
    texts->addWidget(message_);
    row->addLayout(texts, 1);
    settingsButton_ = new QPushButton(QStringLiteral("설정"), this);
    settingsButton_->setProperty("variant", QStringLiteral("text"));
    connect(settingsButton_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { hr_.openNav(QStringLiteral("settings")); }); });
    row->addWidget(settingsButton_, 0, Qt::AlignVCenter);

    // The banner is the connection's context object, so Qt drops the connection when it is
    // destroyed and no notification reaches a dead widget.
    connect(&hr_, &HrController::changed, this,
            [this] { guardedCall(this, [this] { refresh(); }); });
    restyle();
    // Sets the first text and visibility; without it the banner would wait for the next
    // notification with an empty message.
    refresh();
}

void BackupNudgeBanner::restyle() {
    const AppColors &colors = AppColors::current();
    // The pixmap has its colour drawn in, so a new palette alone would not change it.
    icon_->setPixmap(
        ShellIcons::pixmap(ShellIcon::backup, 24, colors.warning, devicePixelRatioF()));
    setTextColour(title_, colors.text);
    setTextColour(message_, colors.textMuted);
    setTextColour(settingsButton_, colors.accent);
}

void BackupNudgeBanner::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        restyle();
    }
}

// The text is replaced only while a backup is due, so message() keeps the last warning after the
// card was hidden, and is empty if none was ever due.
void BackupNudgeBanner::refresh() {
    const OpsDatabase &ops = hr_.store().ops();
    const bool due = BackupReminder::isDue(ops);
    if (due) {
        message_->setText(BackupReminder::message(ops));
    }
    setVisible(due);
}

QString BackupNudgeBanner::message() const { return message_->text(); }

void BackupNudgeBanner::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QColor fill = colors.warning;
    fill.setAlphaF(0.12);
    QColor edge = colors.warning;
    edge.setAlphaF(0.35);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A pen one pixel wide is centred on its path, so the half pixel inset keeps the whole border
    // inside the widget: at a width of 300 the path runs from 0.5 to 299.5 and the stroke from 0
    // to 300.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.fillPath(path, fill);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(path);
}
