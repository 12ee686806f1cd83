/*
 * Checks a fixed list of banks and the lookup by code, both reached through static calls, so no
 * setup or order between the tests matters.
 */
#include "services/payroll/korean_banks.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(KoreanBanksTest, ListHoldsTwentyOneBanksInOrder) {
    const QList<KoreanBank> &banks = KoreanBanks::all();
    ASSERT_EQ(banks.size(), 21);
    EXPECT_EQ(banks.first(), (KoreanBank{QStringLiteral("004"), QStringLiteral("국민은행")}));
    EXPECT_EQ(banks.last(), (KoreanBank{QStringLiteral("071"), QStringLiteral("우체국")}));
    // A set drops duplicates, so 21 entries left in it prove that no two banks share a code.
    QSet<QString> codes;
    for (const KoreanBank &bank : banks) {
        EXPECT_EQ(bank.code.size(), 3);
        codes.insert(bank.code);
    }
    EXPECT_EQ(codes.size(), 21);
}

TEST(KoreanBanksTest, ByCodeMatchesTheTrimmedCodeExactly) {
    const struct {
        const char *code;
        const char *name;  // nullptr: none
    } cases[] = {
        {" 088 ", "신한은행"}, {"088", "신한은행"}, {"\t090\n", "카카오뱅크"},
        {"023", "SC제일은행"}, {"88", nullptr},     {"", nullptr},
        {"x088", nullptr},     {"0881", nullptr},   {"999", nullptr},
    };
    for (const auto &c : cases) {
        const auto bank = KoreanBanks::byCode(QString::fromUtf8(c.code));
        // ASSERT_TRUE ends the test before an empty optional is dereferenced. "88" finds nothing:
        // codes are not padded to three digits.
        if (c.name) {
            ASSERT_TRUE(bank.has_value()) << c.code;
            EXPECT_EQ(bank->name, QString::fromUtf8(c.name));
        } else {
            EXPECT_FALSE(bank.has_value()) << c.code;
        }
    }
}
