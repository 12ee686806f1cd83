#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// Gives a label or button its text colour. A widget's own style sheet outlives the
// application sheet being replaced on a theme change, where a set palette is reset.
inline void setTextColour(QWidget *widget, const QColor &colour) {
    widget->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name(QColor::HexArgb)));
}
