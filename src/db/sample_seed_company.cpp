/*
 * Installs a small fictional company across the operations database and the vault, and takes it
 * out again. Fixed tables hold the data; a position in them stands for the same employee
 * throughout, and the ids gathered during insertion carry that position into the later steps. Both
 * directions run inside a pair of nested transactions, so a failing step undoes both sides.
 * Nothing records what was inserted: removal recognises employees by number and the remaining rows
 * by their owner, note, name or creation time. Changing one of those marker texts therefore
 * strands rows that an earlier run wrote.
 */
#include "db/sample_seed.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/payroll_run.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/whole_number.h"
#include "models/evaluation_criterion.h"
#include "models/mail_placeholders.h"
#include "models/stored_codes.h"
#include "services/evaluation/evaluation_grading.h"
#include "services/payroll/korean_banks.h"
#include "services/payroll/pay_period_days.h"
#include "utils/app_error.h"
#include "utils/korean_particle.h"

#include <QList>

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

// The parallel tables below are sized by this, and the two lookups by employee number spell out
// seven placeholders by hand. A change here has to reach those statements too. A table with too
// few entries would still compile, its last entries holding null pointers.
constexpr int kEmployeeCount = 7;

// Employee numbers with serials no roster numbering is likely to reach: the numbers are the
// only thing that tells the sample employees from the operator's own.
struct SampleEmployee {
    const char *number;
    const char *name;
    const char *nameEn;
    const char *department;
    const char *position;
    const char *employmentType;
    const char *status;
    const char *hireDate;
    const char *probationEnd;
    const char *resignDate;  // none while employed
    const char *jobTitle;
};

// The position in this table is the employee's identity within the installation: kPersonal,
// kWages, kContracts, the evaluations and the department managers refer to it by index. Entries
// can't be reordered on their own, and index 6 has to stay the resigned employee because several
// steps name it directly.
constexpr std::array<SampleEmployee, kEmployeeCount> kEmployees{{
    {"E-2019-9701", "김도윤", "Kim Doyun", "HQ", "DIR", "REGULAR", "ACTIVE", "2019-01-02",
     "2019-04-01", nullptr, "경영총괄"},
    {"E-2020-9702", "이서준", "Lee Seojun", "DEV", "GM", "REGULAR", "ACTIVE", "2020-03-02",
     "2020-06-01", nullptr, "개발총괄"},
    {"E-2021-9703", "박지우", "Park Jiwoo", "DEV", "MGR", "REGULAR", "ACTIVE", "2021-07-01",
     "2021-10-01", nullptr, "백엔드 개발"},
    {"E-2022-9704", "최민준", "Choi Minjun", "HR", "AST", "REGULAR", "ACTIVE", "2022-02-14",
     "2022-05-13", nullptr, "인사·급여"},
    {"E-2023-9705", "정하은", "Jung Haeun", "FIN", "STAFF", "REGULAR", "ACTIVE", "2023-01-09",
     "2023-04-08", nullptr, "회계"},
    {"E-2024-9706", "한소율", "Han Soyul", "SALES", "STAFF", "CONTRACT", "ACTIVE", "2024-06-03",
     "2024-09-02", nullptr, "영업 지원"},
    {"E-2018-9707", "윤재호", "Yoon Jaeho", "SALES", "GM", "REGULAR", "RESIGNED", "2018-05-01",
     "2018-08-01", "2025-12-31", "영업총괄"},
}};

// Entry i belongs to kEmployees[i]. The account holder isn't repeated here; it is taken from the
// employee's name when the bank row is written.
struct SamplePersonal {
    const char *gender;
    const char *nationalId;
    const char *birthDate;
    const char *mobile;
    const char *workPhone;
    const char *email;
    const char *zipCode;
    const char *address1;
    const char *address2;
    const char *emergencyName;
    const char *emergencyPhone;
    const char *emergencyRelation;
    const char *bankCode;
    const char *accountNo;
};

constexpr std::array<SamplePersonal, kEmployeeCount> kPersonal{{
    {"M", "780312-1000001", "1978-03-12", "010-5550-0101", "02-555-0101", "doyun.kim@example.com",
     "06236", "서울특별시 강남구 테헤란로 100", "10층", "이수진", "010-5550-1101", "배우자", "004",
     "555-01-000101"},
    {"M", "820725-1000002", "1982-07-25", "010-5550-0102", "02-555-0102", "seojun.lee@example.com",
     "04524", "서울특별시 중구 세종대로 20", "301호", "김민지", "010-5550-1102", "배우자", "088",
     "555-02-000102"},
    {"F", "890114-2000003", "1989-01-14", "010-5550-0103", "02-555-0103", "jiwoo.park@example.com",
     "03925", "서울특별시 마포구 월드컵북로 40", "502호", "박영호", "010-5550-1103", "부", "020",
     "555-03-000103"},
    {"M", "930908-1000004", "1993-09-08", "010-5550-0104", "02-555-0104", "minjun.choi@example.com",
     "07327", "서울특별시 영등포구 여의대로 60", "1203호", "최정희", "010-5550-1104", "모", "081",
     "555-04-000104"},
    {"F", "970402-2000005", "1997-04-02", "010-5550-0105", "02-555-0105", "haeun.jung@example.com",
     "05510", "서울특별시 송파구 올림픽로 80", "804호", "정대현", "010-5550-1105", "형제", "011",
     "555-05-000105"},
    {"F", "020619-4000006", "2002-06-19", "010-5550-0106", "02-555-0106", "soyul.han@example.com",
     "02841", "서울특별시 성북구 보문로 30", "203호", "한미경", "010-5550-1106", "모", "090",
     "555-06-000106"},
    {"M", "800517-1000007", "1980-05-17", "010-5550-0107", "02-555-0107", "jaeho.yoon@example.com",
     "13494", "경기도 성남시 분당구 판교역로 50", "704호", "오세영", "010-5550-1107", "배우자",
     "003", "555-07-000107"},
}};

// One of the two amounts is zero, depending on the pay cycle: monthly entries fill monthlyBase and
// the hourly one fills hourlyRate. The yearly salary isn't listed because personalData() derives
// it from monthlyBase.
struct SampleWage {
    const char *payCycle;
    const char *from;
    const char *to;  // none for an open end
    qint64 monthlyBase;
    qint64 hourlyRate;
    const char *note;
};

// Six terms are open-ended and already running in July 2026, which is what julyPayroll() looks up.
// The resigned employee's term ends with the employment on 2025-12-31.
constexpr std::array<SampleWage, kEmployeeCount> kWages{{
    {"MONTHLY", "2026-01-01", nullptr, 7200000, 0, "2026 연봉 계약"},
    {"MONTHLY", "2026-01-01", nullptr, 6000000, 0, "2026 연봉 계약"},
    {"MONTHLY", "2026-01-01", nullptr, 4800000, 0, "2026 연봉 계약"},
    {"MONTHLY", "2026-01-01", nullptr, 3900000, 0, "2026 연봉 계약"},
    {"MONTHLY", "2026-01-01", nullptr, 3300000, 0, "2026 연봉 계약"},
    {"HOURLY", "2024-06-03", nullptr, 0, 11000, "아르바이트 시급"},
    {"MONTHLY", "2024-01-01", "2025-12-31", 5600000, 0, "퇴직 전 계약"},
}};

