#pragma once

#include "models/approval_request.h"
#include "models/stored_codes.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// Which approval documents the approvals tab lists, seen from one chosen employee. Stateless:
// the tab holds the choices, this keeps the documents that pass all of them, in their order.
struct ApprovalFilter {
    // Scopes of the tab; nothing of them is stored.
    static constexpr auto &all = ListFilter::all;
    static constexpr char mine[] = "MINE";
    static constexpr char queue[] = "QUEUE";
    static constexpr char reference[] = "REF";

    QString scope = QString::fromLatin1(all);
    QString status = QString::fromLatin1(all);
    QString docType = QString::fromLatin1(all);
    QString search;                    // trimmed
    std::optional<qint64> employeeId;  // the chosen employee
    std::optional<qint64> proxyId;     // the company's proxy approver

    bool keeps(const ApprovalRequest &document) const;
    std::vector<ApprovalRequest> apply(const std::vector<ApprovalRequest> &documents) const;
};
