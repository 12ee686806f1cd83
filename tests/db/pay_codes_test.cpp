/*
 * Saves allowance and deduction codes through ops and reads them back, which pins how a code is
 * normalised, when a save is refused and what a refusal leaves in the tables. A record with id 0
 * is inserted and the save returns its new id; a record with a stored id updates that row. Some
 * tests first put rows in by plain SQL through conn, so that the store meets names, flags or
 * letter cases that its own save did not write. The last test calls the rule functions directly,
 * since the catalogue they check is an argument.
 */
#include "org_store_fixture.h"

#include "db/db_utils.h"
#include "db/pay_code_rules.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace {

// With the default id of 0 a save inserts a row. Passing a stored id turns the same record into an
// update of that row, which is how a rename is tried below.
AllowanceType allowance(const QString &code, const QString &name, qint64 id = 0) {
    AllowanceType t;
    t.id = id;
    t.code = code;
    t.name = name;
    t.isTaxable = true;
    t.isActive = true;
    return t;
}

DeductionType deduction(const QString &code, const QString &name, qint64 id = 0) {
    DeductionType t;
    t.id = id;
    t.code = code;
    t.name = name;
    t.isActive = true;
    return t;
}

// Keeps the order of the list, so comparing the result with a QStringList checks the listing order
// as well as the codes.
template <typename T>
QStringList codesOf(const std::vector<T> &list) {
    QStringList codes;
    for (const T &t : list) codes << t.code;
    return codes;
}

}  // namespace

using PayCodeTest = OrgStoreTest;

// Code and name lose their outer blanks and the code is put in upper case, so "  ot " is stored as
// OT. The description is free text and keeps its blanks.
TEST_F(PayCodeTest, AllowanceIsStoredNormalisedAndRoundTrips) {
    AllowanceType t = allowance(QStringLiteral("  ot "), QStringLiteral(" 연장수당 "));
    t.isTaxable = false;
    t.isFixed = true;
    t.description = QStringLiteral(" 설명 그대로 ");
    t.id = ops->saveAllowanceType(t);
    ASSERT_GT(t.id, 0);

    auto list = ops->allowanceTypes();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, t.id);
    EXPECT_EQ(list[0].code, QStringLiteral("OT"));
    EXPECT_EQ(list[0].name, QStringLiteral("연장수당"));
    EXPECT_FALSE(list[0].isTaxable);
    EXPECT_TRUE(list[0].isFixed);
    EXPECT_EQ(list[0].description, QStringLiteral(" 설명 그대로 "));
    EXPECT_TRUE(list[0].isActive);

    // Its own row under its own id is no clash, whatever the letter case.
    t.code = QStringLiteral("ot");
    // An emptied optional must overwrite the stored text and read back as no value, not as the old
    // description.
    t.description.reset();
    t.isActive = false;
    EXPECT_EQ(ops->saveAllowanceType(t), t.id);
    // Without an argument only active allowances are listed; false brings in the inactive ones
    // too.
    EXPECT_TRUE(ops->allowanceTypes().empty());
    list = ops->allowanceTypes(false);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].code, QStringLiteral("OT"));
    EXPECT_FALSE(list[0].description.has_value());
    EXPECT_FALSE(list[0].isActive);
}