// Holds only what differs from the employee's own record; contracts() takes the start, signing and
// probation dates from kEmployees at the same index.
struct SampleContract {
    const char *type;
    const char *endDate;  // none for an open end
    const char *status;
    const char *duty;
};

constexpr std::array<SampleContract, kEmployeeCount> kContracts{{
    {"REGULAR", nullptr, "ACTIVE", "경영 총괄 및 대외 업무"},
    {"REGULAR", nullptr, "ACTIVE", "소프트웨어 개발 총괄"},
    {"REGULAR", nullptr, "ACTIVE", "서버 개발 및 운영"},
    {"REGULAR", nullptr, "ACTIVE", "인사·급여 관리"},
    {"REGULAR", nullptr, "ACTIVE", "회계 및 자금 관리"},
    {"FIXED_TERM", "2026-06-02", "ACTIVE", "매장 영업 지원"},
    {"REGULAR", "2025-12-31", "TERMINATED", "영업 총괄"},
}};

// The texts by which the removal finds what the installation added beside the employees.
const QString kJulyNote = QStringLiteral("7월 정기급여");
// Written into the August period and compared literally afterwards. If the operator edits the note
// of a sample month, neither the closing nor the removal recognises that month any longer.
const QString kAugustNote = QStringLiteral("8월 정기급여");
const QString kCycleName = QStringLiteral("2026 상반기 평가");
// The candidates for removal, which must match the codes in kDepartments. HQ and the positions are
// not candidates, so those rows stay in the database even when the installation created them.
const QStringList kSampleDepartments{QStringLiteral("DEV"), QStringLiteral("HR"),
                                     QStringLiteral("FIN"), QStringLiteral("SALES")};
// Together with kSeedEntity this marks the audit entry of the installation. The removal deletes by
// this pair alone, so no other entry should be written with both values.
const QString kSeedAction = QStringLiteral("SEED");
const QString kSeedEntity = QStringLiteral("database");

// Serves both as the closing time of the July period and as the confirmation time of its payrolls,
// so the two agree. It lies after the period's end on 2026-07-31 and before the pay date of
// 2026-08-10.
const QString kConfirmedAt = QStringLiteral("2026-08-03T10:00:00.000");

// A confirmed or paid sample month was calculated from closed attendance, as every real one is;
// without the closing its reopening could never be calculated again. Also run over a sample
// installed before it was closed.
void closeConfirmedSampleMonths(SqliteConnection &db) {
    // The closing copies the period's note and takes the period's creation time as its own. On a
    // conflict only the locked flag changes, so a closing row the operator made keeps its own
    // note, and the removal, which searches by note, leaves it. August is installed as OPEN and is
    // picked up here only once its status has moved on.
    db.exec(QStringLiteral("INSERT INTO attendance_month_locks (year, month, locked, closed_at, "
                           "note) SELECT year, month, 1, created_at, note FROM payroll_periods "
                           "WHERE year = 2026 AND ((month = 7 AND note = ?) OR "
                           "(month = 8 AND note = ?)) AND status IN (?, ?, ?) "
                           "ON CONFLICT (year, month) DO UPDATE SET locked = 1"),
            {kJulyNote, kAugustNote, PayrollPeriodStatus::confirmed, PayrollPeriodStatus::paid,
             PayrollPeriodStatus::locked});
}

// The order value ends up in different columns: sort_order for a department, grade_level for a
// position.
struct CodeNameOrder {
    const char *code;
    const char *name;
    int order;
};

// These hang directly under HQ. The codes are the ones kEmployees refers to, so a code changed
// here has to change there and in kSampleDepartments as well.
constexpr CodeNameOrder kDepartments[] = {
    {"DEV", "개발팀", 10}, {"HR", "인사팀", 20}, {"FIN", "재무팀", 30}, {"SALES", "영업팀", 40}};
// The catalogue is wider than the sample needs: CEO and INTERN are held by no sample employee.
constexpr CodeNameOrder kPositions[] = {
    {"CEO", "대표", 10}, {"DIR", "이사", 20},   {"GM", "부장", 30},    {"MGR", "과장", 40},
    {"AST", "대리", 50}, {"STAFF", "사원", 60}, {"INTERN", "인턴", 70}};

// The weights that the sample evaluations are scored with, whatever the stored criteria say.
constexpr std::pair<const char *, qint64> kEvaluationWeights[] = {
    {"PERF", 40}, {"COLLAB", 20}, {"ATTITUDE", 20}, {"GROWTH", 20}};

// The scores are matched to kEvaluationWeights purely by position, so the two must keep the same
// order and length. The weights add up to 100.
struct SampleEvaluation {
    int employee;                  // index into kEmployees
    int evaluator;                 // index into kEmployees
    std::array<double, 4> scores;  // PERF, COLLAB, ATTITUDE, GROWTH
    const char *status;
    const char *comment;
};

// One evaluation in each of three stages, so that only the first carries a confirmation time. An
// employee index appears at most once as the one evaluated.
constexpr SampleEvaluation kEvaluations[] = {
    {1, 0, {4.5, 4.0, 4.5, 4.0}, "CONFIRMED", "개발 일정을 안정적으로 이끌었습니다."},
    {2, 1, {4.0, 4.5, 4.0, 4.5}, "SUBMITTED", "서버 성능 개선에 크게 기여했습니다."},
    {3, 0, {3.5, 4.0, 4.5, 3.5}, "DRAFT", "급여 업무 숙련도가 빠르게 늘고 있습니다."},
};

// Keeps a missing value apart from an empty text: a null pointer becomes no value, such as the
// resignation date of someone still employed. The tables hold Korean text, hence the UTF-8
// conversion.
std::optional<QString> text(const char *value) {
    if (!value) return std::nullopt;
    return QString::fromUtf8(value);
}

// Only the code is bound as a parameter. The table name is pasted into the statement, so it must
// be a fixed name from this code with `id` and `code` columns. No matching row gives no value, and
// the callers decide whether that means create, skip or fall back.
std::optional<qint64> idByCode(SqliteConnection &db, const char *table, const QString &code) {
    const auto row = db.queryOne(QStringLiteral("SELECT id FROM ") + QString::fromLatin1(table) +
                                     QStringLiteral(" WHERE code = ?"),
                                 {code});
    if (!row) return std::nullopt;
    return asInt((*row)["id"]);
}

// One run of the installation, steps in order; `ids` fills as the employees are inserted.
class SampleInstall {
public:
    // Keeps references to both databases and to the caller's id list. The list outlives this
    // object on purpose: install() still needs the ids for its cleanup after the run has failed.
    SampleInstall(OpsDatabase &ops, VaultDatabase &vault, const QDate &today, QList<qint64> &ids)
        : ops_(ops), vault_(vault), db_(ops.db()), today_(today), ids_(ids) {}

