#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>
#include <optional>

// One built row of a long list, drawn by the list itself (no widget per row): a leading icon,
// a title over a subtitle, a trailing text, and what a click does.
struct ListRow {
    QString title;
    QString subtitle;
    QString trailing;
    QIcon icon;
    std::optional<QColor> trailingColor;
    std::function<void()> onTap;
    // A click on the trailing text runs this instead of `onTap` (a row's own delete, say).
    std::function<void()> onTrailingTap;
};
