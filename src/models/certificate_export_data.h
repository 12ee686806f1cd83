#pragma once

#include "models/career_entry.h"
#include "models/company_profile.h"
#include "models/document_kv.h"
#include "models/electronic_signature.h"
#include "models/employee.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

struct CertificateSources;

// An employment, career or resignation certificate with every label and wording decided.
struct CertificateExportData {
    QString title;         // "재직증명서", "경력증명서" or "퇴직증명서"
    QString sectionLabel;  // "재직정보", "경력정보" or "퇴직정보"
    CompanyProfile company;
    Employee employee;
    QString purpose;
    QString issueDate;  // "YYYY-MM-DD"
    QList<DocumentKv> rows;
    QStringList careerLines;
    std::optional<ElectronicSignature>
        signature;  // the issuer's signature of this certificate type

    // Title, employee number, name and issue date joined by "_", cleaned for a file name.
    QString suggestedBaseName() const;

    // Reads no database and never fails on stored records. Defined with the document
    // services, which hold the code labels.
    static CertificateExportData fromSources(const CertificateSources &sources);
};

// What a certificate is drawn from; fill by name:
// CertificateExportData::fromSources({.typeCode = "CAREER", .company = ..., ...}).
struct CertificateSources {
    QString typeCode;  // "EMPLOYMENT", "CAREER" or "RESIGNATION"
    CompanyProfile company;
    Employee employee;  // with department and position names joined
    QList<CareerEntry> careers;
    QString issueDate;
    QString purpose;
    std::optional<ElectronicSignature> issuerSignature;
    std::optional<qint64> severanceAmount;  // shown on resignation certificates only
    // The employment type's name in the catalogue; absent when the code is not in it.
    std::optional<QString> employmentTypeName;
};
