#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// One card of a work list as the card delegate draws it: a bold title over one or more muted
// lines, a status chip at the right and, before it, the card's action buttons by label.
struct WorkCard {
    QString title;
    QString subtitle;                 // lines joined by '\n'
    QString chip;                     // empty: none
    std::optional<QColor> chipColor;  // none: the preset's accent
    QStringList actions;
    bool tappable = false;
};
