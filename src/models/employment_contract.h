#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One employment contract with the employee's name and number.
struct EmploymentContract {
    qint64 id = 0;
    qint64 employeeId = 0;
    QString contractNo;
    QString contractType;
    QString title;
    QString startDate;
    std::optional<QString> endDate;  // absent for an open-ended contract
    std::optional<QString> probationEndDate;
    double weeklyHours = 0.0;
    QString workDays;  // comma list of weekdays, 1 Monday to 7 Sunday
    QString workStartTime;
    QString workEndTime;
    std::optional<QString> workLocation;
    std::optional<QString> jobDescription;
    std::optional<QString> signedDate;
    QString status;
    std::optional<QString> note;
    std::optional<QString> employeeName;  // joined
    std::optional<QString> employeeNo;    // joined
    QString createdAt;                    // when the contract was drawn up; never saved back

    // The same contract with only its signed date replaced (absent clears it).
    EmploymentContract copyWith(const std::optional<QString> &newSignedDate) const {
        EmploymentContract copy = *this;
        copy.signedDate = newSignedDate;
        return copy;
    }
};
