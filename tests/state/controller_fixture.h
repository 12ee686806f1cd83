#pragma once

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "support/memory_protected_store.h"
#include "state/hr_controller.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// One row of the audit table as stored.
struct StoredAudit {
    std::optional<qint64> actorUserId;
    QString action;
    QString entityType;
    std::optional<qint64> entityId;
    std::optional<QString> detail;
};

// A main state holder over a store opened on a fresh Documents folder, with the keyring held in
// memory; `spy` starts counting after the opening.
class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The writable door to the store the holder owns, for putting rows in behind its back.
    HrStore &store() { return *store_; }
    OpsDatabase &ops() { return store().ops(); }

    qint64 departmentId();
    qint64 positionId();
    // Hired 2024-01-02 into the seeded department and position; a resigned one left on
    // 2025-06-30.
    qint64 addEmployee(const QString &employeeNo, const QString &name,
                       const QString &status = QStringLiteral("ACTIVE"));
    // 3,000,000 won a month from the hire date; the identity is Korean.
    static SalaryTerm monthlySalary();
    // E001 김하나 saved through the holder as the employee form does, hired 2024-01-02 on
    // `monthlySalary` with a pay account.
    qint64 savePaidEmployee();
    static PiiIdentity koreanIdentity();
    qint64 addDepartment(const QString &code, const QString &name);

    std::vector<StoredAudit> auditRows();
    qint64 count(const char *table);

    MemoryProtectedStore keyring;
    QString documentsDir;
    std::unique_ptr<HrController> controller;
    HrStore *store_ = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};