    // The order carries dependencies. Employees look up the departments and positions made before
    // them, and later steps take employee ids by index. The salary terms from personalData() and
    // the period from payMonths() must exist before julyPayroll(), and the leave requests before
    // story() sums them into balances. The closing comes last because it reads the periods as they
    // finally stand.
    void run() {
        organisation();
        employees();
        leaveAndAttendance();
        payMonths();
        personalData();
        julyPayroll();
        story();
        closeConfirmedSampleMonths(db_);
    }

private:
    // Valid only once employees() has inserted the employee at that index; the index is the one in
    // kEmployees.
    qint64 id(int index) const { return ids_.at(index); }

    // Fills gaps by code and leaves existing rows as they are, including their name, parent and
    // order. New rows carry the seed time, by which the removal later tells its own departments
    // from the operator's.
    void organisation() {
        const QString at = SampleSeed::seedTimestamp();
        // An HQ already on file is used as the parent of the new departments; otherwise one is
        // created at the top level.
        std::optional<qint64> hq = idByCode(db_, "departments", QStringLiteral("HQ"));
        if (!hq) {
            db_.exec(QStringLiteral("INSERT INTO departments (code, name, parent_id, sort_order, "
                                    "is_active, created_at, updated_at) "
                                    "VALUES (?, ?, NULL, 0, 1, ?, ?)"),
                     {QStringLiteral("HQ"), QStringLiteral("본사"), at, at});
            // Has to be read straight after the insert, before another insert on this connection
            // replaces the value.
            hq = db_.lastInsertId();
        }
        for (const CodeNameOrder &d : kDepartments) {
            // An existing department is not moved under HQ, and since it normally has another
            // creation time, the removal won't claim it either.
            if (idByCode(db_, "departments", QString::fromLatin1(d.code))) continue;
            db_.exec(QStringLiteral("INSERT INTO departments (code, name, parent_id, sort_order, "
                                    "is_active, created_at, updated_at) "
                                    "VALUES (?, ?, ?, ?, 1, ?, ?)"),
                     {d.code, d.name, *hq, d.order, at, at});
        }
        for (const CodeNameOrder &p : kPositions) {
            if (idByCode(db_, "positions", QString::fromLatin1(p.code))) continue;
            db_.exec(QStringLiteral("INSERT INTO positions (code, name, grade_level, is_active, "
                                    "created_at, updated_at) VALUES (?, ?, ?, 1, ?, ?)"),
                     {p.code, p.name, p.order, at, at});
        }
    }

    // Inserts in table order and appends each new id, which is what makes ids_ line up with
    // kEmployees. Opening a status history with the hiring belongs to the same step.
    void employees() {
        const QString at = SampleSeed::seedTimestamp();
        for (const SampleEmployee &e : kEmployees) {
            // organisation() has just made sure of the codes kEmployees uses, so the fallback to 0
            // is not expected to apply. A new code in that table needs its department or position
            // added as well.
            const qint64 department =
                idByCode(db_, "departments", QString::fromLatin1(e.department)).value_or(0);
            const qint64 position =
                idByCode(db_, "positions", QString::fromLatin1(e.position)).value_or(0);
            // The weekly hours of 40 and the active flag are literals shared by the whole table.
            // The resigned employee therefore differs by employment status and resignation date,
            // not by is_active.
            db_.exec(
                QStringLiteral("INSERT INTO employees (employee_no, name, name_en, department_id, "
                               "position_id, hire_date, probation_end_date, resign_date, "
                               "employment_type, employment_status, job_title, work_location, "
                               "weekly_work_hours, memo, is_active, created_at, updated_at) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 40, NULL, 1, ?, ?)"),
                {e.number, e.name, e.nameEn, department, position, e.hireDate, e.probationEnd,
                 text(e.resignDate), e.employmentType, e.status, e.jobTitle,
                 QStringLiteral("서울 본사"), at, at});
            // Taken before statusHistory() runs, because that inserts a row of its own and would
            // change the last insert id.
            const qint64 newId = db_.lastInsertId();
            ids_ << newId;
            statusHistory(newId, QStringLiteral("ACTIVE"), QString::fromLatin1(e.hireDate),
                          QStringLiteral("입사"), at);
        }
        // The resigned employee gets a second entry after the hiring: ACTIVE from 2018-05-01, then
        // RESIGNED from 2025-12-31. The date repeats the one in kEmployees, so the two must be
        // changed together.
        statusHistory(id(6), QStringLiteral("RESIGNED"), QStringLiteral("2025-12-31"),
                      QStringLiteral("개인사정 퇴직"), QStringLiteral("2025-12-31T18:00:00.000"));

        // A department that already has a manager keeps it: the removal can only clear the
        // sample managers, and would otherwise leave a real department without its own.
        const std::pair<const char *, int> managers[] = {
            {"HQ", 0}, {"SALES", 0}, {"DEV", 1}, {"HR", 3}, {"FIN", 4}};
        // Index 6 leads no department although the position would fit, since that employee has
        // left; index 0 stands in for SALES as well as HQ.
        for (const auto &[code, index] : managers) {
            db_.exec(QStringLiteral("UPDATE departments SET manager_employee_id = ? "
                                    "WHERE code = ? AND manager_employee_id IS NULL"),
                     {id(index), code});
        }
    }

    // The effective date says when the status applies and createdAt when the entry was written.
    // The two differ for the hiring entries, which carry the common seed time.
    void statusHistory(qint64 employeeId, const QString &status, const QString &effective,
                       const QString &reason, const QString &createdAt) {
        db_.exec(QStringLiteral("INSERT INTO employee_status_history (employee_id, status, "
                                "effective_date, reason, created_at) VALUES (?, ?, ?, ?, ?)"),
                 {employeeId, status, effective, reason, createdAt});
    }

    // The leave requests and the attendance rows tell the same story and have to be kept in step:
    // the approved leave of 20 and 21 July and of 27 July appears again below as LEAVE days
    // without clock times. The August request is still pending and has no attendance row.
    void leaveAndAttendance() {
        // The leave types are looked up and not created here, so they are expected to be in the
        // catalogue already.
        const auto annual = idByCode(db_, "leave_types", QStringLiteral("ANNUAL"));
        const auto unpaid = idByCode(db_, "leave_types", QStringLiteral("UNPAID"));
        const auto sick = idByCode(db_, "leave_types", QStringLiteral("SICK"));
        const QString approved = QStringLiteral("APPROVED");
        const QString granted = QStringLiteral("승인");
        // Three rows of eleven values in one statement, bound strictly by position. The pending
        // request ends in three empty values because nobody has reviewed it yet.
        db_.exec(QStringLiteral("INSERT INTO leave_requests (employee_id, leave_type_id, "
                                "start_date, end_date, days, reason, status, requested_at, "
                                "reviewed_by, reviewed_at, review_comment) VALUES "
                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?), "
                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?), "
                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {id(2),
                  annual,
                  "2026-07-20",
                  "2026-07-21",
                  2,
                  "개인 용무",
                  approved,
                  "2026-07-10T11:20:00.000",
                  id(1),
                  "2026-07-10T14:00:00.000",
                  granted,
                  id(5),
                  unpaid,
                  "2026-07-27",
                  "2026-07-27",
                  1,
                  "개인 사정",
                  approved,
                  "2026-07-22T09:10:00.000",
                  id(0),
                  "2026-07-22T11:00:00.000",
                  granted,
                  id(4),
                  sick,
                  "2026-08-05",
                  "2026-08-05",
                  1,
                  "병원 진료",
                  "PENDING",
                  "2026-08-04T08:40:00.000",
                  SqlValue(),
                  SqlValue(),
                  SqlValue()});

