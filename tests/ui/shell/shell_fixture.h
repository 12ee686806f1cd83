#pragma once

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "models/employee.h"
#include "services/appearance_config_service.h"
#include "db/hr_store.h"
#include "services/platform/memory_protected_store.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "support/temp_home.h"
#include "ui/shell/shell_context.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Both holders over a fresh data folder, opened as the program opens them at start.
class OpenHolders {
public:
    explicit OpenHolders(bool open = true) {
        if (open) {
            appearance.load();
            hr.bootstrap();
        }
    }

    ShellContext context() { return ShellContext{hr, appearance}; }
    OpsDatabase &ops() { return hr.store().ops(); }
    QString settingsFile() const { return QDir(dataDir).filePath(QStringLiteral("app_settings.json")); }

    qint64 addEmployee(const QString &name, const QString &number, const QString &status = QStringLiteral("ACTIVE"),
                       const std::optional<QString> &nameEn = std::nullopt) {
        Employee e;
        e.employeeNo = number;
        e.name = name;
        e.nameEn = nameEn;
        e.departmentId = hr.departments().front().id;
        e.positionId = hr.positions().front().id;
        e.hireDate = QStringLiteral("2024-01-02");
        e.employmentType = QStringLiteral("REGULAR");
        e.employmentStatus = status;
        e.weeklyWorkHours = 40;
        e.isActive = true;
        return ops().insertEmployee(e);
    }

    void addPayMonth(int year, int month, const QString &status) {
        const QString start = QStringLiteral("%1-%2-01").arg(year).arg(month, 2, 10, QLatin1Char('0'));
        ops().db().exec(QStringLiteral("INSERT INTO payroll_periods (year, month, period_start, period_end, "
                                       "pay_date, status, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {year, month, start, start, start, status, nowIso()});
    }

    MemoryProtectedStore protectedStore;
    QString documents = testsupport::freshDir(QStringLiteral("docs"));
    QString dataDir = QDir(documents).filePath(QStringLiteral("pelmora"));
    AppearanceController appearance{AppearanceConfigService(QDir(dataDir).filePath(QStringLiteral("app_settings.json")))};
    HrController hr{std::make_unique<HrStore>(protectedStore, documents)};
};

// Runs `act` on the next modal dialog of type T once its own event loop runs.
template <typename T>
void whenModalOf(std::function<void(T *)> act, int triesLeft = 500) {
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        QWidget *top = QApplication::activePopupWidget();
        if (!dynamic_cast<T *>(top)) {
            top = QApplication::activeModalWidget();
        }
        if (auto *modal = dynamic_cast<T *>(top)) {
            act(modal);
        } else if (triesLeft > 0) {
            whenModalOf<T>(std::move(act), triesLeft - 1);
        }
    });
}
