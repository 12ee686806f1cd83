/*
 * Plain record of one evaluation; evaluator, score, grade, comment and confirmation time are
 * optional, so an absent score stays distinct from 0.
 */
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One employee's evaluation in a cycle.
struct Evaluation {
    qint64 id = 0;
    qint64 employeeId = 0;
    std::optional<qint64> evaluatorEmployeeId;
    QString status;
    std::optional<double> overallScore;
    std::optional<QString> overallGrade;
    std::optional<QString> comment;
    std::optional<QString> confirmedAt;
    std::optional<QString> employeeName;  // joined
};
