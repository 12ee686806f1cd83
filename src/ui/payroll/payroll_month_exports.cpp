#include "ui/payroll/payroll_month_exports.h"

#include "services/documents/payslip_export.h"
#include "state/hr_controller.h"
#include "ui/components/save_action.h"
#include "utils/app_error.h"
#include "utils/format.h"

namespace {

QString compact(int year, int month) { return yearMonth(year, month).remove(QLatin1Char('.')); }

struct Month {
    int year = 0;
    int month = 0;
};

Month monthOf(HrController &hr, qint64 periodId) {
    const std::optional<PayrollPeriod> period = hr.payrollPeriod(periodId);
    if (!period) throw StateError(QStringLiteral("급여월이 없습니다."));
    return {static_cast<int>(period->year), static_cast<int>(period->month)};
}

}  // namespace

void PayrollMonthExports::notYetWritable() {
    throw StateError(QStringLiteral("이 문서는 다음 업데이트에서 제공됩니다."));
}

QString PayrollMonthExports::transferName(int year, int month) {
    return yearMonth(year, month) + QStringLiteral(" 이체목록.xlsx");
}

QString PayrollMonthExports::ledgerName(int year, int month) {
    return QStringLiteral("급여대장_") + compact(year, month) + QStringLiteral(".xlsx");
}

QString PayrollMonthExports::withholdingName(int year, int month) {
    return QStringLiteral("원천징수간이_") + compact(year, month) + QStringLiteral(".pdf");
}

QString PayrollMonthExports::payslipsName(int year, int month) {
    return QStringLiteral("급여명세서_") + compact(year, month) + QStringLiteral("_전체.pdf");
}

QList<TransferRow> PayrollMonthExports::transferRows(HrController &hr, const std::vector<Payroll> &payrolls) {
    QList<TransferRow> rows;
    rows.reserve(static_cast<qsizetype>(payrolls.size()));
    for (const Payroll &payroll : payrolls) {
        TransferRow row;
        row.employeeNo = payroll.employeeNo.value_or(QString());
        row.employeeName = payroll.employeeName.value_or(QString());
        if (const std::optional<BankAccount> bank = hr.primaryBank(payroll.employeeId)) {
            row.bankName = bank->bankName;
            row.bankCode = bank->bankCode;
            row.accountNo = bank->accountNo;
            row.accountHolder = bank->accountHolder;
        }
        row.netPay = payroll.netPay;
        rows << row;
    }
    return rows;
}

void PayrollMonthExports::transfer(QWidget *screen, HrController &hr, qint64 periodId,
                                   const std::vector<Payroll> &payrolls) {
    const Month m = monthOf(hr, periodId);
    SaveAction{QStringLiteral("xlsx"), QStringLiteral("Excel"), transferName(m.year, m.month)}.run(screen, [&] {
        transferRows(hr, payrolls);
        notYetWritable();
        return QByteArray();
    });
}

void PayrollMonthExports::ledger(QWidget *screen, HrController &hr, qint64 periodId) {
    const Month m = monthOf(hr, periodId);
    SaveAction{QStringLiteral("xlsx"), QStringLiteral("Excel"), ledgerName(m.year, m.month)}.run(screen, [] {
        notYetWritable();
        return QByteArray();
    });
}

void PayrollMonthExports::withholding(QWidget *screen, HrController &hr, qint64 periodId) {
    const Month m = monthOf(hr, periodId);
    SaveAction{QStringLiteral("pdf"), QStringLiteral("PDF"), withholdingName(m.year, m.month)}.run(screen, [] {
        notYetWritable();
        return QByteArray();
    });
}

void PayrollMonthExports::payslips(QWidget *screen, HrController &hr, qint64 periodId) {
    const Month m = monthOf(hr, periodId);
    SaveAction{QStringLiteral("pdf"), QStringLiteral("PDF"), payslipsName(m.year, m.month)}.run(
        screen, [&] { return PayslipExport::buildPdfMany(hr.payslipsOfMonth(periodId)); });
}
