#include "models/contract_export_data.h"
#include "models/labor_cost_employee_row.h"
#include "models/payslip_export_data.h"
#include "services/documents/distinct_file_names.h"
#include "services/documents/excel_paint.h"
#include "services/documents/hr_document_export.h"
#include "services/documents/payslip_export.h"
#include "services/documents/payslip_folder_writer.h"
#include "theme/app_theme.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>

namespace {

constexpr int kEmployees = 1000;

// The company every sample document is of, and its n-th employee.
CompanyProfile company() {
    CompanyProfile c;
    c.name = QStringLiteral("펠모라상사");
    c.businessNo = QStringLiteral("123-45-67890");
    c.address = QStringLiteral("서울특별시 중구 세종대로 110");
    return c;
}

Employee employee(int n) {
    Employee e;
    e.employeeNo = QStringLiteral("E%1").arg(n, 5, 10, QLatin1Char('0'));
    e.name = QStringLiteral("사원%1").arg(n);
    e.departmentName = QStringLiteral("경영지원팀");
    return e;
}

PayrollItem item(const char *kind, const char *code, const char *name, qint64 amount) {
    PayrollItem i;
    i.itemKind = QString::fromLatin1(kind);
    i.typeCode = QString::fromLatin1(code);
    i.typeName = QString::fromUtf8(name);
    i.amount = amount;
    return i;
}

// A month of a thousand payslips of the usual size: six earnings, six deductions, six employer
// lines, a pay profile and an account.
QList<PayslipExportData> month() {
    QList<PayslipExportData> payslips;
    for (int n = 0; n < kEmployees; ++n) {
        PayslipSources s;
        s.company = company();
        s.company.phone = QStringLiteral("02-1234-5678");
        s.employee = employee(n);
        s.employee.positionName = QStringLiteral("대리");
        s.payroll.id = n + 1;
        s.payroll.workDays = 21;
        s.payroll.grossPay = 3450000;
        s.payroll.totalDeduction = 412340;
        s.payroll.netPay = 3037660;
        s.period.year = 2025;
        s.period.month = 3;
        s.period.periodStart = QStringLiteral("2025-03-01");
        s.period.periodEnd = QStringLiteral("2025-03-31");
        s.period.payDate = QStringLiteral("2025-04-10");
        s.rates.mealTaxFreeCap = 200000;
        s.items = {item("ALLOWANCE", "BASE", "기본급", 3000000),
                   item("ALLOWANCE", "MEAL", "식대", 250000),
                   item("ALLOWANCE", "OT", "연장수당", 200000),
                   item("DEDUCTION", "NP", "국민연금", 152000),
                   item("DEDUCTION", "HI", "건강보험", 115040),
                   item("DEDUCTION", "LTC", "장기요양", 14900),
                   item("DEDUCTION", "EI", "고용보험", 31050),
                   item("DEDUCTION", "IT", "소득세", 90270),
                   item("DEDUCTION", "LIT", "지방소득세", 9080),
                   item("EMPLOYER", "NP_ER", "국민연금(회사)", 152000),
                   item("EMPLOYER", "HI_ER", "건강보험(회사)", 115040),
                   item("EMPLOYER", "LTC_ER", "장기요양(회사)", 14900),
                   item("EMPLOYER", "EI_ER", "고용보험(회사)", 31050),
                   item("EMPLOYER", "EI_STAB", "고용안정", 8280),
                   item("EMPLOYER", "WC", "산재보험", 22400)};
        PayProfile profile;
        profile.deductNp = profile.deductHi = profile.deductLtc = profile.deductEi = true;
        profile.taxType = QStringLiteral("EARNED");
        s.payProfile = profile;
        BankAccount account;
        account.bankName = QStringLiteral("신한은행");
        account.accountNo = QStringLiteral("110-222-333333");
        s.bankAccount = account;
        payslips.append(PayslipExportData::fromPayslip(s));
    }
    return payslips;
}

const QList<PayslipExportData> &payslips() {
    static const QList<PayslipExportData> list = month();
    return list;
}

// Saving a confirmed month into a folder as the payslip tab does: each payslip its own PDF under
// a name of its own, staged, synced and renamed by the folder writer's workers. The argument is
// the number of workers, 0 for one per core; the CPU column counts every thread.
void BM_PayslipsIntoAFolder(benchmark::State &state) {
    PayslipExport::loadFonts();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        DistinctFileNames names;
        QList<PayslipFile> files;
        for (const PayslipExportData &payslip : payslips()) {
            files.append({payslip, QDir(folder.path())
                                       .filePath(names.take(payslip.suggestedBaseName() +
                                                            QStringLiteral(".pdf")))});
        }
        state.ResumeTiming();
        const PayslipBatchResult result =
            PayslipFolderWriter(files, int(state.range(0))).writeAll();
        if (result.savedCount != kEmployees) state.SkipWithError("not every payslip was saved");
    }
    state.counters["payslips"] = kEmployees;
    state.counters["workers"] =
        state.range(0) > 0 ? double(state.range(0)) : double(QThread::idealThreadCount());
}
BENCHMARK(BM_PayslipsIntoAFolder)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("workers")
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_MonthPdfOfAThousandPages(benchmark::State &state) {
    PayslipExport::loadFonts();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray pdf = PayslipExport::buildPdfMany(payslips());
        size = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_MonthPdfOfAThousandPages)->Unit(benchmark::kSecond)->Iterations(3);

