#pragma once

#include "ui/shell/hub_placeholder_page.h"
#include "ui/shell/shell_context.h"

// The section "급여": the payroll tabs, the register "급여대장" and the payslip tab among them;
// tabs whose screens have not arrived yet show the placeholder.
class PayrollHubScreen : public HubPlaceholderPage {
    Q_OBJECT

public:
    explicit PayrollHubScreen(const ShellContext &context, QWidget *parent = nullptr);
};
