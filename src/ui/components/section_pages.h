#pragma once

#include "ui/components/shell_context.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class QWidget;

// Where the shell and the global search get their screens. Each is made anew when shown and
// deleted when left.

// The page of a section id (the dashboard included); null for an unknown id.
QWidget *createSectionPage(const ShellContext &context, const QString &sectionId);
// The page of the section `dashboard`.
QWidget *createDashboardPage(const ShellContext &context);
// The employee form as a full page over the shell; none opens it for a new employee.
QWidget *createEmployeeEditorPage(const ShellContext &context, std::optional<qint64> employeeId);
// The audit log as a full page over the shell, starting on the entries of one kind.
QWidget *createAuditLogPage(const ShellContext &context, const QString &entityType);
// The screen of one pay month as a full page over the shell.
QWidget *createPayrollDetailPage(const ShellContext &context, qint64 periodId);
// One employee's certificate page, the kind and purpose chosen and no submit-to text.
QWidget *createCertificatePage(const ShellContext &context, qint64 employeeId,
                               const QString &certType, const QString &purpose);
