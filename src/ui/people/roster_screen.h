#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QString>
#include <QStringList>

#include <optional>

class ChoicePicker;
class EmptyState;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;
class RosterTableModel;

// The worker roster "근로자 명부": every employee under four filters as one table, personal
// data masked unless switched on; filled by pasting employee lines, saved and printed as the
// rows on screen; each row opens its employee's certificate. The filters last as long as the
// page.
class RosterScreen : public RefreshingPage {
    Q_OBJECT

public:
    explicit RosterScreen(const ShellContext &context, QWidget *parent = nullptr);

    RosterTableModel *model() const { return model_; }
    QTableView *table() const { return table_; }
    ChoicePicker *statusPicker() const { return status_; }
    ChoicePicker *departmentPicker() const { return department_; }
    ChoicePicker *positionPicker() const { return position_; }
    ChoicePicker *typePicker() const { return type_; }
    QPushButton *personalSwitch() const { return personal_; }
    QPushButton *importButton() const { return import_; }
    QPushButton *excelButton() const { return excel_; }
    QPushButton *printButton() const { return print_; }
    QLabel *heading() const { return heading_; }
    QLabel *companyLine() const { return companyLine_; }
    QLabel *footer() const { return footer_; }
    EmptyState *emptyState() const { return empty_; }

    void importLines();
    // The employment certificate of the row's employee, as a page over the roster.
    void openCertificate(int row);
    void exportWorkbook();
    void printRoster();

protected:
    void refresh() override;

private:
    // The heading with the import, workbook and print actions, and the company line.
    void buildHeading(QVBoxLayout *column);
    // The status, department, position and type pickers and the personal-data switch.
    void buildFilters(QVBoxLayout *column);
    void buildTable(QVBoxLayout *column);
    // The empty-list notice in the table's place and the count line.
    void buildFooter(QVBoxLayout *column);
    QString statusCode() const;
    QString typeCode() const;

    ShellContext context_;
    QStringList typeCodes_;
    QLabel *heading_;
    QLabel *companyLine_;
    ChoicePicker *status_;
    ChoicePicker *department_;
    ChoicePicker *position_;
    ChoicePicker *type_;
    QPushButton *personal_;
    QPushButton *import_;
    QPushButton *excel_;
    QPushButton *print_;
    RosterTableModel *model_;
    QTableView *table_;
    EmptyState *empty_;
    QLabel *footer_;
};