        // The figures in minutes are stored as given; nothing here derives them from the clock
        // times, so a changed time needs its minutes changed by hand.
        struct Day {
            int employee;
            const char *date;
            const char *in;
            const char *out;
            int work, overtime, night, late;
            const char *status;
            const char *note;
        };
        // From 10:00 to 19:00 is 540 minutes, of which 480 are recorded as work. The shift from
        // 22:00 to 06:00 runs past midnight and stays one row under the day it began: 480 minutes
        // pass and 420 are recorded as work. Days without clock times are leave.
        const Day days[] = {
            {1, "2026-07-15", "08:57", "18:12", 480, 30, 0, 0, "NORMAL", nullptr},
            {1, "2026-07-16", "09:02", "18:05", 480, 0, 0, 2, "LATE", "출근 2분 지연"},
            {2, "2026-07-20", nullptr, nullptr, 0, 0, 0, 0, "LEAVE", "연차"},
            {2, "2026-07-21", nullptr, nullptr, 0, 0, 0, 0, "LEAVE", "연차"},
            {5, "2026-07-06", "10:00", "19:00", 480, 0, 0, 0, "NORMAL", "시급제 근무"},
            {5, "2026-07-13", "10:00", "19:00", 480, 0, 0, 0, "NORMAL", "시급제 근무"},
            {5, "2026-07-20", "22:00", "06:00", 420, 0, 480, 0, "NORMAL", "야간 근무"},
            {5, "2026-07-27", nullptr, nullptr, 0, 0, 0, 0, "LEAVE", "무급"},
        };
        QStringList rows;
        SqlParams params;
        // Each day adds one group of ten placeholders and exactly ten values, so the eight days
        // bind eighty parameters in a single insert. A new column needs a change in the group, the
        // values and the column list together.
        for (const Day &d : days) {
            rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            params.insert(params.end(), {id(d.employee), d.date, text(d.in), text(d.out), d.work,
                                         d.overtime, d.night, d.late, d.status, text(d.note)});
        }
        db_.exec(QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, "
                                "clock_in, clock_out, work_minutes, overtime_minutes, "
                                "night_minutes, late_minutes, status, note) VALUES ") +
                     rows.join(QStringLiteral(", ")),
                 params);
    }

    // The two months are checked separately, and one already on file is used as it stands. Since
    // such a month normally lacks the sample note, neither the closing nor the removal touches it.
    void payMonths() {
        // July goes in already confirmed, with its closing time, to match the confirmed payrolls
        // julyPayroll() puts into it.
        if (!ops_.payrollPeriodByYearMonth(2026, 7)) {
            db_.exec(QStringLiteral("INSERT INTO payroll_periods (year, month, period_start, "
                                    "period_end, pay_date, status, closed_at, note, created_at) "
                                    "VALUES (2026, 7, ?, ?, ?, ?, ?, ?, ?)"),
                     {"2026-07-01", "2026-07-31", "2026-08-10", "CONFIRMED", kConfirmedAt,
                      kJulyNote, "2026-07-31T18:00:00.000"});
        }
        // August stays open: it has no closing time and receives no sample payrolls.
        if (!ops_.payrollPeriodByYearMonth(2026, 8)) {
            db_.exec(QStringLiteral("INSERT INTO payroll_periods (year, month, period_start, "
                                    "period_end, pay_date, status, closed_at, note, created_at) "
                                    "VALUES (2026, 8, ?, ?, ?, ?, NULL, ?, ?)"),
                     {"2026-08-01", "2026-08-31", "2026-09-10", "OPEN", kAugustNote,
                      "2026-08-01T09:00:00.000"});
        }
    }

    // Writes to the vault only, keyed by the employee ids of the operations database. No reference
    // between the two files protects these rows, which is why the removal and the failed
    // installation both have to delete them explicitly.
    void personalData() {
        for (int i = 0; i < kEmployeeCount; ++i) {
            const SamplePersonal &p = kPersonal[i];
            PiiIdentity identity;
            identity.employeeId = id(i);
            identity.nationalId = text(p.nationalId);
            identity.nationality = QStringLiteral("KR");
            identity.gender = text(p.gender);
            identity.birthDate = text(p.birthDate);
            vault_.upsertIdentity(identity);
        }
        for (int i = 0; i < kEmployeeCount; ++i) {
            const SamplePersonal &p = kPersonal[i];
            PiiContact contact;
            contact.employeeId = id(i);
            contact.mobile = text(p.mobile);
            contact.phone = text(p.workPhone);
            contact.email = text(p.email);
            contact.zipCode = text(p.zipCode);
            contact.address1 = text(p.address1);
            contact.address2 = text(p.address2);
            contact.emergencyName = text(p.emergencyName);
            contact.emergencyPhone = text(p.emergencyPhone);
            contact.emergencyRelation = text(p.emergencyRelation);
            vault_.upsertContact(contact);
        }
        // The primary account, built from two tables at the same index: bank and number from
        // kPersonal, the holder from kEmployees.
        for (int i = 0; i < kEmployeeCount; ++i) {
            const SamplePersonal &p = kPersonal[i];
            BankAccount account;
            account.employeeId = id(i);
            account.bankCode = QString::fromLatin1(p.bankCode);
            // The name comes from the bank list so that it agrees with the code. The result is
            // unwrapped without a check, so a code in kPersonal that the list doesn't know ends
            // the installation with an exception and rolls it back.
            account.bankName = KoreanBanks::byCode(account.bankCode).value().name;
            account.accountNo = QString::fromLatin1(p.accountNo);
            account.accountHolder = QString::fromUtf8(kEmployees[i].name);
            vault_.upsertPrimaryBank(account);
        }
        for (int i = 0; i < kEmployeeCount; ++i) {
            const SampleWage &w = kWages[i];
            // Uses the vault's own connection and so stays inside the vault transaction. The
            // annual salary is twelve monthly bases: 7,200,000 becomes 86,400,000, while the
            // hourly employee, with a base of 0, gets 0 and is described by the rate alone.
            vault_.db().exec(QStringLiteral("INSERT INTO pii_salary_terms (employee_id, "
                                            "effective_from, effective_to, pay_cycle, "
                                            "base_salary, annual_salary, hourly_rate, currency, "
                                            "note, created_at) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, 'KRW', ?, ?)"),
                             {id(i), w.from, text(w.to), w.payCycle, w.monthlyBase,
                              w.monthlyBase * 12, w.hourlyRate, w.note,
                              SampleSeed::seedTimestamp()});
        }
    }

    // Calculates July through the regular payroll run instead of storing fixed results, so the
    // amounts follow the settings in force at installation. Needs the period, the employees and
    // their salary terms to be in place.
    void julyPayroll() {
        const std::optional<PayrollPeriod> july = ops_.payrollPeriodByYearMonth(2026, 7);
        if (!july) return;
        // Profiles and settings are made sure of first because the calculation below is handed
        // only the operations database and the salary term.
        ops_.ensurePayProfiles();
        ops_.payrollSettings().ensurePayrollSettings();

        PayProfile parttime;  // every other choice off, no family counted
        parttime.employeeId = id(5);
        parttime.weeklyHours = 15;
        parttime.weeklyDays = 1;
        parttime.deductEi = true;
        parttime.taxType = QStringLiteral("NONE");
        parttime.taxFacts.deductSelf = true;
        // Replaces the profile ensured above for the hourly employee. It stands before the check
        // for existing payrolls, so the part-time profile is set even when July turns out to
        // belong to the operator.
        ops_.upsertPayProfile(parttime);

        // A month the operator already pays from keeps only the operator's payrolls: sample
        // pay there would enter the real month's totals, reports and filings.
        if (scalarInt(db_,
                      QStringLiteral("SELECT COUNT(*) FROM payrolls "
                                     "WHERE payroll_period_id = ?"),
                      {july->id}) > 0) {
            // Ends only the payroll step; evaluations, balances and the rest of the installation
            // still follow.
            return;
        }

        // The calculation covers these fixed dates and not the ones stored in the period. They
        // equal the bounds payMonths() writes, so the two places have to change together.
        const QString start = QStringLiteral("2026-07-01");
        const QString end = QStringLiteral("2026-07-31");
        // Asking for active employees leaves out the resigned one, and the check against ids_
        // leaves out the operator's own staff. Six sample employees remain.
        for (const Employee &employee : ops_.employees(QString(), QStringLiteral("ACTIVE"))) {
            if (!ids_.contains(employee.id)) continue;
            // The term is looked up as of the last day of the month, so one that begins later is
            // not used.
            const std::optional<SalaryTerm> term = vault_.currentSalary(employee.id, end);
            if (!term) continue;
            const PayrollCalcResult result =
                PayrollRun::forEmployee(employee, ops_, start, end, *term);
            const qint64 payrollId = ops_.payroll().insertCalculatedPayroll(
                july->id, employee.id, result, QString::fromLatin1(PayrollStatus::confirmed),
                kConfirmedAt);
            // The lines hang on the payroll's id and can only be written once the payroll row
            // exists.
            ops_.replaceAutoPayrollItems(
                payrollId, std::vector<PayrollLineDraft>(result.lines.begin(), result.lines.end()));
        }
    }

    // Adds what surrounds the employees: balances, contracts, evaluations, the day's clock-ins and
    // the audit entry that marks the installation.
    void story() {
        const QString at = SampleSeed::seedTimestamp();
        leaveBalances();
        contracts(at);

        // A cycle of this name is reused, whoever made it. Only a cycle created here carries the
        // seed time, and the removal asks for both name and time before deleting it.
        if (scalarInt(db_, QStringLiteral("SELECT COUNT(*) FROM evaluation_cycles WHERE name = ?"),
                      {kCycleName}) == 0) {
            db_.exec(QStringLiteral("INSERT INTO evaluation_cycles (year, name, start_date, "
                                    "end_date, status, created_at) "
                                    "VALUES (2026, ?, ?, ?, 'OPEN', ?)"),
                     {kCycleName, "2026-01-01", "2026-06-30", at});
        }
        // Read back by name so that the created and the reused cycle take the same path; of
        // several with that name the lowest id wins.
        const qint64 cycle = scalarInt(
            db_,
            QStringLiteral("SELECT id FROM evaluation_cycles WHERE name = ? ORDER BY id LIMIT 1"),
            {kCycleName});
        // Runs parallel to kEvaluationWeights. A code without a stored criterion keeps its place
        // as an empty entry, because dropping it would shift the scores after it onto the wrong
        // criteria.
        std::vector<std::optional<qint64>> criteria;
        for (const auto &[code, weight] : kEvaluationWeights) {
            criteria.push_back(idByCode(db_, "evaluation_criteria", QString::fromLatin1(code)));
        }
        for (const SampleEvaluation &e : kEvaluations) evaluation(cycle, criteria, e, at);

        clockIns();
        // The actor is left empty since no user account performs the installation.
        db_.exec(QStringLiteral("INSERT INTO audit_logs (actor_user_id, action, entity_type, "
                                "entity_id, detail, created_at) VALUES (NULL, ?, ?, NULL, ?, ?)"),
                 {kSeedAction, kSeedEntity, "sample data loaded", at});
    }

    // Derives the used days from the leave requests already inserted, so the balance can't
    // disagree with them. Without an annual leave type there is nothing to keep a balance of, and
    // the step is skipped.
    void leaveBalances() {
        const std::optional<qint64> annual = idByCode(db_, "leave_types", QStringLiteral("ANNUAL"));
        if (!annual) return;
        for (int i = 0; i < kEmployeeCount; ++i) {
            if (i == 6) continue;  // resigned before the year began
            // COALESCE turns the sum over no requests into 0, and an aggregate returns a row even
            // then, so the result can be read directly. Index 2 has two approved annual days and
            // gets 2 of 15 used. Index 5 has an approved day too, but of unpaid leave, and gets 0.
            const double used = asDouble(
                db_.queryOne(QStringLiteral("SELECT COALESCE(SUM(days), 0) FROM leave_requests "
                                            "WHERE employee_id = ? AND leave_type_id = ? "
                                            "AND status = 'APPROVED'"),
                             {id(i), *annual})
                    ->at(0));
            db_.exec(QStringLiteral("INSERT OR IGNORE INTO leave_balances (employee_id, year, "
                                    "leave_type_id, granted_days, used_days) "
                                    "VALUES (?, 2026, ?, 15, ?)"),
                     {id(i), *annual, used});
        }
    }

    void contracts(const QString &at) {
        for (int i = 0; i < kEmployeeCount; ++i) {
            const SampleEmployee &e = kEmployees[i];
            const SampleContract &c = kContracts[i];
            // The contract number is the employee number with its first two characters replaced,
            // so E-2019-9701 gives C-2019-9701. The hire date serves as both start and signing
            // date, and a contract without an end date stores none.
            db_.exec(
                QStringLiteral("INSERT INTO employment_contracts (employee_id, contract_no, "
                               "contract_type, title, start_date, end_date, probation_end_date, "
                               "weekly_hours, work_days, work_start_time, work_end_time, "
                               "work_location, job_description, signed_date, status, note, "
                               "created_at, updated_at) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, 40, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?)"),
                {id(i), QStringLiteral("C-") + QString::fromLatin1(e.number).mid(2), c.type,
                 "근로계약서", e.hireDate, text(c.endDate), e.probationEnd, "1,2,3,4,5", "09:00",
                 "18:00", "서울 본사", c.duty, e.hireDate, c.status, at, at});
        }
    }

    // Writes one evaluation and its individual scores. The overall result is calculated from the
    // fixed weights, while the individual scores refer to the stored criteria; only the latter
    // need those criteria to exist.
    void evaluation(qint64 cycle, const std::vector<std::optional<qint64>> &criteria,
                    const SampleEvaluation &e, const QString &at) {
        std::vector<EvaluationCriterion> weights;
        std::map<qint64, double> scores;
        for (size_t i = 0; i < e.scores.size(); ++i) {
            EvaluationCriterion c;
            // A local key from 0 to 3 that ties a weight to its score for this calculation. It is
            // not the database id of the criterion; those come from `criteria` further down.
            c.id = static_cast<qint64>(i);
            c.weight = kEvaluationWeights[i].second;
            weights.push_back(c);
            scores[c.id] = e.scores[i];
        }
        const double overall = EvaluationGrading::weightedScore(weights, scores);
        // Only a confirmed evaluation gets a confirmation time; submitted and draft ones store
        // none.
        const bool confirmed = QLatin1String(e.status) == QLatin1String("CONFIRMED");
        db_.exec(QStringLiteral("INSERT INTO evaluations (cycle_id, employee_id, "
                                "evaluator_employee_id, status, overall_score, overall_grade, "
                                "comment, confirmed_at, created_at, updated_at) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {cycle, id(e.employee), id(e.evaluator), e.status, overall,
                  EvaluationGrading::grade(overall), e.comment,
                  confirmed ? SqlValue(QStringLiteral("2026-07-15T10:00:00.000")) : SqlValue(), at,
                  at});
        // Read before the scores are inserted, since their inserts would replace it.
        const qint64 evaluationId = db_.lastInsertId();
        // A missing criterion leaves the score without one, which the database refuses.
        for (size_t i = 0; i < e.scores.size(); ++i) {
            // A refused row raises an error that leaves through both transactions, so one missing
            // criterion undoes the whole installation and not just this evaluation.
            db_.exec(QStringLiteral("INSERT INTO evaluation_scores (evaluation_id, criterion_id, "
                                    "score) VALUES (?, ?, ?)"),
                     {evaluationId, criteria[i], e.scores[i]});
        }
    }

    // Gives the chosen day three arrivals without a departure, as on a working day in progress.
    void clockIns() {
        // Qt counts Monday as 1 and Sunday as 7, so Saturday and Sunday get no clock-ins.
        if (today_.dayOfWeek() > 5) return;
        const QString date = PayPeriodDays::ymd(today_);
        // A row that would break a uniqueness rule of the table is dropped by OR IGNORE instead of
        // failing the installation. The other rows of the statement are still inserted.
        db_.exec(QStringLiteral("INSERT OR IGNORE INTO attendance_records (employee_id, "
                                "work_date, clock_in, late_minutes, status, note, "
                                "expected_clock_in, expected_clock_out, source) VALUES "
                                "(?, ?, '08:50', 0, 'NORMAL', NULL, '09:00', '18:00', 'PUNCH'), "
                                "(?, ?, '08:57', 0, 'NORMAL', NULL, '09:00', '18:00', 'PUNCH'), "
                                "(?, ?, '09:12', 7, 'LATE', ?, '09:00', '18:00', 'PUNCH')"),
                 {id(0), date, id(1), date, id(4), date, QStringLiteral("출근 지연")});
    }

    OpsDatabase &ops_;
    VaultDatabase &vault_;
    // The connection of ops_, kept for the direct statements. Both names lead to the same database
    // and so to the same transaction.
    SqliteConnection &db_;
    QDate today_;
    // Owned by install(). Entry i is the id of kEmployees[i], filled in that order by employees().
    QList<qint64> &ids_;
};

