/*
 * Builds the SQLite DDL text for an HR and payroll database and hands it out as strings; nothing
 * here opens a connection or runs a statement. Column lists are held as raw string constants, and
 * small builders wrap them with a name and an optional IF NOT EXISTS. The statements are grouped
 * into a version 1 list and numbered step lists, which are built once on first use and then shared
 * by reference. A complete schema is the version 1 list followed by the steps in the order of
 * creationSteps(), so callers should run the statements in the order given. The remaining methods
 * give single statements for rebuilding or topping up individual tables.
 */
#include "db/ops_schema.h"

#include <QHash>

namespace {

// With Plain, the statement fails if the object already exists. With IfMissing, it succeeds and
// changes nothing, even when the existing object has different columns, so it cannot be used to
// alter a table.
enum class Mode { Plain, IfMissing };

// The name goes in unquoted, so it must be a valid bare SQL identifier. The body is the text
// between the outer parentheses, without a trailing comma. For example, "holidays" with IfMissing
// yields "CREATE TABLE IF NOT EXISTS holidays (", the body on the following lines, then ")".
QString createTable(const QString &name, const char *body, Mode mode) {
    return QStringLiteral("CREATE TABLE ") +
           (mode == Mode::IfMissing ? QStringLiteral("IF NOT EXISTS ") : QString()) + name +
           QStringLiteral(" (\n") + QString::fromUtf8(body) + QStringLiteral("\n)");
}

// The target holds both table and columns, as in "employees(department_id)". There is no option
// for UNIQUE, which is why appUsersEmailIndex() spells out its own statement.
QString createIndex(const char *name, const char *target, Mode mode) {
    return QStringLiteral("CREATE INDEX ") +
           (mode == Mode::IfMissing ? QStringLiteral("IF NOT EXISTS ") : QString()) +
           QString::fromUtf8(name) + QStringLiteral(" ON ") + QString::fromUtf8(target);
}

// ---- version 1 -------------------------------------------------------------------------------

constexpr const char *kDepartments = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  parent_id INTEGER,
  manager_employee_id INTEGER,
  sort_order INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)),
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (parent_id) REFERENCES departments(id))";

constexpr const char *kPositions = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  grade_level INTEGER NOT NULL,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)),
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL)";

// Shared by version1Group() and employeesTable(), so a column changed here changes both the fresh
// table and the rebuilt one. employment_type accepts any text, while employment_status is held to
// three values by its CHECK.
constexpr const char *kEmployees = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_no TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  name_en TEXT,
  department_id INTEGER NOT NULL,
  position_id INTEGER NOT NULL,
  hire_date TEXT NOT NULL,
  probation_end_date TEXT,
  resign_date TEXT,
  employment_type TEXT NOT NULL,
  employment_status TEXT NOT NULL CHECK (employment_status IN ('ACTIVE', 'LEAVE', 'RESIGNED')),
  job_title TEXT,
  work_location TEXT,
  weekly_work_hours REAL NOT NULL DEFAULT 40,
  memo TEXT,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)),
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (department_id) REFERENCES departments(id),
  FOREIGN KEY (position_id) REFERENCES positions(id))";

// The status list repeats the one in kEmployees. A new status has to be added to both CHECKs, or a
// change accepted by one table is rejected by the other.
constexpr const char *kEmployeeStatusHistory = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('ACTIVE', 'LEAVE', 'RESIGNED')),
  effective_date TEXT NOT NULL,
  end_date TEXT,
  reason TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// default_days may be NULL, which is distinct from 0, so readers need to handle both.
constexpr const char *kLeaveTypes = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  is_paid INTEGER NOT NULL DEFAULT 1 CHECK (is_paid IN (0, 1)),
  deducts_annual INTEGER NOT NULL DEFAULT 0 CHECK (deducts_annual IN (0, 1)),
  default_days REAL,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)),
  created_at TEXT NOT NULL)";

// days is REAL so that a fraction such as 0.5 fits. The table does not relate days, half_day and
// the two dates to each other; whoever writes the row has to keep them consistent. reviewed_by has
// no foreign key, so the database takes any integer there.
constexpr const char *kLeaveRequests = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  leave_type_id INTEGER NOT NULL,
  start_date TEXT NOT NULL,
  end_date TEXT NOT NULL,
  days REAL NOT NULL,
  half_day TEXT NOT NULL DEFAULT 'FULL' CHECK (half_day IN ('FULL', 'AM', 'PM')),
  reason TEXT,
  status TEXT NOT NULL CHECK (status IN ('PENDING', 'APPROVED', 'REJECTED', 'CANCELLED')),
  requested_at TEXT NOT NULL,
  reviewed_by INTEGER,
  reviewed_at TEXT,
  review_comment TEXT,
  FOREIGN KEY (employee_id) REFERENCES employees(id),
  FOREIGN KEY (leave_type_id) REFERENCES leave_types(id))";

