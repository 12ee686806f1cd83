/*
 * Lays out a centred column of a painted disc, a title and, where given, a message line and an
 * action widget. The whole layout is made once in the constructor and its parts are not exchanged
 * later. Colours stay open to change: the disc reads the current palette at each paint, and the
 * labels take theirs in a callback handed to ThemeFollower.
 */
#include "ui/components/empty_state.h"

#include "ui/components/component_icons.h"
#include "theme/app_colors.h"
#include "ui/components/plain_label.h"
#include "ui/components/text_colour.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Far above the side stretches, so the content reaches its cap before they take any width.
constexpr int kContentStretch = 10000;

// The muted disc that holds the icon.
class IconDisc : public QWidget {
public:
    IconDisc(const QIcon &icon, int diameter, int iconSize, QWidget *parent)
        : QWidget(parent), icon_(icon), iconSize_(iconSize) {
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const AppColors &colors = AppColors::current();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colors.border, 1));
        painter.setBrush(colors.surfaceMuted);
        // The one-pixel pen is centred on the outline, so half a pixel of inset keeps the border
        // inside the widget: a 64 wide disc draws from 0.5 to 63.5. Without it the edges would be
        // clipped.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        const QPixmap glyph =
            ComponentIcons::tinted(icon_, iconSize_, colors.textFaint, devicePixelRatioF());
        // Centres the glyph: 64 and 32 give an offset of 16, the compact 52 and 26 give 13.
        const QPointF corner((width() - iconSize_) / 2.0, (height() - iconSize_) / 2.0);
        painter.drawPixmap(corner, glyph);
    }

private:
    QIcon icon_;
    int iconSize_;
};

}  // namespace

// The message parameter is moved from in the initialiser list, so the body has to read message_.
EmptyState::EmptyState(const QIcon &icon, const QString &title, std::optional<QString> message,
                       QWidget *action, bool compact, QWidget *parent)
    : QWidget(parent), title_(title), message_(std::move(message)) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);

    auto *content = new QWidget(this);
    content->setMaximumWidth(kMaxWidth);
    auto *column = new QVBoxLayout(content);
    const int down = compact ? 20 : 24;
    column->setContentsMargins(24, down, 24, down);
    column->setSpacing(0);
    column->addWidget(new IconDisc(icon, compact ? 52 : 64, compact ? 26 : 32, content), 0,
                      Qt::AlignHCenter);
    column->addSpacing(14);
    QLabel *titleLabel = centredPlainLabel(title_, UiFonts::mediumTitle(QFont::Bold), content);
    column->addWidget(titleLabel);
    QLabel *messageLabel = nullptr;
    // This tests for presence, not for text: an optional holding an empty string still adds the
    // gap and a label.
    if (message_) {
        column->addSpacing(8);
        messageLabel = centredPlainLabel(*message_, UiFonts::sized(13), content);
        column->addWidget(messageLabel);
    }
    if (action) {
        column->addSpacing(16);
        action->setParent(content);
        column->addWidget(action, 0, Qt::AlignHCenter);
    }
    // An alignment would hold the content to its size hint; between equal stretches it takes all
    // the width it may have, up to its cap, and sits in the middle.
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    // In a row 1000 wide the content stops at 420 and each side stretch gets 290.
    row->addWidget(content, kContentStretch);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    // The lambda holds copies of the label pointers; messageLabel is null when there is no
    // message, hence the check inside.
    ThemeFollower::attach(this, [titleLabel, messageLabel] {
        const AppColors &colors = AppColors::current();
        setTextColour(titleLabel, colors.text);
        if (messageLabel) {
            setTextColour(messageLabel, colors.textFaint);
        }
    });
}
