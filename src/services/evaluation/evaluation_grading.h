#pragma once

#include "models/evaluation_criterion.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <vector>

// The overall score and letter grade of an evaluation.
class EvaluationGrading {
public:
    EvaluationGrading() = delete;

    // The weight-averaged score over the given criteria; a criterion without a score counts
    // as 0, scores of other criteria are ignored, and weights summing to 0 give 0. Not rounded.
    static double weightedScore(const std::vector<EvaluationCriterion> &criteria,
                                const std::map<qint64, double> &scores);
    // "S" from 4.5, "A" from 4.0, "B" from 3.0, "C" from 2.0, else "D" (bounds included).
    static QString grade(double score);
};