// Every vault table, all keyed by the employee id.
const char *const kVaultTables[] = {"pii_fixed_allowances", "pii_salary_terms", "pii_bank_accounts",
                                    "pii_contacts", "pii_identities"};

// `ids` is ready-made SQL text from sqlIdList() and is placed behind IN as it is, so only lists of
// numeric ids may be passed. Used by the removal and by the cleanup after a failed installation. A
// vault table added later has to join kVaultTables, or its rows outlive the employee.
void deleteVaultRows(VaultDatabase &vault, const QString &ids) {
    for (const char *table : kVaultTables) {
        vault.db().exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table) +
                        QStringLiteral(" WHERE employee_id IN ") + ids);
    }
}

// Both databases in one go: the vault transaction inside the operations one. Should the
// operations commit fail once the vault has committed, `afterVaultCommitted` undoes what it
// can of the vault's part, best effort, and the failure passes on.
void inBothTransactions(OpsDatabase &ops, VaultDatabase &vault, const std::function<void()> &action,
                        const std::function<void()> &afterVaultCommitted) {
    // Set only after the inner transaction has returned, that is, once the vault has committed. A
    // failure inside `action` leaves it false, since both transactions then roll back on their own
    // and there is nothing to repair.
    bool vaultCommitted = false;
    try {
        runInTransaction(ops.db(), [&] {
            runInTransaction(vault.db(), action);
            vaultCommitted = true;
        });
    } catch (...) {
        // An empty function is allowed and means that there is no repair step; the removal calls
        // it that way.
        if (vaultCommitted && afterVaultCommitted) {
            try {
                // A failing repair is swallowed here so that the caller learns of the original
                // failure and not of the one that followed it.
                afterVaultCommitted();
            } catch (...) {
            }
        }
        // The inner handler has ended by now, so this passes on the exception first caught.
        throw;
    }
}

