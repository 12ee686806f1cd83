#pragma once

#include "models/audit_log.h"

#include <QAbstractListModel>

#include <vector>

// Audit entries as cards in the order read (newest first): the action label as the title and
// two lines under it, what was changed and who changed it when.
class AuditLogModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(std::vector<AuditLog> entries);
    const std::vector<AuditLog> &entries() const { return entries_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The entity label, " #id" when there is one, "  ·  detail" when the detail is not empty.
    static QString subjectLine(const AuditLog &entry);
    // The actor, " · role" when the actor has one, "  ·  " and the time as stored.
    static QString actorLine(const AuditLog &entry);

private:
    std::vector<AuditLog> entries_;
};