// Three rows are stored first, so that each refused save has something to clash with and the final
// lists can show that nothing was added or renamed.
TEST_F(PayCodeTest, CodeChecksRefuseBeforeWriting) {
    const qint64 ot =
        ops->saveAllowanceType(allowance(QStringLiteral("OT"), QStringLiteral("연장")));
    const qint64 bonus =
        ops->saveAllowanceType(allowance(QStringLiteral("BONUS"), QStringLiteral("상여")));
    const qint64 union_ =
        ops->saveDeductionType(deduction(QStringLiteral("UNION"), QStringLiteral("조합비")));

    // Returns the save as a closure to be run later inside the try block. The inner lambda copies
    // the arguments, because those of the outer call are gone by then.
    auto allowanceSave = [this](const char *code, const char *name, qint64 id = 0) {
        return [=, this] {
            ops->saveAllowanceType(allowance(QString::fromUtf8(code), QString::fromUtf8(name), id));
        };
    };
    auto deductionSave = [this](const char *code, const char *name) {
        return [=, this] {
            ops->saveDeductionType(deduction(QString::fromUtf8(code), QString::fromUtf8(name)));
        };
    };
    struct Case {
        const char *what;
        std::function<void()> save;
        QString message;
    };
    // This text also selects the expected exception type in the loop: a missing code or name is a
    // FormatError, a code already taken is a StateError.
    const QString missing = QStringLiteral("코드와 이름을 넣으세요.");
    // The code as it would be stored, with the catalogue it is taken in.
    const QString allowanceTaken = QStringLiteral("수당 코드 OT는 이미 있습니다.");
    // The clash is found after normalising: " ot " with id 0 becomes OT and meets the first row.
    // "Ot" under the id of BONUS is refused too, because the row holding OT is a different one.
    const std::vector<Case> cases = {
        {"new allowance, existing code in other case", allowanceSave(" ot ", "x"), allowanceTaken},
        {"another allowance renamed to an existing code", allowanceSave("Ot", "x", bonus),
         allowanceTaken},
        {"blank code", allowanceSave("  ", "x"), missing},
        {"blank name", allowanceSave("NEW", " \t"), missing},
        {"deduction with a name of blanks", deductionSave("LOAN", "   "), missing},
        {"new deduction with an existing code", deductionSave("union", "y"),
         QStringLiteral("공제 코드 UNION은 이미 있습니다.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.save();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "saved";
        } catch (const AppError &e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(dynamic_cast<const FormatError *>(&e) != nullptr, c.message == missing);
            EXPECT_EQ(dynamic_cast<const StateError *>(&e) != nullptr, c.message != missing);
        }
    }
    // BONUS still has its own code, so the refused rename did not reach its row.
    EXPECT_EQ(codesOf(ops->allowanceTypes(false)), QStringList({"OT", "BONUS"}));
    EXPECT_EQ(codesOf(ops->deductionTypes()), QStringList({"UNION"}));
    EXPECT_EQ(ops->allowanceTypes(false)[0].id, ot);
    EXPECT_EQ(ops->deductionTypes()[0].id, union_);
}

// A code has to be unique within its own catalogue only: ADJ may be an allowance and a deduction
// at once.
TEST_F(PayCodeTest, CataloguesAreCheckedApart) {
    ops->saveAllowanceType(allowance(QStringLiteral("ADJ"), QStringLiteral("조정 지급")));
    EXPECT_NO_THROW(
        ops->saveDeductionType(deduction(QStringLiteral("adj"), QStringLiteral("조정 공제"))));
    EXPECT_EQ(codesOf(ops->deductionTypes()), QStringList({"ADJ"}));
}

TEST_F(PayCodeTest, DeductionRoundTripsAndListsInactiveToo) {
    DeductionType t = deduction(QStringLiteral("np"), QStringLiteral("국민연금"));
    t.isStatutory = true;
    t.description = QStringLiteral("법정");
    t.id = ops->saveDeductionType(t);
    DeductionType off = deduction(QStringLiteral("OLD"), QStringLiteral("옛 공제"));
    off.isActive = false;
    off.id = ops->saveDeductionType(off);

    // Unlike the allowance list, this one returns inactive rows without being asked.
    auto list = ops->deductionTypes();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].code, QStringLiteral("NP"));
    EXPECT_TRUE(list[0].isStatutory);
    EXPECT_EQ(list[0].description, QStringLiteral("법정"));
    EXPECT_FALSE(list[1].isActive);

    t.isStatutory = false;
    t.name = QStringLiteral("연금");
    EXPECT_EQ(ops->saveDeductionType(t), t.id);
    list = ops->deductionTypes();
    EXPECT_FALSE(list[0].isStatutory);
    EXPECT_EQ(list[0].name, QStringLiteral("연금"));

    // An unknown id updates nothing and still answers with that id.
    DeductionType ghost = deduction(QStringLiteral("GHOST"), QStringLiteral("유령"), off.id + 9);
    EXPECT_EQ(ops->saveDeductionType(ghost), ghost.id);
    EXPECT_EQ(codesOf(ops->deductionTypes()), QStringList({"NP", "OLD"}));
}

