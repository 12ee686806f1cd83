#pragma once

#include "models/dashboard_snapshot.h"
#include "ui/components/dashboard_icons.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

struct AppColors;

// The ten figure cards of the dashboard: what each shows, in which colour, and where a click
// on it leads (a status filter for the employee list first, where one is named).
class DashboardFigures {
public:
    DashboardFigures() = delete;

    struct Figure {
        QString label;
        QString value;
        QColor color;
        DashboardIcon icon = DashboardIcon::chart;
        QString section;
        int tab = 0;
        std::optional<QString> employeeStatus;
    };

    static std::vector<Figure> of(const DashboardSnapshot &snapshot, const AppColors &colors);
};
