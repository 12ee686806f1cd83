/*
 * Turns a dashboard snapshot into the list of figure cards, each with its text, colour, icon and
 * click target. It only reads its arguments, so a new snapshot or theme needs a new call.
 */
#include "ui/dashboard/dashboard_figures.h"

#include "theme/app_colors.h"
#include "utils/format.h"
#include "models/stored_codes.h"

namespace {

// The unit is read as UTF-8 and follows the number without a space: 3 and "명" give "3명".
QString count(qint64 value, const char *unit) {
    return QString::number(value) + QString::fromUtf8(unit);
}

}  // namespace

// The cards appear in the order of this list. Section and tab go to the navigation as they stand,
// so they must match the order of the tabs there. Some colours depend on the count: no open pay
// month is success and one or more is warning, while two late arrivals today are danger. Only the
// two headcounts name an employee status.
std::vector<DashboardFigures::Figure> DashboardFigures::of(const DashboardSnapshot &s,
                                                           const AppColors &c) {
    const QString employees = QStringLiteral("employees");
    const QString work = QStringLiteral("work");
    const QString payroll = QStringLiteral("payroll");
    return {
        {QStringLiteral("재직 인원"), count(s.activeCount, "명"), c.accent, DashboardIcon::people,
         employees, 0, QString::fromLatin1(EmploymentStatus::active)},
        {QStringLiteral("퇴직 인원"), count(s.resignedCount, "명"), c.textMuted,
         DashboardIcon::personOff, employees, 0, QString::fromLatin1(EmploymentStatus::resigned)},
        {QStringLiteral("미마감 급여월"), count(s.openPeriodCount, "건"),
         s.openPeriodCount == 0 ? c.success : c.warning, DashboardIcon::hourglass, payroll, 1,
         std::nullopt},
        {QStringLiteral("대기 휴가"), count(s.pendingLeaveCount, "건"),
         s.pendingLeaveCount == 0 ? c.accent : c.warning, DashboardIcon::leave, work, 3,
         std::nullopt},
        {QStringLiteral("오늘 출근"), count(s.clockedInToday, "명"), c.success,
         DashboardIcon::login, work, 0, std::nullopt},
        {QStringLiteral("오늘 지각"), count(s.lateToday, "명"),
         s.lateToday == 0 ? c.success : c.danger, DashboardIcon::alarm, work, 1, std::nullopt},
        {QStringLiteral("유효 근로계약"), count(s.activeContracts, "건"), c.accent,
         DashboardIcon::document, work, 4, std::nullopt},
        {QStringLiteral("진행 평가"), count(s.openEvaluations, "건"), c.accent, DashboardIcon::star,
         work, 5, std::nullopt},
        {QStringLiteral("최근 급여월"), s.latestPeriodLabel, c.accent, DashboardIcon::calendar,
         payroll, 1, std::nullopt},
        {QStringLiteral("최근 실지급 합계"), won(s.netTotal), c.success, DashboardIcon::banknotes,
         payroll, 1, std::nullopt},
    };
}
