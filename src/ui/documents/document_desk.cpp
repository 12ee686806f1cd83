#include "ui/documents/document_desk.h"

#include "theme/app_colors.h"
#include "ui/components/theme_follower.h"
#include "ui/documents/paper_colours.h"

#include <QPainter>
#include <QVBoxLayout>

DocumentDesk::DocumentDesk(QWidget *child, QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    ThemeFollower::attach(this, [this] { update(); });
}

QColor DocumentDesk::deskColour() const {
    return AppColors::current().isDark() ? PaperColours::deskDark : PaperColours::deskLight;
}

void DocumentDesk::paintEvent(QPaintEvent *) { QPainter(this).fillRect(rect(), deskColour()); }
