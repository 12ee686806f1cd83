#pragma once

#include "models/payroll_pipeline.h"

#include <QString>

#include <vector>

// Where a pay month stands on its road (attendance closing, calculation, confirmation,
// payment), what to do next and where each step is done.
class PipelineProgress {
public:
    PipelineProgress() = delete;

    enum class StepState { done, current, waiting };

    // A place of the home shell: a section id and a hub tab.
    struct Destination {
        QString section;
        int tab = 0;
    };

    struct Step {
        QString label;
        StepState state = StepState::waiting;
        Destination destination;
    };

    struct Action {
        QString label;
        bool tonal = true;  // otherwise outlined
        Destination destination;
    };

    // "근태 마감", "급여 계산", "급여 확정", "지급완료" or "완료".
    static QString nextStep(const PayrollPipeline &pipeline);
    // The four steps in order.
    static std::vector<Step> steps(const PayrollPipeline &pipeline);
    // The buttons the month's state calls for, in order.
    static std::vector<Action> actions(const PayrollPipeline &pipeline);
    // "지금 할 일: … · 근태 … · 급여 …".
    static QString statusLine(const PayrollPipeline &pipeline);
    // "미입력 …명/…건 · 미퇴근 …명 · 대기 휴가 …건 · 수습 종료 …명".
    static QString gapsLine(const PayrollPipeline &pipeline);
};
