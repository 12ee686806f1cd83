/*
 * Shows a header button and, below it, a body that exists only while the row is open. The `body_`
 * pointer is the open state itself: `setExpanded` creates or drops the body, turns the chevron and
 * emits last, so listeners already see the new state.
 */
#include "ui/settings/expandable_row.h"

#include "theme/app_colors.h"
#include "ui/components/component_icons.h"

#include <QToolButton>
#include <QVBoxLayout>

ExpandableRow::ExpandableRow(const QString &title, const QString &subtitle,
                             std::function<QWidget *()> bodyFactory, bool expanded, QWidget *parent)
    : QWidget(parent), bodyFactory_(std::move(bodyFactory)) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(8, 2, 8, 2);
    column_->setSpacing(0);
    header_ = new QToolButton(this);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // A tool button shows its text as it is; two lines keep the subtitle under the title.
    header_->setText(subtitle.isEmpty() ? title : title + QLatin1Char('\n') + subtitle);
    header_->setStyleSheet(
        QStringLiteral("QToolButton { text-align: left; padding: 8px; color: %1; }")
            .arg(AppColors::current().text.name()));
    header_->setIconSize(QSize(16, 16));
    header_->setAccessibleName(title);
    column_->addWidget(header_);
    connect(header_, &QToolButton::clicked, this, [this] { setExpanded(!isExpanded()); });
    // Drawn here because `setExpanded(false)` returns at once on a new row and would leave the
    // header without an icon.
    showChevron(false);
    setExpanded(expanded);
}

void ExpandableRow::setExpanded(bool expanded) {
    if (expanded == isExpanded()) return;
    if (expanded) {
        // The factory must not return null, as its widget is used at once; without a factory the
        // body is an empty widget.
        body_ = bodyFactory_ ? bodyFactory_() : new QWidget;
        body_->setParent(this);
        column_->addWidget(body_);
        body_->show();
    } else {
        body_->hide();
        body_->setParent(nullptr);
        // Deleted later, so a handler inside the body may itself cause the fold.
        body_->deleteLater();
        body_ = nullptr;
    }
    showChevron(expanded);
    Q_EMIT expandedChanged(expanded);
}

void ExpandableRow::showChevron(bool down) {
    QPixmap chevron = ComponentIcons::tinted(ComponentIcons::chevronRight(), 16,
                                             AppColors::current().textMuted, devicePixelRatioF());
    if (down) {
        QTransform turn;
        turn.rotate(90);
        chevron = chevron.transformed(turn, Qt::SmoothTransformation);
        // Sets the ratio again on the turned copy: at ratio 2, 32 pixels must count as 16.
        chevron.setDevicePixelRatio(devicePixelRatioF());
    }
    header_->setIcon(QIcon(chevron));
}
