#pragma once

#include <QString>

// Korean labels of audit codes for the audit log screen and workbook. The code is
// compared exactly (letter case counts, blanks are kept); a code without a label
// is returned unchanged.
QString auditActionLabel(const QString &action);
QString auditEntityLabel(const QString &entity);
