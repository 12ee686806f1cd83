/*
 * Draws a tree of units as a top-down chart in one recursive pass. Widths come from the leaves up:
 * a unit's column is as wide as its children's columns together, but not below the minimum. The
 * constructor starts place at the root; place draws a box, its connectors and then each child's
 * subtree, recording boxes and bars as it goes. The chart's rectangle is measured last, from what
 * was drawn.
 */
#include "ui/master/org_chart_scene.h"

#include "theme/app_colors.h"
#include "ui/components/ui_fonts.h"

#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace {

constexpr double kPad = 10;
constexpr double kNamePx = 14;
constexpr double kPeoplePx = 12;

// A leaf takes 200 although its box is 168, which leaves 32 between neighbouring boxes; a unit
// over two leaves takes 400.
double columnWidth(const OrgUnit &unit) {
    return std::max(OrgChartScene::kMinColumn, OrgChartScene::subtreeWidth(unit));
}

// The text within the box, cut with an ellipsis when it is wider; the box tells it whole.
QGraphicsSimpleTextItem *centredText(QGraphicsScene &scene, const QString &text, const QFont &font,
                                     const QColor &color, double centreX, double top) {
    const double room = OrgChartScene::kBoxWidth - 2 * kPad;
    // Elided before it is measured, so the centring below uses the width that is really shown.
    auto *item =
        scene.addSimpleText(QFontMetricsF(font).elidedText(text, Qt::ElideRight, room), font);
    item->setBrush(color);
    item->setPos(centreX - item->boundingRect().width() / 2, top);
    return item;
}

}  // namespace

OrgChartScene::OrgChartScene(const OrgUnit &root, QObject *parent) : QGraphicsScene(parent) {
    const double width = subtreeWidth(root);
    place(root, kMargin, width, kMargin);
    const QRectF drawn = itemsBoundingRect();
    // The outermost column reaches 16 beyond a leaf's box, so the drawn items alone would give too
    // small a right margin; the larger of the two edges counts. Two leaves under the root end at
    // 48 + 400, and the margin makes it 496.
    chart_ =
        QRectF(0, 0, std::max(drawn.right(), kMargin + width) + kMargin, drawn.bottom() + kMargin);
}

double OrgChartScene::subtreeWidth(const OrgUnit &unit) {
    double children = 0;
    for (const OrgUnit &child : unit.children) children += columnWidth(child);
    return std::max(kBoxWidth, children);
}

// Must use the same fonts, padding and gap of 2 as place, or the text would not fit the box drawn
// for it.
double OrgChartScene::boxHeight(const OrgUnit &unit) {
    const double nameLine = QFontMetricsF(UiFonts::sized(kNamePx, QFont::Bold)).height();
    double height = kPad + nameLine + kPad;
    if (!unit.people.empty()) {
        // Lines are newlines plus one: a label with two newlines takes three lines, as the split
        // in place also gives.
        const int lines =
            static_cast<int>(OrgTree::peopleLabel(unit.people).count(QLatin1Char('\n'))) + 1;
        height += 2 + lines * QFontMetricsF(UiFonts::sized(kPeoplePx)).height();
    }
    return height;
}

void OrgChartScene::place(const OrgUnit &unit, double left, double width, double top) {
    const AppColors &colors = AppColors::current();
    const double centre = left + width / 2;
    const QRectF box(centre - kBoxWidth / 2, top, kBoxWidth, boxHeight(unit));
    QPainterPath shape;
    shape.addRoundedRect(box, 10, 10);
    QGraphicsPathItem *outline = addPath(shape, QPen(colors.border, 1), colors.surface);
    const QString people = unit.people.empty() ? QString() : OrgTree::peopleLabel(unit.people);
    const QString whole = people.isEmpty() ? unit.name : unit.name + QLatin1Char('\n') + people;
    const QFont nameFont = UiFonts::sized(kNamePx, QFont::Bold);
    centredText(*this, unit.name, nameFont, colors.text, centre, top + kPad)->setToolTip(whole);
    if (!people.isEmpty()) {
        const QFont peopleFont = UiFonts::sized(kPeoplePx);
        double y = top + kPad + QFontMetricsF(nameFont).height() + 2;
        for (const QString &line : people.split(QLatin1Char('\n'))) {
            centredText(*this, line, peopleFont, colors.textMuted, centre, y)->setToolTip(whole);
            y += QFontMetricsF(peopleFont).height();
        }
    }
    outline->setToolTip(whole);
    boxes_.emplace_back(unit.name, box);
    if (unit.children.empty()) return;

    const QPen line(colors.border, 1);
    addLine(centre, box.bottom(), centre, box.bottom() + kConnector, line);
    const double stripTop = box.bottom() + kConnector;
    double childrenWidth = 0;
    for (const OrgUnit &child : unit.children) childrenWidth += columnWidth(child);
    // With at least one child of 200 or more, the children's total equals the width this unit was
    // given, so the row fills its column exactly and neighbouring subtrees cannot overlap.
    double columnLeft = centre - childrenWidth / 2;
    const std::size_t count = unit.children.size();
    double firstMiddle = 0;
    double lastMiddle = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const OrgUnit &child = unit.children[i];
        const double column = columnWidth(child);
        const double middle = columnLeft + column / 2;
        // The strip: always the line down the middle; the top edge joins the siblings.
        addLine(middle, stripTop, middle, stripTop + kConnector, line);
        if (count > 1) {
            // The outer ends stop at the first and last middles, so no line sticks out. With two
            // leaf columns 48 to 248 and 248 to 448, the pieces run 148 to 248 and 248 to 348.
            const double from = i == 0 ? middle : columnLeft;
            const double to = i + 1 == count ? middle : columnLeft + column;
            addLine(from, stripTop, to, stripTop, line);
        }
        if (i == 0) firstMiddle = middle;
        lastMiddle = middle;
        // Siblings share this top, 32 below the parent's box, but their own children start lower
        // or higher depending on each box's height.
        place(child, columnLeft, column, stripTop + kConnector);
        columnLeft += column;
    }
    // The pieces above are recorded as one bar, 148 to 348 in that example. This comes after the
    // recursion, so bars of deeper units stand before their parent's.
    if (count > 1) bars_.emplace_back(firstMiddle, stripTop, lastMiddle, stripTop);
}
