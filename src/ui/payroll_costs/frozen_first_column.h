#pragma once

#include <QTableView>

// The first column of a table drawn again over the table's left edge, so the names stay in view
// while the other columns scroll sideways under them. It shares the table's model, selection
// and delegate, scrolls up and down with it and edits nothing.
class FrozenFirstColumn : public QTableView {
    Q_OBJECT

public:
    // Made as a child of `table`, which must have its model already.
    explicit FrozenFirstColumn(QTableView *table);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followColumns();
    void place();
    // A cell reached by the keyboard or a click never stays hidden under the frozen column.
    void revealBeside(const QModelIndex &current);

    QTableView *table_;
};