// UNIQUE (employee_id, work_date) allows one row per employee and day, so a second clock event
// must update the row instead of inserting another. The dates are compared as text: '2024-03-05'
// and '2024-3-5' would count as two different days, so writers must stick to one format.
constexpr const char *kAttendanceRecords = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  work_date TEXT NOT NULL,
  clock_in TEXT,
  clock_out TEXT,
  work_minutes INTEGER NOT NULL DEFAULT 0,
  overtime_minutes INTEGER NOT NULL DEFAULT 0,
  night_minutes INTEGER NOT NULL DEFAULT 0,
  late_minutes INTEGER NOT NULL DEFAULT 0,
  status TEXT NOT NULL CHECK (status IN ('NORMAL', 'LATE', 'EARLY_LEAVE', 'ABSENT', 'LEAVE', 'HOLIDAY')),
  note TEXT,
  expected_clock_in TEXT,
  expected_clock_out TEXT,
  source TEXT NOT NULL DEFAULT 'MANUAL',
  comp_in_lieu INTEGER NOT NULL DEFAULT 0 CHECK (comp_in_lieu IN (0, 1)),
  comp_days REAL NOT NULL DEFAULT 0,
  UNIQUE (employee_id, work_date),
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// One row per date: two holidays that fall on the same day cannot both be stored.
constexpr const char *kHolidays = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  holiday_date TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  is_paid INTEGER NOT NULL DEFAULT 1 CHECK (is_paid IN (0, 1)))";

constexpr const char *kAllowanceTypes = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  is_taxable INTEGER NOT NULL DEFAULT 1 CHECK (is_taxable IN (0, 1)),
  is_fixed INTEGER NOT NULL DEFAULT 0 CHECK (is_fixed IN (0, 1)),
  description TEXT,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)))";

constexpr const char *kDeductionTypes = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  is_statutory INTEGER NOT NULL DEFAULT 0 CHECK (is_statutory IN (0, 1)),
  description TEXT,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)))";

// A year and month pair can occur once, and a month of 0 or 13 is rejected. status has no default,
// so an insert must supply it.
constexpr const char *kPayrollPeriods = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  year INTEGER NOT NULL,
  month INTEGER NOT NULL CHECK (month BETWEEN 1 AND 12),
  period_start TEXT NOT NULL,
  period_end TEXT NOT NULL,
  pay_date TEXT NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('OPEN', 'CALCULATED', 'CONFIRMED', 'PAID', 'LOCKED')),
  closed_at TEXT,
  note TEXT,
  created_at TEXT NOT NULL,
  UNIQUE (year, month))";

// One payroll per employee and period; recalculating has to update or replace the existing row.
// The table does not enforce that net_pay equals gross_pay minus total_deduction, so the three
// must be written together.
constexpr const char *kPayrolls = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  payroll_period_id INTEGER NOT NULL,
  employee_id INTEGER NOT NULL,
  work_days REAL NOT NULL DEFAULT 0,
  paid_leave_days REAL NOT NULL DEFAULT 0,
  unpaid_leave_days REAL NOT NULL DEFAULT 0,
  overtime_minutes INTEGER NOT NULL DEFAULT 0,
  gross_pay INTEGER NOT NULL DEFAULT 0,
  total_deduction INTEGER NOT NULL DEFAULT 0,
  net_pay INTEGER NOT NULL DEFAULT 0,
  status TEXT NOT NULL CHECK (status IN ('DRAFT', 'CONFIRMED', 'PAID')),
  confirmed_at TEXT,
  work_minutes INTEGER NOT NULL DEFAULT 0,
  night_minutes INTEGER NOT NULL DEFAULT 0,
  holiday_minutes INTEGER NOT NULL DEFAULT 0,
  absent_days REAL NOT NULL DEFAULT 0,
  UNIQUE (payroll_period_id, employee_id),
  FOREIGN KEY (payroll_period_id) REFERENCES payroll_periods(id),
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

constexpr const char *kPayrollItems = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  payroll_id INTEGER NOT NULL,
  item_kind TEXT NOT NULL CHECK (item_kind IN ('ALLOWANCE', 'DEDUCTION', 'EMPLOYER')),
  type_code TEXT NOT NULL,
  type_name TEXT NOT NULL,
  amount INTEGER NOT NULL,
  is_manual INTEGER NOT NULL DEFAULT 0 CHECK (is_manual IN (0, 1)),
  basis TEXT,
  FOREIGN KEY (payroll_id) REFERENCES payrolls(id) ON DELETE CASCADE)";

// employee_id may be NULL, so an account need not belong to an employee. Uniqueness of username
// and email uses SQLite's default binary comparison, under which 'Ann' and 'ann' are different
// values.
constexpr const char *kAppUsers = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  username TEXT NOT NULL UNIQUE,
  email TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  password_salt TEXT NOT NULL,
  role TEXT NOT NULL CHECK (role IN ('ADMIN', 'HR', 'PAYROLL', 'VIEWER')),
  employee_id INTEGER,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)),
  last_login_at TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// The key is the primary key, so saving a setting again must update or replace its row. Values are
// TEXT, which leaves conversion of numbers and flags to the reader.
constexpr const char *kAppSettings = R"(  key TEXT PRIMARY KEY,
  value TEXT NOT NULL,
  updated_at TEXT NOT NULL)";

