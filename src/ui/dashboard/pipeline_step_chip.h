#pragma once

#include "ui/dashboard/pipeline_progress.h"

#include <QAbstractButton>

// One step of the pay-month road: a rounded chip with a mark and the step's label, tinted by
// whether the step is done, current or still waiting; clicking it leads to where it is done.
class PipelineStepChip : public QAbstractButton {
    Q_OBJECT

public:
    explicit PipelineStepChip(const PipelineProgress::Step &step, QWidget *parent = nullptr);

    PipelineProgress::StepState state() const { return state_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    PipelineProgress::StepState state_;
};
