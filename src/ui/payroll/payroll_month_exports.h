#pragma once

#include "models/payroll.h"
#include "models/transfer_row.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <vector>

class HrController;
class QWidget;

// The month screen's four documents, each through the one save action: the save dialog first,
// then the build and the write, then "저장했습니다. " and the path or "저장에 실패했습니다. (…)".
class PayrollMonthExports {
public:
    PayrollMonthExports() = delete;

    static void transfer(QWidget *screen, HrController &hr, qint64 periodId, const std::vector<Payroll> &payrolls);
    static void ledger(QWidget *screen, HrController &hr, qint64 periodId);
    static void withholding(QWidget *screen, HrController &hr, qint64 periodId);
    static void payslips(QWidget *screen, HrController &hr, qint64 periodId);

    // The workbook and receipt writers belong to the documents family, which has not landed in
    // this build: the action says so instead of writing an empty or partial file.
    [[noreturn]] static void notYetWritable();

    // One line per payroll, in their order, whether or not the employee has an account.
    static QList<TransferRow> transferRows(HrController &hr, const std::vector<Payroll> &payrolls);
    // "2026.03 이체목록.xlsx", "급여대장_202603.xlsx", "원천징수간이_202603.pdf",
    // "급여명세서_202603_전체.pdf".
    static QString transferName(int year, int month);
    static QString ledgerName(int year, int month);
    static QString withholdingName(int year, int month);
    static QString payslipsName(int year, int month);
};
