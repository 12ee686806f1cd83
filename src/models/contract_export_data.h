#pragma once

#include "models/company_profile.h"
#include "models/document_kv.h"
#include "models/electronic_signature.h"
#include "models/employee.h"
#include "models/employment_contract.h"
#include "models/fixed_allowance_input.h"
#include "models/pay_schedule.h"
#include "models/pii_contact.h"
#include "models/pii_identity.h"
#include "models/salary_term.h"
#include "models/work_rule.h"

#include <QList>
#include <QString>

#include <optional>

struct ContractSources;

// One employment contract with its party rows, articles and wage clause decided.
struct ContractExportData {
    QString title;
    CompanyProfile company;  // the employer, "사용자 (갑)"
    EmploymentContract contract;
    Employee employee;  // the worker, "근로자 (을)"
    QList<DocumentKv> partyRows;
    QList<DocumentKv> articles;             // heading in label, wording in value
    QString wageText;                       // the same text as the wage article
    QList<ElectronicSignature> signatures;  // oldest first

    // The employer, worker and contract-date rows, built anew on each call.
    QList<DocumentKv> signatureRows() const;
    // The first signature of that signer role, or none.
    std::optional<ElectronicSignature> signOf(const QString &role) const;
    // Title, contract number, employee number and name joined by "_", cleaned for a file name.
    QString suggestedBaseName() const;

    // "DRAFT" "초안", "ACTIVE" "유효", "EXPIRED" "만료", "TERMINATED" "종료"; others unchanged.
    static QString statusLabel(const QString &status);
    // "HOURLY" "시급", "MONTHLY" "월급", "ANNUAL" "연봉"; others unchanged.
    static QString payCycleLabel(const QString &payCycle);

    // Reads no database and never fails on stored records. Defined with the document
    // services, which hold the code labels.
    static ContractExportData fromSources(const ContractSources &sources);
};

// What a contract is drawn from; fill by name:
// ContractExportData::fromSources({.company = ..., .contract = ..., ...}).
struct ContractSources {
    CompanyProfile company;
    EmploymentContract contract;
    Employee employee;  // with department and position names joined
    std::optional<PiiIdentity> identity;
    std::optional<PiiContact> contact;
    // The term in force at the contract's start or, when none is, the first one after it.
    std::optional<SalaryTerm> salaryTerm;
    // The employment type's name in the catalogue; absent when the code is not in it.
    std::optional<QString> employmentTypeName;
    // The company's pay day, which the wage article names.
    PaySchedule paySchedule;
    // The working-hours rule the worker keeps, for the break; absent, the article refers to the
    // law.
    std::optional<WorkRule> workRule;
    // The fixed monthly allowances paid with the wage, by type code.
    QList<FixedAllowanceInput> fixedAllowances;
    QList<ElectronicSignature> signatures;  // oldest first
};
