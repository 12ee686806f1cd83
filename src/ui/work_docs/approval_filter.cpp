/*
 * Decides which approval documents stay in the list. A document must pass the status, the document
 * type, the scope and the search in turn, and the first failing test drops it.
 */
#include "ui/work_docs/approval_filter.h"

#include "models/stored_codes.h"

namespace {

bool isOpen(const QString &status) {
    return status == QLatin1String(ApprovalStatus::pending) ||
           status == QLatin1String(ApprovalStatus::inProgress);
}

}  // namespace

bool ApprovalFilter::keeps(const ApprovalRequest &document) const {
    const QLatin1String any(all);
    if (status != any && status != document.status) return false;
    if (docType != any && docType != document.docType) return false;
    const bool chosen = employeeId.has_value();
    // The scope "all" matches none of the branches and so adds no condition. Without a chosen
    // employee, "mine" and "queue" keep nothing.
    if (scope == QLatin1String(mine)) {
        if (!chosen || document.authorEmployeeId != *employeeId) return false;
    } else if (scope == QLatin1String(queue)) {
        // The proxy stands in for every approver, so he sees the whole open queue.
        const bool approver = chosen && (document.approverEmployeeId == *employeeId ||
                                         (proxyId && *proxyId == *employeeId));
        if (!isOpen(document.status) || !approver) return false;
    } else if (scope == QLatin1String(reference)) {
        // The check on chosen matters because two empty optionals compare equal. Documents of the
        // reference category pass this scope whoever is chosen, even nobody.
        const bool named = chosen && document.referenceEmployeeId == employeeId;
        if (document.category != QLatin1String(ApprovalCategory::reference) && !named) return false;
    }
    // Both sides are lowercased, so "ab" finds "AB-1" in a title, document number or author name;
    // a missing author name counts as empty text.
    const QString needle = search.toLower();
    if (needle.isEmpty()) return true;
    return document.title.toLower().contains(needle) || document.docNo.toLower().contains(needle) ||
           document.authorName.value_or(QString()).toLower().contains(needle);
}

std::vector<ApprovalRequest>
ApprovalFilter::apply(const std::vector<ApprovalRequest> &documents) const {
    std::vector<ApprovalRequest> kept;
    for (const ApprovalRequest &document : documents) {
        if (keeps(document)) kept.push_back(document);
    }
    return kept;
}
