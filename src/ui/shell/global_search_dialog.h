#pragma once

#include "ui/shell/global_search.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QWidget;

// The search dialog at the top centre of the window: one field, the hits below it and a
// footer with the keys and the count. It closes with the chosen hit's action, or without one
// on Esc or a click outside. The hits follow every notification of the main holder.
class GlobalSearchDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 620;
    static constexpr int kMaxHeight = 520;
    static constexpr int kSideGap = 24;
    static constexpr int kTopGap = 72;

    GlobalSearchDialog(const ShellContext &shell, QWidget *window);

    const std::optional<GlobalSearchAction> &chosenAction() const { return chosen_; }

    QLineEdit *field() const { return field_; }
    const std::vector<SearchHit> &hits() const { return hits_; }
    int highlighted() const { return highlighted_; }
    QString countText() const;
    // The view of the hits, one row per hit in order.
    QListView *list() const { return list_; }

    void choose(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    class HitModel;
    class HitDelegate;

    void recompute();
    void showHits();
    void setHighlighted(int index);
    void place();

    ShellContext shell_;
    QString query_;
    int highlighted_ = 0;
    std::vector<SearchHit> hits_;
    std::optional<GlobalSearchAction> chosen_;

    QLineEdit *field_ = nullptr;
    HitModel *model_ = nullptr;
    QListView *list_ = nullptr;
    QWidget *empty_ = nullptr;
    QLabel *count_ = nullptr;
};
