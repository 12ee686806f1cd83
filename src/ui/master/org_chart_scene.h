#pragma once

#include "ui/master/org_unit.h"

#include <QGraphicsScene>
#include <QRectF>

// The organisation chart laid out on a scene: boxes 168 wide, a connector of 16 under a box
// with children, each child in a column at least 200 wide topped by a 16 high branch strip, and
// a margin of 48 around everything.
class OrgChartScene : public QGraphicsScene {
    Q_OBJECT

public:
    static constexpr double kBoxWidth = 168;
    static constexpr double kConnector = 16;
    static constexpr double kMinColumn = 200;
    static constexpr double kMargin = 48;

    explicit OrgChartScene(const OrgUnit &root, QObject *parent = nullptr);

    // The chart with its margin, before any room for panning.
    QRectF chartRect() const { return chart_; }
    // Each unit's box by name, in drawing order (for tests and hit checks).
    const std::vector<std::pair<QString, QRectF>> &boxes() const { return boxes_; }
    // The horizontal branch bars, one per parent with more than one child.
    const std::vector<QLineF> &bars() const { return bars_; }

    static double subtreeWidth(const OrgUnit &unit);

private:
    // Draws the unit with its box centred in [left, left + width) at `top`.
    void place(const OrgUnit &unit, double left, double width, double top);
    static double boxHeight(const OrgUnit &unit);

    QRectF chart_;
    std::vector<std::pair<QString, QRectF>> boxes_;
    std::vector<QLineF> bars_;
};
