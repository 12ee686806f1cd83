/*
 * Pairs a combo box with a list of typed items, where the box index is also the index into items_.
 * The constructor fills both in the same order, and value() and the activation handler rely on
 * that order when they turn an index back into a value.
 */
#pragma once

#include "ui/components/dropdown_item.h"
#include "ui/components/guarded_call.h"
#include "ui/components/input_frame.h"

#include <QComboBox>
#include <QList>

#include <functional>
#include <optional>

// A full-width drop-down under a label; choosing an entry hands its value to onChanged.
template <typename T>
class LabeledDropdown : public InputFrame {
public:
    LabeledDropdown(const QString &label, std::optional<T> value, QList<DropdownItem<T>> items,
                    std::function<void(const T &)> onChanged, QWidget *parent = nullptr)
        : InputFrame(label, new QComboBox, parent), items_(std::move(items)),
          onChanged_(std::move(onChanged)) {
        QComboBox *box = comboBox();
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        int current = -1;
        // With duplicate values the first match wins. Without a value or a match, current stays -1
        // and the box starts with nothing selected.
        for (int i = 0; i < items_.size(); ++i) {
            box->addItem(items_.at(i).label);
            if (value && current < 0 && items_.at(i).value == *value) {
                current = i;
            }
        }
        box->setCurrentIndex(current);
        // activated comes from the user's choice, not from setCurrentIndex(), so preselecting a
        // value in code does not run onChanged_. Choosing the current entry again does run it.
        QObject::connect(box, &QComboBox::activated, this, [this](int index) {
            if (index < 0 || index >= items_.size() || !onChanged_) {
                return;
            }
            const T chosen = items_.at(index).value;
            guardedCall(this, [this, chosen] { onChanged_(chosen); });
        });
    }

    QComboBox *comboBox() const { return static_cast<QComboBox *>(control()); }

    std::optional<T> value() const {
        const int index = comboBox()->currentIndex();
        if (index < 0 || index >= items_.size()) {
            return std::nullopt;
        }
        return items_.at(index).value;
    }

private:
    QList<DropdownItem<T>> items_;
    std::function<void(const T &)> onChanged_;
};
