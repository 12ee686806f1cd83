/*
 * Shows the sections of a RailModel as a vertical rail that is either expanded, with labels and
 * sub-navigation, or collapsed to icons with small captions. All state comes in through
 * setModel(), which rebuilds the entries when the section ids differ, then updates each entry and
 * its panel and finally the width. Clicks change nothing here: they leave as signals carrying a
 * position or tab, and the rail changes when a new model arrives. Painted parts read the theme
 * colours as they draw, while icons and label colours are set by restyle(). RailDivider separately
 * turns mouse movement into drag signals.
 */
#include "ui/shell/side_rail.h"

#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"
#include "ui/shell/program_maker.h"
#include "ui/components/shell_icons.h"
#include "ui/components/text_colour.h"

#include <QEasingCurve>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr int kExpandedEntryHeight = 44;
// Has to hold the icon box and a caption: the painted area runs from y 2 to 58, the box from 6 to
// 38, and the caption gets the 18 pixels from 40 to 58.
constexpr int kCollapsedEntryHeight = 60;
// SubNavPanel::fullHeight() multiplies this by the number of items, so every item must keep
// exactly this height.
constexpr int kSubItemHeight = 34;
constexpr int kIconBox = 32;

// The colour is taken by value, so the theme's own colour keeps its alpha.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(alpha);
    return color;
}

// A widget that reports a left click and shows a hand pointer.
class Clickable : public QWidget {
public:
    // An empty handler is allowed; the release handler tests for it before calling.
    explicit Clickable(std::function<void()> onClick, QWidget *parent = nullptr)
        : QWidget(parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    // The click counts on release and only inside the widget, so dragging off before letting go
    // cancels it.
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick_) {
            onClick_();
        }
    }
    // Only records the state and asks for a repaint; the derived classes read hovered_ when they
    // draw.
    void enterEvent(QEnterEvent *) override {
        hovered_ = true;
        update();
    }
    void leaveEvent(QEvent *) override {
        hovered_ = false;
        update();
    }
    bool hovered_ = false;

private:
    std::function<void()> onClick_;
};

// Plain text format keeps names and other model text from being read as markup.
QLabel *plainLabel(const QString &text, const QFont &font, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

// The button style is chosen from the text given here. A button that starts without text and gets
// some later must have its style set again, as buildFooter() does for the theme button.
QToolButton *railButton(const QString &text, const QString &tooltip, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tooltip);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly
                                              : Qt::ToolButtonTextBesideIcon);
    return button;
}

}  // namespace

// One section of the rail: the icon box with its label, and in the expanded form the arrow of
// a section that has sub-navigation.
class RailEntry : public Clickable {
public:
    // The animation runs a value between 0 (panel closed) and 1 (panel open); each step is stored
    // in arrowTurn_ and repainted, where it becomes a rotation of 0 to 180 degrees.
    RailEntry(std::function<void()> onClick, QWidget *parent)
        : Clickable(std::move(onClick), parent) {
        turn_ = new QVariantAnimation(this);
        turn_->setDuration(SideRail::kWidthAnimationMs);
        turn_->setEasingCurve(QEasingCurve::OutCubic);
        connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            arrowTurn_ = value.toDouble();
            update();
        });
    }

    // Takes over the entry's new state. The arrow is animated only when panelShown differs from
    // the last call, so repeated models with the same state do not restart the turn.
    void setEntry(const RailModel::Entry &entry, bool expanded, bool panelShown) {
        const bool arrowWas = panelShown_;
        entry_ = entry;
        expanded_ = expanded;
        panelShown_ = panelShown;
        setFixedHeight(expanded ? kExpandedEntryHeight : kCollapsedEntryHeight);
        // The collapsed caption may be elided, so the full label is offered as a tooltip there;
        // the expanded form needs none.
        setToolTip(expanded ? QString() : entry.section.label);
        // The label is painted, not held by a child widget, so assistive tools need it set by
        // name.
        setAccessibleName(entry.section.label);
        if (arrowWas != panelShown_) {
            turn_->stop();
            // Starting from the present turn keeps a reversal smooth: closed again at 0.4, the
            // arrow goes back from 72 degrees instead of jumping to 180 first.
            turn_->setStartValue(arrowTurn_);
            turn_->setEndValue(panelShown_ ? 1.0 : 0.0);
            turn_->start();
        }
        update();
    }

    const RailModel::Entry &entry() const { return entry_; }

