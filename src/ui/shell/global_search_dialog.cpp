/*
 * Holds a query, its hits and a highlighted row, and shows them as a popup card. Typing or a
 * change in the main controller leads to recompute(), which fetches the hits and calls showHits()
 * to reset the model, swap the list with the no-hit block, restore the highlight and resize the
 * window through place(). The model and the delegate read the dialog's hits_ through pointers, so
 * replacing its contents has to be followed by setHits(). choose() stores an action and closes the
 * dialog, after which the caller reads it.
 */
#include "ui/shell/global_search_dialog.h"

#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/text_colour.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QAbstractListModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Both heights serve the delegate's sizeHint() and the sum in place(). The two uses must agree, or
// the list would cut off its last row or leave a gap.
constexpr int kRowWithSubtitle = 56;
constexpr int kRowPlain = 42;

}  // namespace

// The hits of the last query as a list for the view; it is reset on every keystroke.
class GlobalSearchDialog::HitModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Keeps the pointer and not a copy, so the vector must outlive its use here. Passing the same
    // pointer again still matters: the reset is what tells the view that the contents changed.
    void setHits(const std::vector<SearchHit> *hits) {
        beginResetModel();
        hits_ = hits;
        endResetModel();
    }
    // The row is not checked; callers pass one that came from an index of this model.
    const SearchHit &hit(int row) const { return (*hits_)[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        // A valid parent asks for the children of a row, and a flat list has none.
        return parent.isValid() || hits_ == nullptr ? 0 : static_cast<int>(hits_->size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        // The delegate takes its text from hit(), so data() merely supplies the title to Qt and to
        // assistive tools.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            return hit(index.row()).title;
        }
        return {};
    }

private:
    const std::vector<SearchHit> *hits_ = nullptr;
};

// One hit: its icon, title and, when there is one, the subtitle; tinted while highlighted.
class GlobalSearchDialog::HitDelegate : public QStyledItemDelegate {
public:
    // Holds the model itself to reach the whole SearchHit, including the icon and subtitle that
    // data() does not give out.
    HitDelegate(const HitModel *model, QObject *parent)
        : QStyledItemDelegate(parent), model_(model) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const bool plain = model_->hit(index.row()).subtitle.isEmpty();
        return QSize(option.rect.width(), plain ? kRowPlain : kRowWithSubtitle);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        const SearchHit &hit = model_->hit(index.row());
        // Selection and highlight are the same thing here: setHighlighted() selects the row.
        const bool highlighted = option.state.testFlag(QStyle::State_Selected);
        const AppColors &colors = AppColors::current();
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // The tint is inset by 2 above and below, which leaves 4 between two neighbouring rows.
        const QRectF area = QRectF(option.rect).adjusted(6, 2, -6, -2);
        if (highlighted) {
            QColor tint = colors.accent;
            tint.setAlphaF(0.10);
            QPainterPath path;
            path.addRoundedRect(area, 10, 10);
            p->fillPath(path, tint);
        }
        // The icon is requested at the paint device's pixel ratio so that it stays sharp on a
        // scaled display.
        const qreal dpr = p->device() != nullptr ? p->device()->devicePixelRatioF() : 1.0;
        const int iconSize = 20;
        const QPointF iconAt(area.left() + 12,
                             option.rect.top() + (option.rect.height() - iconSize) / 2.0);
        p->drawPixmap(iconAt,
                      ShellIcons::pixmap(hit.icon, iconSize,
                                         highlighted ? colors.accent : colors.textMuted, dpr));
        // For a row starting at x = 0 the text begins at 6 + 12 + 20 + 14 = 52.
        const qreal textLeft = area.left() + 12 + iconSize + 14;
        const QRectF textArea(textLeft, area.top(), area.right() - textLeft - 8, area.height());
        const QFont titleFont = UiFonts::body(QFont::DemiBold);
        p->setFont(titleFont);
        p->setPen(colors.text);
        const QFontMetricsF titleMetrics(titleFont);
        if (hit.subtitle.isEmpty()) {
            p->drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                        titleMetrics.elidedText(hit.title, Qt::ElideRight, textArea.width()));
            p->restore();
            return;
        }
        const QFont subFont = UiFonts::smallBody();
        const QFontMetricsF subMetrics(subFont);
        // Title, a gap of 2 and subtitle are centred as one block: heights of 20 and 16 make 38,
        // which in an area 52 high starts 7 below its top.
        const qreal block = titleMetrics.height() + 2 + subMetrics.height();
        const qreal top = textArea.top() + (textArea.height() - block) / 2;
        p->drawText(QRectF(textLeft, top, textArea.width(), titleMetrics.height()),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    titleMetrics.elidedText(hit.title, Qt::ElideRight, textArea.width()));
        p->setFont(subFont);
        p->setPen(colors.textMuted);
        p->drawText(QRectF(textLeft, top + titleMetrics.height() + 2, textArea.width(),
                           subMetrics.height()),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    subMetrics.elidedText(hit.subtitle, Qt::ElideRight, textArea.width()));
        p->restore();
    }

