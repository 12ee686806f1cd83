/*
 * Pins down how loosely typed SQLite values become C++ values, how a transaction helper treats
 * failures, and what a timestamp looks like. The conversion tests work on bare values, while the
 * fixture's tests run against a fresh in-memory table. A value of the wrong type mostly yields a
 * fallback or an empty optional, and a required blob throws instead.
 */
#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

namespace {

// Column v has no declared type, so SQLite stores a value as it was bound instead of converting
// it. Each test gets its own empty table, because a :memory: database lives and dies with its
// connection.
struct RowHelpersTest : ::testing::Test {
    SqliteConnection db{QStringLiteral(":memory:")};
    void SetUp() override { db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, v)"); }
};

TEST(RowHelpers, AsIntAndAsBool) {
    // Reals are cut toward zero, not rounded: 2.9 gives 2 and -2.9 gives -2.
    EXPECT_EQ(asInt(SqlValue(2.9)), 2);
    EXPECT_EQ(asInt(SqlValue(-2.9)), -2);
    // Text is not parsed, even when it looks like a number. "7" gives the fallback, 0 unless the
    // caller passes one.
    EXPECT_EQ(asInt(SqlValue("7")), 0);
    EXPECT_EQ(asInt(SqlValue("7"), 5), 5);
    EXPECT_EQ(asInt(SqlValue()), 0);
    EXPECT_EQ(asInt(SqlValue(QByteArray("\x01", 1)), 9), 9);
    EXPECT_TRUE(asBool(SqlValue(1)));
    // Only the integer value 1 is true. 1.5 is cut to 1 and passes, while 2 and -1 are false,
    // unlike a C++ truth test.
    EXPECT_TRUE(asBool(SqlValue(1.5)));
    EXPECT_FALSE(asBool(SqlValue(2)));
    EXPECT_FALSE(asBool(SqlValue(-1)));
    EXPECT_FALSE(asBool(SqlValue()));
    EXPECT_FALSE(asBool(SqlValue("1")));
    EXPECT_EQ(asIntOrNull(SqlValue()), std::nullopt);
    EXPECT_EQ(asIntOrNull(SqlValue("3")), std::nullopt);
    EXPECT_EQ(asIntOrNull(SqlValue(3.7)), 3);
    EXPECT_DOUBLE_EQ(asDouble(SqlValue(4)), 4.0);
    EXPECT_DOUBLE_EQ(asDouble(SqlValue("4"), 1.5), 1.5);
}

TEST(RowHelpers, StringForms) {
    // A whole real keeps its ".0", so 40.0 stays distinct from the integer 40.
    EXPECT_EQ(asString(SqlValue(40.0)), QStringLiteral("40.0"));
    EXPECT_EQ(asString(SqlValue(0.0475)), QStringLiteral("0.0475"));
    EXPECT_EQ(asString(SqlValue(12)), QStringLiteral("12"));
    EXPECT_EQ(asString(SqlValue(), QStringLiteral("x")), QStringLiteral("x"));
    // Empty text counts as no value, but blanks are kept as they are and the number 0 is a real
    // value.
    EXPECT_EQ(asStringOrNull(SqlValue("")), std::nullopt);
    EXPECT_EQ(asStringOrNull(SqlValue("  ")), QStringLiteral("  "));
    EXPECT_EQ(asStringOrNull(SqlValue(0)), QStringLiteral("0"));
    EXPECT_EQ(asStringOrNull(SqlValue()), std::nullopt);
}

TEST(RowHelpers, Blobs) {
    // A blob of zero length reads as absent, and text is not accepted as bytes.
    EXPECT_EQ(asUint8ListOrNull(SqlValue(QByteArray())), std::nullopt);
    EXPECT_EQ(asUint8ListOrNull(SqlValue("png")), std::nullopt);
    EXPECT_EQ(asUint8ListOrNull(SqlValue(QByteArray("ab"))), QByteArray("ab"));
    EXPECT_EQ(asUint8List(SqlValue(QByteArray("ab"))), QByteArray("ab"));
    try {
        asUint8List(SqlValue());
        FAIL() << "NULL must not read as bytes";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("BLOB 값을 읽을 수 없습니다."));
    }
}

TEST_F(RowHelpersTest, ScalarIntFallsBackToZero) {
    EXPECT_EQ(scalarInt(db, "SELECT COUNT(*) FROM t"), 0);
    EXPECT_EQ(scalarInt(db, "SELECT v FROM t WHERE id = ?", {1}), 0);
    // SUM over no rows returns one row holding NULL, a different path from the line above, where
    // no row comes back.
    EXPECT_EQ(scalarInt(db, "SELECT SUM(v) FROM t"), 0);
    db.exec("INSERT INTO t (v) VALUES (?), (?)", {20, 22});
    // Both 20 and 22 pass the bound limit of 10, which gives 42.
    EXPECT_EQ(scalarInt(db, "SELECT SUM(v) FROM t WHERE v > ?", {SqlValue(10)}), 42);
}

TEST_F(RowHelpersTest, ValuesRoundTripThroughBoundParameters) {
    // If the text were pasted into the statement it would end the literal and drop the table.
    // Bound, it comes back unchanged.
    const QString hostile = QStringLiteral("x'); DROP TABLE t; --");
    db.exec("INSERT INTO t (v) VALUES (?)", {hostile});
    const auto row = db.queryOne("SELECT id, v FROM t");
    ASSERT_TRUE(row);
    EXPECT_EQ(asString((*row)["v"]), hostile);
    EXPECT_EQ(asInt((*row)["id"]), db.lastInsertId());
    // Asking a row for a column it doesn't have yields NULL and no error.
    EXPECT_TRUE((*row)["missing"].isNull());
}

TEST_F(RowHelpersTest, TransactionRollsBackAndPassesTheFailureOn) {
    try {
        runInTransaction(db, [&] {
            db.exec("INSERT INTO t (v) VALUES (1)");
            db.exec("INSERT INTO t (v) VALUES (2)");
            throw StateError(QStringLiteral("중간에 실패했습니다."));
        });
        FAIL() << "the failure must reach the caller";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("중간에 실패했습니다."));
    }
    EXPECT_EQ(scalarInt(db, "SELECT COUNT(*) FROM t"), 0);
    // An open transaction left behind would make the next runInTransaction fail at its BEGIN.
    EXPECT_FALSE(db.inTransaction());
    runInTransaction(db, [&] { db.exec("INSERT INTO t (v) VALUES (3)"); });
    EXPECT_EQ(scalarInt(db, "SELECT COUNT(*) FROM t"), 1);
}

TEST_F(RowHelpersTest, FailedRollbackKeepsTheOriginalFailure) {
    // A statement that ends the transaction itself makes the later ROLLBACK fail.
    try {
        runInTransaction(db, [&] {
            db.exec("INSERT INTO t (v) VALUES (1)");
            // The transaction is over here, so the helper's own ROLLBACK has nothing to undo and
            // fails. That second error must not replace the one thrown below.
            db.exec("COMMIT");
            throw StateError(QStringLiteral("원래 오류입니다."));
        });
        FAIL();
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("원래 오류입니다."));
    }
}

TEST(NowIso, LocalTimeWithoutZone) {
    const QString a = nowIso();
    const QString b = nowIso();
    // Ten characters of date, the T, and twelve of time with milliseconds make 23.
    EXPECT_EQ(a.size(), 23);
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}$")
                    .match(a)
                    .hasMatch())
        << a.toStdString();
    // Fixed-width fields make text order equal to time order. Equality is allowed because both
    // calls can fall in the same millisecond.
    EXPECT_LE(a, b);
}

}  // namespace