// No foreign keys here: entity_id can refer to different tables depending on entity_type, and log
// rows stay in place when the user or entity they mention is deleted.
constexpr const char *kAuditLogs = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  actor_user_id INTEGER,
  action TEXT NOT NULL,
  entity_type TEXT NOT NULL,
  entity_id INTEGER,
  detail TEXT,
  created_at TEXT NOT NULL)";

// ---- step 2 ----------------------------------------------------------------------------------

constexpr const char *kWorkRules = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER,
  start_time TEXT NOT NULL DEFAULT '09:00',
  end_time TEXT NOT NULL DEFAULT '18:00',
  break_minutes INTEGER NOT NULL DEFAULT 60,
  late_grace_minutes INTEGER NOT NULL DEFAULT 5,
  weekly_hours REAL NOT NULL DEFAULT 40,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)),
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// One row per employee, year and leave type. No remaining balance is stored; it has to be worked
// out from the four day counts.
constexpr const char *kLeaveBalances = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  year INTEGER NOT NULL,
  leave_type_id INTEGER NOT NULL,
  granted_days REAL NOT NULL DEFAULT 0,
  used_days REAL NOT NULL DEFAULT 0,
  carried_days REAL NOT NULL DEFAULT 0,
  expired_days REAL NOT NULL DEFAULT 0,
  UNIQUE (employee_id, year, leave_type_id),
  FOREIGN KEY (employee_id) REFERENCES employees(id),
  FOREIGN KEY (leave_type_id) REFERENCES leave_types(id))";

// The Korean default title is the reason the body must be decoded as UTF-8 in createTable().
// work_days is a comma-separated list in one TEXT column, so the database cannot check its
// entries.
constexpr const char *kEmploymentContracts = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  contract_no TEXT NOT NULL UNIQUE,
  contract_type TEXT NOT NULL CHECK (contract_type IN ('PROBATION', 'REGULAR', 'FIXED_TERM', 'PART_TIME', 'INTERN')),
  title TEXT NOT NULL DEFAULT '근로계약서',
  start_date TEXT NOT NULL,
  end_date TEXT,
  probation_end_date TEXT,
  weekly_hours REAL NOT NULL DEFAULT 40,
  work_days TEXT NOT NULL DEFAULT '1,2,3,4,5',
  work_start_time TEXT NOT NULL DEFAULT '09:00',
  work_end_time TEXT NOT NULL DEFAULT '18:00',
  work_location TEXT,
  job_description TEXT,
  signed_date TEXT,
  status TEXT NOT NULL CHECK (status IN ('DRAFT', 'ACTIVE', 'EXPIRED', 'TERMINATED')),
  note TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// Neither year nor name is unique, so several cycles can exist within one year and code should
// identify a cycle by id.
constexpr const char *kEvaluationCycles = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  year INTEGER NOT NULL,
  name TEXT NOT NULL,
  start_date TEXT NOT NULL,
  end_date TEXT NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('OPEN', 'CLOSED')),
  created_at TEXT NOT NULL)";

constexpr const char *kEvaluationCriteria = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  weight INTEGER NOT NULL,
  max_score INTEGER NOT NULL DEFAULT 5,
  sort_order INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1)";

// An employee has at most one evaluation per cycle. Score, grade and confirmed_at may stay NULL,
// so a draft can be saved before they are known.
constexpr const char *kEvaluations = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  cycle_id INTEGER NOT NULL,
  employee_id INTEGER NOT NULL,
  evaluator_employee_id INTEGER,
  status TEXT NOT NULL CHECK (status IN ('DRAFT', 'SUBMITTED', 'CONFIRMED')),
  overall_score REAL,
  overall_grade TEXT,
  comment TEXT,
  confirmed_at TEXT,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL,
  UNIQUE (cycle_id, employee_id),
  FOREIGN KEY (cycle_id) REFERENCES evaluation_cycles(id),
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// Scores disappear with their evaluation, but a criterion cannot be deleted while scores refer to
// it; both depend on foreign key enforcement being on. The score is not compared with the
// criterion's max_score here, so the range has to be checked before writing.
constexpr const char *kEvaluationScores = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  evaluation_id INTEGER NOT NULL,
  criterion_id INTEGER NOT NULL,
  score REAL NOT NULL,
  comment TEXT,
  UNIQUE (evaluation_id, criterion_id),
  FOREIGN KEY (evaluation_id) REFERENCES evaluations(id) ON DELETE CASCADE,
  FOREIGN KEY (criterion_id) REFERENCES evaluation_criteria(id))";

// ---- step 3 ----------------------------------------------------------------------------------

constexpr const char *kEmploymentTypes = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  code TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  description TEXT,
  sort_order INTEGER NOT NULL DEFAULT 0,
  is_active INTEGER NOT NULL DEFAULT 1 CHECK (is_active IN (0, 1)))";

