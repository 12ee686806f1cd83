/*
 * Fills a database with the master data the program needs and brings a few built-in entries up to
 * date. Most steps insert only when their table is empty, so running it again leaves the
 * operator's data alone; holidays are checked year by year. Other steps act on each run: one
 * settings insert that skips existing keys, one corrected description, the naming of seeded career
 * rows and the removal of a built-in account. The steps are ordered, since some fill a table that
 * a later one tests or read what an earlier one stored.
 */
#include "db/sample_seed.h"

#include "db/built_in_leave_types.h"
#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/sqlite_connection.h"
#include "db/whole_number.h"
#include "models/mail_placeholders.h"
#include "services/payroll/korean_holidays.h"
#include "utils/app_error.h"

namespace {

// The year whose public holidays a new database starts with.
constexpr int kHolidayYear = 2026;

// The two flags go to is_taxable and is_fixed as they stand; the rows are inserted as active.
struct AllowanceSeed {
    const char *code;
    const char *name;
    bool taxable;
    bool fixed;
    const char *description;
};

// Used only when the allowance table is empty, so an edit here does not reach a database that
// already has allowances. Rates and limits in the descriptions are display text and are not read
// by any code here.
constexpr AllowanceSeed kAllowanceTypes[] = {
    {"BASE", "기본급", true, true, "월 계약 기본급"},
    {"WH", "주휴수당", true, false, "주 소정근로 15시간 이상 주휴"},
    {"OT", "연장수당", true, false, "통상시급 × 1.5 × 연장시간"},
    {"NIGHT", "야간수당", true, false, "통상시급 × 0.5 × 야간시간"},
    {"HOLIDAY", "휴일수당", true, false, "통상시급 × 1.5 × 휴일근로시간"},
    {"ANNUAL_LEAVE", "연차수당", true, false, "미사용 연차. 급여대장에 자동으로 넣지 않음"},
    {"MEAL", "식대", false, true, "월 고정 식대 (비과세 한도 20만원)"},
    {"TRANSPORT", "교통비", true, true, "월 고정 교통비"},
    {"POSITION", "직책수당", true, true, "직책 보전 수당"},
};

// The share is 0.9448 % of pay over the 7.19 % health rate and is kept unrounded.
constexpr char kLtcDescription[] =
    "건강보험료 × 0.9448% ÷ 7.19% (반올림하지 않은 전체 자릿수, 2026 고시)";
// What files seeded before said, with the share rounded.
constexpr char kOldLtcDescription[] = "건강보험료의 12.95%";

// Needs no statutory flag, because the insert marks each of these deductions as statutory.
struct CodeNameSeed {
    const char *code;
    const char *name;
    const char *description;
};

// The percentages are wording only; the payroll rates are kept in the payroll settings. The
// long-term care entry shares its text with the UPDATE that corrects existing rows, so new and
// corrected databases read alike. Its share works out at 0.9448 ÷ 7.19, or about 13.14 % of the
// health premium.
constexpr CodeNameSeed kDeductionTypes[] = {
    {"NP", "국민연금", "근로자 부담 4.75% (2026 고시, 상한 659만원)"},
    {"HI", "건강보험", "근로자 부담 3.595% (2026 고시)"},
    {"LTC", "장기요양", kLtcDescription},
    {"EI", "고용보험", "근로자 부담 0.9%"},
    {"IT", "소득세", "근로소득공제·기본세율 간이 원천징수"},
    {"LIT", "지방소득세", "소득세의 10%"},
};

struct CriterionSeed {
    const char *code;
    const char *name;
    int weight;
    int sortOrder;
};

// The weights add up to 100 (40 + 20 + 20 + 20); keep that total when changing one.
constexpr CriterionSeed kEvaluationCriteria[] = {
    {"PERF", "업무성과", 40, 1},
    {"COLLAB", "협업", 20, 2},
    {"ATTITUDE", "성실/태도", 20, 3},
    {"GROWTH", "성장가능성", 20, 4},
};

struct EmploymentTypeSeed {
    const char *code;
    const char *name;
    const char *description;
    int sortOrder;
};

// The sort numbers go up in tens, which leaves room to place a further type between two of these
// without renumbering.
constexpr EmploymentTypeSeed kEmploymentTypes[] = {
    {"REGULAR", "정규직", "표준근로계약", 10},
    {"CONTRACT", "계약직", "기간제 근로계약", 20},
    {"PART_TIME", "아르바이트", "아르바이트 근로계약", 30},
    {"SHORT_TIME", "단시간근로", "단시간근로자 근로계약", 40},
    {"DAILY", "일용근로", "일용근로자 근로계약", 50},
    {"FOREIGN", "외국인근로", "외국인근로자 근로계약", 60},
    {"INTERN", "인턴", "인턴/실습", 70},
};

// The company name the seeded profile carries until the operator enters one, and the sample
// company's own.
const QString kSeedCompany = QStringLiteral("Dorvik");
// The note of the career row the seeding gives each employee at this company.
const QString kCurrentJob = QStringLiteral("현 직장");

}  // namespace

