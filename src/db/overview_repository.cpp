/*
 * Answers the dashboard's and the calendar's questions with read-only queries over employees,
 * payroll, leave, attendance, contracts, evaluations and holidays. The dashboard fills one
 * snapshot from a series of independent counts. The calendar runs one query per source, feeds the
 * rows through a shared helper into one list and sorts that list at the end. Dates are stored and
 * compared as text, so arguments must be zero-padded "YYYY-MM-DD" for the ranges to hold.
 */
#include "db/overview_repository.h"

#include "db/db_utils.h"
#include "db/leading_date.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"
#include "services/payroll/pay_period_days.h"
#include "services/payroll/work_time.h"
#include "utils/format.h"

#include <algorithm>

namespace {

// Yields for example "2024년 3월 급여 지급일": the month is not padded, and the blank before the suffix
// comes from the pattern. The suffix is decoded as UTF-8.
QString yearMonthTitle(const SqlRow &row, const char *suffix) {
    return QStringLiteral("%1년 %2월 ").arg(asInt(row["year"])).arg(asInt(row["month"])) +
           QString::fromUtf8(suffix);
}

}  // namespace

DashboardSnapshot OverviewRepository::dashboard(const std::optional<QDate> &today) const {
    // Only the two attendance counts use this day; the other figures describe the data as it
    // stands at the call.
    const QString day = WorkTime::today(today);
    DashboardSnapshot s;
    // An employee whose status is neither active nor resigned appears in neither of the two
    // counts.
    s.activeCount = scalarInt(db_,
                              QStringLiteral("SELECT COUNT(*) FROM employees "
                                             "WHERE employment_status = ?"),
                              {EmploymentStatus::active});
    s.resignedCount = scalarInt(db_,
                                QStringLiteral("SELECT COUNT(*) FROM employees "
                                               "WHERE employment_status = ?"),
                                {EmploymentStatus::resigned});
    // A calculated period still counts as open here.
    s.openPeriodCount = scalarInt(db_,
                                  QStringLiteral("SELECT COUNT(*) FROM payroll_periods "
                                                 "WHERE status IN (?, ?)"),
                                  {PayrollPeriodStatus::open, PayrollPeriodStatus::calculated});
    // Picks the newest period by year and month, whatever its status. The sum is a subselect with
    // COALESCE, so a period without payrolls is still found and shows 0 instead of NULL.
    const auto latest = db_.queryOne(QStringLiteral(
        "SELECT pp.year, pp.month, (SELECT COALESCE(SUM(pr.net_pay), 0) FROM payrolls pr "
        "WHERE pr.payroll_period_id = pp.id) AS net_total FROM payroll_periods pp "
        "ORDER BY pp.year DESC, pp.month DESC LIMIT 1"));
    if (latest) {
        // The month is padded to two digits: year 2024 and month 3 give "2024-03".
        s.latestPeriodLabel = QStringLiteral("%1-%2")
                                  .arg(asInt((*latest)["year"]))
                                  .arg(asInt((*latest)["month"]), 2, 10, QLatin1Char('0'));
        s.netTotal = asInt((*latest)["net_total"]);
    } else {
        // Without any period the label is a dash and netTotal keeps the default of the snapshot.
        s.latestPeriodLabel = QStringLiteral("-");
    }
    s.pendingLeaveCount =
        scalarInt(db_, QStringLiteral("SELECT COUNT(*) FROM leave_requests WHERE status = ?"),
                  {LeaveRequestStatus::pending});
    // Needs a clock-in time, so a row that exists for the day without one, such as an absence, is
    // not counted.
    s.clockedInToday = scalarInt(db_,
                                 QStringLiteral("SELECT COUNT(*) FROM attendance_records "
                                                "WHERE work_date = ? AND clock_in IS NOT NULL"),
                                 {day});
    // Goes by the stored status alone and does not compare clock-in times.
    s.lateToday = scalarInt(db_,
                            QStringLiteral("SELECT COUNT(*) FROM attendance_records "
                                           "WHERE work_date = ? AND status = ?"),
                            {day, AttendanceStatus::late});
    s.activeContracts =
        scalarInt(db_, QStringLiteral("SELECT COUNT(*) FROM employment_contracts WHERE status = ?"),
                  {ContractStatus::active});
    // Drafts and submitted evaluations both count as open.
    s.openEvaluations =
        scalarInt(db_, QStringLiteral("SELECT COUNT(*) FROM evaluations WHERE status IN (?, ?)"),
                  {EvaluationStatus::draft, EvaluationStatus::submitted});
    return s;
}

