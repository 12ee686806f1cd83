/*
 * Lays out one checkable button per choice and uses the index in choices_ as the button's group
 * id, which ties labels, codes and buttons together without a second map. A click goes from the id
 * to the code and out through picked; select() goes from the code to the button. choices_ is not
 * changed after construction, so the ids stay valid.
 */
#include "ui/people/chip_row.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

ChipRow::ChipRow(const Choices &choices, QWidget *parent)
    : QWidget(parent), choices_(choices), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
        auto *button = new QPushButton(choices_[static_cast<std::size_t>(i)].first, this);
        button->setProperty("chip", true);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        group_->addButton(button, i);
        row->addWidget(button);
    }
    row->addStretch(1);
    // idClicked comes from clicks and not from setChecked(), so select() can be called from a
    // handler of picked without a loop.
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        const QString code = choices_[static_cast<std::size_t>(id)].second;
        Q_EMIT picked(code);
    });
}

void ChipRow::select(const QString &code) {
    for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
        if (choices_[static_cast<std::size_t>(i)].second == code) {
            group_->button(i)->setChecked(true);
            return;
        }
    }
    // An unknown code: nothing selected, which needs a non-exclusive group for a moment.
    group_->setExclusive(false);
    for (QAbstractButton *button : group_->buttons()) button->setChecked(false);
    group_->setExclusive(true);
}

QString ChipRow::selected() const {
    const int id = group_->checkedId();
    // checkedId() is -1 while no chip is checked.
    return id < 0 ? QString() : choices_[static_cast<std::size_t>(id)].second;
}

QPushButton *ChipRow::chip(const QString &code) const {
    for (int i = 0; i < static_cast<int>(choices_.size()); ++i) {
        if (choices_[static_cast<std::size_t>(i)].second == code)
            return static_cast<QPushButton *>(group_->button(i));
    }
    return nullptr;
}
