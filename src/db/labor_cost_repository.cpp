/*
 * Builds labour-cost figures in two grains, one row per pay month of a year and one row per
 * payroll of a month. Both queries condense the item lines to one row per payroll inside a
 * sub-query and left join that to the payrolls, so a payroll without lines still appears with
 * zeros. The monthly query is fixed text, while the employee query is assembled from a table that
 * also drives its parameters and the reading of its result. Placeholders are positional, so each
 * parameter list has to follow the order of the question marks in the finished SQL.
 */
#include "db/labor_cost_repository.h"

#include "db/db_utils.h"
#include "db/payroll_row_mapper.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"

#include <QStringList>

// Line sums are taken per payroll in a sub-query before the payrolls are joined; summing
// payroll amounts across a join to their lines would count each payroll once per line.

namespace {

// Ties one line code to the SQL column its sum comes back in and to the row member that receives
// it, so that building the query and reading it cannot drift apart.
struct LineSum {
    const char *code;
    const char *column;
    qint64 LaborCostEmployeeRow::*field;
};

// Adding an entry here extends the select list, the sub-query, the bound codes and the copy into
// the row together. Column names must be unique within the table and valid as bare SQL names,
// because they go into the statement as text. A code without an entry gets no column of its own.
constexpr LineSum kEmployeeLineSums[] = {
    {PayLineCode::base, "base_pay", &LaborCostEmployeeRow::basePay},
    {PayLineCode::wh, "weekly_holiday", &LaborCostEmployeeRow::weeklyHoliday},
    {PayLineCode::ot, "overtime", &LaborCostEmployeeRow::overtime},
    {PayLineCode::night, "night", &LaborCostEmployeeRow::night},
    {PayLineCode::np, "np", &LaborCostEmployeeRow::np},
    {PayLineCode::hi, "hi", &LaborCostEmployeeRow::hi},
    {PayLineCode::ltc, "ltc", &LaborCostEmployeeRow::ltc},
    {PayLineCode::ei, "ei", &LaborCostEmployeeRow::ei},
    {PayLineCode::it, "it", &LaborCostEmployeeRow::it},
    {PayLineCode::lit, "lit", &LaborCostEmployeeRow::lit},
    {PayLineCode::npEr, "np_er", &LaborCostEmployeeRow::npEr},
    {PayLineCode::hiEr, "hi_er", &LaborCostEmployeeRow::hiEr},
    {PayLineCode::ltcEr, "ltc_er", &LaborCostEmployeeRow::ltcEr},
    {PayLineCode::eiEr, "ei_er", &LaborCostEmployeeRow::eiEr},
    {PayLineCode::eiStab, "ei_stab", &LaborCostEmployeeRow::eiStab},
    {PayLineCode::wc, "wc", &LaborCostEmployeeRow::wc},
};

// Leaves one placeholder for the code, which the caller must bind in the same order as the sums
// are joined. With lines of 100 under the bound code and 30 under another, the result is 100. The
// column name is concatenated because SQL cannot bind an identifier.
QString codeSum(const char *column) {
    return QStringLiteral("SUM(CASE WHEN type_code = ? THEN amount ELSE 0 END) AS ") +
           QLatin1String(column);
}

}  // namespace

