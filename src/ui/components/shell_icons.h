#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The line icons of the shell's frame, drawn in black on a 24-unit grid; tint them with
// ComponentIcons::tinted. Section icons have an outlined and a filled form.
enum class ShellIcon {
    dashboard,
    badge,
    clock,
    banknotes,
    history,
    tree,
    gear,
    search,
    searchOff,
    palette,
    book,
    info,
    person,
    pencil,
    workspace,
    arrowDown,
    northEast,
    errorOutline,
    lockClosed,
    lockOpen,
    backup,
    back,
};

class ShellIcons {
public:
    ShellIcons() = delete;

    static QIcon icon(ShellIcon which, bool filled = false);
    // The icon at size x size logical pixels in one colour.
    static QPixmap pixmap(ShellIcon which, int size, const QColor &color, qreal devicePixelRatio,
                          bool filled = false);
};
