#pragma once

#include <QIcon>

// The line icons of the labour cost and roster tabs.
class PayrollCostIcons {
public:
    PayrollCostIcons() = delete;

    static QIcon payments();
    static QIcon healthAndSafety();
    static QIcon building();
    static QIcon wallet();
    static QIcon table();
    static QIcon receipt();
};