// Grouping by period gives a month one row even without payrolls: two payrolls with net pay 2000
// and 3000 give a count of 2 and a sum of 5000, and a month with none gives 0 and 0.
std::vector<LaborCostPeriod> LaborCostRepository::laborCostMonths(int year) const {
    // COUNT(pr.id) skips the null row a left join makes for an empty month, where COUNT(*) would
    // report 1. COALESCE turns the null sums of such a month into 0. The combined insurance sum
    // demands both the deduction kind and one of four codes, while the single insurance columns go
    // by code alone and the employer sum by kind alone.
    const QString sql = QStringLiteral(
        "SELECT pp.year, pp.month, COUNT(pr.id) AS employee_count, "
        "COALESCE(SUM(pr.gross_pay), 0) AS gross_pay, "
        "COALESCE(SUM(pr.total_deduction), 0) AS total_deduction, "
        "COALESCE(SUM(pr.net_pay), 0) AS net_pay, "
        "COALESCE(SUM(li.four_insurance), 0) AS four_insurance, "
        "COALESCE(SUM(li.np), 0) AS np, COALESCE(SUM(li.hi), 0) AS hi, "
        "COALESCE(SUM(li.ltc), 0) AS ltc, COALESCE(SUM(li.ei), 0) AS ei, "
        "COALESCE(SUM(li.employer_insurance), 0) AS employer_insurance, "
        "COALESCE(SUM(li.wc), 0) AS wc "
        "FROM payroll_periods pp "
        "LEFT JOIN payrolls pr ON pr.payroll_period_id = pp.id "
        "LEFT JOIN (SELECT payroll_id, "
        "SUM(CASE WHEN item_kind = ? AND type_code IN (?, ?, ?, ?) THEN amount ELSE 0 END) "
        "AS four_insurance, "
        "SUM(CASE WHEN type_code = ? THEN amount ELSE 0 END) AS np, "
        "SUM(CASE WHEN type_code = ? THEN amount ELSE 0 END) AS hi, "
        "SUM(CASE WHEN type_code = ? THEN amount ELSE 0 END) AS ltc, "
        "SUM(CASE WHEN type_code = ? THEN amount ELSE 0 END) AS ei, "
        "SUM(CASE WHEN item_kind = ? THEN amount ELSE 0 END) AS employer_insurance, "
        "SUM(CASE WHEN type_code = ? THEN amount ELSE 0 END) AS wc "
        "FROM payroll_items WHERE payroll_id IN (SELECT p.id FROM payrolls p "
        "JOIN payroll_periods y ON y.id = p.payroll_period_id WHERE y.year = ?) "
        "GROUP BY payroll_id) li ON li.payroll_id = pr.id "
        "WHERE pp.year = ? GROUP BY pp.id ORDER BY pp.month");
    // Listed in placeholder order: the kind and four codes of the combined sum, the same four
    // codes for their single columns, then the employer kind and the last code. The year comes
    // twice, first to limit the lines that are summed and then to choose the months returned.
    const SqlParams params{PayLineKind::deduction,
                           PayLineCode::np,
                           PayLineCode::hi,
                           PayLineCode::ltc,
                           PayLineCode::ei,
                           PayLineCode::np,
                           PayLineCode::hi,
                           PayLineCode::ltc,
                           PayLineCode::ei,
                           PayLineKind::employer,
                           PayLineCode::wc,
                           year,
                           year};
    std::vector<LaborCostPeriod> months;
    for (const SqlRow &row : db_.query(sql, params)) {
        LaborCostPeriod m;
        m.year = asInt(row["year"]);
        m.month = asInt(row["month"]);
        m.employeeCount = asInt(row["employee_count"]);
        m.grossPay = asInt(row["gross_pay"]);
        m.fourInsurance = asInt(row["four_insurance"]);
        m.totalDeduction = asInt(row["total_deduction"]);
        m.netPay = asInt(row["net_pay"]);
        m.np = asInt(row["np"]);
        m.hi = asInt(row["hi"]);
        m.ltc = asInt(row["ltc"]);
        m.ei = asInt(row["ei"]);
        m.employerInsurance = asInt(row["employer_insurance"]);
        m.wc = asInt(row["wc"]);
        months.push_back(m);
    }
    return months;
}