// The CHECK and the primary key together limit the table to a single row: a second insert with id
// 1 breaks the key, and another id breaks the CHECK. Even an insert without an id fails once the
// row exists, since SQLite would assign 2.
constexpr const char *kCompanyProfile = R"(  id INTEGER PRIMARY KEY CHECK (id = 1),
  name TEXT NOT NULL,
  name_en TEXT,
  business_no TEXT,
  address TEXT,
  phone TEXT,
  issuer_dept TEXT,
  issuer_name TEXT,
  representative TEXT NOT NULL DEFAULT '',
  business_type TEXT NOT NULL DEFAULT '',
  business_item TEXT NOT NULL DEFAULT '',
  seal_png BLOB,
  updated_at TEXT NOT NULL)";

constexpr const char *kCareerHistory = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  org_name TEXT NOT NULL,
  department_name TEXT,
  position_name TEXT,
  job_description TEXT,
  start_date TEXT NOT NULL,
  end_date TEXT,
  note TEXT,
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// Issuer department and name are columns of the certificate itself, so later edits to
// company_profile do not alter certificates already recorded.
constexpr const char *kCertificates = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  cert_type TEXT NOT NULL CHECK (cert_type IN ('EMPLOYMENT', 'CAREER', 'RESIGNATION')),
  purpose TEXT,
  issued_date TEXT NOT NULL,
  issuer_dept TEXT,
  issuer_name TEXT,
  submit_to TEXT,
  doc_no TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// ---- steps 4 and 5 ---------------------------------------------------------------------------

constexpr const char *kPayProfiles = R"(  employee_id INTEGER PRIMARY KEY,
  weekly_hours REAL NOT NULL DEFAULT 40,
  weekly_days REAL NOT NULL DEFAULT 5,
  deduct_np INTEGER NOT NULL DEFAULT 1 CHECK (deduct_np IN (0, 1)),
  deduct_hi INTEGER NOT NULL DEFAULT 1 CHECK (deduct_hi IN (0, 1)),
  deduct_ltc INTEGER NOT NULL DEFAULT 1 CHECK (deduct_ltc IN (0, 1)),
  deduct_ei INTEGER NOT NULL DEFAULT 1 CHECK (deduct_ei IN (0, 1)),
  tax_type TEXT NOT NULL DEFAULT 'EARNED' CHECK (tax_type IN ('EARNED', 'NONE', 'OTHER', 'BUSINESS')),
  dependents INTEGER NOT NULL DEFAULT 0,
  deduct_self INTEGER NOT NULL DEFAULT 1 CHECK (deduct_self IN (0, 1)),
  has_spouse INTEGER NOT NULL DEFAULT 0 CHECK (has_spouse IN (0, 1)),
  child_count INTEGER NOT NULL DEFAULT 0,
  disabled_self INTEGER NOT NULL DEFAULT 0 CHECK (disabled_self IN (0, 1)),
  disabled_dependents INTEGER NOT NULL DEFAULT 0,
  elderly_dependents INTEGER NOT NULL DEFAULT 0,
  is_single_parent INTEGER NOT NULL DEFAULT 0 CHECK (is_single_parent IN (0, 1)),
  is_female_householder INTEGER NOT NULL DEFAULT 0 CHECK (is_female_householder IN (0, 1)),
  tax_withhold_80 INTEGER NOT NULL DEFAULT 0 CHECK (tax_withhold_80 IN (0, 1)),
  updated_at TEXT NOT NULL,
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// Limited to one row in the same way as kCompanyProfile. The columns up to transport_allowance
// have no default, so the first insert must supply them. The rates that have defaults are
// fractions, not percentages: 0.0475 of 2,000,000 is 95,000, so entering 4.75 would be a hundred
// times too large.
constexpr const char *kPayrollSettings = R"(  id INTEGER PRIMARY KEY CHECK (id = 1),
  pension_rate REAL NOT NULL,
  pension_min INTEGER NOT NULL,
  pension_max INTEGER NOT NULL,
  health_rate REAL NOT NULL,
  ltc_of_health REAL NOT NULL,
  employment_rate REAL NOT NULL,
  meal_allowance INTEGER NOT NULL,
  meal_tax_free_cap INTEGER NOT NULL,
  transport_allowance INTEGER NOT NULL,
  other_income_rate REAL NOT NULL DEFAULT 0.08,
  business_income_rate REAL NOT NULL DEFAULT 0.03,
  personal_deduction INTEGER NOT NULL DEFAULT 1500000,
  disabled_deduction INTEGER NOT NULL DEFAULT 2000000,
  elderly_deduction INTEGER NOT NULL DEFAULT 1000000,
  female_householder_deduction INTEGER NOT NULL DEFAULT 500000,
  female_householder_income_cap INTEGER NOT NULL DEFAULT 30000000,
  single_parent_deduction INTEGER NOT NULL DEFAULT 1000000,
  child_credit_1 INTEGER NOT NULL DEFAULT 150000,
  child_credit_2 INTEGER NOT NULL DEFAULT 350000,
  child_credit_extra INTEGER NOT NULL DEFAULT 300000,
  show_deduct_self INTEGER NOT NULL DEFAULT 1,
  show_has_spouse INTEGER NOT NULL DEFAULT 1,
  show_dependents INTEGER NOT NULL DEFAULT 1,
  show_disabled_self INTEGER NOT NULL DEFAULT 1,
  show_disabled_dependents INTEGER NOT NULL DEFAULT 1,
  show_elderly_dependents INTEGER NOT NULL DEFAULT 1,
  show_single_parent INTEGER NOT NULL DEFAULT 1,
  show_child_count INTEGER NOT NULL DEFAULT 1,
  show_female_householder INTEGER NOT NULL DEFAULT 0,
  pension_employer_rate REAL NOT NULL DEFAULT 0.0475,
  health_employer_rate REAL NOT NULL DEFAULT 0.03595,
  employment_employer_rate REAL NOT NULL DEFAULT 0.009,
  employment_stability_rate REAL NOT NULL DEFAULT 0.0025,
  accident_rate REAL NOT NULL DEFAULT 0.007,
  updated_at TEXT NOT NULL)";

