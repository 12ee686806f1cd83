/*
 * Builds the employer's rows shared by documents and hands finished PDF bytes to the printer by
 * way of a file in the private print folder.
 */
#include "services/documents/hr_document_export.h"

#include "services/documents/payslip_export.h"
#include "services/platform/private_print_folder.h"

#include <QStringList>

// Four rows are present even when their text is empty; the representative and trade rows make it
// six at most. With only one of business type and item given, the join leaves out the slash.
QList<DocumentKv> HrDocumentExport::companyPartyRows(const CompanyProfile &company) {
    QList<DocumentKv> rows;
    rows.append({QStringLiteral("상호"), company.name, std::nullopt});
    if (!company.representative.isEmpty()) {
        rows.append({QStringLiteral("대표자"), company.representative, std::nullopt});
    }
    rows.append({QStringLiteral("사업자등록번호"), company.businessNo, std::nullopt});
    QStringList trade;
    if (!company.businessType.isEmpty()) trade << company.businessType;
    if (!company.businessItem.isEmpty()) trade << company.businessItem;
    if (!trade.isEmpty())
        rows.append({QStringLiteral("업태/종목"), trade.join(QStringLiteral(" / ")), std::nullopt});
    rows.append({QStringLiteral("소재지"), company.address, std::nullopt});
    rows.append({QStringLiteral("전화번호"), company.phone, std::nullopt});
    return rows;
}

PrintOutcome HrDocumentExport::printBytes(const QString &name, const QByteArray &bytes) {
    // The test is case-sensitive: "a.PDF" becomes "a.PDF.pdf". The suffix is added before the
    // cleaning, so the cleaning sees the complete name.
    const QString fileName =
        name.endsWith(QLatin1String(".pdf")) ? name : name + QStringLiteral(".pdf");
    const QString file =
        PrivatePrintFolder::forThisRun().write(PayslipExport::sanitizeFileName(fileName), bytes);
    return PayslipExport::sendToPrinter(file);
}
