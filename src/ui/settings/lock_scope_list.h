#pragma once

#include <QListView>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class ExpandableRow;
class LockScopeModel;

// One position or employee in the access-lock panel, as its row shows it folded.
struct LockScopeRow {
    QString key;  // "position_<id>" or "employee_<id>": names the unfolded row and keeps it open
    QString title;
    QString subtitle;
};

// The position or employee rows of the access-lock panel as one list that paints only what is
// in view, however many rows there are. A folded row is drawn; a click unfolds it into an
// `ExpandableRow` whose body the factory makes, and only unfolded rows are widgets. The list is
// as tall as its rows, so the settings page scrolls it; the open keys live in the caller's set
// and survive new rows.
class LockScopeList : public QListView {
    Q_OBJECT

public:
    static constexpr int kFoldedHeight = 60;

    using BodyFactory = std::function<QWidget *(const QString &key)>;

    LockScopeList(BodyFactory bodyFactory, QSet<QString> &expanded, QWidget *parent = nullptr);

    // Rows with the same keys in the same order change in place; other rows reset the list.
    void setRows(std::vector<LockScopeRow> rows);
    const std::vector<LockScopeRow> &rows() const;
    // The unfolded row of the key, or null while it is folded or absent.
    ExpandableRow *openRow(const QString &key) const;
    void setExpanded(const QString &key, bool open);
    // Builds the bodies of the unfolded rows again from what is stored now.
    void refreshOpenRows();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int rowOf(const QString &key) const;
    void openAt(int row);
    void closeAt(int row);
    // The view's height follows its rows.
    void fitHeight();

    LockScopeModel *model_;
    BodyFactory bodyFactory_;
    QSet<QString> &expanded_;
};
