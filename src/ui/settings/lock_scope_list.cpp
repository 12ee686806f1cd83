/*
 * Shows rows as painted items and puts a real widget only over the unfolded ones. `setRows` feeds
 * the model, the delegate paints the folded rows and measures both kinds, and `openAt` and
 * `closeAt` add or remove an `ExpandableRow` as index widget. Whether a row is unfolded is thus
 * read from `indexWidget`, while `expanded_` remembers the keys so that a model reset can open
 * them again. Opening, closing and rebuilding rows end in `fitHeight`, since the list shows no
 * scroll bars of its own and must be as tall as its content.
 */
#include "ui/settings/lock_scope_list.h"

#include "theme/app_colors.h"
#include "ui/components/component_icons.h"
#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/settings/expandable_row.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>

class LockScopeModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // Whoever writes here directly must call `changed` afterwards, or the view keeps the old
    // picture; a new set goes through `reset`.
    std::vector<LockScopeRow> rows;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const LockScopeRow &row = rows[static_cast<std::size_t>(index.row())];
        // The rows are painted, so assistive tools get the title from here; the tooltip gives the
        // subtitle, which may be cut short on screen.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return row.title;
        if (role == Qt::ToolTipRole) return row.subtitle;
        return {};
    }
    void changed(int row) {
        const QModelIndex at = index(row);
        Q_EMIT dataChanged(at, at);
    }
    void reset(std::vector<LockScopeRow> next) {
        beginResetModel();
        rows = std::move(next);
        endResetModel();
    }
};

namespace {

// Draws a folded row as the unfolded one's header looks: chevron, title, subtitle.
class FoldedRowDelegate : public QStyledItemDelegate {
public:
    FoldedRowDelegate(const LockScopeModel *model, const QListView *view, QObject *parent)
        : QStyledItemDelegate(parent), model_(model), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        // Must agree with `LockScopeList::sizeHint`, which adds up the same heights; otherwise the
        // fixed height of the list would cut rows off or leave a gap.
        if (QWidget *open = view_->indexWidget(index)) {
            return QSize(option.rect.width(), open->sizeHint().height());
        }
        return QSize(option.rect.width(), LockScopeList::kFoldedHeight);
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        // The widget covers this item; painting as well would show through where it is
        // transparent.
        if (view_->indexWidget(index) != nullptr) return;
        const LockScopeRow &row = model_->rows[static_cast<std::size_t>(index.row())];
        const AppColors &colors = AppColors::current();
        p->save();
        const QRect area = option.rect.adjusted(16, 0, -16, 0);
        if (option.state.testFlag(QStyle::State_MouseOver)) {
            QColor hover = colors.text;
            hover.setAlphaF(0.04);
            p->fillRect(option.rect, hover);
        }
        const qreal dpr = p->device() != nullptr ? p->device()->devicePixelRatioF() : 1.0;
        const QPixmap chevron =
            ComponentIcons::tinted(ComponentIcons::chevronRight(), 16, colors.textMuted, dpr);
        p->drawPixmap(QPointF(area.left(), area.top() + (area.height() - 16) / 2.0), chevron);
        // In a row 400 wide starting at 0, the chevron takes 16 to 32 and the texts start at 40.
        const int textLeft = area.left() + 16 + 8;
        const QRect texts(textLeft, area.top(), area.right() - textLeft, area.height());
        const QFont titleFont = UiFonts::body(QFont::DemiBold);
        const QFont subFont = UiFonts::smallBody();
        const QFontMetrics titleMetrics(titleFont);
        const QFontMetrics subMetrics(subFont);
        // Title and subtitle are centred as one block: heights of 20 and 16 give 20 + 2 + 16 = 38,
        // so in a row of 60 the title starts 11 below the top.
        const int block =
            titleMetrics.height() + (row.subtitle.isEmpty() ? 0 : 2 + subMetrics.height());
        const int top = texts.top() + (texts.height() - block) / 2;
        p->setFont(titleFont);
        p->setPen(colors.text);
        p->drawText(QRect(texts.left(), top, texts.width(), titleMetrics.height()),
                    Qt::AlignLeft | Qt::AlignVCenter,
                    titleMetrics.elidedText(row.title, Qt::ElideRight, texts.width()));
        if (!row.subtitle.isEmpty()) {
            p->setFont(subFont);
            p->setPen(colors.textMuted);
            p->drawText(QRect(texts.left(), top + titleMetrics.height() + 2, texts.width(),
                              subMetrics.height()),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        subMetrics.elidedText(row.subtitle, Qt::ElideRight, texts.width()));
        }
        p->restore();
    }

private:
    const LockScopeModel *model_;
    const QListView *view_;
};

}  // namespace

LockScopeList::LockScopeList(BodyFactory bodyFactory, QSet<QString> &expanded, QWidget *parent)
    : QListView(parent), model_(new LockScopeModel(this)), bodyFactory_(std::move(bodyFactory)),
      expanded_(expanded) {
    setModel(model_);
    setItemDelegate(new FoldedRowDelegate(model_, this, this));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    // Heights differ once a row is unfolded, so the view may not apply the first row's size to the
    // rest.
    setUniformItemSizes(false);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    // Only unfolds: `openAt` ignores a row that is already open, and folding starts at the row's
    // header.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        guardedCall(this, [this, index] { openAt(index.row()); });
    });
}

const std::vector<LockScopeRow> &LockScopeList::rows() const { return model_->rows; }

