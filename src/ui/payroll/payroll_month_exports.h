#pragma once

#include "models/payroll.h"
#include "models/transfer_row.h"
#include "ui/components/save_action.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

#include <vector>

class HrController;
class QWidget;
struct ShellContext;

// The report's wording and tones and the busy guard of an export are the calling screen's; the
// defaults are the month screen's. Each export fills in its own file type and name.
struct MonthExportOptions {
    SaveAction save;
    std::function<void(const std::function<void()> &)> whileBuilding;
};

// The month screen's four documents, each through the one save action: the save dialog first,
// then the build and the write, then "저장했습니다. " and the path or "저장에 실패했습니다. (…)".
class PayrollMonthExports {
public:
    PayrollMonthExports() = delete;

    using Options = MonthExportOptions;

    static void transfer(QWidget *screen, const ShellContext &context, qint64 periodId,
                         const std::vector<Payroll> &payrolls, const Options &options = {});
    static void ledger(QWidget *screen, const ShellContext &context, qint64 periodId,
                       const Options &options = {});
    static void withholding(QWidget *screen, const ShellContext &context, qint64 periodId,
                            const Options &options = {});
    static void payslips(QWidget *screen, const ShellContext &context, qint64 periodId,
                         const Options &options = {});

    // One line per payroll, in their order, whether or not the employee has an account.
    static QList<TransferRow> transferRows(HrController &hr, const std::vector<Payroll> &payrolls);
    // "2026.03 이체목록.xlsx", "급여대장_202603.xlsx", "원천징수간이_202603.pdf",
    // "급여명세서_202603_전체.pdf".
    static QString transferName(int year, int month);
    static QString ledgerName(int year, int month);
    static QString withholdingName(int year, int month);
    static QString payslipsName(int year, int month);
};
