#pragma once

#include <QString>

// One choice of a labelled drop-down: the value handed back and the text shown for it.
template <typename T>
struct DropdownItem {
    T value;
    QString label;
};
