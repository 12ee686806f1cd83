/*
 * Holds a fixed table of bank codes with their Korean names and looks a bank up in it by code. The
 * lookup walks the same list that all() hands out, so a bank added there is found without any
 * other change.
 */
#include "services/payroll/korean_banks.h"

const QList<KoreanBank> &KoreanBanks::all() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The rows are not in code order (004 stands before 003), which rules out a
    // binary search.
    static const QList<KoreanBank> banks = {
        {QStringLiteral("004"), QStringLiteral("국민은행")},
        {QStringLiteral("003"), QStringLiteral("기업은행")},
        {QStringLiteral("011"), QStringLiteral("농협은행")},
        {QStringLiteral("020"), QStringLiteral("우리은행")},
        {QStringLiteral("088"), QStringLiteral("신한은행")},
        {QStringLiteral("081"), QStringLiteral("하나은행")},
        {QStringLiteral("090"), QStringLiteral("카카오뱅크")},
        {QStringLiteral("092"), QStringLiteral("토스뱅크")},
        {QStringLiteral("089"), QStringLiteral("케이뱅크")},
        {QStringLiteral("023"), QStringLiteral("SC제일은행")},
        {QStringLiteral("027"), QStringLiteral("씨티은행")},
        {QStringLiteral("007"), QStringLiteral("수협은행")},
        {QStringLiteral("031"), QStringLiteral("대구은행")},
        {QStringLiteral("032"), QStringLiteral("부산은행")},
        {QStringLiteral("034"), QStringLiteral("광주은행")},
        {QStringLiteral("037"), QStringLiteral("전북은행")},
        {QStringLiteral("039"), QStringLiteral("경남은행")},
        {QStringLiteral("035"), QStringLiteral("제주은행")},
        {QStringLiteral("045"), QStringLiteral("새마을금고")},
        {QStringLiteral("048"), QStringLiteral("신협")},
        {QStringLiteral("071"), QStringLiteral("우체국")},
    };
    return banks;
}

// Codes compare as text: " 004 " finds 국민은행, while "4" finds nothing.
std::optional<KoreanBank> KoreanBanks::byCode(const QString &code) {
    const QString wanted = code.trimmed();
    for (const KoreanBank &bank : all()) {
        if (bank.code == wanted) {
            return bank;
        }
    }
    return std::nullopt;
}
