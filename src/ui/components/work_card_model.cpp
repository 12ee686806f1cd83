/*
 * Keeps the cards in a vector and answers the delegate's roles from it; a new set replaces the old
 * one as a model reset.
 */
#include "ui/components/work_card_model.h"

#include "ui/components/work_card_delegate.h"

void WorkCardModel::setCards(std::vector<WorkCard> cards) {
    beginResetModel();
    cards_ = std::move(cards);
    endResetModel();
}

int WorkCardModel::rowCount(const QModelIndex &parent) const {
    // Cards have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant WorkCardModel::data(const QModelIndex &index, int role) const {
    // card() throws for a row past the end, so such an index is answered here first.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    return cardData(card(index.row()), role);
}

QVariant WorkCardModel::cardData(const WorkCard &card, int role) {
    switch (role) {
    case Qt::DisplayRole:
        return card.title;
    case WorkCardDelegate::subtitleRole:
        return card.subtitle;
    case WorkCardDelegate::chipRole:
        return card.chip;
    case WorkCardDelegate::chipColorRole:
        // An invalid value makes the delegate fall back to the accent.
        return card.chipColor ? QVariant(*card.chipColor) : QVariant();
    case WorkCardDelegate::actionsRole:
        return card.actions;
    case WorkCardDelegate::tappableRole:
        return card.tappable;
    default:
        return {};
    }
}