// The second call must add nothing. The two rows put in by hand stay in front and the three codes
// they lack follow, which gives five in all.
TEST_F(PayCodeTest, BuiltInEarningCodesAreInsertedOnce) {
    conn->exec(QStringLiteral("INSERT INTO allowance_types (code, name, is_taxable, is_active) "
                              "VALUES ('OT', '연장근로', 1, 1), ('NIGHT', '밤 근무', 0, 0)"));
    ops->ensureAllowanceTypes();
    ops->ensureAllowanceTypes();

    const auto list = ops->allowanceTypes(false);
    EXPECT_EQ(codesOf(list), QStringList({"OT", "NIGHT", "WH", "HOLIDAY", "ANNUAL_LEAVE"}));
    // OT under this one earlier name is renamed to the built-in name; the next test shows that a
    // different name stays.
    EXPECT_EQ(list[0].name, QStringLiteral("연장수당"));
    EXPECT_EQ(list[1].name, QStringLiteral("밤 근무"));  // an existing row keeps everything
    EXPECT_FALSE(list[1].isTaxable);
    EXPECT_FALSE(list[1].isActive);
    EXPECT_EQ(list[2].name, QStringLiteral("주휴수당"));
    EXPECT_EQ(list[2].description, QStringLiteral("주 소정근로 15시간 이상 주휴"));
    EXPECT_EQ(list[3].description,
              QStringLiteral("통상시급 × 1.5(8시간) · 2.0(초과) × 휴일근로시간"));
    EXPECT_EQ(list[4].name, QStringLiteral("연차수당"));
    // Starts at 2 to skip the two rows inserted by hand, whose flags are their own.
    for (size_t i = 2; i < list.size(); ++i) {
        EXPECT_TRUE(list[i].isTaxable);
        EXPECT_FALSE(list[i].isFixed);
        EXPECT_TRUE(list[i].isActive);
    }
}

TEST_F(PayCodeTest, OvertimeOfAnotherNameKeepsIt) {
    conn->exec(QStringLiteral("INSERT INTO allowance_types (code, name) VALUES ('OT', '시간외')"));
    ops->ensureAllowanceTypes();
    EXPECT_EQ(ops->allowanceTypes().front().name, QStringLiteral("시간외"));
}

// The check has to ignore the case of the stored code, or sick_x would not be seen as a clash with
// SICK_X. Id 0 exempts no row.
TEST_F(PayCodeTest, LeaveCodesShareTheRules) {
    // A code stored in lower case by an older program still counts.
    conn->exec(QStringLiteral("INSERT INTO leave_types (code, name, created_at) "
                              "VALUES ('sick_x', '병가', 'now')"));
    EXPECT_EQ(PayCodeRules::normalizedPayCode(QStringLiteral(" sick_x\t")),
              QStringLiteral("SICK_X"));
    EXPECT_THROW(PayCodeRules::ensureUniquePayCode(*conn, PayCodeCatalogue::leaveTypes,
                                                   QStringLiteral("SICK_X"), 0),
                 StateError);
    EXPECT_NO_THROW(PayCodeRules::ensureUniquePayCode(*conn, PayCodeCatalogue::allowanceTypes,
                                                      QStringLiteral("SICK_X"), 0));
}
