/*
 * Maps a section id to a new page for it. The id must first be found in the section table, then a
 * chain of comparisons picks the screen; an unknown id, or a listed one without a branch, gives
 * null, so callers must check the result. The pages get no parent here and belong to whoever
 * places them.
 */
#include "ui/components/section_pages.h"

#include "ui/documents/hr_statistics_button.h"
#include "ui/master/master_screen.h"
#include "ui/payroll/payroll_hub_screen.h"
#include "ui/people/audit_log_screen.h"
#include "ui/people/employee_cards_tab.h"
#include "ui/people/roster_screen.h"
#include "ui/settings/settings_screen.h"
#include "ui/components/hub_page.h"
#include "ui/shell/shell_sections.h"
#include "ui/work/work_hub_screen.h"

QWidget *createSectionPage(const ShellContext &context, const QString &sectionId) {
    const std::optional<ShellSection> section = ShellSections::byId(sectionId);
    if (!section) {
        return nullptr;
    }
    if (sectionId == QLatin1String("dashboard")) {
        return createDashboardPage(context);
    }
    if (sectionId == QLatin1String("payroll")) {
        auto *hub = new PayrollHubScreen(context);
        // Attached here, so the payroll hub itself needs no knowledge of the statistics button.
        hub->setTabCorner(new HrStatisticsButton(context));
        return hub;
    }
    if (sectionId == QLatin1String("work")) {
        return new WorkHubScreen(context);
    }
    if (sectionId == QLatin1String("master")) {
        return new MasterScreen(context);
    }
    if (sectionId == QLatin1String("employees")) {
        // The hub takes its title from the section table. The tab maker captures the context by
        // copy, so it does not depend on the caller's object still existing when a tab is made.
        return new HubPage(context.hr, sectionId, section->label, nullptr,
                           [context](int tab) -> QWidget * {
                               if (tab == 0) return new EmployeeCardsTab(context);
                               // Tab numbers other than 0 and 1 give null.
                               return tab == 1 ? new RosterScreen(context) : nullptr;
                           });
    }
    if (sectionId == QLatin1String("settings")) {
        return new SettingsScreen(context.hr, context.appearance);
    }
    if (sectionId == QLatin1String("audit")) {
        return new AuditLogScreen(context, std::nullopt);
    }
    return nullptr;
}
