/*
 * Checks how evaluations, their cycles and their criteria are saved and listed, and how weighted
 * scores become a letter grade. Most store cases add criteria, a cycle and people, save through
 * the repository, and read the result back from the listing calls or straight from the table
 * columns. The refusal cases also check that what was stored before is still there. The grading
 * case needs no store at all.
 */
#include "personnel_docs_fixture.h"

#include "db/db_utils.h"
#include "services/evaluation/evaluation_grading.h"
#include "utils/app_error.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>
#include <limits>
#include <QStringList>

class EvaluationsStoreTest : public PersonnelDocsTest {
protected:
    // Reads the table column itself, so a test can also look at values such as created_at.
    // Comparing the result with QString() accepts empty text as well as null, since Qt holds the
    // two equal.
    QString stored(qint64 evaluationId, const char *col) {
        return asString(
            column(QStringLiteral("evaluations"), QString::fromUtf8(col), evaluationId));
    }
};

TEST(EvaluationGradingTest, GradeBoundsAreInclusive) {
    // Pairs such as 4.5 and 4.4999 sit on a bound and just below it, so rounding the score before
    // grading would fail here: 4.4999 would become 4.5 and an S. A score below zero gets a D and
    // is no error.
    const struct {
        double score;
        const char *grade;
    } cases[] = {{5.0, "S"}, {4.5, "S"}, {4.4999, "A"}, {4.0, "A"}, {3.999, "B"},
                 {3.0, "B"}, {2.0, "C"}, {1.99, "D"},   {0.0, "D"}, {-1.0, "D"}};
    for (const auto &c : cases) {
        EXPECT_EQ(EvaluationGrading::grade(c.score), QString::fromLatin1(c.grade)) << c.score;
    }
}

TEST_F(EvaluationsStoreTest, OverallScoreIsTheWeightedMeanOverActiveCriteria) {
    const qint64 perf = addCriterion(QStringLiteral("PERF"), 40, 1);
    const qint64 collab = addCriterion(QStringLiteral("COLLAB"), 30, 2);
    addCriterion(QStringLiteral("GROWTH"), 30, 3);  // left without a score: counts as 0
    // If this inactive weight counted, the mean would be (200 + 120 + 0 + 50) / 150, about 2.47,
    // and the grade a C.
    const qint64 retired = addCriterion(QStringLiteral("OLD"), 50, 4, false);
    const qint64 cycle = addCycle();
    const qint64 emp = addPerson(QStringLiteral("E001"), QStringLiteral("가"));

    const qint64 id = work->upsertEvaluation(cycle, emp, std::nullopt,
                                             {{perf, 5.0}, {collab, 4.0}, {retired, 1.0}},
                                             QStringLiteral("DRAFT"));
    const auto list = work->evaluations(cycle);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(list[0].overallScore.has_value());
    // The unscored criterion stays in the divisor. Dividing by the scored weights alone would give
    // 320 / 70, about 4.57, and an S.
    EXPECT_DOUBLE_EQ(*list[0].overallScore, 3.2);  // (200 + 120 + 0) / 100
    EXPECT_EQ(list[0].overallGrade, QStringLiteral("B"));
    // The inactive criterion's entry is kept as a score row though it counts for nothing.
    EXPECT_EQ(work->scores(id).size(), 3u);
}

TEST_F(EvaluationsStoreTest, WithoutWeightsTheScoreIsZeroAndTheGradeD) {
    const qint64 cycle = addCycle();
    const qint64 emp = addPerson(QStringLiteral("E001"), QStringLiteral("가"));
    // No criterion exists yet, so the total weight is 0 and a plain weighted mean would divide by
    // zero.
    const qint64 none =
        work->upsertEvaluation(cycle, emp, std::nullopt, {}, QStringLiteral("DRAFT"));
    // The -1.0 handed to asDouble differs from the expected 0.0, so it could not pass for a stored
    // zero.
    EXPECT_DOUBLE_EQ(
        asDouble(column(QStringLiteral("evaluations"), QStringLiteral("overall_score"), none),
                 -1.0),
        0.0);
    EXPECT_EQ(stored(none, "overall_grade"), QStringLiteral("D"));

    const qint64 zero = addCriterion(QStringLiteral("Z1"), 0, 1);
    addCriterion(QStringLiteral("Z2"), 0, 2);
    const qint64 other = addPerson(QStringLiteral("E002"), QStringLiteral("나"));
    // This time there are criteria and a full score, but the weights still add up to 0. The 5.0
    // must not lift the result, nor may 0 / 0 reach the column.
    const qint64 zeroed =
        work->upsertEvaluation(cycle, other, std::nullopt, {{zero, 5.0}}, QStringLiteral("DRAFT"));
    EXPECT_DOUBLE_EQ(
        asDouble(column(QStringLiteral("evaluations"), QStringLiteral("overall_score"), zeroed),
                 -1.0),
        0.0);
    EXPECT_EQ(stored(zeroed, "overall_grade"), QStringLiteral("D"));
}