private:
    const HitModel *model_;
};

namespace {

QFrame *divider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setProperty("frameRole", QStringLiteral("divider"));
    line->setFixedHeight(1);
    return line;
}

QLabel *mutedLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    // Keeps a "<" in the text from being taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(UiFonts::smallBody());
    setTextColour(label, AppColors::current().textMuted);
    return label;
}

}  // namespace

// The popup flag is what closes the dialog on a click outside, and chosen_ then stays empty. The
// widgets are built before the first recompute(), which touches the model, the list, the no-hit
// block and the count label.
GlobalSearchDialog::GlobalSearchDialog(const ShellContext &shell, QWidget *window)
    : QDialog(window, Qt::Popup | Qt::FramelessWindowHint), shell_(shell) {
    const AppColors &colors = AppColors::current();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(this);
    card->setProperty("frameRole", QStringLiteral("card"));
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);

    field_ = new QLineEdit(card);
    field_->setPlaceholderText(QStringLiteral("사원, 급여월, 화면 이름으로 찾기"));
    field_->addAction(
        QIcon(ShellIcons::pixmap(ShellIcon::search, 18, colors.textMuted, devicePixelRatioF())),
        QLineEdit::LeadingPosition);
    // The filter sees the arrow keys and Enter before the line edit does.
    field_->installEventFilter(this);
    column->addWidget(field_);
    column->addWidget(divider(card));

    model_ = new HitModel(this);
    // The address of hits_ stays the same for the dialog's whole life, even though its contents
    // are replaced.
    model_->setHits(&hits_);
    list_ = new QListView(card);
    list_->setObjectName(QStringLiteral("searchHits"));
    list_->setModel(model_);
    list_->setItemDelegate(new HitDelegate(model_, list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows come in two heights, so the view has to ask for the size of each.
    list_->setUniformItemSizes(false);
    // The keys stay with the field; the list only shows and takes clicks.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setMouseTracking(true);
    list_->viewport()->setCursor(Qt::PointingHandCursor);
    // No frame of its own: the card is the frame, and the rows alone set the list's height.
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        guardedCall(this, [this, index] { choose(index.row()); });
    });
    column->addWidget(list_);

    empty_ = new QWidget(card);
    auto *emptyColumn = new QVBoxLayout(empty_);
    emptyColumn->setContentsMargins(0, 20, 0, 20);
    auto *emptyIcon = new QLabel(empty_);
    emptyIcon->setPixmap(
        ShellIcons::pixmap(ShellIcon::searchOff, 32, colors.textFaint, devicePixelRatioF()));
    emptyIcon->setAlignment(Qt::AlignCenter);
    auto *emptyText = mutedLabel(QStringLiteral("찾는 결과가 없습니다."), empty_);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyIcon);
    emptyColumn->addWidget(emptyText);
    column->addWidget(empty_);

    column->addWidget(divider(card));
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(8, 2, 8, 2);
    footer->addWidget(mutedLabel(QStringLiteral("↑ ↓ 이동 · Enter 열기 · Esc 닫기"), card));
    footer->addStretch(1);
    count_ = mutedLabel(QString(), card);
    footer->addWidget(count_);
    column->addLayout(footer);

    connect(field_, &QLineEdit::textChanged, this, [this](const QString &text) {
        query_ = text;
        // New text starts again at the first hit. A change in the controller leaves the index as
        // it is, so the user keeps the place in the list.
        highlighted_ = 0;
        guardedCall(this, [this] { recompute(); });
    });
    connect(field_, &QLineEdit::returnPressed, this, [this] { choose(highlighted_); });
    connect(&shell_.hr, &HrController::changed, this,
            [this] { guardedCall(this, [this] { recompute(); }); });

    // query_ is still empty, so the dialog opens with the list of screens.
    recompute();
}

QString GlobalSearchDialog::countText() const { return count_->text(); }

