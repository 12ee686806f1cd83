/*
 * Both builders ignore their arguments and throw a StateError with a message in Korean, so callers
 * must expect no bytes.
 */
#include "ui/people/roster_documents.h"

#include "utils/app_error.h"

QByteArray RosterDocuments::workbook(const CompanyProfile &, bool, const QList<RosterRow> &) {
    throw StateError(QStringLiteral("근로자 명부 엑셀 문서는 이 판에 아직 들어 있지 않습니다."));
}

QByteArray RosterDocuments::pdf(const CompanyProfile &, bool, const QList<RosterRow> &) {
    throw StateError(QStringLiteral("근로자 명부 PDF 문서는 이 판에 아직 들어 있지 않습니다."));
}
