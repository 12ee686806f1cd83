#include "ui/documents/document_desk.h"

#include "theme/app_colors.h"
#include "ui/components/theme_follower.h"
#include "ui/documents/paper_colours.h"

#include <QHBoxLayout>
#include <QPainter>

DocumentDesk::DocumentDesk(QWidget *child, QWidget *parent) : QWidget(parent) {
    // A sheet narrower than the desk lies in the middle of it, not against its left edge.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(child);
    layout->addStretch(1);
    ThemeFollower::attach(this, [this] { update(); });
}

QColor DocumentDesk::deskColour() const {
    return AppColors::current().isDark() ? PaperColours::deskDark : PaperColours::deskLight;
}

void DocumentDesk::paintEvent(QPaintEvent *) { QPainter(this).fillRect(rect(), deskColour()); }
