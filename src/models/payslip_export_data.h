#pragma once

#include "models/bank_account.h"
#include "models/company_profile.h"
#include "models/electronic_signature.h"
#include "models/employee.h"
#include "models/pay_profile.h"
#include "models/payroll.h"
#include "models/payroll_item.h"
#include "models/payroll_period.h"
#include "models/payroll_rates.h"
#include "models/payslip_kv.h"
#include "models/payslip_line.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

struct PayslipSources;

// One payslip with every text, line and total decided, so its PDF, workbook and screen forms
// cannot disagree. The yearly withholding receipt reuses it with yearly period fields.
struct PayslipExportData {
    QString companyName;
    QString businessNo;
    QString address;
    QString phone;
    QString periodLabel;  // "2025.01"
    QString periodStart;
    QString periodEnd;
    QString payDate;
    QString slipNo;
    QString employeeName;
    QString employeeNo;
    QList<PayslipKv> facts;
    QList<PayslipLine> earnings;
    QList<PayslipLine> deductions;
    QList<PayslipLine> employerLines;
    // How each earning that follows from hours or days was computed: the line's name and its
    // working with the amount ("3,000,000원 ÷ 209 × 1.5 × 6시간 = 129,187원"), in earnings order.
    QList<PayslipKv> computations;
    qint64 grossPay = 0;
    qint64 totalDeduction = 0;
    qint64 netPay = 0;
    qint64 employerTotal = 0;
    qint64 taxableTotal = 0;
    qint64 nonTaxableTotal = 0;
    std::optional<ElectronicSignature> signature;  // the employee's receipt signature

    // The file name without extension: "급여명세서_" and the payslip number, cleaned.
    QString suggestedBaseName() const;

    // The monthly payslip of one stored payroll. Reads no database and never fails on stored
    // records. Defined with the document services, which hold the file-name cleaner.
    static PayslipExportData fromPayslip(const PayslipSources &sources);
};

// What one monthly payslip is drawn from; fill by name:
// PayslipExportData::fromPayslip({.company = ..., .employee = ..., ...}).
struct PayslipSources {
    CompanyProfile company;
    Employee employee;  // with department and position names joined
    Payroll payroll;
    PayrollPeriod period;
    QList<PayrollItem> items;  // stored order: by line kind, then record id
    std::optional<PayProfile> payProfile;
    std::optional<BankAccount> bankAccount;
    PayrollRates rates;
    std::optional<ElectronicSignature> signature;
};
