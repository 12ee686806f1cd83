#pragma once

#include "ui/components/work_card.h"

#include <QAbstractListModel>

#include <vector>

// A short list of built cards (today's punches, leave requests); the card delegate draws them.
class WorkCardModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setCards(std::vector<WorkCard> cards);
    const WorkCard &card(int row) const { return cards_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The roles of one card, shared with the longer lists that build cards as they are drawn.
    static QVariant cardData(const WorkCard &card, int role);

private:
    std::vector<WorkCard> cards_;
};