protected:
    void paintEvent(QPaintEvent *) override {
        const AppColors &colors = AppColors::current();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(8, 2, -8, -2);
        // An open section that is not the selected one gets a steady background, which takes
        // precedence over the hover tint. The selected one is marked by its icon box and text
        // colour instead, and so can still show hover.
        if (expanded_ && entry_.open && !entry_.selected) {
            QPainterPath back;
            back.addRoundedRect(area, 10, 10);
            p.fillPath(back, colors.surfaceMuted);
        } else if (hovered_) {
            QPainterPath back;
            back.addRoundedRect(area, 10, 10);
            p.fillPath(back, withAlpha(colors.text, 0.05));
        }
        // Expanded, the box sits at the left and is centred vertically; collapsed, it is centred
        // horizontally near the top to leave room for the caption.
        const QRectF box =
            expanded_
                ? QRectF(area.left() + 4, area.center().y() - kIconBox / 2.0, kIconBox, kIconBox)
                : QRectF(area.center().x() - kIconBox / 2.0, area.top() + 4, kIconBox, kIconBox);
        if (entry_.selected) {
            QPainterPath tint;
            tint.addRoundedRect(box, 9, 9);
            p.fillPath(tint, withAlpha(colors.accent, 0.16));
        }
        const int iconSize = 20;
        const QColor iconColor = entry_.selected ? colors.accent : colors.textMuted;
        p.drawPixmap(QPointF(box.center().x() - iconSize / 2.0, box.center().y() - iconSize / 2.0),
                     ShellIcons::pixmap(entry_.section.icon, iconSize, iconColor,
                                        devicePixelRatioF(), entry_.selected));

        // The collapsed form ends after its caption, so neither the wide label nor the arrow is
        // drawn.
        if (!expanded_) {
            QFont small = UiFonts::sized(11, entry_.selected ? QFont::Bold : QFont::Medium);
            p.setFont(small);
            p.setPen(entry_.selected ? colors.accent : colors.textMuted);
            const QRectF below(area.left(), box.bottom() + 2, area.width(),
                               area.bottom() - box.bottom() - 2);
            p.drawText(below, Qt::AlignHCenter | Qt::AlignTop,
                       QFontMetricsF(small).elidedText(entry_.section.label, Qt::ElideRight,
                                                       below.width()));
            return;
        }
        const bool hasItems = !entry_.items.empty();
        // With an arrow the label stops 28 pixels before the right edge. The arrow covers the
        // pixels from 24 to 8 before that edge, which leaves a gap of 4.
        const qreal arrowRoom = hasItems ? 28 : 8;
        QFont font = UiFonts::body(entry_.selected || entry_.open ? QFont::Bold : QFont::Medium);
        p.setFont(font);
        p.setPen(entry_.selected ? colors.accent : colors.text);
        const QRectF text(box.right() + 12, area.top(), area.right() - box.right() - 12 - arrowRoom,
                          area.height());
        p.drawText(
            text, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetricsF(font).elidedText(entry_.section.label, Qt::ElideRight, text.width()));
        if (hasItems) {
            const int arrow = 16;
            const QPointF centre(area.right() - 16, area.center().y());
            p.save();
            // Moving the origin to the arrow's centre first makes the rotation turn it in place;
            // otherwise it would swing around the widget's top left corner.
            p.translate(centre);
            p.rotate(180.0 * arrowTurn_);
            p.drawPixmap(QPointF(-arrow / 2.0, -arrow / 2.0),
                         ShellIcons::pixmap(ShellIcon::arrowDown, arrow, colors.textMuted,
                                            devicePixelRatioF()));
            p.restore();
        }
    }

private:
    RailModel::Entry entry_;
    bool expanded_ = true;
    // Starts false like the panel's own state, so an entry whose first model has its panel open
    // turns its arrow from 0.
    bool panelShown_ = false;
    double arrowTurn_ = 0;
    QVariantAnimation *turn_ = nullptr;
};

