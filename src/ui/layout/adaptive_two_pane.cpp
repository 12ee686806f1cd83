/*
 * Turns two panes from a column into a row and back when the width of the widget crosses a
 * breakpoint. One box layout serves both modes: applyMode() changes its direction, stretches and
 * alignments and the size policies of the panes. The current mode is remembered, so a resize that
 * stays on the same side of the breakpoint leaves the layout alone.
 */
#include "ui/layout/adaptive_two_pane.h"

#include <QBoxLayout>
#include <QResizeEvent>

#include <algorithm>

// The panes' own horizontal policies are saved before applyMode() can overwrite them, since
// stacking restores them later. Both panes are dereferenced here and must not be null.
AdaptiveTwoPane::AdaptiveTwoPane(QWidget *primary, QWidget *secondary, double breakpoint,
                                 int primaryFlex, int secondaryFlex, QWidget *parent)
    : QWidget(parent), primary_(primary), secondary_(secondary), breakpoint_(breakpoint),
      primaryFlex_(std::max(1, primaryFlex)), secondaryFlex_(std::max(1, secondaryFlex)),
      layout_(new QBoxLayout(QBoxLayout::TopToBottom, this)),
      primaryPolicy_(primary->sizePolicy().horizontalPolicy()),
      secondaryPolicy_(secondary->sizePolicy().horizontalPolicy()) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(kGap);
    layout_->addWidget(primary_);
    layout_->addWidget(secondary_);
    applyMode(false);
}

bool AdaptiveTwoPane::isSideBySide(double width, double breakpoint) { return width >= breakpoint; }

// The gap comes off before the split: a width of 1016 with flexes 3 and 2 shares 1000 as 600 and
// 400. The flexes are used as given, so their sum must be positive.
AdaptiveTwoPane::PaneWidths AdaptiveTwoPane::paneWidths(double width, int primaryFlex,
                                                        int secondaryFlex) {
    const double shared = std::max(0.0, width - kGap);
    const double total = primaryFlex + secondaryFlex;
    return {shared * primaryFlex / total, shared * secondaryFlex / total};
}

namespace {

// sizePolicy() returns a copy, so the changed policy has to be set again; the vertical part stays
// as it was.
void setHorizontalPolicy(QWidget *pane, QSizePolicy::Policy horizontal) {
    QSizePolicy policy = pane->sizePolicy();
    policy.setHorizontalPolicy(horizontal);
    pane->setSizePolicy(policy);
}

}  // namespace

void AdaptiveTwoPane::applyMode(bool sideBySide) {
    sideBySide_ = sideBySide;
    if (sideBySide) {
        layout_->setDirection(QBoxLayout::LeftToRight);
        // Side by side the panes ask for no width of their own, so the flex alone shares the row.
        setHorizontalPolicy(primary_, QSizePolicy::Ignored);
        setHorizontalPolicy(secondary_, QSizePolicy::Ignored);
        layout_->setStretch(0, primaryFlex_);
        layout_->setStretch(1, secondaryFlex_);
        layout_->setAlignment(primary_, Qt::AlignTop);
        layout_->setAlignment(secondary_, Qt::AlignTop);
    } else {
        layout_->setDirection(QBoxLayout::TopToBottom);
        setHorizontalPolicy(primary_, primaryPolicy_);
        setHorizontalPolicy(secondary_, secondaryPolicy_);
        // In a column these stretches would divide the height, so the values from the row are
        // cleared.
        layout_->setStretch(0, 0);
        layout_->setStretch(1, 0);
        layout_->setAlignment(primary_, Qt::Alignment());
        layout_->setAlignment(secondary_, Qt::Alignment());
    }
}

void AdaptiveTwoPane::resizeEvent(QResizeEvent *event) {
    const bool wanted = isSideBySide(event->size().width(), breakpoint_);
    if (wanted != sideBySide_) {
        applyMode(wanted);
    }
    QWidget::resizeEvent(event);
}
