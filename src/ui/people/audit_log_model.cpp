#include "ui/people/audit_log_model.h"

#include "models/audit_labels.h"
#include "ui/people/people_card_delegate.h"
#include "ui/components/session_actor_prompt.h"

#include <QStringList>

void AuditLogModel::setEntries(std::vector<AuditLog> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int AuditLogModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant AuditLogModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const AuditLog &entry = entries_.at(static_cast<std::size_t>(index.row()));
    if (role == Qt::DisplayRole) return auditActionLabel(entry.action);
    if (role == PeopleCardDelegate::linesRole)
        return QStringList{subjectLine(entry), actorLine(entry)};
    return {};
}

QString AuditLogModel::subjectLine(const AuditLog &entry) {
    QString line = auditEntityLabel(entry.entityType);
    if (entry.entityId) line += QStringLiteral(" #") + QString::number(*entry.entityId);
    if (entry.detail && !entry.detail->isEmpty()) line += QStringLiteral("  ·  ") + *entry.detail;
    return line;
}

QString AuditLogModel::actorLine(const AuditLog &entry) {
    QString line = entry.actorLabel();
    if (entry.actorRole)
        line += QStringLiteral(" · ") + SessionActorDialog::roleLabel(*entry.actorRole);
    return line + QStringLiteral("  ·  ") + entry.createdAt;
}
