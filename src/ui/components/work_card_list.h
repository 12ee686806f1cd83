#pragma once

#include <QListView>

class WorkCardDelegate;

// A list of work cards over any model that answers the card roles. A list that scrolls on its own
// takes the room it is given; a fitted one is as tall as its cards, for pages of several lists
// that scroll together.
class WorkCardList : public QListView {
    Q_OBJECT

public:
    enum class Height { scrolls, fitsCards };

    WorkCardList(QAbstractItemModel *model, Height height, QWidget *parent = nullptr);

    WorkCardDelegate *cards() const { return delegate_; }

private:
    void fitHeight();

    WorkCardDelegate *delegate_;
    Height height_;
};
