/*
 * Paints a row of destinations and turns a click on one into destinationClicked with its position.
 * setSections() rebuilds the child widgets when the sequence of section ids differs from the last
 * one and otherwise just updates the highlight, so repeated calls from a redraw are cheap. The bar
 * does not change its own selection on a click: the highlight moves when the owner calls
 * setSections() again with the new index.
 */
#include "ui/shell/bottom_nav_bar.h"

#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <utility>

namespace {

class Destination : public QWidget {
public:
    Destination(ShellSection section, std::function<void()> onClick, QWidget *parent)
        : QWidget(parent), section_(std::move(section)), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        setMinimumHeight(60);
        setAccessibleName(section_.label);
    }
    void setSelected(bool selected) {
        selected_ = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const AppColors &colors = AppColors::current();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The pill is centred across: in a widget 100 wide it runs from x = 22 to 78.
        const QRectF pill(width() / 2.0 - 28, 6, 56, 30);
        if (selected_) {
            QColor tint = colors.accent;
            tint.setAlphaF(0.16);
            QPainterPath path;
            path.addRoundedRect(pill, 15, 15);
            p.fillPath(path, tint);
        }
        const int size = 20;
        p.drawPixmap(QPointF(pill.center().x() - size / 2.0, pill.center().y() - size / 2.0),
                     ShellIcons::pixmap(section_.icon, size,
                                        selected_ ? colors.accent : colors.textMuted,
                                        devicePixelRatioF(), selected_));
        QFont font = UiFonts::sized(11.5, selected_ ? QFont::Bold : QFont::Medium);
        p.setFont(font);
        p.setPen(selected_ ? colors.accent : colors.textMuted);
        // The label starts 2 below the pill, at y = 38, and keeps 2 free at the foot, so a height
        // of 60 leaves it 20.
        const QRectF text(0, pill.bottom() + 2, width(), height() - pill.bottom() - 4);
        p.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                   QFontMetricsF(font).elidedText(section_.label, Qt::ElideRight, width() - 4));
    }
    // The release must fall inside the widget, so moving off before letting go cancels the click.
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick_) {
            onClick_();
        }
    }

private:
    ShellSection section_;
    std::function<void()> onClick_;
    bool selected_ = false;
};

}  // namespace

BottomNavBar::BottomNavBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("bottomNavBar"));
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(4, 4, 4, 4);
    row_->setSpacing(0);
}

void BottomNavBar::setSections(const std::vector<ShellSection> &sections, int selected) {
    // Sections are compared by id and order alone.
    bool same = sections.size() == sections_.size();
    for (std::size_t i = 0; same && i < sections.size(); ++i) {
        same = sections[i].id == sections_[i].id;
    }
    if (!same) {
        for (QWidget *destination : destinations_) {
            // Hidden at once but deleted later, because this can run inside the click handler of
            // the very widget being removed.
            destination->hide();
            destination->deleteLater();
        }
        destinations_.clear();
        sections_ = sections;
        for (std::size_t i = 0; i < sections_.size(); ++i) {
            // The position is captured by value and stays right, since a changed order rebuilds
            // the whole row.
            const int position = static_cast<int>(i);
            auto *destination = new Destination(
                sections_[i], [this, position] { Q_EMIT destinationClicked(position); }, this);
            destination->setObjectName(QStringLiteral("bottomNav_") + sections_[i].id);
            row_->addWidget(destination, 1);
            destinations_.push_back(destination);
        }
    }
    for (std::size_t i = 0; i < destinations_.size(); ++i) {
        // The cast holds because destinations_ is filled above with Destination objects alone.
        static_cast<Destination *>(destinations_[i])->setSelected(static_cast<int>(i) == selected);
    }
}

void BottomNavBar::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QPainter p(this);
    p.fillRect(rect(), colors.surface);
    p.fillRect(QRectF(0, 0, width(), 1), colors.border);
}