namespace {

// One tab of a section under its entry: a dot and the label; marked when it is the section's
// current tab.
class SubNavItem : public Clickable {
public:
    // The accessible name is read from tab_, because the parameter has already been moved from.
    SubNavItem(HubTab tab, std::function<void()> onClick, QWidget *parent)
        : Clickable(std::move(onClick), parent), tab_(std::move(tab)) {
        setFixedHeight(kSubItemHeight);
        setAccessibleName(tab_.label);
    }
    void setMarked(bool marked) {
        if (marked != marked_) {
            marked_ = marked;
            update();
        }
    }
    bool marked() const { return marked_; }
    int tab() const { return tab_.index; }

protected:
    void paintEvent(QPaintEvent *) override {
        const AppColors &colors = AppColors::current();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(6, 1, -8, -1);
        if (marked_ || hovered_) {
            QPainterPath back;
            back.addRoundedRect(area, 8, 8);
            p.fillPath(back,
                       marked_ ? withAlpha(colors.accent, 0.08) : withAlpha(colors.text, 0.05));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(marked_ ? colors.accent : colors.textFaint);
        p.drawEllipse(QPointF(area.left() + 10, area.center().y()), 3, 3);
        QFont font = UiFonts::sized(13, marked_ ? QFont::Bold : QFont::Normal);
        p.setFont(font);
        p.setPen(marked_ ? colors.accent : colors.textMuted);
        // Leaves 22 pixels at the left for the dot and 4 at the right; a longer label is elided to
        // fit.
        const QRectF text(area.left() + 22, area.top(), area.width() - 26, area.height());
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(font).elidedText(tab_.label, Qt::ElideRight, text.width()));
    }

private:
    HubTab tab_;
    bool marked_ = false;
};

}  // namespace

// The items of one section, growing and shrinking under its entry.
class SubNavPanel : public QWidget {
public:
    // Starts hidden with height 0, which matches shown_ being false. The left margin of 30 leaves
    // room for the vertical line painted at x 24 to 26.
    explicit SubNavPanel(QWidget *parent) : QWidget(parent) {
        column_ = new QVBoxLayout(this);
        column_->setContentsMargins(30, 2, 0, 4);
        column_->setSpacing(0);
        grow_ = new QVariantAnimation(this);
        grow_->setDuration(SideRail::kPanelAnimationMs);
        grow_->setEasingCurve(QEasingCurve::OutCubic);
        connect(grow_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { setFixedHeight(value.toInt()); });
        // A closing panel must stay visible while it shrinks, so it is hidden only at the end.
        // shown_ is read at that moment, and a stop() partway does not emit finished.
        connect(grow_, &QVariantAnimation::finished, this, [this] { setVisible(shown_); });
        setFixedHeight(0);
        hide();
    }

    // Keeps the existing widgets when the tab indexes are the same in the same order; labels and
    // handlers are then not compared or replaced. Otherwise all items are made anew and start
    // unmarked, so setState() has to follow.
    void setItems(const std::vector<HubTab> &items, const std::function<void(int)> &onClick) {
        bool same = items.size() == items_.size();
        // The size test comes first and ends the loop early, so items_ is never read past its end.
        for (std::size_t i = 0; same && i < items.size(); ++i) {
            same = items[i].index == items_[i]->tab();
        }
        if (same) {
            return;
        }
        for (SubNavItem *item : items_) {
            // Deletion is deferred because this may run inside the item's own click handler.
            // Hiding it at once takes it out of the layout's space until then.
            item->hide();
            item->deleteLater();
        }
        items_.clear();
        for (const HubTab &tab : items) {
            // Copied so that the handler holds its own value after the loop variable is gone.
            const int index = tab.index;
            auto *item = new SubNavItem(
                tab, [onClick, index] { onClick(index); }, this);
            column_->addWidget(item);
            items_.push_back(item);
        }
        // An open panel takes its new height at once, since setState() returns early when shown
        // does not change. Three items give 2 + 4 + 3 * 34 = 108 pixels.
        if (shown_) {
            setFixedHeight(fullHeight());
        }
    }

    // Updates the marks on every call, but touches height and visibility only when shown changes.
    // That also lets a running animation finish undisturbed when the same state is set again.
    void setState(bool shown, bool sectionSelected, int currentTab, bool animate) {
        lineAccent_ = sectionSelected;
        for (SubNavItem *item : items_) {
            // A tab is marked only while its section is selected, so a section that is merely
            // opened shows its items without a current one.
            item->setMarked(sectionSelected && item->tab() == currentTab);
        }
        update();
        if (shown == shown_) {
            return;
        }
        shown_ = shown;
        // Stopped before the height is set directly, as a later step would otherwise overwrite it.
        grow_->stop();
        if (!animate) {
            setFixedHeight(shown ? fullHeight() : 0);
            setVisible(shown);
            return;
        }
        // The panel has to be visible before it grows. Starting from the present height lets a
        // change of direction continue from where the last animation was.
        setVisible(true);
        grow_->setStartValue(height());
        grow_->setEndValue(shown ? fullHeight() : 0);
        grow_->start();
    }

