#pragma once

#include "ui/components/shell_context.h"

#include <QWidget>

class QPushButton;

// "통계" and "통계 엑셀" side by side; nothing at all while the feature group "stats" is off,
// following the holder as the group is switched.
class HrStatisticsButton : public QWidget {
    Q_OBJECT

public:
    explicit HrStatisticsButton(const ShellContext &context, QWidget *parent = nullptr);

    QPushButton *reportButton() const { return report_; }
    QPushButton *workbookButton() const { return workbook_; }

private:
    void follow();

    ShellContext context_;
    QPushButton *report_;
    QPushButton *workbook_;
};