// Without a given date, the system date decides which years get holidays.
void SampleSeed::run(OpsDatabase &ops, const std::optional<QDate> &today) {
    // Comes before the yearly holidays: it seeds the fixed holiday year only into an empty table,
    // and holidays of another year inserted first would make it skip that step.
    ensureMasterCatalog(ops);
    // In December the calendar already shows the coming year.
    ensureYearHolidays(ops, today.value_or(QDate::currentDate()));
    seedHrModules(ops.db());
    ensureOrgMasters(ops);
    ops.ensurePayProfiles();
    ops.payrollSettings().ensurePayrollSettings();
    purgeSampleAdmin(ops);
}

// The profile is stored before the careers, which take the company name from it. Naming the
// careers is not tied to an empty table, because the operator may enter the company name long
// after the first run.
void SampleSeed::ensureOrgMasters(OpsDatabase &ops) {
    SqliteConnection &db = ops.db();
    if (isEmpty(db, "employment_types")) seedEmploymentTypes(db);
    if (isEmpty(db, "company_profile")) seedCompanyProfile(db);
    if (isEmpty(db, "career_history")) seedCareers(ops);
    nameSeededCareers(ops);
}

// Calls ensureLeaveTypes last, since any row it added beforehand would make the table look filled
// and keep the basic types out.
void SampleSeed::ensureMasterCatalog(OpsDatabase &ops) {
    SqliteConnection &db = ops.db();
    ensureBareOrg(db);
    if (isEmpty(db, "leave_types")) seedLeaveTypes(db);
    ensureHolidaysAndPayCodes(ops);
    ops.ensureLeaveTypes();
}

// An employee needs both a department and a position, so a new database gets one of each. The
// tables are tested separately: a company that has departments but no positions receives only the
// position.
void SampleSeed::ensureBareOrg(SqliteConnection &db) {
    const QString at = seedTimestamp();
    if (isEmpty(db, "departments")) {
        db.exec(QStringLiteral("INSERT INTO departments (code, name, parent_id, sort_order, "
                               "is_active, created_at, updated_at) "
                               "VALUES (?, ?, NULL, 0, 1, ?, ?)"),
                {QStringLiteral("HQ"), QStringLiteral("본사"), at, at});
    }
    if (isEmpty(db, "positions")) {
        db.exec(QStringLiteral("INSERT INTO positions (code, name, grade_level, is_active, "
                               "created_at, updated_at) VALUES (?, ?, 60, 1, ?, ?)"),
                {QStringLiteral("STAFF"), QStringLiteral("사원"), at, at});
    }
}

// Takes only the first kBasicLeaveTypeCount entries of the built-in list, so the order of that
// list decides which types a new database starts with.
void SampleSeed::seedLeaveTypes(SqliteConnection &db) {
    for (int i = 0; i < kBasicLeaveTypeCount; ++i) {
        const BuiltInLeaveType &t = kBuiltInLeaveTypes[i];
        db.exec(QStringLiteral("INSERT INTO leave_types (code, name, is_paid, deducts_annual, "
                               "default_days, is_active, created_at) VALUES (?, ?, ?, ?, ?, 1, ?)"),
                {t.code, t.name, t.paid, t.deductsAnnual, t.defaultDays, seedTimestamp()});
    }
}

// Covers the current year and the next: a run in 2027 looks at 2027 and 2028. A year with even one
// holiday on file is left untouched, so dates the operator has edited or removed are not brought
// back.
void SampleSeed::ensureYearHolidays(OpsDatabase &ops, const QDate &today) {
    SqliteConnection &db = ops.db();
    for (const int year : {today.year(), today.year() + 1}) {
        // Five characters with the hyphen, such as "2027-", matched against the start of dates
        // like 2027-03-01.
        const QString prefix = QString::number(year) + QLatin1Char('-');
        if (scalarInt(db,
                      QStringLiteral(
                          "SELECT COUNT(*) FROM holidays WHERE substr(holiday_date, 1, 5) = ?"),
                      {prefix}) > 0) {
            continue;
        }
        // The whole year is generated before the first insert, so a year that cannot be worked out
        // leaves no partial list behind. Only StateError is handled; other errors reach the
        // caller.
        QList<KoreanHoliday> generated;
        try {
            generated = KoreanHolidays::forYear(year);
        } catch (const StateError &) {
            continue;  // beyond the table of lunar dates: the operator enters them
        }
        for (const KoreanHoliday &h : generated) {
            db.exec(QStringLiteral(
                        "INSERT INTO holidays (holiday_date, name, is_paid) VALUES (?, ?, 1)"),
                    {h.date, h.name});
        }
    }
}