std::vector<CalendarEvent> OverviewRepository::calendarEvents(const QString &from,
                                                              const QString &to) const {
    std::vector<CalendarEvent> events;
    // Detail and status are optional, so a source without them passes only date, kind and title.
    auto add = [&events](QString date, CalendarEventKind kind, QString title,
                         std::optional<QString> detail = std::nullopt,
                         std::optional<QString> status = std::nullopt) {
        events.push_back(CalendarEvent{std::move(date), kind, std::move(title), std::move(detail),
                                       std::move(status)});
    };

    // A period without a pay date drops out, since NULL never satisfies BETWEEN. Head count and
    // net total are separate subselects, so the period itself stays one row however many payrolls
    // it has.
    for (const SqlRow &row : db_.query(
             QStringLiteral("SELECT pp.year, pp.month, pp.pay_date, pp.status, "
                            "(SELECT COUNT(*) FROM payrolls c WHERE c.payroll_period_id = pp.id) "
                            "AS payroll_count, (SELECT COALESCE(SUM(n.net_pay), 0) FROM payrolls n "
                            "WHERE n.payroll_period_id = pp.id) AS net_total "
                            "FROM payroll_periods pp WHERE pp.pay_date BETWEEN ? AND ? "
                            "ORDER BY pp.pay_date"),
             {from, to})) {
        const qint64 count = asInt(row["payroll_count"]);
        // Stays none while the period has no payrolls, so the calendar shows no "0명" line for it.
        std::optional<QString> detail;
        if (count > 0) {
            detail =
                QStringLiteral("%1명 · %2원").arg(count).arg(wonFormat(asInt(row["net_total"])));
        }
        add(asString(row["pay_date"]), CalendarEventKind::payday,
            yearMonthTitle(row, "급여 지급일"), detail, asString(row["status"]));
    }

    // Queried apart from the pay dates because a period's end and its pay date can fall in
    // different ranges: with an end of 31 March and a pay date of 10 April, a March view shows
    // only the closing.
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT year, month, period_end, status FROM payroll_periods "
                                  "WHERE period_end BETWEEN ? AND ? ORDER BY period_end"),
                   {from, to})) {
        add(asString(row["period_end"]), CalendarEventKind::periodEnd,
            yearMonthTitle(row, "급여 산정 마감"), std::nullopt, asString(row["status"]));
    }

    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT holiday_date, name, is_paid FROM holidays "
                                  "WHERE holiday_date BETWEEN ? AND ? ORDER BY holiday_date"),
                   {from, to})) {
        add(asString(row["holiday_date"]), CalendarEventKind::holiday, asString(row["name"]),
            asBool(row["is_paid"]) ? QStringLiteral("유급휴일") : QStringLiteral("무급휴일"));
    }

    const auto rangeStart = parseLeadingDate(from);
    const auto rangeEnd = parseLeadingDate(to);
    // Selects leave that overlaps the range, not just leave that starts in it: it must start by
    // the last day and end on or after the first. That is why `to` is bound before `from`. Only
    // pending and approved requests are shown.
    for (const SqlRow &row :
         db_.query(QStringLiteral(
                       "SELECT lr.start_date, lr.end_date, lr.status, e.name AS employee_name, "
                       "lt.name AS leave_type_name FROM leave_requests lr "
                       "JOIN employees e ON e.id = lr.employee_id "
                       "JOIN leave_types lt ON lt.id = lr.leave_type_id "
                       "WHERE lr.status IN (?, ?) AND lr.start_date <= ? AND lr.end_date >= ? "
                       "ORDER BY lr.start_date"),
                   {LeaveRequestStatus::pending, LeaveRequestStatus::approved, to, from})) {
        const auto start = parseLeadingDate(asString(row["start_date"]));
        const auto end = parseLeadingDate(asString(row["end_date"]));
        // The day loop needs four real dates, so a request with an unreadable date is skipped, and
        // an unreadable range yields no leave events at all.
        if (!start || !end || !rangeStart || !rangeEnd) continue;
        const QString title =
            asString(row["employee_name"]) + QLatin1Char(' ') + asString(row["leave_type_name"]);
        const QString detail =
            asString(row["status"]) == QLatin1String(LeaveRequestStatus::approved)
                ? QStringLiteral("승인")
                : QStringLiteral("대기");
        // Clips the request to the range and adds one event per day. Leave from 30 January to 2
        // February, viewed for 1 to 28 February, gives events on the 1st and 2nd only. Weekends
        // and holidays within the leave get an event too.
        const QDate last = std::min(*end, *rangeEnd);
        for (QDate d = std::max(*start, *rangeStart); d <= last; d = d.addDays(1)) {
            add(PayPeriodDays::ymd(d), CalendarEventKind::leave, title, detail);
        }
    }

    // Limited to draft and active contracts. The last argument passes the contract type in the
    // event's status field, so that field has to be read according to the event's kind.
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT c.end_date, c.contract_no, c.contract_type, e.name AS "
                                  "employee_name FROM employment_contracts c "
                                  "JOIN employees e ON e.id = c.employee_id "
                                  "WHERE c.end_date BETWEEN ? AND ? AND c.status IN (?, ?) "
                                  "ORDER BY c.end_date"),
                   {from, to, ContractStatus::draft, ContractStatus::active})) {
        add(asString(row["end_date"]), CalendarEventKind::contractEnd,
            asString(row["employee_name"]) + QStringLiteral(" 계약 만료"),
            asString(row["contract_no"]), asString(row["contract_type"]));
    }

    // Reads employees of any status, so someone who has since resigned still shows on the hire
    // date.
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT name, hire_date FROM employees "
                                  "WHERE hire_date BETWEEN ? AND ? ORDER BY hire_date"),
                   {from, to})) {
        add(asString(row["hire_date"]), CalendarEventKind::hire,
            asString(row["name"]) + QStringLiteral(" 입사"));
    }

    for (const SqlRow &row : db_.query(
             QStringLiteral("SELECT name, probation_end_date FROM employees "
                            "WHERE probation_end_date BETWEEN ? AND ? ORDER BY probation_end_date"),
             {from, to})) {
        add(asString(row["probation_end_date"]), CalendarEventKind::probationEnd,
            asString(row["name"]) + QStringLiteral(" 수습 종료"));
    }

    // The sources were appended one after another, so the list needs one common order. Text order
    // equals date order for "YYYY-MM-DD"; within a day the numeric order of CalendarEventKind
    // decides, so reordering that enum changes the display. The stable sort leaves events of the
    // same day and kind in the order they were added.
    std::stable_sort(events.begin(), events.end(),
                     [](const CalendarEvent &a, const CalendarEvent &b) {
                         if (a.date != b.date) return a.date < b.date;
                         return static_cast<int>(a.kind) < static_cast<int>(b.kind);
                     });
    return events;
}

