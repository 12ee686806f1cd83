#include "models/contract_export_data.h"

#include "models/stored_codes.h"
#include "services/documents/decimal_text.h"
#include "services/documents/payslip_export.h"
#include "models/code_labels.h"
#include "utils/format.h"

#include <QStringList>

namespace {

const QString kSeparateContract = QStringLiteral("임금은 별도 임금계약에 따른다.");

bool hasText(const std::optional<QString> &text) { return text && !text->isEmpty(); }

DocumentKv row(const QString &label, const QString &value) { return {label, value, std::nullopt}; }

QString workerAddress(const std::optional<PiiContact> &contact) {
    if (!contact) return QString();
    QStringList parts;
    if (hasText(contact->zipCode)) parts << QLatin1Char('(') + *contact->zipCode + QLatin1Char(')');
    parts << contact->address1.value_or(QString()) << contact->address2.value_or(QString());
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

QList<DocumentKv> partyRowsOf(const ContractSources &s) {
    const Employee &e = s.employee;
    QList<DocumentKv> rows{
        row(QStringLiteral("계약번호"), s.contract.contractNo),
        row(QStringLiteral("계약유형"), contractTypeLabel(s.contract.contractType)),
        row(QStringLiteral("상태"), ContractExportData::statusLabel(s.contract.status)),
        row(QStringLiteral("성명"), e.name),
        row(QStringLiteral("사번"), e.employeeNo),
        row(QStringLiteral("부서"), e.departmentName.value_or(QStringLiteral("-"))),
        row(QStringLiteral("직위"), e.positionName.value_or(QStringLiteral("-"))),
        // The catalogue's name, as the roster shows it.
        row(QStringLiteral("고용형태"), s.employmentTypeName.value_or(typeLabel(e.employmentType))),
    };
    if (s.identity && hasText(s.identity->birthDate))
        rows.append(row(QStringLiteral("생년월일"), *s.identity->birthDate));
    if (s.identity && hasText(s.identity->nationalId)) {
        rows.append(row(QStringLiteral("주민등록번호"), *s.identity->nationalId));
    }
    if (s.contact && hasText(s.contact->mobile))
        rows.append(row(QStringLiteral("연락처"), *s.contact->mobile));
    if (const QString address = workerAddress(s.contact); !address.isEmpty()) {
        rows.append(row(QStringLiteral("주소"), address));
    }
    return rows;
}

QString termText(const SalaryTerm &term) {
    const QString cycle = QStringLiteral("  (지급주기: ") +
                          ContractExportData::payCycleLabel(term.payCycle) +
                          QStringLiteral("). 지급일은 회사 급여일에 따른다.");
    if (term.hourlyRate > 0 &&
        (term.payCycle == QLatin1String(PayCycle::hourly) || term.baseSalary <= 0)) {
        return QStringLiteral("시급 ") + won(term.hourlyRate) + cycle;
    }
    QStringList parts;
    if (term.baseSalary > 0) parts << QStringLiteral("월 기본급 ") + won(term.baseSalary);
    if (term.annualSalary > 0) parts << QStringLiteral("연봉 ") + won(term.annualSalary);
    if (parts.isEmpty()) return kSeparateContract;
    return parts.join(QStringLiteral("  ·  ")) + cycle;
}

// A term that starts only after the contract names its first day.
QString wageTextOf(const std::optional<SalaryTerm> &term, const QString &contractStart) {
    if (!term) return kSeparateContract;
    const QString text = termText(*term);
    if (text == kSeparateContract || term->effectiveFrom <= contractStart) return text;
    return term->effectiveFrom + QStringLiteral("부터 ") + text;
}

QList<DocumentKv> articlesOf(const ContractSources &s, const QString &wageText) {
    const EmploymentContract &c = s.contract;
    QList<DocumentKv> articles;
    articles.append(
        row(QStringLiteral("제1조 (계약기간)"),
            hasText(c.endDate)
                ? c.startDate + QStringLiteral("부터 ") + *c.endDate + QStringLiteral("까지")
                : c.startDate + QStringLiteral("부터 기간의 정함이 없는 근로계약")));
    if (hasText(c.probationEndDate)) {
        articles.append(row(QStringLiteral("제1조의2 (수습)"), QStringLiteral("수습기간은 ") +
                                                                   *c.probationEndDate +
                                                                   QStringLiteral("까지로 한다.")));
    }
    articles.append(row(QStringLiteral("제2조 (근무장소)"),
                        hasText(c.workLocation) ? *c.workLocation : s.company.address));
    // A job description stored empty on purpose is not replaced by the job title.
    const std::optional<QString> duties = c.jobDescription ? c.jobDescription : s.employee.jobTitle;
    articles.append(row(QStringLiteral("제3조 (담당업무)"),
                        hasText(duties) ? *duties : QStringLiteral("사용자가 지정하는 업무")));
    articles.append(row(
        QStringLiteral("제4조 (소정근로시간)"),
        QStringLiteral("근무요일 ") + workDaysLabel(c.workDays) + QStringLiteral("  ·  ") +
            c.workStartTime + QStringLiteral("–") + c.workEndTime + QStringLiteral("  ·  주 ") +
            decimalText(c.weeklyHours) + QStringLiteral("시간. 휴게시간은 근로기준법에 따른다.")));
    articles.append(row(QStringLiteral("제5조 (휴일)"),
                        QStringLiteral("주휴일은 일요일로 하고, 관공서 공휴일은 유급휴일로 한다. "
                                       "세부 내용은 취업규칙에 따른다.")));
    articles.append(row(QStringLiteral("제6조 (임금)"), wageText));
    articles.append(
        row(QStringLiteral("제7조 (기타)"),
            QStringLiteral(
                "이 계약서에 정하지 않은 사항은 근로기준법, 취업규칙 및 관련 법령에 따른다.")));
    return articles;
}

QString signedDay(const ElectronicSignature &signature) { return signature.signedAt.left(10); }

}  // namespace

QString ContractExportData::statusLabel(const QString &status) {
    if (status == QLatin1String(ContractStatus::draft)) return QStringLiteral("초안");
    if (status == QLatin1String(ContractStatus::active)) return QStringLiteral("유효");
    if (status == QLatin1String(ContractStatus::expired)) return QStringLiteral("만료");
    if (status == QLatin1String(ContractStatus::terminated)) return QStringLiteral("종료");
    return status;
}

QString ContractExportData::payCycleLabel(const QString &payCycle) {
    if (payCycle == QLatin1String(PayCycle::hourly)) return QStringLiteral("시급");
    if (payCycle == QLatin1String(PayCycle::monthly)) return QStringLiteral("월급");
    if (payCycle == QLatin1String(PayCycle::annual)) return QStringLiteral("연봉");
    return payCycle;
}

ContractExportData ContractExportData::fromSources(const ContractSources &s) {
    ContractExportData data;
    data.title = contractDocumentTitle(s.contract.contractType, s.contract.title);
    data.company = s.company;
    data.contract = s.contract;
    data.employee = s.employee;
    data.partyRows = partyRowsOf(s);
    data.wageText = wageTextOf(s.salaryTerm, s.contract.startDate);
    data.articles = articlesOf(s, data.wageText);
    data.signatures = s.signatures;
    return data;
}

std::optional<ElectronicSignature> ContractExportData::signOf(const QString &role) const {
    for (const ElectronicSignature &signature : signatures) {
        if (signature.signerRole == role) return signature;
    }
    return std::nullopt;
}

QList<DocumentKv> ContractExportData::signatureRows() const {
    const auto companySign = signOf(SignerRole::company);
    const auto workerSign = signOf(SignerRole::employee);
    const QString employer =
        QStringLiteral("회사명: ") + company.name + QStringLiteral(" / 대표자: ");
    const QString worker = QStringLiteral("성명: ") + employee.name;

    DocumentKv employerRow{QStringLiteral("사용자(갑)"), QString(), std::nullopt};
    if (companySign) {
        employerRow.value =
            employer +
            (company.representative.isEmpty() ? companySign->signerName : company.representative) +
            QStringLiteral(" (전자서명 ") + signedDay(*companySign) + QLatin1Char(')');
        employerRow.image = companySign->imagePng;
    } else {
        employerRow.value = employer +
                            (company.representative.isEmpty() ? QStringLiteral("________")
                                                              : company.representative) +
                            QStringLiteral(" (서명 또는 인)");
    }

    DocumentKv workerRow{QStringLiteral("근로자(을)"), QString(), std::nullopt};
    if (workerSign) {
        // The worker is named once; a signer of another name is named beside.
        const QString signer =
            workerSign->signerName.isEmpty() || workerSign->signerName == employee.name
                ? QString()
                : QStringLiteral(" · ") + workerSign->signerName;
        workerRow.value = worker + signer + QStringLiteral(" (전자서명 ") + signedDay(*workerSign) +
                          QLatin1Char(')');
        workerRow.image = workerSign->imagePng;
    } else {
        workerRow.value = worker + QStringLiteral(" (서명 또는 인)");
    }

    // The day the contract was made: signed by both, else drawn up; a blank to fill in by hand
    // when neither is known. The start of work is another date.
    const QString madeOn = hasText(contract.signedDate) ? *contract.signedDate : contract.createdAt;
    const QString contractDay = madeOn.isEmpty() ? QStringLiteral("        년      월      일")
                                                 : koreanDate(madeOn.left(10));
    return {employerRow, workerRow, row(QStringLiteral("계약일"), contractDay)};
}

QString ContractExportData::suggestedBaseName() const {
    return PayslipExport::sanitizeFileName(title + QLatin1Char('_') + contract.contractNo +
                                           QLatin1Char('_') + employee.employeeNo +
                                           QLatin1Char('_') + employee.name);
}
