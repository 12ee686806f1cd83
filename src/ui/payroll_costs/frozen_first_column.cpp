/*
 * Overlays a second view on a table so that its first column stays put during sideways scrolling.
 * The constructor copies the table's settings and shares its model, selection model and delegate,
 * then connects the two views. From then on, scrolling, column resizes, model resets and size
 * changes of the table flow into `followColumns` and `place`, which restore columns and geometry.
 * Settings copied once, such as word wrap and row height, do not follow later changes of the
 * table.
 */
#include "ui/payroll_costs/frozen_first_column.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

FrozenFirstColumn::FrozenFirstColumn(QTableView *table) : QTableView(table), table_(table) {
    setObjectName(QStringLiteral("frozenFirstColumn"));
    // The style sheet draws it without the table's own frame, over the table's left edge.
    setProperty("frozenColumn", true);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(table->verticalScrollMode());
    setWordWrap(table->wordWrap());
    setModel(table->model());
    // Must follow `setModel`, which gives the view a selection model of its own; a selection model
    // is accepted only if it belongs to the view's current model.
    setSelectionModel(table->selectionModel());
    setSelectionMode(table->selectionMode());
    setSelectionBehavior(table->selectionBehavior());
    setItemDelegate(table->itemDelegate());

    verticalHeader()->setVisible(table->verticalHeader()->isVisible());
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(table->verticalHeader()->defaultSectionSize());
    horizontalHeader()->setFixedHeight(table->horizontalHeader()->height());
    horizontalHeader()->setDefaultAlignment(table->horizontalHeader()->defaultAlignment());
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);

    // Scrolling either one moves the other; the table's bar is the one shown.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, table->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // The two connections do not loop, because a scroll bar emits `valueChanged` only when its
    // value really changes.
    connect(table->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int, int size) {
                if (logical != 0) return;
                setColumnWidth(0, size);
                place();
            });
    // After the views' own handling of the reset, which shows every column again.
    connect(model(), &QAbstractItemModel::modelReset, this, &FrozenFirstColumn::followColumns);
    connect(model(), &QAbstractItemModel::columnsInserted, this, &FrozenFirstColumn::followColumns);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { revealBeside(current); });

    // Both are watched: the table for its outer size, the viewport for changes inside it, such as
    // a scroll bar appearing.
    table->installEventFilter(this);
    table->viewport()->installEventFilter(this);
    table->viewport()->stackUnder(this);
    followColumns();
    show();
}

bool FrozenFirstColumn::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
        event->type() == QEvent::LayoutRequest) {
        place();
    }
    // The event is only observed; the table still handles it itself.
    return QTableView::eventFilter(watched, event);
}

void FrozenFirstColumn::followColumns() {
    const int columns = model() ? model()->columnCount() : 0;
    // Hides everything but column 0, since this view works on the table's full model.
    for (int c = 1; c < columns; ++c) setColumnHidden(c, true);
    if (columns > 0) setColumnWidth(0, table_->columnWidth(0));
    verticalScrollBar()->setValue(table_->verticalScrollBar()->value());
    place();
}

// Fits the overlay inside the table's frame, right of its row header. With a frame of 1 and a row
// header 30 wide, it starts at 31. A first column of 300 in a viewport 400 wide is cut to min(300,
// 200) = 200.
void FrozenFirstColumn::place() {
    const int frame = table_->frameWidth();
    const int left =
        frame + (table_->verticalHeader()->isVisible() ? table_->verticalHeader()->width() : 0);
    const int headerHeight =
        table_->horizontalHeader()->isVisible() ? table_->horizontalHeader()->height() : 0;
    horizontalHeader()->setVisible(table_->horizontalHeader()->isVisible());
    horizontalHeader()->setFixedHeight(headerHeight);
    // Never wider than the table shows, so a narrow window still scrolls the rest.
    const int width =
        std::min(table_->columnWidth(0), std::max(0, table_->viewport()->width() / 2));
    setGeometry(left, frame, width, table_->viewport()->height() + headerHeight);
    raise();
}

void FrozenFirstColumn::revealBeside(const QModelIndex &current) {
    if (!current.isValid() || current.column() == 0) return;
    const QRect cell = table_->visualRect(current);
    // The cell's position is relative to the viewport, where the overlay covers 0 up to its width.
    // With an overlay of 200 and a cell starting at 150, 50 pixels are covered and the bar moves
    // back by 50.
    const int hiddenBy = width() - cell.left();
    if (hiddenBy > 0) {
        QScrollBar *bar = table_->horizontalScrollBar();
        bar->setValue(bar->value() - hiddenBy);
    }
}