    // Reports the state aimed for, not what is on screen: true from the start of opening and false
    // from the start of closing, even while the panel is still shrinking.
    bool isShown() const { return shown_; }
    QWidget *itemFor(int tab) const {
        for (SubNavItem *item : items_) {
            if (item->tab() == tab) {
                return item;
            }
        }
        return nullptr;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const AppColors &colors = AppColors::current();
        QPainter p(this);
        // The 6 pixels taken off are the column's top and bottom margins, so the line spans just
        // the items: at a height of 108 it runs from y 2 to 104.
        p.fillRect(QRectF(24, 2, 2, height() - 6), lineAccent_ ? colors.accent : colors.border);
    }

private:
    // Computed from the fixed item height, so it is valid before the layout has run. It relies on
    // the column's spacing being 0.
    int fullHeight() const {
        const QMargins m = column_->contentsMargins();
        return m.top() + m.bottom() + kSubItemHeight * static_cast<int>(items_.size());
    }

    QVBoxLayout *column_ = nullptr;
    std::vector<SubNavItem *> items_;
    QVariantAnimation *grow_ = nullptr;
    bool shown_ = false;
    bool lineAccent_ = false;
};

namespace {

// The quick-search box of the expanded header: icon, "빠른 찾기" and the key cap.
class QuickSearchBox : public Clickable {
public:
    explicit QuickSearchBox(std::function<void()> onClick, QWidget *parent)
        : Clickable(std::move(onClick), parent) {
        setFixedHeight(38);
        setAccessibleName(QStringLiteral("빠른 찾기"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        const AppColors &colors = AppColors::current();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The half pixel inset centres the one-pixel border on whole pixels, so it stays sharp
        // under antialiasing and is not cut off at the edge.
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath box;
        box.addRoundedRect(area, 10, 10);
        p.fillPath(box, hovered_ ? colors.surface : colors.surfaceMuted);
        p.setPen(QPen(colors.border, 1));
        p.drawPath(box);
        p.drawPixmap(
            QPointF(area.left() + 10, area.center().y() - 8),
            ShellIcons::pixmap(ShellIcon::search, 16, colors.textMuted, devicePixelRatioF()));
        const QFont capFont = UiFonts::sized(11, QFont::DemiBold);
        const QFontMetricsF capMetrics(capFont);
        const QString cap = QStringLiteral("Ctrl+K");
        // The cap is sized from its text with 6 pixels on either side, so it follows the font's
        // real width.
        const qreal capWidth = capMetrics.horizontalAdvance(cap) + 12;
        const QRectF capRect(area.right() - 8 - capWidth, area.center().y() - 10, capWidth, 20);
        QFont font = UiFonts::sized(13);
        p.setFont(font);
        p.setPen(colors.textMuted);
        // Starts 8 pixels after the 16-pixel icon and ends 6 pixels before the key cap, so an
        // elided text cannot run into it.
        const QRectF text(area.left() + 34, area.top(), capRect.left() - area.left() - 40,
                          area.height());
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   QFontMetricsF(font).elidedText(QStringLiteral("빠른 찾기"), Qt::ElideRight,
                                                  text.width()));
        QPainterPath capPath;
        capPath.addRoundedRect(capRect, 5, 5);
        p.fillPath(capPath, colors.surface);
        p.setPen(QPen(colors.borderStrong, 1));
        p.drawPath(capPath);
        p.setFont(capFont);
        p.setPen(colors.textMuted);
        p.drawText(capRect, Qt::AlignCenter, cap);
    }
};

// A rounded square in a light accent tint with an icon in its middle. The base paintEvent is not
// called, so a text given to the label would not appear. Colours are read while painting, so
// restyle() does not need to handle it.
class Badge : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override {
        const AppColors &colors = AppColors::current();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath square;
        square.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(square, withAlpha(colors.accent, 0.16));
        const int size = 20;
        p.drawPixmap(
            QPointF((width() - size) / 2.0, (height() - size) / 2.0),
            ShellIcons::pixmap(ShellIcon::workspace, size, colors.accent, devicePixelRatioF()));
    }
};

QString titleTooltip() {
    return QStringLiteral("Vantorel 급여관리 / 사원관리") + QString(8, QLatin1Char(' ')) +
           ProgramMaker::webAddress();
}

// A label that reports a click.
class LinkLabel : public QLabel {
public:
    // Follows the same release rule as Clickable but derives from QLabel, which keeps the label's
    // own text drawing. It only calls the handler and opens nothing itself.
    LinkLabel(const QString &text, std::function<void()> onClick, QWidget *parent)
        : QLabel(text, parent), onClick_(std::move(onClick)) {
        setTextFormat(Qt::PlainText);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            onClick_) {
            onClick_();
        }
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

// Both forms of the header and footer are placed in the same column; setModel() shows one of each
// pair and hides the other. The section list between them takes the remaining height and scrolls.
SideRail::SideRail(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sideRail"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 10);
    column->setSpacing(8);

    buildHeader();
    column->addWidget(expandedHeader_);
    column->addWidget(collapsedHeader_);

    auto *entries = new QWidget;
    entriesLayout_ = new QVBoxLayout(entries);
    entriesLayout_->setContentsMargins(0, 4, 0, 4);
    entriesLayout_->setSpacing(2);
    // Pushes the entries to the top when they do not fill the height. rebuildEntries() counts on
    // this being the layout's last item.
    entriesLayout_->addStretch(1);
    scroll_ = new QScrollArea(this);
    // The scroll area takes ownership of the widget, which is why it was created without a parent.
    scroll_->setWidget(entries);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->viewport()->setAutoFillBackground(false);
    // Needs to come after setWidget(), which turns this property on. With both backgrounds off,
    // the surface painted by the rail shows through.
    entries->setAutoFillBackground(false);
    column->addWidget(scroll_, 1);

    buildFooter();
    column->addWidget(expandedFooter_);
    column->addWidget(collapsedFooter_);

    widthAnimation_ = new QVariantAnimation(this);
    widthAnimation_->setDuration(kWidthAnimationMs);
    widthAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    // Each step fixes the width anew, so the surrounding layout follows the animation.
    connect(widthAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setFixedWidth(qRound(value.toDouble())); });
    // Uses the default model's width until the first setModel() call.
    setFixedWidth(qRound(model_.width));
}

// Creates both header forms. Most icons and text colours are left unset here and come from
// restyle(), so a new icon or coloured label has to be added there too.
void SideRail::buildHeader() {
    expandedHeader_ = new QWidget(this);
    auto *header = new QVBoxLayout(expandedHeader_);
    header->setContentsMargins(12, 0, 12, 4);
    header->setSpacing(10);

    auto *titleRow = new QWidget(expandedHeader_);
    titleRow->setToolTip(titleTooltip());
    auto *titleLayout = new QHBoxLayout(titleRow);
    titleLayout->setContentsMargins(2, 0, 0, 0);
    titleLayout->setSpacing(10);
    titleBadge_ = new Badge(titleRow);
    titleBadge_->setFixedSize(38, 38);
    titleLayout->addWidget(titleBadge_, 0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->setSpacing(1);
    titleName_ = plainLabel(QStringLiteral("Vantorel"), UiFonts::sized(15, QFont::Bold), titleRow);
    titleSub_ = plainLabel(QStringLiteral("급여관리 / 사원관리"), UiFonts::smallBody(), titleRow);
    titleLink_ = new LinkLabel(
        ProgramMaker::webAddress(), [this] { Q_EMIT homeLinkRequested(); }, titleRow);
    titleLink_->setObjectName(QStringLiteral("railHomeLink"));
    titleLink_->setToolTip(ProgramMaker::webAddress() + QStringLiteral(" 열기"));
    QFont linkFont = UiFonts::sized(11.5);
    linkFont.setUnderline(true);
    titleLink_->setFont(linkFont);
    names->addWidget(titleName_);
    names->addWidget(titleSub_);
    names->addWidget(titleLink_);
    titleLayout->addLayout(names, 1);
    header->addWidget(titleRow);

    quickSearch_ = new QuickSearchBox([this] { Q_EMIT searchRequested(); }, expandedHeader_);
    quickSearch_->setObjectName(QStringLiteral("railQuickSearch"));
    header->addWidget(quickSearch_);

    // The labels inside do not handle mouse events, so these pass on to this widget and a click
    // anywhere on the line counts.
    auto *actor = new Clickable([this] { Q_EMIT actorRequested(); }, expandedHeader_);
    actor->setObjectName(QStringLiteral("railActorLine"));
    actorLine_ = actor;
    auto *actorRow = new QHBoxLayout(actor);
    actorRow->setContentsMargins(6, 4, 6, 4);
    actorRow->setSpacing(8);
    actorIcon_ = new QLabel(actor);
    // Stays empty until setModel() fills in the actor text.
    actorLabel_ = plainLabel(QString(), UiFonts::sized(13, QFont::Medium), actor);
    actorLabel_->setObjectName(QStringLiteral("railActorText"));
    actorPencil_ = new QLabel(actor);
    actorRow->addWidget(actorIcon_);
    // The stretch keeps the pencil at the right edge whatever the length of the name.
    actorRow->addWidget(actorLabel_, 1);
    actorRow->addWidget(actorPencil_);
    header->addWidget(actor);

    collapsedHeader_ = new QWidget(this);
    auto *small = new QVBoxLayout(collapsedHeader_);
    small->setContentsMargins(0, 0, 0, 4);
    small->setSpacing(8);
    collapsedBadge_ = new Badge(collapsedHeader_);
    collapsedBadge_->setFixedSize(40, 40);
    collapsedBadge_->setToolTip(titleTooltip());
    small->addWidget(collapsedBadge_, 0, Qt::AlignHCenter);
    collapsedSearch_ = railButton(QString(), QStringLiteral("검색 (Ctrl+K)"), collapsedHeader_);
    collapsedSearch_->setObjectName(QStringLiteral("railCollapsedSearch"));
    connect(collapsedSearch_, &QToolButton::clicked, this, [this] { Q_EMIT searchRequested(); });
    small->addWidget(collapsedSearch_, 0, Qt::AlignHCenter);
    // Hidden so that only one header shows before the first model arrives.
    collapsedHeader_->hide();
}

// Creates both footer forms. Each pair of buttons emits the same signal, so a receiver does not
// see which form was clicked.
void SideRail::buildFooter() {
    expandedFooter_ = new QWidget(this);
    auto *footer = new QVBoxLayout(expandedFooter_);
    footer->setContentsMargins(10, 0, 10, 0);
    footer->setSpacing(2);
    auto *line = new QFrame(expandedFooter_);
    line->setProperty("frameRole", QStringLiteral("divider"));
    line->setFixedHeight(1);
    footer->addWidget(line);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    themeButton_ = railButton(QString(), QStringLiteral("화면 스타일"), expandedFooter_);
    themeButton_->setObjectName(QStringLiteral("railThemeButton"));
    // Created without text, the button would show its icon only; its text is the theme label that
    // setModel() sets later.
    themeButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A tool button keeps its size hint by default, so the row's stretch would widen its cell but
    // not the button.
    themeButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(themeButton_, &QToolButton::clicked, this, [this] { Q_EMIT themeRequested(); });
    manualButton_ = railButton(QStringLiteral("설명서"), QStringLiteral("사용설명서 열기 (F1)"),
                               expandedFooter_);
    manualButton_->setObjectName(QStringLiteral("railManualButton"));
    connect(manualButton_, &QToolButton::clicked, this, [this] { Q_EMIT manualRequested(); });
    row->addWidget(themeButton_, 1);
    row->addWidget(manualButton_);
    footer->addLayout(row);
    aboutButton_ = railButton(QStringLiteral("프로그램 정보"), QStringLiteral("프로그램 정보"),
                              expandedFooter_);
    aboutButton_->setObjectName(QStringLiteral("railAboutButton"));
    connect(aboutButton_, &QToolButton::clicked, this, [this] { Q_EMIT aboutRequested(); });
    footer->addWidget(aboutButton_, 0, Qt::AlignLeft);

    collapsedFooter_ = new QWidget(this);
    auto *small = new QVBoxLayout(collapsedFooter_);
    small->setContentsMargins(0, 0, 0, 0);
    small->setSpacing(2);
    collapsedTheme_ = railButton(QString(), QStringLiteral("화면 스타일"), collapsedFooter_);
    collapsedManual_ = railButton(QString(), QStringLiteral("사용설명서 (F1)"), collapsedFooter_);
    collapsedAbout_ = railButton(QString(), QStringLiteral("프로그램 정보"), collapsedFooter_);
    connect(collapsedTheme_, &QToolButton::clicked, this, [this] { Q_EMIT themeRequested(); });
    connect(collapsedManual_, &QToolButton::clicked, this, [this] { Q_EMIT manualRequested(); });
    connect(collapsedAbout_, &QToolButton::clicked, this, [this] { Q_EMIT aboutRequested(); });
    for (QToolButton *button : {collapsedTheme_, collapsedManual_, collapsedAbout_}) {
        small->addWidget(button, 0, Qt::AlignHCenter);
    }
    collapsedFooter_->hide();
}

// Compares the new model with the stored one before replacing it, then applies it in order:
// entries, panels, header and footer, texts, colours, width. Entry widgets survive as long as the
// section ids and their order stay the same, which is what lets their animations run on across
// models.
void SideRail::setModel(const RailModel &model) {
    // The size test comes first, so the loop can index both lists with the same i.
    const bool rebuild = model.entries.size() != model_.entries.size() || [&] {
        for (std::size_t i = 0; i < model.entries.size(); ++i) {
            if (model.entries[i].section.id != model_.entries[i].section.id) {
                return true;
            }
        }
        return false;
    }();
    // Has to be read before rebuildEntries() fills the list.
    const bool firstModel = entries_.empty();
    // The small tolerance keeps rounding differences in the width from starting an animation.
    const bool widthChanged = std::abs(model.width - model_.width) > 0.01;
    // Stored before the rebuild, since rebuildEntries() and applyWidth() read model_.
    model_ = model;
    if (rebuild || firstModel) {
        rebuildEntries();
    }
    // The first model and changes made while the rail is hidden take effect at once, with no panel
    // or width animation.
    const bool animate = !firstModel && isVisible();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const RailModel::Entry &entry = model_.entries[i];
        // A collapsed rail closes all panels, though the entry's open flag stays in the model, so
        // expanding brings them back.
        const bool panelShown = model_.expanded && entry.open && !entry.items.empty();
        const int position = static_cast<int>(i);
        // Items are set before the state, because setState() marks the items and needs their
        // number for the height. The position stays valid for the handler, as a changed order of
        // sections replaces the panels too.
        panels_[i]->setItems(entry.items,
                             [this, position](int tab) { Q_EMIT subItemClicked(position, tab); });
        panels_[i]->setState(panelShown, entry.selected, entry.currentTab, animate);
        entries_[i]->setEntry(entry, model_.expanded, panelShown);
    }
    expandedHeader_->setVisible(model_.expanded);
    collapsedHeader_->setVisible(!model_.expanded);
    expandedFooter_->setVisible(model_.expanded);
    collapsedFooter_->setVisible(!model_.expanded);
    actorLabel_->setText(model_.actorText);
    themeButton_->setText(model_.themeLabel);
    restyle();
    if (widthChanged || firstModel) {
        // The immediate flag concerns the width only; panels still follow animate. When the width
        // is unchanged, a running width animation is left to reach the same target.
        applyWidth(model_.immediate || !animate);
    }
}

// Replaces all entries and panels. Both lists are filled in step, so one index means the same
// section in each; setModel() and subItemWidget() depend on that.
void SideRail::rebuildEntries() {
    for (RailEntry *entry : entries_) {
        entry->hide();
        // Deferred because a click on this very entry may have led to the new model, and its
        // handler is then still running.
        entry->deleteLater();
    }
    for (SubNavPanel *panel : panels_) {
        panel->hide();
        panel->deleteLater();
    }
    entries_.clear();
    panels_.clear();
    for (std::size_t i = 0; i < model_.entries.size(); ++i) {
        const int position = static_cast<int>(i);
        auto *entry =
            new RailEntry([this, position] { Q_EMIT sectionClicked(position); }, scroll_->widget());
        entry->setObjectName(QStringLiteral("railEntry_") + model_.entries[i].section.id);
        auto *panel = new SubNavPanel(scroll_->widget());
        // Before the closing stretch.
        entriesLayout_->insertWidget(entriesLayout_->count() - 1, entry);
        entriesLayout_->insertWidget(entriesLayout_->count() - 1, panel);
        entries_.push_back(entry);
        panels_.push_back(panel);
    }
}

// Does nothing while the theme id is the one last applied, which makes it cheap enough for
// setModel() to call every time. Entries, panels and badges are not handled here, as they read the
// colours when painting.
void SideRail::restyle() {
    const AppColors &colors = AppColors::current();
    if (styledTheme_ == colors.id) {
        return;
    }
    styledTheme_ = colors.id;
    const qreal dpr = devicePixelRatioF();
    setTextColour(titleName_, colors.text);
    setTextColour(titleSub_, colors.textMuted);
    setTextColour(titleLink_, colors.accent);
    setTextColour(actorLabel_, colors.text);
    actorIcon_->setPixmap(ShellIcons::pixmap(ShellIcon::person, 18, colors.textMuted, dpr));
    actorPencil_->setPixmap(ShellIcons::pixmap(ShellIcon::pencil, 14, colors.textFaint, dpr));
    collapsedSearch_->setIcon(
        QIcon(ShellIcons::pixmap(ShellIcon::search, 20, colors.textMuted, dpr)));
    themeButton_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::palette, 18, colors.textMuted, dpr)));
    manualButton_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::book, 18, colors.accent, dpr)));
    setTextColour(manualButton_, colors.accent);
    aboutButton_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::info, 18, colors.textMuted, dpr)));
    collapsedTheme_->setIcon(
        QIcon(ShellIcons::pixmap(ShellIcon::palette, 20, colors.textMuted, dpr)));
    collapsedManual_->setIcon(
        QIcon(ShellIcons::pixmap(ShellIcon::book, 20, colors.textMuted, dpr)));
    collapsedAbout_->setIcon(QIcon(ShellIcons::pixmap(ShellIcon::info, 20, colors.textMuted, dpr)));
}