// One run of the removal for a fixed set of employee ids. It expects to be run inside both
// transactions and after the check for records that name the employees.
class SampleRemoval {
public:
    SampleRemoval(OpsDatabase &ops, VaultDatabase &vault, const QList<qint64> &ids)
        : db_(ops.db()), vault_(vault), ids_(ids), list_(sqlIdList(ids)) {}

    // Works from dependent rows towards the employees. Signatures go first because they are found
    // through the contracts, payrolls and evaluations deleted after them. The references in
    // detach() are cleared before the employees go, and organisation() follows last because it
    // keeps a department that still has employees.
    void run() {
        deleteVaultRows(vault_, list_);
        // Found before the payrolls go: a sample month still holding another employee's pay
        // is that employee's month now, with its approval.
        const QString months = sqlIdList(removableMonths());
        signatures(months);
        settlements();
        evaluations();
        payrolls(months);
        employeeRows();
        detach();
        db_.exec(QStringLiteral("DELETE FROM employees WHERE id IN ") + list_);
        organisation();
        db_.exec(QStringLiteral("DELETE FROM audit_logs WHERE action = ? AND entity_type = ?"),
                 {kSeedAction, kSeedEntity});
    }

private:
    // A sample month qualifies by its note and by holding no payroll of anyone outside the list.
    // If the operator has added one payroll of their own to July, the month is left out here, and
    // its period row and approval signature stay. A month without payrolls qualifies.
    QList<qint64> removableMonths() {
        QList<qint64> months;
        for (const SqlRow &row :
             db_.query(QStringLiteral("SELECT id FROM payroll_periods WHERE year = 2026 "
                                      "AND ((month = 7 AND note = ?) OR (month = 8 AND note = ?)) "
                                      "AND NOT EXISTS (SELECT 1 FROM payrolls p "
                                      "WHERE p.payroll_period_id = payroll_periods.id "
                                      "AND p.employee_id NOT IN ") +
                           list_ + QStringLiteral(")"),
                       {kJulyNote, kAugustNote})) {
            months << asInt(row["id"]);
        }
        return months;
    }

