#include "ui/people/people_documents.h"

#include "utils/app_error.h"

namespace {

[[noreturn]] void missing(const QString &document) {
    throw StateError(document + QStringLiteral(" 문서는 이 판에 아직 들어 있지 않습니다."));
}

}  // namespace

QByteArray PeopleDocuments::auditWorkbook(const QList<AuditLog> &) { missing(QStringLiteral("감사 로그 엑셀")); }

QByteArray PeopleDocuments::rosterWorkbook(const CompanyProfile &, bool, const QList<RosterRow> &) {
    missing(QStringLiteral("근로자 명부 엑셀"));
}

QByteArray PeopleDocuments::rosterPdf(const CompanyProfile &, bool, const QList<RosterRow> &) {
    missing(QStringLiteral("근로자 명부 PDF"));
}

QByteArray PeopleDocuments::wageChangePdf(const CompanyProfile &, const SalaryTerm &, const Employee &,
                                          const SalaryTerm &) {
    missing(QStringLiteral("임금 변경 통보 PDF"));
}
