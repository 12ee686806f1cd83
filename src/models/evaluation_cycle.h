/*
 * Plain record of one cycle, its start and end kept as text.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// One evaluation cycle.
struct EvaluationCycle {
    qint64 id = 0;
    qint64 year = 0;
    QString name;
    QString startDate;
    QString endDate;
    QString status;
};
