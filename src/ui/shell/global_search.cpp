/*
 * Collects the hits of a query from three sources in turn, a fixed table of screens, the employees
 * and the pay periods, and carries out the hit that was chosen. A screen hit holds a section id
 * and a tab, while the other two hold a route builder and the capability it needs. Capabilities
 * are tested while listing and asked for again when a page is opened. showGlobalSearch() copies
 * the chosen action out of the dialog and runs it once the dialog is gone.
 */
#include "ui/shell/global_search.h"

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "state/hr_controller.h"
#include "models/code_labels.h"
#include "ui/components/capability_gate.h"
#include "ui/shell/global_search_dialog.h"
#include "ui/components/hub_tabs.h"
#include "ui/components/page_stack.h"
#include "ui/components/section_pages.h"
#include "utils/format.h"

#include <QPointer>

void GlobalSearchAction::run(PageStack *stack, HrController &hr) const {
    if (routeBuilder) {
        // The lock may have closed again since the hit was listed; it is asked, never skipped.
        CapabilityGate::pushPage(stack, hr, capability, routeBuilder);
        return;
    }
    hr.openNav(navId, tab);
}

// Built on first use and shared by later queries. The values follow ScreenEntry's field order, so
// the searched keywords come first and the visible label second. The tab numbers have to agree
// with HubTabs, which is asked for capability and feature with the same section and tab.
const std::vector<GlobalSearch::ScreenEntry> &GlobalSearch::screenEntries() {
    static const std::vector<ScreenEntry> entries = {
        {QStringLiteral("대시보드 홈"), QStringLiteral("현황"), QStringLiteral("dashboard"), 0},
        {QStringLiteral("직원 목록"), QStringLiteral("사원 명부"), QStringLiteral("employees"), 0},
        {QStringLiteral("근무 clock"), QStringLiteral("출퇴근"), QStringLiteral("work"), 0},
        {QStringLiteral("근무 마감 잠금"), QStringLiteral("근태"), QStringLiteral("work"), 1},
        {QStringLiteral("근무 연차"), QStringLiteral("휴가"), QStringLiteral("work"), 2},
        {QStringLiteral("근무 결재 승인"), QStringLiteral("휴가 허락"), QStringLiteral("work"), 3},
        {QStringLiteral("근무 계약서"), QStringLiteral("근로계약"), QStringLiteral("work"), 4},
        {QStringLiteral("근무 인사평가"), QStringLiteral("평가"), QStringLiteral("work"), 5},
        {QStringLiteral("근무 재직 경력 용도 제출"), QStringLiteral("증명서 발급"),
         QStringLiteral("work"), 6},
        {QStringLiteral("근무 결재관리 승인 보고"), QStringLiteral("결재"), QStringLiteral("work"),
         7},
        {QStringLiteral("근무 내 계약서 서명 증명 급여 정산"), QStringLiteral("내 문서"),
         QStringLiteral("work"), 8},
        {QStringLiteral("급여 4대보험"), QStringLiteral("보험설정"), QStringLiteral("payroll"), 0},
        {QStringLiteral("급여 계산 확정"), QStringLiteral("급여대장"), QStringLiteral("payroll"),
         1},
        {QStringLiteral("급여 명세 pdf"), QStringLiteral("급여명세서"), QStringLiteral("payroll"),
         2},
        {QStringLiteral("급여 통계"), QStringLiteral("인건비현황"), QStringLiteral("payroll"), 3},
        {QStringLiteral("급여 정산"), QStringLiteral("연말정산"), QStringLiteral("payroll"), 4},
        {QStringLiteral("급여 퇴직"), QStringLiteral("퇴직금"), QStringLiteral("payroll"), 5},
        {QStringLiteral("급여 미사용"), QStringLiteral("연차수당"), QStringLiteral("payroll"), 6},
        {QStringLiteral("급여 원천징수 명부"), QStringLiteral("원천·보험명부"),
         QStringLiteral("payroll"), 7},
        {QStringLiteral("감사 로그"), QStringLiteral("기록"), QStringLiteral("audit"), 0},
        {QStringLiteral("부서 직급 규칙"), QStringLiteral("기준정보"), QStringLiteral("master"), 0},
        {QStringLiteral("테마 백업"), QStringLiteral("설정"), QStringLiteral("settings"), 0},
    };
    return entries;
}

namespace {

// Expects q trimmed and in lower case, as only the joined text is lowered here. The parts are
// joined with a blank, so a query can span two of them: "kim e0" finds the name "Kim" followed by
// the number "E01".
bool matches(const QString &q, std::initializer_list<QString> parts) {
    QStringList joined;
    for (const QString &part : parts) {
        joined.append(part);
    }
    return joined.join(QLatin1Char(' ')).toLower().contains(q);
}

// A screen needs both its section and its tab open.
bool screenShown(const GlobalSearch::ScreenEntry &entry, const HrController &hr) {
    if (!hr.isCapabilityOpen(entry.navId) ||
        !hr.isCapabilityOpen(HubTabs::capability(entry.navId, entry.tab))) {
        return false;
    }
    // Only the work and payroll tabs and the audit section follow feature switches here.
    if (entry.navId == QLatin1String("work") || entry.navId == QLatin1String("payroll")) {
        return hr.isFeatureEnabled(HubTabs::featureKey(entry.navId, entry.tab));
    }
    if (entry.navId == QLatin1String("audit")) {
        return hr.isFeatureEnabled(QStringLiteral("audit"));
    }
    return true;
}

// Missing names count as empty and the blanks they leave at the end are cut: "E01" with neither
// department nor position stays "E01" instead of carrying three trailing blanks.
QString employeeSubtitle(const Employee &employee) {
    const QString text = employee.employeeNo + QStringLiteral("  ") +
                         employee.departmentName.value_or(QString()) + QLatin1Char(' ') +
                         employee.positionName.value_or(QString());
    int end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    return text.left(end);
}

}  // namespace