// Brings the rail to the model's width, rounded to whole pixels: 220.6 becomes 221.
void SideRail::applyWidth(bool immediate) {
    // Stopped in both cases, so a step of an older animation cannot undo a width set directly.
    widthAnimation_->stop();
    if (immediate) {
        setFixedWidth(qRound(model_.width));
        return;
    }
    // Starts from the width on screen, so a change made partway through an animation continues
    // without a jump.
    widthAnimation_->setStartValue(static_cast<double>(width()));
    widthAnimation_->setEndValue(model_.width);
    widthAnimation_->start();
}

// Returns null for a position out of range, for a closed or closing panel, and for a tab the
// section does not have.
QWidget *SideRail::subItemWidget(int position, int tab) const {
    if (position < 0 || position >= static_cast<int>(panels_.size())) {
        return nullptr;
    }
    return panels_[position]->isShown() ? panels_[position]->itemFor(tab) : nullptr;
}

void SideRail::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // Forgetting the applied id forces the icons and colours to be set again, even if the
        // theme id is still the same.
        styledTheme_.clear();
        restyle();
    }
}

void SideRail::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), AppColors::current().surface);
}

// The widget is 8 pixels wide to be easy to grab, although the line painted in it is only 1 or 2
// pixels.
RailDivider::RailDivider(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("railDivider"));
    setFixedWidth(8);
    setCursor(Qt::SplitHCursor);
    setToolTip(QStringLiteral("드래그해 좌측 메뉴 비율 조절 (더블클릭: 기본)"));
    setAttribute(Qt::WA_Hover);
}

