/*
 * Presents audit entries to a list view as cards with a title and two text lines. setEntries()
 * replaces the whole set, and data() composes the texts on request from static helpers, so nothing
 * formatted is stored. The labels come from lookups on the stored codes.
 */
#include "ui/people/audit_log_model.h"

#include "models/audit_codes.h"
#include "models/audit_labels.h"
#include "models/code_labels.h"
#include "ui/people/people_card_delegate.h"
#include "ui/components/session_actor_prompt.h"
#include "utils/format.h"

#include <QStringList>

void AuditLogModel::setEntries(std::vector<AuditLog> entries) {
    // The swap must stay between these two calls, which make attached views drop their old indexes
    // and read the row count again.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int AuditLogModel::rowCount(const QModelIndex &parent) const {
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant AuditLogModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const AuditLog &entry = entries_.at(static_cast<std::size_t>(index.row()));
    if (role == Qt::DisplayRole) return auditActionLabel(entry.action);
    // Exactly two lines, matching the line count AuditLogScreen gives its delegate.
    if (role == PeopleCardDelegate::linesRole)
        return QStringList{subjectLine(entry), actorLine(entry)};
    return {};
}

QString AuditLogModel::subjectLine(const AuditLog &entry) {
    QString line = entry.entityName.value_or(auditEntityLabel(entry.entityType));
    // The id is added only when there is no name: an unnamed entry with id 7 reads as its entity
    // label followed by " #7".
    if (!entry.entityName && entry.entityId)
        line += QStringLiteral(" #") + QString::number(*entry.entityId);
    const QString detail = detailText(entry);
    if (!detail.isEmpty()) line += QStringLiteral("  ·  ") + detail;
    return line;
}

QString AuditLogModel::detailText(const AuditLog &entry) {
    const QString detail = entry.detail.value_or(QString());
    // A decision is stored as its status code.
    if (entry.action == QLatin1String(AuditAction::reviewApproval))
        return approvalStatusLabel(detail);
    // Leave decisions have their own label lookup, separate from the approval one above.
    if (entry.action == QLatin1String(AuditAction::leaveReview))
        return leaveRequestStatusLabel(detail);
    return detail;
}

QString AuditLogModel::actorLine(const AuditLog &entry) {
    QString line = entry.actorLabel();
    if (entry.actorRole)
        line += QStringLiteral(" · ") + SessionActorDialog::roleLabel(*entry.actorRole);
    return line + QStringLiteral("  ·  ") + minuteText(entry.createdAt);
}