// ---- steps 11 to 14 --------------------------------------------------------------------------

constexpr const char *kYearEndSettlements = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  year INTEGER NOT NULL,
  employee_id INTEGER NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('DRAFT', 'CALCULATED', 'CONFIRMED')),
  payroll_months INTEGER NOT NULL DEFAULT 0,
  used_draft_payrolls INTEGER NOT NULL DEFAULT 0,
  gross_pay INTEGER NOT NULL DEFAULT 0,
  meal INTEGER NOT NULL DEFAULT 0,
  meal_tax_free INTEGER NOT NULL DEFAULT 0,
  national_pension INTEGER NOT NULL DEFAULT 0,
  health INTEGER NOT NULL DEFAULT 0,
  long_term_care INTEGER NOT NULL DEFAULT 0,
  employment INTEGER NOT NULL DEFAULT 0,
  withheld_income_tax INTEGER NOT NULL DEFAULT 0,
  withheld_local_tax INTEGER NOT NULL DEFAULT 0,
  other_earned INTEGER NOT NULL DEFAULT 0,
  credit_card INTEGER NOT NULL DEFAULT 0,
  debit_card INTEGER NOT NULL DEFAULT 0,
  cash_receipt INTEGER NOT NULL DEFAULT 0,
  medical INTEGER NOT NULL DEFAULT 0,
  education INTEGER NOT NULL DEFAULT 0,
  donation INTEGER NOT NULL DEFAULT 0,
  housing_loan INTEGER NOT NULL DEFAULT 0,
  pension_savings INTEGER NOT NULL DEFAULT 0,
  earned_deduction INTEGER NOT NULL DEFAULT 0,
  income_deduction INTEGER NOT NULL DEFAULT 0,
  earned_income INTEGER NOT NULL DEFAULT 0,
  tax_base INTEGER NOT NULL DEFAULT 0,
  calculated_tax INTEGER NOT NULL DEFAULT 0,
  tax_credit INTEGER NOT NULL DEFAULT 0,
  determined_tax INTEGER NOT NULL DEFAULT 0,
  determined_local_tax INTEGER NOT NULL DEFAULT 0,
  income_tax_diff INTEGER NOT NULL DEFAULT 0,
  local_tax_diff INTEGER NOT NULL DEFAULT 0,
  note TEXT,
  calculated_at TEXT,
  confirmed_at TEXT,
  UNIQUE (year, employee_id),
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// Each role can sign a given document once. document_key is NOT NULL because SQLite treats NULLs
// as distinct in a UNIQUE constraint, so a nullable key would let the same role sign twice.
// document_id has no foreign key, since its meaning depends on document_type; deleting a document
// therefore leaves its signatures behind unless code removes them.
constexpr const char *kElectronicSignatures = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  document_type TEXT NOT NULL,
  document_id INTEGER NOT NULL,
  document_key TEXT NOT NULL DEFAULT '',
  signer_role TEXT NOT NULL,
  signer_name TEXT NOT NULL,
  signer_user_id INTEGER,
  image_png BLOB NOT NULL,
  content_hash TEXT NOT NULL,
  signed_at TEXT NOT NULL,
  UNIQUE (document_type, document_id, document_key, signer_role))";

// The user id is the primary key, so each user has at most one saved image. Signed documents hold
// their own image_png, so replacing this one does not change them.
constexpr const char *kSavedSignatures = R"(  user_id INTEGER PRIMARY KEY,
  image_png BLOB NOT NULL,
  updated_at TEXT NOT NULL,
  FOREIGN KEY (user_id) REFERENCES app_users(id))";

