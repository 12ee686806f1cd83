#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One internal approval document with its author's, reference person's and approver's names.
struct ApprovalRequest {
    qint64 id = 0;
    QString docNo;
    QString category;
    QString docType;
    QString title;
    std::optional<QString> body;
    qint64 authorEmployeeId = 0;
    std::optional<QString> authorName;  // joined
    std::optional<qint64> referenceEmployeeId;
    std::optional<QString> referenceName;  // joined
    qint64 approverEmployeeId = 0;
    std::optional<QString> approverName;  // joined
    QString priority;
    QString status;
    std::optional<QString> reviewComment;
    QString createdAt;
};
