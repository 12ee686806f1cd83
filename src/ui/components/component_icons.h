#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The few line icons the components draw themselves, and tinting of any icon to one colour.
class ComponentIcons {
public:
    ComponentIcons() = delete;

    static QIcon calendar();
    static QIcon clock();
    static QIcon clear();
    static QIcon lock();
    static QIcon chevronRight();

    // The icon at size x size logical pixels, every opaque pixel painted in the colour.
    static QPixmap tinted(const QIcon &icon, int size, const QColor &color, qreal devicePixelRatio);
};