TEST_F(EvaluationsStoreTest, SecondSaveUpdatesTheSameRowAndReplacesItsScores) {
    const qint64 perf = addCriterion(QStringLiteral("PERF"), 50, 1);
    const qint64 collab = addCriterion(QStringLiteral("COLLAB"), 50, 2);
    const qint64 cycle = addCycle();
    const qint64 emp = addPerson(QStringLiteral("E002"), QStringLiteral("나"));
    const qint64 boss = addPerson(QStringLiteral("E001"), QStringLiteral("가"));

    // This first save sets an evaluator, a comment and both scores, so that the second one has
    // something to clear in each place.
    const qint64 id =
        work->upsertEvaluation(cycle, emp, boss, {{perf, 3.0}, {collab, 4.0}},
                               QStringLiteral("SUBMITTED"), QStringLiteral("첫 평가"));
    EXPECT_EQ(stored(id, "confirmed_at"), QString());
    // Two saves in quick succession could carry the same time, so a marker is written over
    // created_at. Only an update that leaves the column alone keeps it.
    conn->exec(QStringLiteral("UPDATE evaluations SET created_at = 'stamp' WHERE id = ?"), {id});

    // The same cycle and employee lead back to the same row, so the first id is returned and no
    // second evaluation appears.
    EXPECT_EQ(work->upsertEvaluation(cycle, emp, std::nullopt, {{collab, 5.0}},
                                     QStringLiteral("CONFIRMED"), std::nullopt),
              id);
    EXPECT_EQ(count(QStringLiteral("evaluations")), 1);
    const auto scores = work->scores(id);
    // The score list is replaced as a whole and not merged: the 3.0 for the criterion left out
    // this time is gone.
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].criterionId, collab);
    EXPECT_DOUBLE_EQ(scores[0].score, 5.0);

    const auto list = work->evaluations(cycle);
    ASSERT_EQ(list.size(), 1u);
    // An evaluator or comment left out of the second save is cleared, not carried over from the
    // first.
    EXPECT_FALSE(list[0].evaluatorEmployeeId.has_value());
    EXPECT_FALSE(list[0].comment.has_value());
    EXPECT_EQ(list[0].status, QStringLiteral("CONFIRMED"));
    // The dropped criterion keeps its weight and counts as 0: (50 * 0 + 50 * 5) / 100 = 2.5, which
    // is a C.
    EXPECT_DOUBLE_EQ(*list[0].overallScore, 2.5);
    EXPECT_EQ(list[0].overallGrade, QStringLiteral("C"));
    ASSERT_TRUE(list[0].confirmedAt.has_value());
    EXPECT_EQ(stored(id, "created_at"), QStringLiteral("stamp"));

    // Leaving "CONFIRMED" clears the confirmation time.
    work->upsertEvaluation(cycle, emp, boss, {{perf, 5.0}, {collab, 5.0}}, QStringLiteral("DRAFT"));
    EXPECT_EQ(stored(id, "confirmed_at"), QString());
    EXPECT_EQ(stored(id, "overall_grade"), QStringLiteral("S"));
    EXPECT_EQ(work->scores(id).size(), 2u);
}

