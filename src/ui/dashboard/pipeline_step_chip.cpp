/*
 * Draws a step chip entirely by hand on top of QAbstractButton, which supplies the click, focus
 * and text handling. The state is fixed at construction and selects colours, mark and font weight.
 * sizeHint() and paintEvent() share the same constants and labelFont(), and must keep doing so for
 * the label to fit its chip.
 */
#include "ui/dashboard/pipeline_step_chip.h"

#include "theme/app_colors.h"
#include "ui/components/color_opacity.h"
#include "ui/components/component_icons.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/dashboard_icons.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPadX = 12;
constexpr int kPadY = 8;
constexpr int kIcon = 18;
constexpr int kGap = 6;

}  // namespace

PipelineStepChip::PipelineStepChip(const PipelineProgress::Step &step, QWidget *parent)
    : QAbstractButton(parent), state_(step.state) {
    setText(step.label);
    setAccessibleName(step.label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Fixed in both directions, so a layout keeps the chip at sizeHint() and the label gets the
    // width measured for it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The weight changes the text width, which is why measuring and painting both fetch the font here.
QFont PipelineStepChip::labelFont() const {
    return UiFonts::sized(13, state_ == PipelineProgress::StepState::waiting ? QFont::DemiBold
                                                                             : QFont::ExtraBold);
}

// A label 80 wide and 17 high gives 12 * 2 + 18 + 6 + 80 = 128 by 8 * 2 + 18 = 34, the icon being
// the taller part.
QSize PipelineStepChip::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    return {kPadX * 2 + kIcon + kGap + metrics.horizontalAdvance(text()),
            kPadY * 2 + std::max(kIcon, metrics.height())};
}

void PipelineStepChip::paintEvent(QPaintEvent *) {
    const AppColors &colors = AppColors::current();
    QColor fill;
    QColor edge;
    double edgeWidth = 1;
    QColor iconColor;
    QColor labelColor;
    // The waiting state keeps this mark and the edge width of 1; the other two states replace the
    // mark.
    DashboardIcon mark = DashboardIcon::emptyCircle;
    switch (state_) {
    case PipelineProgress::StepState::done:
        fill = withOpacity(colors.success, 0.12);
        edge = withOpacity(colors.success, 0.35);
        iconColor = labelColor = colors.success;
        mark = DashboardIcon::checkCircle;
        break;
    case PipelineProgress::StepState::current:
        fill = withOpacity(colors.accent, 0.14);
        edge = colors.accent;
        edgeWidth = 1.5;
        iconColor = labelColor = colors.accent;
        mark = DashboardIcon::playCircle;
        break;
    case PipelineProgress::StepState::waiting:
        fill = colors.surfaceMuted;
        edge = colors.border;
        iconColor = colors.textFaint;
        labelColor = colors.textMuted;
        break;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so the box shrinks by half its width to keep the outline
    // inside the widget: 0.75 on each side for the current step's 1.5.
    const QRectF box =
        QRectF(rect()).adjusted(edgeWidth / 2, edgeWidth / 2, -edgeWidth / 2, -edgeWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, 10, 10);
    painter.fillPath(shape, fill);
    // Keyboard focus changes the edge colour but not its width, so a focused chip keeps its
    // geometry.
    painter.setPen(QPen(hasFocus() ? colors.accent : edge, edgeWidth));
    painter.drawPath(shape);

    const int iconTop = (height() - kIcon) / 2;
    painter.drawPixmap(
        QRect(kPadX, iconTop, kIcon, kIcon),
        ComponentIcons::tinted(DashboardIcons::icon(mark), kIcon, iconColor, devicePixelRatioF()));
    painter.setFont(labelFont());
    painter.setPen(labelColor);
    // Starts at 12 + 18 + 6 = 36 and leaves 12 free on the right; a chip 128 wide gives the text
    // exactly the 80 that sizeHint() measured.
    const QRect textBox(kPadX + kIcon + kGap, 0, width() - kPadX * 2 - kIcon - kGap, height());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft, text());
}
