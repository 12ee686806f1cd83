#pragma once

#include "models/payslip_batch_result.h"
#include "models/payslip_export_data.h"
#include "models/payslip_file.h"
#include "ui/components/refreshing_page.h"
#include "ui/components/save_action.h"
#include "ui/payroll/payroll_month_exports.h"
#include "ui/components/shell_context.h"

#include <array>
#include <optional>

class ChoicePicker;
class PayslipSheet;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// "급여명세서": one employee's payslip of one pay month on screen, issued as a file or printed;
// for the whole month one PDF, the ledger, or one PDF per employee into a folder; and the
// employee's receipt signature. Its choices live only while it is shown.
class PayslipTab : public RefreshingPage {
    Q_OBJECT

public:
    // The buttons, in the order they stand: the month's three, then the shown payslip's four.
    enum class Action { monthPdf, monthLedger, folder, print, pdf, excel, signReceipt };

    explicit PayslipTab(const ShellContext &context, QWidget *parent = nullptr);

    ChoicePicker *monthPicker() const { return monthPicker_; }
    ChoicePicker *employeePicker() const { return employeePicker_; }
    QPushButton *button(Action action) const { return buttons_.at(static_cast<size_t>(action)); }
    // The labels of the buttons shown now, in order.
    QStringList shownButtons() const;
    PayslipSheet *sheet() const { return sheet_; }
    QLabel *noPayslipCard() const { return noPayslip_; }
    std::optional<qint64> selectedPeriod() const { return periodId_; }
    std::optional<qint64> selectedEmployee() const { return employeeId_; }
    bool isBusy() const { return busy_; }

    void saveMonthPdf();
    void saveMonthLedger();
    void saveFolder();
    void print();
    void savePdf();
    void saveExcel();
    void signReceipt();

protected:
    void refresh() override;

private:
    void buildControls(QWidget *page, QVBoxLayout *column);
    // The guarded run: nothing while busy; failures as "처리에 실패했습니다. (…)".
    void guarded(const std::function<void()> &body);
    void setControlsEnabled();
    // Runs a save's build and write with the tab busy.
    std::function<void(const std::function<void()> &)> whileBusy();
    MonthExportOptions guardedExport();
    SaveAction guardedSave(const QString &extension, const QString &typeLabel,
                           const QString &baseName);
    // Starts the folder batch with its progress dialog; the tab stays busy until it ends.
    void writeFolder(QList<PayslipFile> files);
    // "412명 저장." and what was cancelled or failed, the first failure named.
    static QString folderMessage(const PayslipBatchResult &result);

    ShellContext context_;
    std::optional<qint64> periodId_;
    std::optional<qint64> employeeId_;
    bool busy_ = false;
    std::optional<PayrollPeriod> period_;
    std::optional<PayslipExportData> payslip_;
    std::optional<qint64> payrollId_;

    ChoicePicker *monthPicker_;
    ChoicePicker *employeePicker_;
    std::array<QPushButton *, static_cast<size_t>(Action::signReceipt) + 1> buttons_{};
    QScrollArea *scroll_;
    QWidget *sheetHost_;
    PayslipSheet *sheet_ = nullptr;
    QLabel *noPayslip_;
};
