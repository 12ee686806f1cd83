#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One entry of an employee's document inbox: a contract, certificate, approval, leave request,
// payslip, settlement or evaluation that concerns them.
struct InboxDocument {
    QString kind;   // "CONTRACT", "CERTIFICATE", "APPROVAL", "LEAVE", "PAYSLIP", "SEVERANCE",
                    // "LEAVE_ALLOWANCE", "YEAR_END" or "EVALUATION"
    qint64 id = 0;  // row id of the source record
    QString title;
    QString subtitle;
    QString dateLabel;
    QString sortDate;  // "YYYY-MM-DD" or a local timestamp, compared as text
    QString state;     // "ACTION" (waits for this employee), "SIGNED" (under way) or "DONE"
    QString stateLabel;
    qint64 employeeId = 0;
    std::optional<QString> certType;  // certificates only
    std::optional<QString> purpose;   // certificates only
};
