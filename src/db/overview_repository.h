#pragma once

#include "models/calendar_event.h"
#include "models/dashboard_snapshot.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <vector>

class SqliteConnection;

// The dashboard's headline counts and the calendar's events: reads across the whole file.
class OverviewRepository {
public:
    explicit OverviewRepository(SqliteConnection &db) : db_(db) {}
    OverviewRepository(const OverviewRepository &) = delete;
    OverviewRepository &operator=(const OverviewRepository &) = delete;

    // Headline counts; today's clock-ins and late arrivals are those of `today` (default: the
    // local date).
    DashboardSnapshot dashboard(const std::optional<QDate> &today) const;
    // Events from seven sources between two "YYYY-MM-DD" dates, both included, sorted by date
    // and then by kind.
    std::vector<CalendarEvent> calendarEvents(const QString &from, const QString &to) const;
    // Employees, resigned ones included, whose probation ends between the two dates.
    qint64 probationsEndingBetween(const QString &from, const QString &to) const;
    qint64 pendingLeaveRequests() const;
    // Employees, of any status, who carry one of the employee numbers.
    qint64 employeesNumbered(const QStringList &numbers) const;

private:
    SqliteConnection &db_;
};
