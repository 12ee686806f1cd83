#include "models/audit_codes.h"
#include "models/audit_labels.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

namespace {

// Every code reads on the audit screen as a label of its own in Korean words: not the code
// itself, no letters of a code, and no two codes alike.
template <typename Codes>
void expectKoreanLabels(const Codes &codes, QString (*label)(const QString &)) {
    QSet<QString> seen;
    for (const char *code : codes) {
        const QString text = label(QString::fromLatin1(code));
        EXPECT_NE(text, QString::fromLatin1(code)) << code;
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("[\\x{AC00}-\\x{D7A3}]"))))
            << code;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z_]")))) << code;
        EXPECT_FALSE(seen.contains(text)) << code << " shares its label";
        seen.insert(text);
    }
}

// What the program writes, and the old rows it still reads.
TEST(AuditLabelsTest, EveryActionHasAKoreanLabelOfItsOwn) {
    expectKoreanLabels(AuditAction::values, auditActionLabel);
}

// Unknown codes and near misses come back exactly as given.
TEST(AuditLabelsTest, OtherCodesComeBackUnchanged) {
    const char *actions[] = {
        "ATTENDANCE_SAVE ", "request_approval", "seed", "Seed", " SEED", "SEED ", "PAYROLL", "",
        "급여 계산"};
    for (const char *code : actions) {
        const QString text = QString::fromUtf8(code);
        EXPECT_EQ(auditActionLabel(text), text) << '"' << code << '"';
    }
    const char *entities[] = {"career",    "Approval", "Employee", "EMPLOYEE",
                              " database", "payroll_", ""};
    for (const char *code : entities) {
        const QString text = QString::fromUtf8(code);
        EXPECT_EQ(auditEntityLabel(text), text) << '"' << code << '"';
    }
}

TEST(AuditLabelsTest, EveryEntityTheProgramWritesHasAKoreanLabel) {
    expectKoreanLabels(AuditEntity::values, auditEntityLabel);
}

}  // namespace