// There is no UNIQUE constraint, so one employee can have several settlements, for instance an
// INTERIM one and later a FINAL one. hire_date_snapshot holds its own date, so a later correction
// to employees.hire_date does not reach existing rows.
constexpr const char *kSeveranceSettlements = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('FINAL', 'INTERIM')),
  as_of_date TEXT NOT NULL,
  hire_date_snapshot TEXT NOT NULL,
  service_days INTEGER NOT NULL DEFAULT 0,
  service_years REAL NOT NULL DEFAULT 0,
  avg_wage_daily INTEGER NOT NULL DEFAULT 0,
  ordinary_wage_daily INTEGER NOT NULL DEFAULT 0,
  used_wage_daily INTEGER NOT NULL DEFAULT 0,
  wage_3m_total INTEGER NOT NULL DEFAULT 0,
  wage_3m_manual INTEGER NOT NULL DEFAULT 0,
  amount INTEGER NOT NULL DEFAULT 0,
  used_fallback_wages INTEGER NOT NULL DEFAULT 0,
  under_one_year INTEGER NOT NULL DEFAULT 0,
  reason TEXT,
  status TEXT NOT NULL CHECK (status IN ('DRAFT', 'CALCULATED', 'CONFIRMED')),
  note TEXT,
  calculated_at TEXT,
  confirmed_at TEXT,
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// An employee can have two rows for the same year, one YEAR_END and one RESIGNATION, but not two
// of the same kind. payroll_id has no foreign key, so deleting that payroll does not clear it.
constexpr const char *kLeaveAllowanceSettlements = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  employee_id INTEGER NOT NULL,
  year INTEGER NOT NULL,
  kind TEXT NOT NULL CHECK (kind IN ('YEAR_END', 'RESIGNATION')),
  as_of_date TEXT NOT NULL,
  granted_days REAL NOT NULL DEFAULT 0,
  used_days REAL NOT NULL DEFAULT 0,
  remaining_days REAL NOT NULL DEFAULT 0,
  remaining_manual INTEGER NOT NULL DEFAULT 0,
  daily_wage INTEGER NOT NULL DEFAULT 0,
  amount INTEGER NOT NULL DEFAULT 0,
  status TEXT NOT NULL CHECK (status IN ('DRAFT', 'CALCULATED', 'CONFIRMED')),
  note TEXT,
  calculated_at TEXT,
  confirmed_at TEXT,
  payroll_id INTEGER,
  posted_at TEXT,
  UNIQUE (employee_id, year, kind),
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// ---- steps 16 and 17 -------------------------------------------------------------------------

constexpr const char *kAccessLockCaps = R"(  capability TEXT PRIMARY KEY,
  locked INTEGER NOT NULL DEFAULT 0 CHECK (locked IN (0, 1)))";

// scope_id is TEXT without a foreign key so that one column can serve four kinds of scope; an
// integer id is stored as its text. With the two-part key, '7' under POSITION and '7' under
// EMPLOYEE are separate rows. Removing a position or employee does not remove its row here.
constexpr const char *kAccessPasswords =
    R"(  scope_type TEXT NOT NULL CHECK (scope_type IN ('ADMIN', 'CAP', 'POSITION', 'EMPLOYEE')),
  scope_id TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  password_salt TEXT NOT NULL,
  PRIMARY KEY (scope_type, scope_id))";

// A row with allowed = 0 is different from having no row, so readers face three cases. Leaving
// allowed out of an insert stores 1.
constexpr const char *kAccessPositionCaps = R"(  position_id INTEGER NOT NULL,
  capability TEXT NOT NULL,
  allowed INTEGER NOT NULL DEFAULT 1 CHECK (allowed IN (0, 1)),
  PRIMARY KEY (position_id, capability),
  FOREIGN KEY (position_id) REFERENCES positions(id))";

constexpr const char *kAccessEmployeeCaps = R"(  employee_id INTEGER NOT NULL,
  capability TEXT NOT NULL,
  allowed INTEGER NOT NULL DEFAULT 1 CHECK (allowed IN (0, 1)),
  PRIMARY KEY (employee_id, capability),
  FOREIGN KEY (employee_id) REFERENCES employees(id))";

// Inserting just a year and month stores a locked month, because locked defaults to 1. A month
// without a row is a separate case from one with locked = 0.
constexpr const char *kAttendanceMonthLocks = R"(  year INTEGER NOT NULL,
  month INTEGER NOT NULL CHECK (month BETWEEN 1 AND 12),
  locked INTEGER NOT NULL DEFAULT 1 CHECK (locked IN (0, 1)),
  closed_at TEXT,
  note TEXT,
  PRIMARY KEY (year, month))";

// ---- step 21 ---------------------------------------------------------------------------------

constexpr const char *kApprovals = R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  doc_no TEXT NOT NULL,
  category TEXT NOT NULL DEFAULT 'GENERAL' CHECK (category IN ('WAIT', 'GENERAL', 'REFERENCE')),
  doc_type TEXT NOT NULL,
  title TEXT NOT NULL,
  body TEXT,
  author_employee_id INTEGER NOT NULL,
  reference_employee_id INTEGER,
  approver_employee_id INTEGER NOT NULL,
  priority TEXT NOT NULL DEFAULT 'NORMAL' CHECK (priority IN ('URGENT', 'HIGH', 'NORMAL', 'LOW')),
  status TEXT NOT NULL DEFAULT 'PENDING' CHECK (status IN ('PENDING', 'IN_PROGRESS', 'APPROVED', 'REJECTED')),
  review_comment TEXT,
  reviewed_at TEXT,
  created_at TEXT NOT NULL,
  FOREIGN KEY (author_employee_id) REFERENCES employees(id),
  FOREIGN KEY (reference_employee_id) REFERENCES employees(id),
  FOREIGN KEY (approver_employee_id) REFERENCES employees(id))";