void BM_LedgerOfAThousandRows(benchmark::State &state) {
    ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit")));
    QList<LaborCostEmployeeRow> rows;
    for (int n = 0; n < kEmployees; ++n) {
        LaborCostEmployeeRow r;
        r.employeeNo = QStringLiteral("E%1").arg(n, 5, 10, QLatin1Char('0'));
        r.employeeName = QStringLiteral("사원%1").arg(n);
        r.departmentName = QStringLiteral("경영지원팀");
        r.workDays = 21;
        r.grossPay = 3450000;
        r.np = 152000;
        r.hi = 115040;
        r.totalDeduction = 412340;
        r.netPay = 3037660;
        r.npEr = 152000;
        r.wc = 22400;
        rows.append(r);
    }
    for (auto _ : state) {
        const QByteArray xlsx = PayslipExport::buildLedgerExcel(QStringLiteral("펠모라상사"),
                                                                QStringLiteral("2025-04-10"),
                                                                QStringLiteral("2025.03"), rows);
        benchmark::DoNotOptimize(xlsx.constData());
    }
}
BENCHMARK(BM_LedgerOfAThousandRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every contract of a thousand employees in one PDF, as "전체 인쇄" builds it: each page is laid
// out once to be measured and once to be drawn.
void BM_ContractsPdfOfAThousandPages(benchmark::State &state) {
    PayslipExport::loadFonts();
    QList<ContractExportData> contracts;
    for (int n = 0; n < kEmployees; ++n) {
        ContractSources s;
        s.company = company();
        s.company.representative = QStringLiteral("김대표");
        s.employee = employee(n);
        s.contract.contractNo = QStringLiteral("CT-2025-%1").arg(n, 4, 10, QLatin1Char('0'));
        s.contract.contractType = QStringLiteral("REGULAR");
        s.contract.startDate = QStringLiteral("2025-01-01");
        s.contract.weeklyHours = 40;
        s.contract.workDays = QStringLiteral("1,2,3,4,5");
        s.contract.workStartTime = QStringLiteral("09:00");
        s.contract.workEndTime = QStringLiteral("18:00");
        s.contract.status = QStringLiteral("ACTIVE");
        contracts.append(ContractExportData::fromSources(s));
    }
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray pdf = HrDocumentExport::buildContractPdfMany(contracts);
        size = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ContractsPdfOfAThousandPages)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) {
    // Fonts and the PDF writer need a Gui application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
