#pragma once

#include "work_store_fixture.h"

#include <QString>
#include <QtGlobal>

// The work-store fixture with the rows that contracts, evaluations and approvals need, put in
// by plain SQL so the store under test does not build them.
class PersonnelDocsTest : public WorkStoreTest {
protected:
    qint64 addPerson(const QString &employeeNo, const QString &name);
    qint64 addCriterion(const QString &code, qint64 weight, qint64 sortOrder, bool active = true);
    qint64 addCycle(qint64 year = 2026);

    // One column of one row, read raw.
    SqlValue column(const QString &table, const QString &column, qint64 id);
};
