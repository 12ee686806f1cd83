#pragma once

#include "models/payroll_period.h"
#include "ui/components/refreshing_page.h"
#include "ui/payroll/payroll_month_exports.h"
#include "ui/components/shell_context.h"

#include <array>
#include <optional>

class EmptyState;
class PayCardDialog;
class PayrollTableModel;
class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;
class QVBoxLayout;
class SignatureImage;
class StatusChip;

// The page of one pay month, pushed over the shell: title and actions by the month's status,
// the read-only card of a locked month, the summary, the insurance summary and the payroll
// table, all read again on every notification of the holder.
class PayrollDetailScreen : public RefreshingPage {
    Q_OBJECT

public:
    // The title bar's actions, left to right.
    enum class Action {
        comparison,
        payslipsPdf,
        withholdingPdf,
        ledgerExcel,
        transferExcel,
        unconfirm,
        markPaid,
        confirm,
    };

    PayrollDetailScreen(const ShellContext &context, qint64 periodId, QWidget *parent = nullptr);

    qint64 periodId() const { return periodId_; }
    const std::optional<PayrollPeriod> &period() const { return period_; }
    QString title() const;
    // The action buttons shown now, by their labels, left to right.
    QStringList actionLabels() const;
    QPushButton *action(Action action) const { return actions_.at(static_cast<size_t>(action)); }
    PayrollTableModel *tableModel() const { return model_; }
    QTableView *table() const { return table_; }
    QFrame *readOnlyCard() const { return readOnly_; }
    QString readOnlyText() const;
    // Empty while the month's figures agree with its records.
    QString staleText() const;
    // The summary's texts joined by " | ", the status chip's label last.
    QString summaryText() const;
    QString insuranceText() const;
    EmptyState *noPayrollsState() const { return noPayrolls_; }

    // Opens the pay card of a table row.
    PayCardDialog *openPayroll(int row);

protected:
    void refresh() override;

private:
    void buildTitleBar(QVBoxLayout *outer);
    void buildContent(QVBoxLayout *outer);
    void buildStaleNotice(QVBoxLayout *column);
    void buildTable(QVBoxLayout *column);
    void runAction(Action action);
    void showReadOnly(const PayrollPeriod &p);
    // The notice of figures behind the records, worded by whether the month is read-only.
    void showStale(const PayrollPeriod &p);
    MonthExportOptions exportOptions();
    void exportTransfer();
    void exportLedger();
    void exportWithholding();
    void exportPayslips();

    ShellContext context_;
    qint64 periodId_;
    bool exporting_ = false;
    std::optional<PayrollPeriod> period_;
    QLabel *title_;
    QToolButton *audit_;
    std::array<QPushButton *, static_cast<size_t>(Action::confirm) + 1> actions_{};
    QWidget *content_;
    EmptyState *missing_;
    QFrame *readOnly_;
    QLabel *readOnlyLabel_;
    QWidget *signatureSlot_;
    SignatureImage *signature_ = nullptr;
    QFrame *stale_;
    QLabel *staleLabel_;
    QFrame *summary_;
    QList<QLabel *> summaryLabels_;
    StatusChip *statusChip_ = nullptr;
    QFrame *insurance_;
    QList<QLabel *> insuranceLabels_;
    PayrollTableModel *model_;
    QTableView *table_;
    EmptyState *noPayrolls_;
};