// Inner joins to period and employee mean a payroll needs both to be listed, whereas a missing
// department only leaves that name null.
std::vector<LaborCostEmployeeRow> LaborCostRepository::laborCostEmployees(int year,
                                                                          int month) const {
    QStringList sums;
    QStringList picks;
    SqlParams params;
    // One pass fills all three lists, which keeps the bound codes in step with the sums. The outer
    // picks hold no placeholders, so standing earlier in the SQL does not shift the numbering.
    // Both %1 marks in a pick are replaced by the one argument, giving for example
    // "COALESCE(li.np, 0) AS np".
    for (const LineSum &sum : kEmployeeLineSums) {
        sums << codeSum(sum.column);
        picks << QStringLiteral("COALESCE(li.%1, 0) AS %1").arg(QLatin1String(sum.column));
        params.emplace_back(sum.code);
    }
    // These follow the codes because the sub-query's month filter stands after its sums; the
    // second pair serves the outer WHERE.
    params.emplace_back(year);
    params.emplace_back(month);
    params.emplace_back(year);
    params.emplace_back(month);
    const QString sql =
        QStringLiteral("SELECT e.employee_no, e.name AS employee_name, e.hire_date, e.job_title, "
                       "d.name AS department_name, pr.id AS payroll_id, pr.employee_id, "
                       "pr.work_days, pr.paid_leave_days, pr.work_minutes, pr.overtime_minutes, "
                       "pr.night_minutes, "
                       "pr.holiday_minutes, pr.gross_pay, pr.total_deduction, pr.net_pay, ") +
        picks.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM payrolls pr "
                       "JOIN payroll_periods pp ON pp.id = pr.payroll_period_id "
                       "JOIN employees e ON e.id = pr.employee_id "
                       "LEFT JOIN departments d ON d.id = e.department_id "
                       "LEFT JOIN (SELECT payroll_id, ") +
        sums.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM payroll_items WHERE payroll_id IN (SELECT p.id FROM payrolls p "
                       "JOIN payroll_periods y ON y.id = p.payroll_period_id "
                       "WHERE y.year = ? AND y.month = ?) GROUP BY payroll_id) li "
                       "ON li.payroll_id = pr.id "
                       "WHERE pp.year = ? AND pp.month = ? ORDER BY e.employee_no");
    // Fetched once for the whole month and matched by payroll id below, which avoids a query per
    // employee and keeps the main result at one row per payroll.
    const std::map<qint64, QList<PayrollItem>> earnings = monthEarnings(year, month);
    std::vector<LaborCostEmployeeRow> rows;
    for (const SqlRow &row : db_.query(sql, params)) {
        LaborCostEmployeeRow r;
        r.employeeId = asInt(row["employee_id"]);
        r.employeeNo = asString(row["employee_no"]);
        r.employeeName = asString(row["employee_name"]);
        r.departmentName = asStringOrNull(row["department_name"]);
        r.hireDate = asString(row["hire_date"]);
        r.jobTitle = asStringOrNull(row["job_title"]);
        r.workDays = asDouble(row["work_days"]);
        r.paidLeaveDays = asDouble(row["paid_leave_days"]);
        r.workMinutes = asInt(row["work_minutes"]);
        r.overtimeMinutes = asInt(row["overtime_minutes"]);
        r.nightMinutes = asInt(row["night_minutes"]);
        r.holidayMinutes = asInt(row["holiday_minutes"]);
        // A payroll with no allowance lines has no map entry and keeps the row's default earnings;
        // find is used since the map is const and cannot be indexed.
        if (const auto lines = earnings.find(asInt(row["payroll_id"])); lines != earnings.end())
            r.earnings = lines->second;
        r.grossPay = asInt(row["gross_pay"]);
        r.totalDeduction = asInt(row["total_deduction"]);
        r.netPay = asInt(row["net_pay"]);
        // The member pointer sends each named column to its own field, using the alias that the
        // query gave it.
        for (const LineSum &sum : kEmployeeLineSums) {
            r.*sum.field = asInt(row[sum.column]);
        }
        rows.push_back(r);
    }
    return rows;
}

// Filters on the allowance kind, so deductions and employer lines stay out. Appending in id order
// keeps that order within each payroll's list, and a payroll without such lines gets no key at
// all.
std::map<qint64, QList<PayrollItem>> LaborCostRepository::monthEarnings(int year, int month) const {
    std::map<qint64, QList<PayrollItem>> byPayroll;
    for (const SqlRow &row :
         db_.query(QStringLiteral("SELECT pi.* FROM payroll_items pi "
                                  "JOIN payrolls pr ON pr.id = pi.payroll_id "
                                  "JOIN payroll_periods pp ON pp.id = pr.payroll_period_id "
                                  "WHERE pp.year = ? AND pp.month = ? AND pi.item_kind = ? "
                                  "ORDER BY pi.id"),
                   {year, month, PayLineKind::allowance})) {
        PayrollItem item = PayrollRowMapper::item(row);
        // The index creates an empty list at a payroll's first line. The key is still intact here
        // because the item is moved from only inside append.
        byPayroll[item.payrollId].append(std::move(item));
    }
    return byPayroll;
}