std::vector<SearchHit> GlobalSearch::hits(const ShellContext &context, const QString &query) {
    HrController &hr = context.hr;
    const QString q = query.trimmed().toLower();
    std::vector<SearchHit> found;
    // The cap applies to a real query alone; an empty one lists the open screens however many
    // there are.
    const auto full = [&found, &q] {
        return !q.isEmpty() && static_cast<int>(found.size()) >= kMaxHits;
    };

    for (const ScreenEntry &entry : screenEntries()) {
        if (full()) {
            break;
        }
        if (!screenShown(entry, hr)) {
            continue;
        }
        // Every screen shares the subtitle: a single letter of it would list them all.
        const QString subtitle = q.size() > 1 ? screenSubtitle() : QString();
        if (!q.isEmpty() && !matches(q, {entry.label, subtitle, entry.keywords})) {
            continue;
        }
        SearchHit hit;
        hit.icon = ShellIcon::northEast;
        hit.title = entry.label;
        // Shown in full even when the query was too short for it to take part in the match.
        hit.subtitle = screenSubtitle();
        hit.keywords = entry.keywords;
        hit.action.navId = entry.navId;
        hit.action.tab = entry.tab;
        found.push_back(std::move(hit));
    }
    // Without a query the work ends here, before employees or pay periods are read.
    if (q.isEmpty()) {
        return found;
    }

    // With the capability closed the employees are not even read, so nothing of them can reach the
    // list.
    if (!full() && hr.isCapabilityOpen(QStringLiteral("employees"))) {
        for (const Employee &employee : hr.store().ops().employees()) {
            if (full()) {
                break;
            }
            SearchHit hit;
            hit.icon = ShellIcon::badge;
            hit.title = employee.name;
            hit.subtitle = employeeSubtitle(employee);
            hit.keywords = employee.nameEn.value_or(QString());
            // The match runs on the text the row will show, plus the English name, which is
            // searched but not shown.
            if (!matches(q, {hit.title, hit.subtitle, hit.keywords})) {
                continue;
            }
            // The lambda outlives this loop, so it takes the id by value and not the employee.
            const qint64 id = employee.id;
            hit.action.routeBuilder = [context, id] {
                return createEmployeeEditorPage(context, id);
            };
            hit.action.capability = QStringLiteral("employees");
            found.push_back(std::move(hit));
        }
    }

    if (!full() && hr.isCapabilityOpen(QStringLiteral("payroll"))) {
        for (const PayrollPeriod &period : hr.payrollPeriods()) {
            if (full()) {
                break;
            }
            SearchHit hit;
            hit.icon = ShellIcon::banknotes;
            // Year 2024 and month 3 give "2024.03", the month padded to two digits.
            hit.title = QString::number(period.year) + QLatin1Char('.') +
                        QStringLiteral("%1").arg(period.month, 2, 10, QLatin1Char('0')) +
                        QStringLiteral(" 급여대장");
            hit.subtitle = periodStatusLabel(period.status) + QStringLiteral("  ") +
                           QString::number(period.employeeCount) + QStringLiteral("명  ") +
                           won(period.netTotal);
            // The month without padding, so that "3월" finds a period whose title says "03". As
            // this is a substring test, "1월" finds November's "11월" too.
            hit.keywords = QString::number(period.month) + QStringLiteral("월 급여");
            if (!matches(q, {hit.title, hit.subtitle, hit.keywords})) {
                continue;
            }
            const qint64 id = period.id;
            hit.action.routeBuilder = [context, id] {
                return createPayrollDetailPage(context, id);
            };
            hit.action.capability = QStringLiteral("payroll");
            found.push_back(std::move(hit));
        }
    }
    return found;
}

void showGlobalSearch(QWidget *context, const ShellContext &shell) {
    // The dialog runs its own event loop, in which the stack could be destroyed; the pointer then
    // turns null instead of dangling.
    const QPointer<PageStack> stack(PageStack::of(context));
    std::optional<GlobalSearchAction> chosen;
    {
        // The inner scope destroys the dialog before the action runs, so a page never opens
        // underneath it. chosenAction() returns a reference into the dialog, hence the copy into
        // chosen.
        GlobalSearchDialog dialog(shell, context ? context->window() : nullptr);
        dialog.exec();
        chosen = dialog.chosenAction();
    }
    if (chosen) {
        chosen->run(stack.data(), shell.hr);
    }
}
