#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What an inbox entry is about; the inbox, its screen and the feature switches speak of these.
namespace InboxKind {
inline constexpr char contract[] = "CONTRACT";
inline constexpr char certificate[] = "CERTIFICATE";
inline constexpr char approval[] = "APPROVAL";
inline constexpr char leave[] = "LEAVE";
inline constexpr char payslip[] = "PAYSLIP";
inline constexpr char severance[] = "SEVERANCE";
inline constexpr char leaveAllowance[] = "LEAVE_ALLOWANCE";
inline constexpr char yearEnd[] = "YEAR_END";
inline constexpr char evaluation[] = "EVALUATION";
}  // namespace InboxKind

namespace InboxState {
inline constexpr char action[] = "ACTION";  // waits for this employee
inline constexpr char underWay[] = "SIGNED";
inline constexpr char done[] = "DONE";
}  // namespace InboxState

// One entry of an employee's document inbox: a contract, certificate, approval, leave request,
// payslip, settlement or evaluation that concerns them.
struct InboxDocument {
    QString kind;   // one of InboxKind
    qint64 id = 0;  // row id of the source record
    QString title;
    QString subtitle;
    QString dateLabel;
    QString sortDate;  // "YYYY-MM-DD" or a local timestamp, compared as text
    QString state;     // one of InboxState
    QString stateLabel;
    qint64 employeeId = 0;
    std::optional<QString> certType;  // certificates only
    std::optional<QString> purpose;   // certificates only
};
