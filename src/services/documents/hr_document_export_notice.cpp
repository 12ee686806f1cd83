/*
 * Turns wage terms into Korean text and lays out a one-page notice of a wage change. termLine
 * describes a single term, and buildWageChangePdf prints it twice, for the old and the new term,
 * inside a table with the company and employee details. Content runs down the page through a y
 * position that grows by each block's height, while the closing block is placed from the bottom
 * edge.
 */
#include "services/documents/hr_document_export.h"

#include "services/documents/document_pdf_parts.h"
#include "services/documents/payslip_export.h"
#include "services/documents/pdf_document.h"
#include "utils/format.h"
#include "models/stored_codes.h"

#include <QStringList>

QString HrDocumentExport::termLine(const SalaryTerm &term) {
    const QString cycle =
        QStringLiteral(" (") + ContractExportData::payCycleLabel(term.payCycle) + QLatin1Char(')');
    // A positive hourly rate wins when the cycle is hourly or there is no base salary. With a rate
    // of 12,000, a base of 0 and an annual salary of 30,000,000, the line shows the hourly rate
    // alone.
    if (term.hourlyRate > 0 &&
        (term.payCycle == QLatin1String(PayCycle::hourly) || term.baseSalary <= 0)) {
        return QStringLiteral("시급 ") + won(term.hourlyRate) + cycle;
    }
    QStringList parts;
    if (term.baseSalary > 0) parts << QStringLiteral("월 기본급 ") + won(term.baseSalary);
    if (term.annualSalary > 0) parts << QStringLiteral("연봉 ") + won(term.annualSalary);
    // With no positive amount at all, the text is returned without the pay cycle.
    if (parts.isEmpty()) return QStringLiteral("별도 계약");
    return parts.join(QStringLiteral(" · ")) + cycle;
}

QByteArray HrDocumentExport::buildWageChangePdf(const CompanyProfile &company,
                                                const SalaryTerm &newTerm, const Employee &employee,
                                                const SalaryTerm &previousTerm,
                                                const QString &madeOn) {
    using Parts = DocumentPdfParts;
    PdfDocument document(PayslipExport::loadFonts(), QStringLiteral("임금 변경 통보"),
                         QPageLayout::Portrait, QMarginsF(40, 40, 40, 40));
    PdfCanvas &canvas = document.canvas();
    const QString effective = koreanDate(newTerm.effectiveFrom);
    double y = 0;
    // Parts::text returns the height it used, so each `y +=` moves below the block and adds its
    // gap.
    y += Parts::text(canvas, y, company.name, {11, true, Qt::black, Qt::AlignRight}) + 20;
    y += Parts::text(canvas, y, QStringLiteral("임금 변경 통보"),
                     {22, true, Qt::black, Qt::AlignHCenter}) +
         20;
    y += Parts::drawKvTable(canvas, y,
                            {{QStringLiteral("상호"), company.name, std::nullopt},
                             {QStringLiteral("사업자등록번호"), company.businessNo, std::nullopt},
                             {QStringLiteral("성명"), employee.name, std::nullopt},
                             {QStringLiteral("사번"), employee.employeeNo, std::nullopt},
                             {QStringLiteral("부서"),
                              employee.departmentName.value_or(QStringLiteral("-")), std::nullopt},
                             {QStringLiteral("직위"),
                              employee.positionName.value_or(QStringLiteral("-")), std::nullopt},
                             {QStringLiteral("시행일"), effective, std::nullopt},
                             {QStringLiteral("변경 전"), termLine(previousTerm), std::nullopt},
                             {QStringLiteral("변경 후"), termLine(newTerm), std::nullopt}});
    y += 16;
    Parts::text(canvas, y,
                QStringLiteral("위와 같이 ") + effective +
                    QStringLiteral("부터 임금 조건을 변경하였음을 통보합니다. 사내 통보 양식이며 "
                                   "법정 근로조건 명시서 전체를 대신하지 않습니다."),
                {10});
    const QString foot = company.name + QLatin1Char('\n') + koreanDate(madeOn);
    const PdfTextStyle footStyle{12, true, Qt::black, Qt::AlignHCenter};
    // Measured in the style it is drawn in, so the last line ends on the lower margin.
    Parts::text(canvas, canvas.height() - Parts::textHeight(canvas, foot, footStyle), foot,
                footStyle);
    return document.finish();
}