// Each table has its own emptiness test, so one the operator has filled does not stop the others
// from being seeded.
void SampleSeed::ensureHolidaysAndPayCodes(OpsDatabase &ops) {
    SqliteConnection &db = ops.db();
    if (isEmpty(db, "holidays")) {
        // The year is fixed and does not follow today's date; ensureYearHolidays adds the current
        // years afterwards.
        for (const KoreanHoliday &h : KoreanHolidays::forYear(kHolidayYear)) {
            db.exec(QStringLiteral(
                        "INSERT INTO holidays (holiday_date, name, is_paid) VALUES (?, ?, 1)"),
                    {h.date, h.name});
        }
    }
    if (isEmpty(db, "allowance_types")) {
        for (const AllowanceSeed &a : kAllowanceTypes) {
            db.exec(QStringLiteral("INSERT INTO allowance_types (code, name, is_taxable, "
                                   "is_fixed, description, is_active) VALUES (?, ?, ?, ?, ?, 1)"),
                    {a.code, a.name, a.taxable, a.fixed, a.description});
        }
    }
    // Follows the seeding for the same reason as with leave types: a row added earlier would make
    // the table count as filled.
    ops.ensureAllowanceTypes();
    if (isEmpty(db, "deduction_types")) {
        for (const CodeNameSeed &d : kDeductionTypes) {
            // The literal 1 after the name marks the deduction as statutory, and the last one
            // makes it active.
            db.exec(QStringLiteral("INSERT INTO deduction_types (code, name, is_statutory, "
                                   "description, is_active) VALUES (?, ?, 1, ?, 1)"),
                    {d.code, d.name, d.description});
        }
    }
    // Only the built-in text is replaced; a description the company wrote stays.
    db.exec(QStringLiteral("UPDATE deduction_types SET description = ? "
                           "WHERE code = 'LTC' AND description = ?"),
            {kLtcDescription, kOldLtcDescription});
    const QString at = seedTimestamp();
    // Keys already present are skipped, so a company name entered by the operator outlives later
    // runs.
    db.exec(QStringLiteral("INSERT OR IGNORE INTO app_settings (key, value, updated_at) "
                           "VALUES (?, ?, ?), (?, ?, ?)"),
            {QStringLiteral("company_name"), kSeedCompany, at, QStringLiteral("schema_version"),
             QStringLiteral("1"), at});
}

// Adds one work rule that belongs to no employee, and the evaluation criteria; either is skipped
// when its table has rows.
void SampleSeed::seedHrModules(SqliteConnection &db) {
    if (isEmpty(db, "work_rules")) {
        db.exec(QStringLiteral("INSERT INTO work_rules (employee_id, start_time, end_time, "
                               "break_minutes, late_grace_minutes, weekly_hours, is_active) "
                               "VALUES (NULL, ?, ?, 60, 5, 40, 1)"),
                {QStringLiteral("09:00"), QStringLiteral("18:00")});
    }
    if (isEmpty(db, "evaluation_criteria")) {
        for (const CriterionSeed &c : kEvaluationCriteria) {
            // The maximum score is 5 for all seeded criteria, while their weights differ.
            db.exec(QStringLiteral("INSERT INTO evaluation_criteria (code, name, weight, "
                                   "max_score, sort_order, is_active) VALUES (?, ?, ?, 5, ?, 1)"),
                    {c.code, c.name, c.weight, c.sortOrder});
        }
    }
}

// Relies on the caller having found the table empty; calling it again would try to insert the same
// codes.
void SampleSeed::seedEmploymentTypes(SqliteConnection &db) {
    for (const EmploymentTypeSeed &t : kEmploymentTypes) {
        db.exec(QStringLiteral("INSERT INTO employment_types (code, name, description, "
                               "sort_order, is_active) VALUES (?, ?, ?, ?, 1)"),
                {t.code, t.name, t.description, t.sortOrder});
    }
}

void SampleSeed::seedCompanyProfile(SqliteConnection &db) {
    // While no row exists the company read gives the built-in placeholder profile: storing
    // exactly that keeps documents unchanged by the seeding.
    const CompanyProfile placeholder = OrgRepository(db).company();
    db.exec(QStringLiteral("INSERT INTO company_profile (id, name, name_en, business_no, "
                           "address, phone, issuer_dept, issuer_name, updated_at) "
                           "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {placeholder.name, placeholder.nameEn, placeholder.businessNo, placeholder.address,
             placeholder.phone, placeholder.issuerDept, placeholder.issuerName, seedTimestamp()});
}

