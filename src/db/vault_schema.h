#pragma once

#include <QString>
#include <QStringList>

// The creation statements of the personal-data vault.
class VaultSchema {
public:
    static constexpr int currentVersion = 2;

    // Every table and index of a new vault, in order.
    static const QStringList &creationStatements();
    // The one table that version 1 lacks; safe to run on a file that already has it.
    static QString fixedAllowancesTable();
};