// Both bounds count, so passing the same date twice asks about that single day.
qint64 OverviewRepository::probationsEndingBetween(const QString &from, const QString &to) const {
    return scalarInt(db_,
                     QStringLiteral("SELECT COUNT(*) FROM employees WHERE probation_end_date IS "
                                    "NOT NULL AND probation_end_date >= ? AND "
                                    "probation_end_date <= ?"),
                     {from, to});
}

// Uses the same condition as pendingLeaveCount of the dashboard, so the two must change together.
qint64 OverviewRepository::pendingLeaveRequests() const {
    return scalarInt(db_, QStringLiteral("SELECT COUNT(*) FROM leave_requests WHERE status = ?"),
                     {LeaveRequestStatus::pending});
}

// Counts rows, not list entries: a number given twice still matches its employee once, and an
// unknown number adds nothing.
qint64 OverviewRepository::employeesNumbered(const QStringList &numbers) const {
    // An empty list can match nobody, so the answer needs no query.
    if (numbers.isEmpty()) return 0;
    SqlParams params;
    // One mark per number, so three numbers give "?, ?, ?". The numbers themselves are bound as
    // values and never become part of the SQL text.
    QStringList marks;
    for (const QString &number : numbers) {
        params.push_back(number);
        marks << QStringLiteral("?");
    }
    return scalarInt(db_,
                     QStringLiteral("SELECT COUNT(*) FROM employees WHERE employee_no IN (") +
                         marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                     params);
}