TEST_F(EvaluationsStoreTest, RefusedScoreLeavesThePreviousEvaluationWhole) {
    const qint64 perf = addCriterion(QStringLiteral("PERF"), 100, 1);
    const qint64 cycle = addCycle();
    const qint64 emp = addPerson(QStringLiteral("E001"), QStringLiteral("가"));
    // One criterion carries the whole weight, so 4.0 is also the overall score and the grade is an
    // A. The checks after the refusal look for these values.
    const qint64 id = work->upsertEvaluation(cycle, emp, std::nullopt, {{perf, 4.0}},
                                             QStringLiteral("SUBMITTED"));

    // A score for a criterion that does not exist is refused by the foreign key.
    EXPECT_THROW(work->upsertEvaluation(cycle, emp, std::nullopt, {{perf, 1.0}, {perf + 90, 1.0}},
                                        QStringLiteral("CONFIRMED")),
                 SqliteError);
    // The failed save has to end its own transaction. One left open would take in the statements
    // that follow.
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(stored(id, "status"), QStringLiteral("SUBMITTED"));
    EXPECT_EQ(stored(id, "overall_grade"), QStringLiteral("A"));
    const auto kept = work->scores(id);
    ASSERT_EQ(kept.size(), 1u);
    // The refused list began with a valid 1.0 for this same criterion. Finding 4.0 shows that the
    // valid part was undone together with the rest.
    EXPECT_DOUBLE_EQ(kept[0].score, 4.0);

    // A new evaluation that fails leaves no row behind.
    const qint64 other = addPerson(QStringLiteral("E002"), QStringLiteral("나"));
    EXPECT_THROW(work->upsertEvaluation(cycle, other, std::nullopt, {{perf + 90, 3.0}},
                                        QStringLiteral("DRAFT")),
                 SqliteError);
    // The one row counted is the first employee's evaluation.
    EXPECT_EQ(count(QStringLiteral("evaluations")), 1);

    // So does a status the table does not know.
    EXPECT_THROW(work->upsertEvaluation(cycle, emp, std::nullopt, {}, QStringLiteral("DONE")),
                 SqliteError);
    // The refused save also carried an empty score list, but the status is the only thing looked
    // at here.
    EXPECT_EQ(stored(id, "status"), QStringLiteral("SUBMITTED"));
}