// Produces one statement per pair, in list order, so the lists can be arranged with referenced
// tables ahead of those that refer to them.
QStringList tables(std::initializer_list<std::pair<const char *, const char *>> list, Mode mode) {
    QStringList out;
    for (const auto &[name, body] : list) out << createTable(QString::fromUtf8(name), body, mode);
    return out;
}

// SQLite looks only at the name when it handles IF NOT EXISTS. Reusing an index name for different
// columns would silently create nothing, so a changed index needs a new name or a drop first.
QStringList indexes(std::initializer_list<std::pair<const char *, const char *>> list, Mode mode) {
    QStringList out;
    for (const auto &[name, target] : list) out << createIndex(name, target, mode);
    return out;
}

// Every group uses IfMissing, so running a step again leaves existing objects alone. QHash has no
// defined iteration order, which is why the order lives separately in creationSteps(). A new key
// added here must be added there too; otherwise stepGroup() returns it but creationStatements()
// leaves it out.
QHash<int, QStringList> buildStepGroups() {
    constexpr Mode m = Mode::IfMissing;
    QHash<int, QStringList> g;
    // Tables come before indexes in the joined list because CREATE INDEX fails when its table does
    // not exist. The same holds for the other groups that have indexes.
    g[2] = tables({{"work_rules", kWorkRules},
                   {"leave_balances", kLeaveBalances},
                   {"employment_contracts", kEmploymentContracts},
                   {"evaluation_cycles", kEvaluationCycles},
                   {"evaluation_criteria", kEvaluationCriteria},
                   {"evaluations", kEvaluations},
                   {"evaluation_scores", kEvaluationScores}},
                  m) +
           indexes({{"idx_contracts_employee", "employment_contracts(employee_id)"},
                    {"idx_leave_balances_emp", "leave_balances(employee_id, year)"},
                    {"idx_evaluations_cycle", "evaluations(cycle_id)"}},
                   m);
    g[3] = tables({{"employment_types", kEmploymentTypes},
                   {"company_profile", kCompanyProfile},
                   {"career_history", kCareerHistory},
                   {"certificates", kCertificates}},
                  m) +
           indexes({{"idx_career_employee", "career_history(employee_id)"}}, m);
    // pay_profiles uses employee_id as its primary key, so an employee has at most one profile and
    // no extra index is needed to find it.
    g[4] = tables({{"pay_profiles", kPayProfiles}}, m);
    // This creates the table but no row; the settings row has to be inserted separately.
    g[5] = tables({{"payroll_settings", kPayrollSettings}}, m);
    // The table's UNIQUE (year, employee_id) allows one settlement per employee and year.
    g[11] = tables({{"year_end_settlements", kYearEndSettlements}}, m) +
            indexes({{"idx_year_end_year", "year_end_settlements(year)"}}, m);
    // saved_signatures refers to app_users, which comes from the version 1 group, so that group
    // has to be in place before rows are written here.
    g[12] =
        tables({{"electronic_signatures", kElectronicSignatures},
                {"saved_signatures", kSavedSignatures}},
               m) +
        indexes({{"idx_esign_document", "electronic_signatures(document_type, document_id)"}}, m);
    g[13] = tables({{"severance_settlements", kSeveranceSettlements}}, m) +
            indexes({{"idx_severance_employee", "severance_settlements(employee_id)"}}, m);
    g[14] =
        tables({{"leave_allowance_settlements", kLeaveAllowanceSettlements}}, m) +
        indexes({{"idx_leave_allowance_emp", "leave_allowance_settlements(employee_id, year)"}}, m);
    g[16] = tables({{"access_lock_caps", kAccessLockCaps},
                    {"access_passwords", kAccessPasswords},
                    {"access_position_caps", kAccessPositionCaps},
                    {"access_employee_caps", kAccessEmployeeCaps}},
                   m);
    g[17] = tables({{"attendance_month_locks", kAttendanceMonthLocks}}, m);
    // The index on (status, created_at) lets a query for one status read its rows already in
    // creation order, without a separate sort.
    g[21] = tables({{"approvals", kApprovals}}, m) +
            indexes({{"idx_approvals_status", "approvals(status, created_at)"},
                     {"idx_approvals_author", "approvals(author_employee_id)"}},
                    m);
    return g;
}

// The function-local static is built on the first call, and C++ guarantees that happens once even
// with several threads. The reference stays valid until program exit, so stepGroup() can return
// references into it.
const QHash<int, QStringList> &stepGroups() {
    static const QHash<int, QStringList> groups = buildStepGroups();
    return groups;
}

}  // namespace

