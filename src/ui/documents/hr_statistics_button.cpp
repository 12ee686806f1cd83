/*
 * Places one button for each statistics action in a row and ties the visibility of the whole row
 * to a feature switch in the HR controller. The switch is read once on construction and again at
 * every change signal.
 */
#include "ui/documents/hr_statistics_button.h"

#include "state/hr_controller.h"
#include "ui/documents/hr_statistics_actions.h"

#include <QHBoxLayout>
#include <QPushButton>

HrStatisticsButton::HrStatisticsButton(const ShellContext &context, QWidget *parent)
    : QWidget(parent), context_(context) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    report_ = new QPushButton(QStringLiteral("통계"), this);
    report_->setProperty("variant", QStringLiteral("filled"));
    report_->setIcon(QIcon::fromTheme(QStringLiteral("office-chart-line")));
    workbook_ = new QPushButton(QStringLiteral("통계 엑셀"), this);
    workbook_->setIcon(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")));
    row->addWidget(report_);
    row->addWidget(workbook_);
    // The actions catch and report everything themselves.
    connect(report_, &QPushButton::clicked, this,
            [this] { generateAndOpenHrStatistics(this, context_); });
    connect(workbook_, &QPushButton::clicked, this,
            [this] { exportHrStatisticsExcel(this, context_); });
    // The signal reports later changes only, so the first state is set by the direct call below.
    // With this widget as receiver, the connection ends when it is destroyed.
    connect(&context_.hr, &HrController::changed, this, &HrStatisticsButton::follow);
    follow();
}

// Hiding the widget hides both buttons with it, so they need no switching of their own.
void HrStatisticsButton::follow() {
    setVisible(context_.hr.isFeatureEnabled(QStringLiteral("stats")));
}
