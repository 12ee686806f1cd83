#pragma once

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/sqlite_connection.h"
#include "db/work_repository.h"
#include "models/employee.h"
#include "services/appearance/appearance_config_service.h"
#include "db/hr_store.h"
#include "support/memory_protected_store.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "support/state_holders.h"
#include "support/temp_home.h"
#include "ui/dashboard/dashboard_screen.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_context.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include <memory>

// A dashboard over a store opened on a fresh Documents folder, at the bottom of a page stack
// in a shown window of 1280 x 720.
class DashboardTest : public ::testing::Test, protected testsupport::StateHolders {
protected:
    DashboardTest() { open(); }

    void SetUp() override {
        ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
        stack.resize(1280, 720);
        screen = new DashboardScreen(ShellContext{hr, appearance});
        stack.push(screen);
        stack.show();
        settle();
    }

    WorkRepository &work() { return store.work(); }

    // Lets the replaced parts of the page go and the layouts follow.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Writes go straight to the database; the reload is the holder's notification.
    void reload() {
        hr.reload();
        settle();
    }

    qint64 addEmployee(const QString &name, const QString &number,
                       const QString &status = QStringLiteral("ACTIVE")) {
        return insertEmployee(number, name, status);
    }

    // A waiting leave request on calendar days counted from today, stored as it is: the filing
    // refuses days that are not working days, and today may be a weekend.
    void addLeave(qint64 employeeId, qint64 leaveTypeId, const QDate &start, const QDate &end,
                  double days) {
        store.ops().db().exec(
            QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, start_date, "
                           "end_date, days, half_day, status, requested_at) "
                           "VALUES (?, ?, ?, ?, ?, 'FULL', 'PENDING', ?)"),
            {employeeId, leaveTypeId, start.toString(QStringLiteral("yyyy-MM-dd")),
             end.toString(QStringLiteral("yyyy-MM-dd")), days, nowIso()});
    }

    // The widget of this type under the dashboard that is still shown, or null.
    template <typename T>
    T *shown(const QString &objectName = QString()) const {
        for (T *found : screen->findChildren<T *>(objectName)) {
            if (found->isVisibleTo(screen)) {
                return found;
            }
        }
        return nullptr;
    }

    // The shown button of that object name.
    QPushButton *button(const QString &objectName, QWidget *within = nullptr) const {
        QWidget *root = within ? within : screen.data();
        for (QPushButton *found : root->findChildren<QPushButton *>(objectName)) {
            if (found->isVisibleTo(screen)) {
                return found;
            }
        }
        return nullptr;
    }

    PageStack stack;
    QPointer<DashboardScreen> screen;
};
