/*
 * Builds a new DashboardScreen on every call for the caller.
 */
#include "ui/components/section_pages.h"

#include "ui/dashboard/dashboard_screen.h"

QWidget *createDashboardPage(const ShellContext &context) { return new DashboardScreen(context); }
