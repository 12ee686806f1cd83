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

    // What the entry is about by name ("2026년 11월 급여"), else the entity label and " #id"
    // when there is one; then "  ·  detail" when the detail is not empty.
    static QString subjectLine(const AuditLog &entry);
    // The detail as shown: a stored decision by its label, anything else as stored.
    static QString detailText(const AuditLog &entry);
    // The actor, " · role" when the actor has one, "  ·  " and the time to the minute.
    static QString actorLine(const AuditLog &entry);

private:
    std::vector<AuditLog> entries_;
};
