#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

// The top of a payroll tab: its heading in a large bold style and the line under it.
void addTabHeading(QVBoxLayout *column, QWidget *page, const QString &heading, const QString &line);