    // Signatures name their document only by type and id, so the ids have to be collected for each
    // type while the documents still exist.
    void signatures(const QString &months) {
        // Builds the subquery for the documents that the sample employees own in one table.
        const auto of = [&](const char *table) {
            return QStringLiteral("(SELECT id FROM ") + QString::fromLatin1(table) +
                   QStringLiteral(" WHERE employee_id IN ") + list_ + QStringLiteral(")");
        };
        // Two entries differ from the rest: certificate signatures are matched against the
        // employee ids themselves, and period approvals against the removable months. A new
        // signature type with employee documents needs an entry here, or its signatures stay
        // behind.
        const std::pair<const char *, QString> owned[] = {
            {SignatureDocumentType::contract, of("employment_contracts")},
            {SignatureDocumentType::certificate, list_},
            {SignatureDocumentType::payslip, of("payrolls")},
            {SignatureDocumentType::evaluation, of("evaluations")},
            {SignatureDocumentType::yearEnd, of("year_end_settlements")},
            {SignatureDocumentType::severance, of("severance_settlements")},
            {SignatureDocumentType::leaveAllowance, of("leave_allowance_settlements")},
            {SignatureDocumentType::payrollPeriod, months},
        };
        for (const auto &[type, documents] : owned) {
            db_.exec(QStringLiteral("DELETE FROM electronic_signatures WHERE document_type = ? "
                                    "AND document_id IN ") +
                         documents,
                     {type});
        }
    }

    // Deletes the rows themselves; their signatures have to be gone already, since these rows are
    // the way to find them.
    void settlements() {
        for (const char *table :
             {"year_end_settlements", "severance_settlements", "leave_allowance_settlements"}) {
            deleteOwned(table);
        }
    }

    void evaluations() {
        // The scores carry no employee id and can be reached only through their evaluation, so
        // they go first.
        db_.exec(QStringLiteral("DELETE FROM evaluation_scores WHERE evaluation_id IN "
                                "(SELECT id FROM evaluations WHERE employee_id IN ") +
                 list_ + QStringLiteral(")"));
        deleteOwned("evaluations");
        // Another employee's evaluation stays that employee's record, without its evaluator.
        db_.exec(QStringLiteral("UPDATE evaluations SET evaluator_employee_id = NULL "
                                "WHERE evaluator_employee_id IN ") +
                 list_);
    }

    void payrolls(const QString &months) {
        // As with the scores, the items are found through their payroll and must be deleted before
        // it.
        db_.exec(QStringLiteral("DELETE FROM payroll_items WHERE payroll_id IN "
                                "(SELECT id FROM payrolls WHERE employee_id IN ") +
                 list_ + QStringLiteral(")"));
        deleteOwned("payrolls");
        // `months` was chosen before the payrolls were deleted. The condition asks again at this
        // point, so a period that still holds a payroll is not removed.
        db_.exec(QStringLiteral("DELETE FROM payroll_periods WHERE id IN ") + months +
                 QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM payrolls p "
                                "WHERE p.payroll_period_id = payroll_periods.id)"));
        // The closing the installation made goes with its month; one the operator made stays.
        db_.exec(QStringLiteral("DELETE FROM attendance_month_locks WHERE year = 2026 AND "
                                "((month = 7 AND note = ?) OR (month = 8 AND note = ?)) "
                                "AND NOT EXISTS (SELECT 1 FROM payroll_periods p "
                                "WHERE p.year = 2026 AND p.month = attendance_month_locks.month)"),
                 {kJulyNote, kAugustNote});
    }

    // Tables whose rows belong to one employee and need no further condition. A new table with an
    // `employee_id` column has to be added here, or its rows stay behind or block the deletion of
    // the employee.
    void employeeRows() {
        for (const char *table :
             {"leave_requests", "attendance_records", "leave_balances", "employment_contracts",
              "career_history", "certificates", "pay_profiles", "employee_status_history",
              "work_rules", "access_employee_caps"}) {
            deleteOwned(table);
        }
        // The scope is stored as text, so it is parsed and compared in code instead of being
        // matched against the id list in SQL. A scope that isn't a whole number is passed over.
        for (const SqlRow &row : db_.query(QStringLiteral("SELECT scope_id FROM access_passwords "
                                                          "WHERE scope_type = 'EMPLOYEE'"))) {
            const QString scope = asString(row["scope_id"]);
            const auto employee = parseWholeNumber(scope);
            if (!employee || !ids_.contains(*employee)) continue;
            // Deletes by the text exactly as stored, not by the parsed number, so the row is
            // matched whatever way the number was written.
            db_.exec(QStringLiteral("DELETE FROM access_passwords "
                                    "WHERE scope_type = 'EMPLOYEE' AND scope_id = ?"),
                     {scope});
        }
    }

    // Clears references held by rows that are to survive: a department loses its manager and a
    // user account its link to the employee, but both stay.
    void detach() {
        db_.exec(QStringLiteral("UPDATE departments SET manager_employee_id = NULL "
                                "WHERE manager_employee_id IN ") +
                 list_);
        db_.exec(QStringLiteral("UPDATE app_users SET employee_id = NULL WHERE employee_id IN ") +
                 list_);
        // Only the built-in account of old versions, by its address: an operator may well have
        // named an account of their own "admin".
        db_.exec(QStringLiteral("DELETE FROM app_users WHERE email = ?"),
                 {QString::fromLatin1(legacyAdminEmail)});
    }

    // The departments and the cycle the installation made carry the seed time; one of the
    // same code or name that the operator made stays.
    void organisation() {
        const QString at = SampleSeed::seedTimestamp();
        for (const QString &code : kSampleDepartments) {
            // A department the installation made also stays when the operator has since put an
            // employee or a subdepartment into it, because both conditions must find nothing.
            db_.exec(QStringLiteral("DELETE FROM departments WHERE code = ? AND created_at = ? "
                                    "AND NOT EXISTS (SELECT 1 FROM employees e "
                                    "WHERE e.department_id = departments.id) "
                                    "AND NOT EXISTS (SELECT 1 FROM departments c "
                                    "WHERE c.parent_id = departments.id)"),
                     {code, at});
        }
        // Likewise kept while it holds an evaluation, which after the earlier steps can only be
        // one of another employee.
        db_.exec(QStringLiteral("DELETE FROM evaluation_cycles WHERE name = ? AND created_at = ? "
                                "AND NOT EXISTS (SELECT 1 FROM evaluations v "
                                "WHERE v.cycle_id = evaluation_cycles.id)"),
                 {kCycleName, at});
    }

    // A fixed table name of this class with an `employee_id` column.
    void deleteOwned(const char *table) {
        // The table name becomes part of the statement, so callers pass literals only.
        db_.exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table) +
                 QStringLiteral(" WHERE employee_id IN ") + list_);
    }

    SqliteConnection &db_;
    VaultDatabase &vault_;
    // Refers to the list in remove(), which has to outlive this object.
    const QList<qint64> &ids_;
    // The same ids as text for IN clauses, built once in the constructor. The set must not change
    // during the run, or the two would disagree.
    const QString list_;
};