int LockScopeList::rowOf(const QString &key) const {
    for (int i = 0; i < static_cast<int>(model_->rows.size()); ++i) {
        if (model_->rows[static_cast<std::size_t>(i)].key == key) return i;
    }
    return -1;
}

void LockScopeList::setRows(std::vector<LockScopeRow> rows) {
    // Equal keys in equal order let unfolded widgets stay; going from [A, B] to [B, A] counts as
    // different and resets.
    bool sameKeys = rows.size() == model_->rows.size();
    for (std::size_t i = 0; sameKeys && i < rows.size(); ++i) {
        sameKeys = rows[i].key == model_->rows[i].key;
    }
    if (sameKeys) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            LockScopeRow &shown = model_->rows[i];
            if (shown.title != rows[i].title || shown.subtitle != rows[i].subtitle) {
                shown = rows[i];
                const int row = static_cast<int>(i);
                model_->changed(row);
                if (indexWidget(model_->index(row)) != nullptr) {
                    // The header of an unfolded row is its widget's; it is made again once the
                    // change that renamed it has returned.
                    const QString key = shown.key;
                    // Captures the key, not the row number, as rows may have moved by then.
                    // Folding comes first because `openAt` leaves an unfolded row alone and its
                    // old title would stay.
                    QTimer::singleShot(0, this, [this, key] {
                        setExpanded(key, false);
                        setExpanded(key, true);
                    });
                }
            }
        }
        return;
    }
    // The reset invalidates the indexes, so the widgets are found and hidden first, and deleted
    // later in case the change began in one of them.
    for (int i = 0; i < model_->rowCount(); ++i) {
        if (QWidget *open = indexWidget(model_->index(i))) {
            open->hide();
            open->deleteLater();
        }
    }
    model_->reset(std::move(rows));
    for (int i = 0; i < model_->rowCount(); ++i) {
        // Keys without a row stay in the set, so a row that vanishes and returns comes back
        // unfolded.
        if (expanded_.contains(model_->rows[static_cast<std::size_t>(i)].key)) {
            openAt(i);
        }
    }
    fitHeight();
}

ExpandableRow *LockScopeList::openRow(const QString &key) const {
    const int row = rowOf(key);
    return row < 0 ? nullptr : qobject_cast<ExpandableRow *>(indexWidget(model_->index(row)));
}

void LockScopeList::setExpanded(const QString &key, bool open) {
    const int row = rowOf(key);
    if (row < 0) return;
    if (open) {
        openAt(row);
    } else {
        closeAt(row);
    }
}

void LockScopeList::openAt(int row) {
    const QModelIndex at = model_->index(row);
    if (!at.isValid() || indexWidget(at) != nullptr) return;
    const LockScopeRow &scope = model_->rows[static_cast<std::size_t>(row)];
    // A copy, since `scope` points into the model's rows, which later updates replace while the
    // callbacks live on.
    const QString key = scope.key;
    auto *open = new ExpandableRow(
        scope.title, scope.subtitle, [this, key] { return bodyFactory_(key); }, true);
    open->setObjectName(key);
    // The row is created open before this connection, so its first signal is not heard here.
    connect(open, &ExpandableRow::expandedChanged, this, [this, key](bool expanded) {
        if (!expanded) {
            // Folded from its own header, whose click is running: the widget goes afterwards.
            QTimer::singleShot(0, this, [this, key] { setExpanded(key, false); });
        }
    });
    setIndexWidget(at, open);
    expanded_.insert(key);
    fitHeight();
}

void LockScopeList::closeAt(int row) {
    const QModelIndex at = model_->index(row);
    QWidget *open = at.isValid() ? indexWidget(at) : nullptr;
    // Removed even when no widget is there, so the row will not reopen after a reset.
    expanded_.remove(model_->rows[static_cast<std::size_t>(row)].key);
    if (open == nullptr) return;
    // Never called from inside the row's own handlers (a fold from its header comes deferred).
    const QPointer<QWidget> guard(open);
    open->hide();
    setIndexWidget(at, nullptr);
    // `setIndexWidget` may already have disposed of the widget; the guard tells.
    if (guard) {
        guard->setParent(nullptr);
        guard->deleteLater();
    }
    fitHeight();
}

void LockScopeList::refreshOpenRows() {
    // The bodies are made again inside their rows: the change may come from a click in one.
    for (int i = 0; i < model_->rowCount(); ++i) {
        if (auto *open = qobject_cast<ExpandableRow *>(indexWidget(model_->index(i)))) {
            // Muted, because the brief fold would otherwise queue a `setExpanded(key, false)` and
            // shut the row a moment later.
            const QSignalBlocker quiet(open);
            open->setExpanded(false);
            open->setExpanded(true);
        }
    }
    fitHeight();
}

QSize LockScopeList::sizeHint() const {
    int height = 0;
    for (int i = 0; i < model_->rowCount(); ++i) {
        const QWidget *open = indexWidget(model_->index(i));
        // Four folded rows and one unfolded of 200 give 4 * 60 + 200 = 440.
        height += open != nullptr ? open->sizeHint().height() : kFoldedHeight;
    }
    return QSize(QListView::sizeHint().width(), height);
}

void LockScopeList::fitHeight() {
    setFixedHeight(sizeHint().height());
    // The rows' sizes change with an unfolded row; the view lays them out again.
    scheduleDelayedItemsLayout();
    updateGeometry();
}