// The highlight is set from outside; hovering and dragging here only emit signals and do not
// change active_.
void RailDivider::setActive(bool active) {
    if (active != active_) {
        active_ = active;
        update();
    }
}

void RailDivider::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal centre = width() / 2.0;
    if (!active_) {
        p.fillRect(QRectF(centre - 0.5, 0, 1, height()), colors.border);
        return;
    }
    p.fillRect(QRectF(centre - 1, 0, 2, height()), colors.accent);
    QPainterPath grip;
    // A grip of 4 by 36 pixels around the middle: at a height of 600 it covers y 282 to 318.
    grip.addRoundedRect(QRectF(centre - 2, height() / 2.0 - 18, 4, 36), 2, 2);
    p.fillPath(grip, colors.accent);
}

void RailDivider::enterEvent(QEnterEvent *) { Q_EMIT hoverChanged(true); }

void RailDivider::leaveEvent(QEvent *) { Q_EMIT hoverChanged(false); }

void RailDivider::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        // Global coordinates are used because the divider itself moves as the rail is resized,
        // which would distort positions relative to the widget.
        lastX_ = event->globalPosition().x();
    }
}

void RailDivider::mouseMoveEvent(QMouseEvent *event) {
    if (!pressed_) {
        return;
    }
    const double x = event->globalPosition().x();
    // A drag begins with the first movement, not the press, so a plain click emits no drag
    // signals. dragStarted comes once and before any dragMoved.
    if (!dragging_) {
        dragging_ = true;
        Q_EMIT dragStarted();
    }
    // Each signal carries the distance since the last move, not since the press: from 300 to 304
    // and then 301 it reports 4 and then -3, so a receiver has to add them up.
    const double dx = x - lastX_;
    lastX_ = x;
    if (dx != 0) {
        Q_EMIT dragMoved(dx);
    }
}

void RailDivider::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressed_ = false;
    // dragEnded is sent only after a dragStarted, so the two always come in pairs.
    if (dragging_) {
        dragging_ = false;
        Q_EMIT dragEnded();
    }
}

void RailDivider::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        // The second press of a double click arrives here instead of in mousePressEvent. With
        // pressed_ cleared, moving before the release starts no drag, and that release emits
        // nothing.
        pressed_ = false;
        Q_EMIT doubleClicked();
    }
}