// Plain mode makes these statements fail on a database that already has one of the tables, instead
// of quietly accepting an older layout. The list holds 16 tables followed by 6 indexes. Its
// employees and payroll_items indexes are repeated in employeesIndexStatements() and
// payrollItemsIndex(), so a change to them belongs in both places.
const QStringList &OpsSchema::version1Group() {
    static const QStringList group = [] {
        constexpr Mode m = Mode::Plain;
        return tables({{"departments", kDepartments},
                       {"positions", kPositions},
                       {"employees", kEmployees},
                       {"employee_status_history", kEmployeeStatusHistory},
                       {"leave_types", kLeaveTypes},
                       {"leave_requests", kLeaveRequests},
                       {"attendance_records", kAttendanceRecords},
                       {"holidays", kHolidays},
                       {"allowance_types", kAllowanceTypes},
                       {"deduction_types", kDeductionTypes},
                       {"payroll_periods", kPayrollPeriods},
                       {"payrolls", kPayrolls},
                       {"payroll_items", kPayrollItems},
                       {"app_users", kAppUsers},
                       {"app_settings", kAppSettings},
                       {"audit_logs", kAuditLogs}},
                      m) +
               indexes({{"idx_employees_dept", "employees(department_id)"},
                        {"idx_employees_status", "employees(employment_status)"},
                        {"idx_attendance_date", "attendance_records(work_date)"},
                        {"idx_leave_emp", "leave_requests(employee_id, start_date)"},
                        {"idx_payrolls_period", "payrolls(payroll_period_id)"},
                        {"idx_payroll_items_payroll", "payroll_items(payroll_id)"}},
                       m);
    }();
    return group;
}

// A step without a group, such as 6, gives an empty list and not an error, so a caller can loop
// over step numbers without testing each one, but a mistyped number goes unnoticed.
const QStringList &OpsSchema::stepGroup(int step) {
    static const QStringList none;
    const auto &groups = stepGroups();
    // QHash::value() would return a temporary copy, and the returned reference would dangle. The
    // iterator gives access to the stored list itself.
    const auto it = groups.constFind(step);
    // Both branches are const QStringList lvalues, so the conditional yields a reference to one of
    // them without copying.
    return it == groups.constEnd() ? none : *it;
}

// Ascending order, with gaps: 6 to 10, 15 and 18 to 20 have no group of creation statements. The
// list must match the keys set in buildStepGroups().
const QList<int> &OpsSchema::creationSteps() {
    static const QList<int> steps{2, 3, 4, 5, 11, 12, 13, 14, 16, 17, 21};
    return steps;
}

// Works on its own copy of the version 1 list, so appending does not touch the shared static. The
// result is 22 version 1 statements plus 34 from the steps, 56 in total, with version 1 first
// because later tables refer to employees, positions, leave_types and app_users.
QStringList OpsSchema::creationStatements() {
    QStringList all = version1Group();
    for (const int step : creationSteps()) all += stepGroup(step);
    return all;
}

// Gives the employees layout under a chosen name, so a replacement can be built beside the
// existing table. Plain mode makes it fail if a table of that name is left over, which prevents
// copying rows into an unexpected layout.
QString OpsSchema::employeesTable(const QString &tableName) {
    return createTable(tableName, kEmployees, Mode::Plain);
}

// Dropping a table in SQLite drops its indexes too, so a rebuilt employees table needs these
// again. Run them after the old table is gone and the new one is named employees: while the old
// indexes exist, IF NOT EXISTS skips both statements, and the later drop would leave the table
// with neither.
QStringList OpsSchema::employeesIndexStatements() {
    return indexes({{"idx_employees_dept", "employees(department_id)"},
                    {"idx_employees_status", "employees(employment_status)"}},
                   Mode::IfMissing);
}

// Has its own column list, which ends at amount and lacks the is_manual and basis columns of
// kPayrollItems. A column added to that constant therefore does not reach this table, and a row
// copy into it must name its columns. The item_kind values are repeated here and need to stay in
// line with kPayrollItems.
QString OpsSchema::payrollItemsRebuildTable() {
    return createTable(QStringLiteral("payroll_items_new"),
                       R"(  id INTEGER PRIMARY KEY AUTOINCREMENT,
  payroll_id INTEGER NOT NULL,
  item_kind TEXT NOT NULL CHECK (item_kind IN ('ALLOWANCE', 'DEDUCTION', 'EMPLOYER')),
  type_code TEXT NOT NULL,
  type_name TEXT NOT NULL,
  amount INTEGER NOT NULL,
  FOREIGN KEY (payroll_id) REFERENCES payrolls(id) ON DELETE CASCADE)",
                       Mode::Plain);
}

// To be run once the rebuilt table carries the name payroll_items and the old one has been
// dropped, for the same reason as the employees indexes.
QString OpsSchema::payrollItemsIndex() {
    return createIndex("idx_payroll_items_payroll", "payroll_items(payroll_id)", Mode::IfMissing);
}

// Same columns as in version 1, but tolerant of an existing table, so it can run on a database
// that may already have app_settings.
QString OpsSchema::appSettingsIfMissing() {
    return createTable(QStringLiteral("app_settings"), kAppSettings, Mode::IfMissing);
}

// Creation fails if two existing rows share an email, so duplicates must be resolved first. A
// table made from kAppUsers already enforces this through its UNIQUE column; the index gives the
// same guarantee to an app_users table whose email column lacks that constraint.
QString OpsSchema::appUsersEmailIndex() {
    return QStringLiteral(
        "CREATE UNIQUE INDEX IF NOT EXISTS idx_app_users_email ON app_users(email)");
}
