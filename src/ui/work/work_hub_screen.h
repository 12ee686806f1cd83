#pragma once

#include "ui/components/hub_page.h"
#include "ui/components/shell_context.h"

// The section "근무": the work tabs whose screens exist (출퇴근, 근태, 휴가, 휴가 허락), each
// hidden with its feature; the other work tabs join the bar as their screens arrive.
class WorkHubScreen : public HubPage {
    Q_OBJECT

public:
    explicit WorkHubScreen(const ShellContext &context, QWidget *parent = nullptr);

    // The tab numbers that have a screen.
    static bool isBuilt(int tab);
};