// The old SearchHit objects are gone after the assignment, so a reference taken from hit() or
// hits() must not be kept across this call.
void GlobalSearchDialog::recompute() {
    hits_ = GlobalSearch::hits(shell_, query_);
    showHits();
}

void GlobalSearchDialog::showHits() {
    // A reset makes the view lay out and paint the new rows at once.
    model_->setHits(&hits_);
    const int n = static_cast<int>(hits_.size());
    count_->setText(QString::number(n) + QStringLiteral("건"));
    list_->setVisible(n > 0);
    empty_->setVisible(n == 0);
    // The reset dropped the view's selection, so the index is applied again. It may also have
    // become too large: index 9 turns into 4 when five hits remain.
    setHighlighted(highlighted_);
    // Comes after the visibility changes, because the layout's size hint leaves hidden widgets
    // out.
    place();
}

void GlobalSearchDialog::setHighlighted(int index) {
    const int n = static_cast<int>(hits_.size());
    // With no hits the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; hence the separate zero.
    highlighted_ = n == 0 ? 0 : std::clamp(index, 0, n - 1);
    if (n == 0) {
        list_->clearSelection();
        return;
    }
    const QModelIndex at = model_->index(highlighted_);
    list_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(at);
}

// An index out of range, such as Enter on an empty list, does nothing and leaves the dialog open.
void GlobalSearchDialog::choose(int index) {
    if (index < 0 || index >= static_cast<int>(hits_.size())) {
        return;
    }
    // Stored before accept(), since that ends exec() and the caller reads the action next.
    chosen_ = hits_[index].action;
    accept();
}

// Returning true keeps a key from the line edit, and the arrows are taken even when there are no
// hits. Other keys, Esc among them, go on to the usual handling.
bool GlobalSearchDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int n = static_cast<int>(hits_.size());
        switch (key->key()) {
        case Qt::Key_Down:
            if (n > 0) {
                setHighlighted((highlighted_ + 1) % n);
            }
            return true;
        case Qt::Key_Up:
            if (n > 0) {
                // Adding n first keeps the value from going negative: with five hits, index 0
                // moves up to (0 + 5 - 1) % 5 = 4. Down wraps the other way, from 4 to 0.
                setHighlighted((highlighted_ + n - 1) % n);
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The key ends here, so one press chooses once.
            choose(highlighted_);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GlobalSearchDialog::showEvent(QShowEvent *event) {
    // Measured again at show time, as the owner may have moved or changed size since the
    // constructor ran.
    place();
    QDialog::showEvent(event);
    field_->setFocus();
}

void GlobalSearchDialog::place() {
    // A popup is positioned in screen coordinates, so the owner's corner is mapped to global ones.
    QRect area;
    if (QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr) {
        area = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    }
    if (area.isEmpty()) {
        // With no usable owner the area is made just large enough for the full card, 668 by 664.
        area = QRect(0, 0, kMaxWidth + 2 * kSideGap, kMaxHeight + 2 * kTopGap);
    }
    // An owner 500 wide gives a card of 500 - 48 = 452. The lower bound of 1 keeps the size
    // positive for a very small owner.
    const int width = std::clamp(area.width() - 2 * kSideGap, 1, kMaxWidth);
    const int maxHeight = std::clamp(area.height() - 2 * kTopGap, 1, kMaxHeight);
    int rowsHeight = 0;
    for (const SearchHit &hit : hits_) {
        rowsHeight += hit.subtitle.isEmpty() ? kRowPlain : kRowWithSubtitle;
    }
    // Everything but the list: field, dividers, footer (or the no-hit block) and margins.
    list_->setFixedHeight(0);
    // Without this the layout could answer with a cached hint that still counts the list's former
    // height.
    layout()->invalidate();
    const int chrome = layout()->sizeHint().height();
    // A frame, should the style give the list one, comes on top of the rows.
    const int frame = 2 * list_->frameWidth();
    // The list gets its rows or what the rest leaves over, whichever is less. Twenty rows of 56
    // need 1120, but with a limit of 520 and 110 taken by the rest it gets 410 and scrolls.
    const int listHeight =
        hits_.empty() ? 0 : std::max(0, std::min(rowsHeight + frame, maxHeight - chrome));
    list_->setFixedHeight(listHeight);
    setFixedSize(width, std::clamp(chrome + listHeight, 1, maxHeight));
    // The top edge is fixed, so the card grows and shrinks downwards as the hits change.
    move(area.left() + (area.width() - width) / 2, area.top() + kTopGap);
}
