#pragma once

#include "ui/components/hub_page.h"
#include "ui/components/shell_context.h"

// The section "급여": the payroll tabs, the register "급여대장" and the payslip tab among them;
// tabs whose screens have not arrived yet show the placeholder.
class PayrollHubScreen : public HubPage {
    Q_OBJECT

public:
    explicit PayrollHubScreen(const ShellContext &context, QWidget *parent = nullptr);
};
