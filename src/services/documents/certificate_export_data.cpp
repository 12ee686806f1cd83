/*
 * Builds the printable content of an employee certificate: title, label/value rows, career lines,
 * company, purpose and signature. `fromSources` first settles the wording by type code, then the
 * end of the service period, then fills the rows in printing order. `suggestedBaseName` reads the
 * title, employee and issue date stored by that step, so it has to run on a filled object.
 */
#include "models/certificate_export_data.h"

#include "services/documents/payslip_export.h"
#include "models/code_labels.h"
#include "utils/format.h"
#include "models/stored_codes.h"

namespace {

const QString kPresent = QStringLiteral("현재");

// An optional that holds an empty string counts as missing, so callers may dereference after a
// true result.
bool hasText(const std::optional<QString> &text) { return text && !text->isEmpty(); }

QString careerLine(const CareerEntry &career) {
    // A career entry without an end date prints as running to the present. A missing department or
    // position leaves its place between the slashes empty, so the parts keep their positions.
    QString line = career.startDate + QStringLiteral(" ~ ") +
                   (hasText(career.endDate) ? *career.endDate : kPresent) + QStringLiteral("  ") +
                   career.orgName + QStringLiteral(" / ") +
                   career.departmentName.value_or(QString()) + QStringLiteral(" / ") +
                   career.positionName.value_or(QString());
    if (hasText(career.jobDescription)) line += QLatin1Char('\n') + *career.jobDescription;
    return line;
}

}  // namespace

CertificateExportData CertificateExportData::fromSources(const CertificateSources &s) {
    CertificateExportData data;
    const bool career = s.typeCode == QLatin1String(CertificateType::career);
    const bool resignation = s.typeCode == QLatin1String(CertificateType::resignation);
    if (career) {
        data.title = QStringLiteral("경력증명서");
        data.sectionLabel = QStringLiteral("경력정보");
    } else if (resignation) {
        data.title = QStringLiteral("퇴직증명서");
        data.sectionLabel = QStringLiteral("퇴직정보");
    } else {
        // Fallback for every other code, unknown ones included; `stillEmployed` below, by
        // contrast, needs the exact employment code.
        data.title = QStringLiteral("재직증명서");
        data.sectionLabel = QStringLiteral("재직정보");
    }

    const Employee &e = s.employee;
    // An employment certificate of someone still employed runs to the present; every other
    // certificate ends at the resignation date when there is one.
    const bool stillEmployed = s.typeCode == QLatin1String(CertificateType::employment) &&
                               e.employmentStatus != QLatin1String(EmploymentStatus::resigned);
    // With a resignation date of 2024-03-31, a career certificate ends on that day; an employment
    // certificate does so only once the status is resigned.
    const QString serviceEnd = (!stillEmployed && hasText(e.resignDate)) ? *e.resignDate : kPresent;

    data.rows = {
        {QStringLiteral("성명"), e.name, std::nullopt},
        {QStringLiteral("사번"), e.employeeNo, std::nullopt},
        {QStringLiteral("부서"), e.departmentName.value_or(QString()), std::nullopt},
        {QStringLiteral("직위"), e.positionName.value_or(QString()), std::nullopt},
        {QStringLiteral("담당업무"), e.jobTitle.value_or(QString()), std::nullopt},
        // The catalogue's name, as the roster shows it.
        {QStringLiteral("고용형태"), s.employmentTypeName.value_or(typeLabel(e.employmentType)),
         std::nullopt},
        {QStringLiteral("재직기간"), e.hireDate + QStringLiteral(" ~ ") + serviceEnd, std::nullopt},
    };
    // Tests whether an amount is present, not its size, so a severance of zero still gets a row.
    if (resignation && s.severanceAmount) {
        data.rows.append({QStringLiteral("퇴직금 지급액"), won(*s.severanceAmount), std::nullopt});
    }
    for (const CareerEntry &entry : s.careers) data.careerLines.append(careerLine(entry));

    data.company = s.company;
    data.employee = e;
    data.purpose = s.purpose;
    data.issueDate = s.issueDate;
    data.signature = s.issuerSignature;
    return data;
}

QString CertificateExportData::suggestedBaseName() const {
    return PayslipExport::sanitizeFileName(title + QLatin1Char('_') + employee.employeeNo +
                                           QLatin1Char('_') + employee.name + QLatin1Char('_') +
                                           issueDate);
}
