/*
 * Lays out a heading label with an optional widget at the far end and paints a rounded accent bar
 * into the left margin, which the layout leaves free. The layout margins and the paint code use
 * the same constants, so a change to one of them moves both the text and the bar.
 */
#include "ui/components/section_title.h"

#include "theme/app_colors.h"
#include "ui/components/text_colour.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kBarWidth = 4;
constexpr int kBarHeight = 18;
constexpr int kBarGap = 8;
constexpr int kAbove = 8;
constexpr int kBelow = 10;

}  // namespace

SectionTitle::SectionTitle(const QString &title, QWidget *action, QWidget *parent)
    : QWidget(parent), title_(new QLabel(title, this)) {
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(UiFonts::mediumTitle(QFont::ExtraBold));
    ThemeFollower::attach(this, [this] { setTextColour(title_, AppColors::current().text); });

    auto *row = new QHBoxLayout(this);
    // The bar is painted into the left margin.
    row->setContentsMargins(kBarWidth + kBarGap, kAbove, 0, kBelow);
    row->addWidget(title_);
    row->addStretch(1);
    if (action) {
        row->addWidget(action);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QString SectionTitle::title() const { return title_->text(); }

void SectionTitle::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the bar between the two margins. At a height of 40, inner is 22 and the bar starts
    // at 8 + (22 - 18) / 2 = 10.
    const int inner = height() - kAbove - kBelow;
    const QRectF bar(0, kAbove + (inner - kBarHeight) / 2.0, kBarWidth, kBarHeight);
    QPainterPath path;
    path.addRoundedRect(bar, kBarWidth / 2.0, kBarWidth / 2.0);
    painter.fillPath(path, AppColors::current().accent);
}
