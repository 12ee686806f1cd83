/*
 * Averages criterion scores by weight and maps an average to a letter by fixed lower bounds.
 */
#include "services/evaluation/evaluation_grading.h"
#include "models/stored_codes.h"

double EvaluationGrading::weightedScore(const std::vector<EvaluationCriterion> &criteria,
                                        const std::map<qint64, double> &scores) {
    qint64 weightSum = 0;
    double weighted = 0.0;
    for (const EvaluationCriterion &c : criteria) {
        // The weight counts even without a score: weights 60 and 40 with only the first scored 5
        // give 300 / 100 = 3.0, a "B".
        weightSum += c.weight;
        const auto it = scores.find(c.id);
        if (it != scores.end()) weighted += it->second * static_cast<double>(c.weight);
    }
    // Also covers an empty criteria list, avoiding a division by zero.
    if (weightSum == 0) return 0.0;
    return weighted / static_cast<double>(weightSum);
}

// Tests run from the highest bound down, so the first match wins; an unrounded 4.49 is still "A".
QString EvaluationGrading::grade(double score) {
    if (score >= 4.5) return QString::fromLatin1(OverallGrade::s);
    if (score >= 4.0) return QString::fromLatin1(OverallGrade::a);
    if (score >= 3.0) return QString::fromLatin1(OverallGrade::b);
    if (score >= 2.0) return QString::fromLatin1(OverallGrade::c);
    return QString::fromLatin1(OverallGrade::d);
}
