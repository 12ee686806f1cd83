#pragma once

#include <QtGlobal>

// One criterion score of an evaluation.
struct EvaluationScore {
    qint64 criterionId = 0;
    double score = 0.0;
};
