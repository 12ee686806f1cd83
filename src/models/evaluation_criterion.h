#pragma once

#include <QString>
#include <QtGlobal>

// One weighted evaluation criterion.
struct EvaluationCriterion {
    qint64 id = 0;
    QString name;
    qint64 weight = 0;  // share in percent
    qint64 maxScore = 0;
};