// The operator's records that name a sample employee without being that employee's own: the
// removal leaves them, and so cannot take the employee they name.
struct NamingRecord {
    // Opens the message shown to the operator, ahead of the record's title.
    const char *kind;
    const char *table;
    const char *title;
    // A record counts as soon as one of these columns holds a sample employee. All three must be
    // filled, since a null entry would leave a bare "r." in the query.
    std::array<const char *, 3> columns;
};

// A further table that refers to employees without belonging to one is covered by adding an entry;
// the check builds its query from it.
constexpr NamingRecord kNamingRecords[] = {
    {"결재 문서",
     "approvals",
     "title",
     {"author_employee_id", "approver_employee_id", "reference_employee_id"}},
};

// Refuses, naming the first such record, before anything is deleted.
void refuseWhileNamed(SqliteConnection &db, const QString &idList) {
    for (const NamingRecord &record : kNamingRecords) {
        QStringList named;
        for (const char *column : record.columns) {
            named << QStringLiteral("r.") + QString::fromLatin1(column);
        }
        // The join puts the record's columns on the right of IN, as in "e.id IN
        // (r.author_employee_id, r.approver_employee_id, r.reference_employee_id)", so one query
        // covers the three roles and an empty column matches nobody. With several hits the lowest
        // record id is reported, then the lowest employee id.
        const auto rows = db.query(
            QStringLiteral("SELECT r.") + QString::fromLatin1(record.title) +
            QStringLiteral(" AS title, e.name AS name FROM ") + QString::fromLatin1(record.table) +
            QStringLiteral(" r JOIN employees e ON e.id IN (") + named.join(QStringLiteral(", ")) +
            QStringLiteral(") WHERE e.id IN ") + idList +
            QStringLiteral(" ORDER BY r.id, e.id LIMIT 1"));
        if (rows.empty()) continue;
        const QString title = asString(rows.front()["title"]);
        // The particle follows the title's own last sound, behind the closing bracket.
        const QString particle = KoreanParticle::subject(title).mid(title.size());
        // Thrown before remove() opens a transaction, so there is nothing to roll back. The
        // message names both the record and the employee, which tells the operator what to change
        // before trying again.
        throw StateError(QString::fromUtf8(record.kind) + QStringLiteral(" 「") + title +
                         QStringLiteral("」") + particle + QStringLiteral(" 예시 사원 ") +
                         KoreanParticle::object(asString(rows.front()["name"])) +
                         QStringLiteral(" 쓰고 있어 지울 수 없습니다."));
    }
}

// The employee numbers as the parameters of "employee_no IN (?, ?, ?, ?, ?, ?, ?)".
SqlParams markerParams() {
    // Supplies one value per entry of kEmployees, and the count has to equal the placeholders in
    // the statements that use it.
    SqlParams params;
    for (const SampleEmployee &e : kEmployees) params.push_back(e.number);
    return params;
}

}  // namespace

const QStringList &SampleSeed::sampleEmployeeNumbers() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList numbers = [] {
        QStringList out;
        for (const SampleEmployee &e : kEmployees) out << QString::fromLatin1(e.number);
        return out;
    }();
    return numbers;
}

// One matching employee is enough. A sample company of which the operator has deleted some
// employees still counts as present and is not completed by another installation.
bool SampleSeed::hasSampleData(const OpsDatabase &ops) {
    return scalarInt(ops.db(),
                     QStringLiteral("SELECT COUNT(*) FROM employees "
                                    "WHERE employee_no IN (?, ?, ?, ?, ?, ?, ?)"),
                     markerParams()) > 0;
}

// Passes no date on, so an installation started here takes the clock-ins of the local date.
void SampleSeed::applyVisibility(OpsDatabase &ops, VaultDatabase &vault, bool visible) {
    if (visible) {
        install(ops, vault);
    } else {
        remove(ops, vault);
    }
}

void SampleSeed::install(OpsDatabase &ops, VaultDatabase &vault,
                         const std::optional<QDate> &today) {
    if (hasSampleData(ops)) {
        // Also reached on a repeated call, so a sample company whose confirmed months were never
        // closed gets its closings without being installed again.
        closeConfirmedSampleMonths(ops.db());
        return;
    }
    // Lives outside the installation object because the cleanup below needs the ids after that
    // object is gone.
    QList<qint64> ids;
    // Employee ids of a rolled-back installation are handed out again: personal data left
    // under them would fall to whoever is saved next.
    const QDate day = today.value_or(QDate::currentDate());
    inBothTransactions(
        ops, vault, [&] { SampleInstall(ops, vault, day, ids).run(); },
        [&] {
            // The list is empty when the run failed before the first employee; there is nothing in
            // the vault to delete then.
            if (!ids.isEmpty()) deleteVaultRows(vault, sqlIdList(ids));
        });
    // These two run after the commit, outside the common transaction. A failure here reaches the
    // caller but leaves the sample company installed.
    ensureOrgMasters(ops);
    ops.ensurePayProfiles();
}

// Determines the ids once and hands the same set to the check and the removal. They are read by
// employee number, so an employee whose number was changed is no longer recognised.
void SampleSeed::remove(OpsDatabase &ops, VaultDatabase &vault) {
    QList<qint64> ids;
    for (const SqlRow &row :
         ops.db().query(QStringLiteral("SELECT id FROM employees "
                                       "WHERE employee_no IN (?, ?, ?, ?, ?, ?, ?) ORDER BY id"),
                        markerParams())) {
        ids << asInt(row["id"]);
    }
    if (ids.isEmpty()) return;
    refuseWhileNamed(ops.db(), sqlIdList(ids));
    // No repair step is given. Should the operations commit fail after the vault's, the employees
    // are still on file with their numbers, and a further call finds them and repeats the
    // deletion.
    inBothTransactions(
        ops, vault, [&] { SampleRemoval(ops, vault, ids).run(); }, nullptr);
}
