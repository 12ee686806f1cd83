#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The creation statements of the operations database, grouped by the ladder step that first
// creates each object. A new file runs every group; an old file runs the group of each step it
// climbs, so both reach the very same table texts.
class OpsSchema {
public:
    static constexpr int currentVersion = 23;

    // Tables and indexes of the first version, with the plain CREATE (a new file must be empty).
    static const QStringList &version1Group();
    // The IF NOT EXISTS statements of ladder step `step`; empty for a step that creates nothing.
    static const QStringList &stepGroup(int step);
    // The steps that own a creation group, in ladder order.
    static const QList<int> &creationSteps();
    // All creation statements of a new file, in order.
    static QStringList creationStatements();

    // The employees table under another name, for the rebuild that drops the old type check.
    static QString employeesTable(const QString &tableName);
    // Its two indexes, which go with the dropped table.
    static QStringList employeesIndexStatements();
    // The pay-line table of the step that admits EMPLOYER lines (without the later is_manual).
    static QString payrollItemsRebuildTable();
    static QString payrollItemsIndex();
    static QString appSettingsIfMissing();
    static QString appUsersEmailIndex();
};
