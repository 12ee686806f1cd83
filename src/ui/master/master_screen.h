#pragma once

#include "ui/components/hub_page.h"
#include "ui/components/shell_context.h"

// The section "기준": the company's reference data under nine tabs, the organisation chart
// among them only while its feature group is on.
class MasterScreen : public HubPage {
    Q_OBJECT

public:
    explicit MasterScreen(const ShellContext &context, QWidget *parent = nullptr);
};
