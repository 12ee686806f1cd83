#pragma once

#include "models/audit_log.h"

#include <QByteArray>
#include <QList>

// The audit workbook of the rows on screen. The workbook itself belongs to the documents
// family; until it is linked here the export reports that it cannot be written.
class AuditLogExport {
public:
    AuditLogExport() = delete;

    static QByteArray workbook(const QList<AuditLog> &rows);
};