TEST_F(EvaluationsStoreTest, NegativeWeightsAndScoresOffTheScaleAreRefused) {
    EXPECT_EQ(stateErrorOf([&] {
                  work->saveEvaluationCriterion(QStringLiteral("NEG"), QStringLiteral("성과"), -10);
              }),
              QStringLiteral("가중치는 0 이상이어야 합니다."));
    // The refusal comes before any row is written.
    EXPECT_EQ(count(QStringLiteral("evaluation_criteria")), 0);
    const qint64 zeroWeight =
        work->saveEvaluationCriterion(QStringLiteral("ZERO"), QStringLiteral("태도"), 0);
    // Zero is the lowest weight allowed. This criterion is used again at the end, where its score
    // must not move the result.
    EXPECT_NE(zeroWeight, 0);

    const qint64 perf = addCriterion(QStringLiteral("PERF"), 100, 1);
    const qint64 cycle = addCycle();
    const qint64 emp = addPerson(QStringLiteral("E001"), QStringLiteral("가"));
    const qint64 id =
        work->upsertEvaluation(cycle, emp, std::nullopt, {{perf, 4.0}}, QStringLiteral("DRAFT"));

    // The message names the criterion by its code, so this text holds only for the criterion added
    // as "PERF".
    const QString offScale = QStringLiteral("PERF 기준 점수는 0에서 5 사이여야 합니다.");
    // NaN is neither below 0 nor above 5, so a test for those two alone would let it pass.
    // Infinity is off the scale too, yet it must get the "not a number" message, which means that
    // check has to come before the range check.
    const struct {
        double score;
        QString refusal;
    } cases[] = {
        {-0.5, offScale},
        {5.01, offScale},
        {std::nan(""), QStringLiteral("점수는 숫자여야 합니다.")},
        {std::numeric_limits<double>::infinity(), QStringLiteral("점수는 숫자여야 합니다.")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(stateErrorOf([&] {
                      work->upsertEvaluation(cycle, emp, std::nullopt, {{perf, c.score}},
                                             QStringLiteral("CONFIRMED"));
                  }),
                  c.refusal);
    }
    // Each refused save asked for "CONFIRMED", so a status still at "DRAFT" shows that none of
    // them reached the row.
    EXPECT_EQ(stored(id, "status"), QStringLiteral("DRAFT"));
    ASSERT_EQ(work->scores(id).size(), 1u);
    EXPECT_DOUBLE_EQ(work->scores(id)[0].score, 4.0);

    // Both ends of the scale are scores.
    work->upsertEvaluation(cycle, emp, std::nullopt, {{perf, 0.0}, {zeroWeight, 5.0}},
                           QStringLiteral("DRAFT"));
    // The 5.0 sits on the criterion of weight 0: (100 * 0 + 0 * 5) / 100 = 0, a D.
    EXPECT_EQ(stored(id, "overall_grade"), QStringLiteral("D"));
}

TEST_F(EvaluationsStoreTest, ListsAreOrderedAndJoinTheEvaluatedEmployee) {
    // The criteria are added against their sort numbers, and their scores are passed in that same
    // wrong order, so the order of insertion cannot pass for the sorted one.
    const qint64 late = addCriterion(QStringLiteral("B"), 10, 2);
    const qint64 early = addCriterion(QStringLiteral("A"), 10, 1);
    const qint64 cycle = addCycle();
    const qint64 otherCycle = addCycle(2025);
    // This person is added first and also has the name that sorts first. Only the employee number
    // puts the other one ahead, which is the order expected below.
    const qint64 second = addPerson(QStringLiteral("E002"), QStringLiteral("둘"));
    const qint64 first = addPerson(QStringLiteral("E001"), QStringLiteral("하나"));

    const qint64 id = work->upsertEvaluation(cycle, second, first, {{late, 3.0}, {early, 4.0}},
                                             QStringLiteral("DRAFT"), QStringLiteral("메모"));
    work->upsertEvaluation(cycle, first, std::nullopt, {}, QStringLiteral("DRAFT"));
    // The same employee is evaluated in another cycle too; this row must stay out of the list of
    // the first cycle.
    work->upsertEvaluation(otherCycle, first, std::nullopt, {}, QStringLiteral("DRAFT"));

    const auto list = work->evaluations(cycle);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].employeeName, QStringLiteral("하나"));
    EXPECT_FALSE(list[0].evaluatorEmployeeId.has_value());
    EXPECT_EQ(list[1].id, id);
    EXPECT_EQ(list[1].employeeId, second);
    EXPECT_EQ(list[1].evaluatorEmployeeId, first);
    EXPECT_EQ(list[1].comment, QStringLiteral("메모"));

    const auto scores = work->scores(id);
    ASSERT_EQ(scores.size(), 2u);
    // The criterion with sort number 1 leads, though it was added and passed last.
    EXPECT_EQ(scores[0].criterionId, early);
    EXPECT_EQ(scores[1].criterionId, late);
}

