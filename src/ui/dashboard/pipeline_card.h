#pragma once

#include "models/payroll_pipeline.h"

#include <QFrame>

class HrController;

// The dashboard's card of the pay month in progress: its four steps, the next one, the month's
// open items and buttons straight to the screens where the next work is done. It reads the
// holder only to navigate; the dashboard makes it anew with each fresh pipeline.
class PipelineCard : public QFrame {
    Q_OBJECT

public:
    PipelineCard(HrController &hr, const PayrollPipeline &pipeline, QWidget *parent = nullptr);

    const PayrollPipeline &pipeline() const { return pipeline_; }

private:
    void go(const QString &section, int tab);

    HrController &hr_;
    PayrollPipeline pipeline_;
};