// Gives each employee one career row running from the hire date to the resignation date, with no
// end date for someone still employed. The note written here is what nameSeededCareers later looks
// for, so the two must keep using the same constant.
void SampleSeed::seedCareers(OpsDatabase &ops) {
    const QString company = OrgRepository(ops.db()).company().name;
    const QStringList &sample = sampleEmployeeNumbers();
    for (const Employee &e : ops.employees()) {
        // Sample employees always get the sample company's name, even if the profile already
        // carries another; everyone else gets the name in the profile.
        ops.db().exec(QStringLiteral("INSERT INTO career_history (employee_id, org_name, "
                                     "department_name, position_name, job_description, "
                                     "start_date, end_date, note) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                      {e.id, sample.contains(e.employeeNo) ? kSeedCompany : company,
                       e.departmentName, e.positionName, e.jobTitle, e.hireDate, e.resignDate,
                       kCurrentJob});
    }
}

// Replaces the placeholder company name in seeded career rows once the operator has entered a real
// one.
void SampleSeed::nameSeededCareers(OpsDatabase &ops) {
    SqliteConnection &db = ops.db();
    const QString company = OrgRepository(db).company().name.trimmed();
    // A blank name or the placeholder itself gives nothing to rename to, so the rows wait for a
    // later run.
    if (company.isEmpty() || company == kSeedCompany) return;
    // Renamed rows no longer carry the placeholder, so a company renamed later leaves them.
    SqlParams params{company, kSeedCompany, kCurrentJob};
    // The statement has seven marks for these numbers after the three values above, so the list
    // must hold exactly seven; changing its length means changing the marks too.
    for (const QString &number : sampleEmployeeNumbers()) params.push_back(number);
    // A row must carry both the placeholder and the seeding's note, so other career entries stay
    // as they are, and sample employees are excluded because the name is correct for them.
    db.exec(QStringLiteral("UPDATE career_history SET org_name = ? WHERE org_name = ? AND note = ? "
                           "AND employee_id NOT IN (SELECT id FROM employees "
                           "WHERE employee_no IN (?, ?, ?, ?, ?, ?, ?))"),
            params);
}

// Removes the built-in account together with what belongs to it, but keeps signatures on documents
// and audit entries, which merely lose their link to the user.
void SampleSeed::purgeSampleAdmin(OpsDatabase &ops) {
    SqliteConnection &db = ops.db();
    // Matched by the old built-in address alone: an operator may well have named a program
    // account "admin", and that account is theirs.
    const QString legacy = QString::fromLatin1(legacyAdminEmail);
    // Several accounts can match, through either the user name or the email. Only the columns are
    // lowered for the comparison, so the constant must itself be in lower case.
    QList<qint64> ids;
    for (const SqlRow &row :
         db.query(QStringLiteral("SELECT id FROM app_users "
                                 "WHERE lower(username) = ? OR lower(email) = ?"),
                  {legacy, legacy})) {
        ids << asInt(row["id"]);
    }
    // The usual case after the first removal; it also keeps an empty id list out of the statements
    // below.
    if (ids.isEmpty()) return;

    // The list is put into the SQL as text, which works because it is built from integer ids read
    // from the table.
    const QString idList = sqlIdList(ids);

    // A setting that does not parse as a whole number gives none, and the session is then left as
    // it is.
    const auto actor = parseWholeNumber(ops.settingValue(QStringLiteral("session_actor_user_id")));
    // The session is cleared only if it belongs to an account being removed; anyone else stays the
    // current actor.
    if (actor && ids.contains(*actor)) {
        db.exec(QStringLiteral("DELETE FROM app_settings WHERE key IN (?, ?)"),
                {QStringLiteral("session_actor_user_id"), QStringLiteral("session_actor_name")});
        ops.accounts().clearSessionActor();
    }
    // Rows that refer to the accounts are dealt with before the accounts are deleted, so no
    // reference is left pointing at a missing user and enforced foreign keys have no reason to
    // refuse the last step.
    db.exec(QStringLiteral("DELETE FROM saved_signatures WHERE user_id IN ") + idList);
    // The signature itself stays with its document; only the signer's id is cleared.
    db.exec(QStringLiteral("UPDATE electronic_signatures SET signer_user_id = NULL "
                           "WHERE signer_user_id IN ") +
            idList);
    db.exec(QStringLiteral("UPDATE audit_logs SET actor_user_id = NULL WHERE actor_user_id IN ") +
            idList);
    db.exec(QStringLiteral("DELETE FROM app_users WHERE id IN ") + idList);
}

// A table name cannot be bound as a parameter, so it is joined into the SQL; pass only fixed
// names, as the callers here do. Inactive rows count as well, so a table whose entries are all
// switched off is not seeded again.
bool SampleSeed::isEmpty(SqliteConnection &db, const char *table) {
    return scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)) == 0;
}
