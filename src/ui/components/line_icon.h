#pragma once

#include <QIcon>

#include <functional>

class QPainter;

// An icon drawn on a 24-unit grid with a 2-unit black round pen and no brush; tint it with
// ComponentIcons::tinted for its final colour.
QIcon lineIcon(const std::function<void(QPainter &)> &draw);
