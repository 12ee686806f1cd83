#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// A new approval document as its author writes it. The state holder and the repository take
// this one record, so author and approver, or the four codes and texts, cannot trade places.
struct ApprovalDraft {
    QString category;             // one of ApprovalCategory
    QString docType;              // ApprovalDocType or the operator's own
    QString title;                // stored trimmed
    std::optional<QString> body;  // stored trimmed; blank: none
    qint64 authorEmployeeId = 0;
    std::optional<qint64> referenceEmployeeId;
    qint64 approverEmployeeId = 0;
    QString priority;  // one of ApprovalPriority
};