TEST_F(EvaluationsStoreTest, CyclesTrimTheNameAndListLatestYearFirst) {
    EXPECT_EQ(stateErrorOf([&] {
                  // A name of nothing but spaces and a tab is empty once trimmed, and so it is
                  // refused.
                  work->saveEvaluationCycle(std::nullopt, 2026, QStringLiteral("  \t"),
                                            QStringLiteral("2026-01-01"),
                                            QStringLiteral("2026-06-30"), QStringLiteral("OPEN"));
              }),
              QStringLiteral("주기 이름을 넣으세요."));
    EXPECT_EQ(count(QStringLiteral("evaluation_cycles")), 0);

    const qint64 a = work->saveEvaluationCycle(
        std::nullopt, 2025, QStringLiteral(" 하반기 "), QStringLiteral("2025-07-01"),
        QStringLiteral("2025-12-31"), QStringLiteral("OPEN"));
    const qint64 b = work->saveEvaluationCycle(
        std::nullopt, 2026, QStringLiteral("상반기"), QStringLiteral("2026-01-01"),
        QStringLiteral("2026-06-30"), QStringLiteral("OPEN"));
    // An id of 0 is treated like no id: a new cycle is added.
    const qint64 c =
        work->saveEvaluationCycle(0, 2026, QStringLiteral("특별"), QStringLiteral("2026-03-01"),
                                  QStringLiteral("2026-03-31"), QStringLiteral("OPEN"));
    // With the id of a stored cycle the save edits that row and returns the same id. The new name
    // is trimmed as well.
    EXPECT_EQ(work->saveEvaluationCycle(a, 2025, QStringLiteral("하반기 평가 "),
                                        QStringLiteral("2025-07-01"), QStringLiteral("2026-01-15"),
                                        QStringLiteral("CLOSED")),
              a);

    const auto list = work->cycles();
    ASSERT_EQ(list.size(), 3u);
    // Two cycles share the year 2026. The one that starts in March, which was also saved later,
    // comes before the one that starts in January.
    EXPECT_EQ(list[0].id, c);
    EXPECT_EQ(list[1].id, b);
    EXPECT_EQ(list[2].id, a);
    EXPECT_EQ(list[2].name, QStringLiteral("하반기 평가"));
    EXPECT_EQ(list[2].endDate, QStringLiteral("2026-01-15"));
    EXPECT_EQ(list[2].status, QStringLiteral("CLOSED"));
    EXPECT_EQ(list[1].name, QStringLiteral("상반기"));

    // A status the table does not accept surfaces as a database error, unlike the blank name,
    // which is refused with a message of its own.
    EXPECT_THROW(work->saveEvaluationCycle(b, 2026, QStringLiteral("상반기"),
                                           QStringLiteral("2026-01-01"),
                                           QStringLiteral("2026-06-30"), QStringLiteral("DONE")),
                 SqliteError);
}

TEST_F(EvaluationsStoreTest, CriteriaGetACodeAndOnlyActiveOnesAreListed) {
    EXPECT_EQ(stateErrorOf([&] {
                  work->saveEvaluationCriterion(QStringLiteral("X"), QStringLiteral("   "), 10);
              }),
              QStringLiteral("기준 이름을 넣으세요."));
    EXPECT_EQ(count(QStringLiteral("evaluation_criteria")), 0);

    // The time is passed in so that the generated code can be foretold. Its 123 milliseconds would
    // expose a code built from whole seconds.
    const QDateTime at(QDate(2026, 3, 2), QTime(9, 30, 0, 123), Qt::UTC);
    const qint64 generated =
        work->saveEvaluationCriterion(QStringLiteral("  "), QStringLiteral(" 리더십 "), 20, at);
    // A code of spaces counts as none and is replaced by "C" followed by the milliseconds since
    // the epoch.
    EXPECT_EQ(
        asString(column(QStringLiteral("evaluation_criteria"), QStringLiteral("code"), generated)),
        QStringLiteral("C") + QString::number(at.toMSecsSinceEpoch()));
    const qint64 given =
        work->saveEvaluationCriterion(QStringLiteral(" PERF "), QStringLiteral("성과"), 40);
    EXPECT_EQ(
        asString(column(QStringLiteral("evaluation_criteria"), QStringLiteral("code"), given)),
        QStringLiteral("PERF"));
    // The code stored before was trimmed to "PERF", so this one collides with it. A code already
    // taken is an error and does not update the existing criterion.
    EXPECT_THROW(work->saveEvaluationCriterion(QStringLiteral("PERF"), QStringLiteral("다른"), 5),
                 SqliteError);

    // A negative sort number goes ahead of the two criteria saved without one. The inactive
    // criterion has a lower number still and would lead the list if it were let in.
    const qint64 sorted = addCriterion(QStringLiteral("FIRST"), 10, -1);
    addCriterion(QStringLiteral("HIDDEN"), 10, -2, false);

    const auto list = work->criteria();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].id, sorted);
    // The two criteria saved without a sort number follow in the order they were saved.
    EXPECT_EQ(list[1].id, generated);
    EXPECT_EQ(list[1].name, QStringLiteral("리더십"));
    EXPECT_EQ(list[1].weight, 20);
    // No maximum was passed, so 5 is the default, the same upper end that scores are held to.
    EXPECT_EQ(list[1].maxScore, 5);
    EXPECT_EQ(list[2].id, given);
    EXPECT_EQ(list[2].weight, 40);
}
