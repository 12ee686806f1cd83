/*
 * Turns one snapshot of a pay month into widgets, all in the constructor. PipelineProgress decides
 * every step, action and status text, and this code only lays them out as chips, labels and
 * buttons. Each chip and button carries its own destination and ends in go(), which asks the
 * holder to navigate. Nothing here changes a widget later, so a different pipeline needs a new
 * card.
 */
#include "ui/dashboard/pipeline_card.h"

#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/status_chip.h"
#include "ui/components/ui_fonts.h"
#include "ui/dashboard/dashboard_card_parts.h"
#include "ui/components/plain_label.h"
#include "ui/dashboard/pipeline_progress.h"
#include "ui/dashboard/pipeline_step_chip.h"
#include "ui/layout/flow_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PipelineCard::PipelineCard(HrController &hr, const PayrollPipeline &pipeline, QWidget *parent)
    : QFrame(parent), hr_(hr), pipeline_(pipeline) {
    const AppColors &colors = AppColors::current();
    QVBoxLayout *column = DashboardCardParts::dressCard(this, QStringLiteral("pipelineCard"), 12);
    // header() hands the title label back through this pointer. It must have been set by the time
    // the call returns, since the next statement uses it to give the label its object name.
    QLabel *title = nullptr;
    QHBoxLayout *header = DashboardCardParts::header(
        this, DashboardIcon::chart,
        QStringLiteral("%1년 %2월 급여 진행").arg(pipeline.year).arg(pipeline.month), &title);
    title->setObjectName(QStringLiteral("pipelineTitle"));
    header->addWidget(
        new StatusChip(QStringLiteral("다음 단계: ") + PipelineProgress::nextStep(pipeline),
                       pipeline.paid() ? colors.success : colors.accent, this),
        0, Qt::AlignVCenter);
    column->addLayout(header);

    auto *steps = new FlowLayout(nullptr, 8, 8);
    for (const PipelineProgress::Step &step : PipelineProgress::steps(pipeline)) {
        auto *chip = new PipelineStepChip(step, this);
        // The destination is copied because `step` refers into a temporary vector that is gone
        // after the loop, whereas the lambda runs at some later click.
        const PipelineProgress::Destination to = step.destination;
        connect(chip, &QAbstractButton::clicked, this, [this, to] { go(to.section, to.tab); });
        steps->addWidget(chip);
    }
    column->addLayout(steps);

    QLabel *status = plainLabel(PipelineProgress::statusLine(pipeline), UiFonts::sized(13),
                                colors.textMuted, this);
    status->setObjectName(QStringLiteral("pipelineStatus"));
    column->addWidget(status);
    QLabel *gaps = plainLabel(PipelineProgress::gapsLine(pipeline), UiFonts::sized(12.5),
                              colors.textFaint, this);
    gaps->setObjectName(QStringLiteral("pipelineGaps"));
    column->addWidget(gaps);

    const std::vector<PipelineProgress::Action> actions = PipelineProgress::actions(pipeline);
    if (!actions.empty()) {
        auto *buttons = new FlowLayout(nullptr, 8, 8);
        for (const PipelineProgress::Action &action : actions) {
            QPushButton *button = action.tonal ? DashboardCardParts::tonal(action.label, this)
                                               : DashboardCardParts::outlined(action.label, this);
            // Copied for the same reason as with the chips: the local vector ends with the
            // constructor. The copy also supplies the object name, so an action leading to section
            // "payroll", tab 1, gives "pipelineAction_payroll_1", and changing a destination
            // renames its button.
            const PipelineProgress::Destination to = action.destination;
            // Named by where it leads, which no two actions share.
            button->setObjectName(
                QStringLiteral("pipelineAction_%1_%2").arg(to.section).arg(to.tab));
            connect(button, &QPushButton::clicked, this, [this, to] { go(to.section, to.tab); });
            buttons->addWidget(button);
        }
        column->addLayout(buttons);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Shared end of chip and button clicks. The inner lambda takes section and tab by value, so it
// does not depend on the caller's string.
void PipelineCard::go(const QString &section, int tab) {
    guardedCall(this, [this, section, tab] { hr_.openNav(section, tab); });
}
