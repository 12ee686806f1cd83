/*
 * Stores review cycles, the weighted criteria scores are given on, and one evaluation per employee
 * and cycle together with its score rows. An empty name, a negative weight or a score off its
 * scale is refused with StateError before anything is written. upsertEvaluation ties the parts
 * together: it checks each score against the criteria table, gets the overall result and grade
 * from EvaluationGrading, then replaces the evaluation and its scores as one unit. The reading
 * methods join in names and weights, so callers need no second lookup.
 */
#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/personnel_doc_row_mapper.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "db/sqlite_refusal.h"
#include "services/evaluation/evaluation_grading.h"
#include "utils/app_error.h"
#include "models/stored_codes.h"

#include <cmath>

// The latest year comes first; within one year the higher id, normally the cycle added later,
// leads.
std::vector<EvaluationCycle> WorkRepository::cycles() const {
    const SqlRows rows =
        db_.query(QStringLiteral("SELECT * FROM evaluation_cycles ORDER BY year DESC, id DESC"));
    return mapRows<EvaluationCycle>(rows, &PersonnelDocRowMapper::cycle);
}

// Adds or rewrites a cycle and returns its id either way. Only the name is checked, and it is
// stored trimmed; year, dates and status go in as passed. created_at is set on insert and left out
// of the update, so editing a cycle keeps its first timestamp.
qint64 WorkRepository::saveEvaluationCycle(std::optional<qint64> id, qint64 year,
                                           const QString &name, const QString &startDate,
                                           const QString &endDate, const QString &status) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) throw StateError(QStringLiteral("주기 이름을 넣으세요."));
    // No stored cycle has id 0, so 0 means a new cycle just as an absent id does.
    if (!id || *id == 0) {
        db_.exec(QStringLiteral("INSERT INTO evaluation_cycles (year, name, start_date, "
                                "end_date, status, created_at) VALUES (?, ?, ?, ?, ?, ?)"),
                 {year, trimmed, startDate, endDate, status, nowIso()});
        return db_.lastInsertId();
    }
    db_.exec(QStringLiteral("UPDATE evaluation_cycles SET year = ?, name = ?, start_date = ?, "
                            "end_date = ?, status = ? WHERE id = ?"),
             {year, trimmed, startDate, endDate, status, *id});
    return *id;
}

// Inactive criteria are left out here, and upsertEvaluation weighs with this same list.
std::vector<EvaluationCriterion> WorkRepository::criteria() const {
    const SqlRows rows = db_.query(QStringLiteral(
        "SELECT * FROM evaluation_criteria WHERE is_active = 1 ORDER BY sort_order, id"));
    return mapRows<EvaluationCriterion>(rows, &PersonnelDocRowMapper::criterion);
}

// Each call inserts a new active row; there is no update path. The fixed max_score of 5 is the
// scale upsertEvaluation later checks scores against, and sort_order 0 leaves the rows added here
// in id order among themselves.
qint64 WorkRepository::saveEvaluationCriterion(const QString &code, const QString &name,
                                               qint64 weight, const std::optional<QDateTime> &now) {
    const QString trimmedName = name.trimmed();
    if (trimmedName.isEmpty()) throw StateError(QStringLiteral("기준 이름을 넣으세요."));
    // A negative weight would turn a good score into a penalty and could cancel the weight sum.
    if (weight < 0) throw StateError(QStringLiteral("가중치는 0 이상이어야 합니다."));
    QString trimmedCode = code.trimmed();
    // A blank code is built from the time in milliseconds since the epoch: a moment 1000 ms after
    // it gives "C1000". Passing now makes the generated code predictable.
    if (trimmedCode.isEmpty()) {
        const QDateTime at = now.value_or(QDateTime::currentDateTime());
        trimmedCode = QStringLiteral("C") + QString::number(at.toMSecsSinceEpoch());
    }
    namingDuplicate(u"evaluation_criteria", u"code", trimmedCode, [&] {
        db_.exec(QStringLiteral("INSERT INTO evaluation_criteria (code, name, weight, max_score, "
                                "sort_order, is_active) VALUES (?, ?, ?, 5, 0, 1)"),
                 {trimmedCode, trimmedName, weight});
    });
    // Must follow the insert directly, since SQLite keeps only the latest inserted id of a
    // connection.
    return db_.lastInsertId();
}

// The evaluator is optional, so that name comes through a LEFT JOIN; an inner join would drop
// evaluations that have no evaluator.
std::vector<Evaluation> WorkRepository::evaluations(qint64 cycleId) const {
    const SqlRows rows =
        db_.query(QStringLiteral("SELECT v.*, e.name AS employee_name, r.name AS evaluator_name "
                                 "FROM evaluations v JOIN employees e ON e.id = v.employee_id "
                                 "LEFT JOIN employees r ON r.id = v.evaluator_employee_id "
                                 "WHERE v.cycle_id = ? ORDER BY e.employee_no, v.id"),
                  {cycleId});
    return mapRows<Evaluation>(rows, &PersonnelDocRowMapper::evaluation);
}

// Name and weight come from the criterion's current row, so a later change of weight shows up here
// even though the stored overall score stays as it was.
std::vector<EvaluationScore> WorkRepository::scores(qint64 evaluationId) const {
    const SqlRows rows =
        db_.query(QStringLiteral("SELECT s.*, c.name AS criterion_name, c.weight AS weight "
                                 "FROM evaluation_scores s JOIN evaluation_criteria c "
                                 "ON c.id = s.criterion_id WHERE s.evaluation_id = ? "
                                 "ORDER BY c.sort_order, c.id"),
                  {evaluationId});
    return mapRows<EvaluationScore>(rows, &PersonnelDocRowMapper::score);
}

// Cycle and employee together identify the evaluation, so saving again rewrites the same row. The
// scores are walked twice: once to check them all, once to store them inside the transaction.
qint64 WorkRepository::upsertEvaluation(qint64 cycleId, qint64 employeeId,
                                        std::optional<qint64> evaluatorEmployeeId,
                                        const std::map<qint64, double> &scoreMap,
                                        const QString &status,
                                        const std::optional<QString> &comment) {
    // Every score lies within its own criterion's scale, so the weighted mean stays on that
    // scale; a criterion that does not exist is left to the foreign key.
    for (const auto &[criterionId, score] : scoreMap) {
        const auto criterion = db_.queryOne(
            QStringLiteral("SELECT name, max_score FROM evaluation_criteria WHERE id = ?"),
            {criterionId});
        // NaN compares false with both bounds, so the range test below would let it through. With
        // a maximum of 5, the scores 0 and 5 pass and 5.5 is refused.
        if (!std::isfinite(score)) throw StateError(QStringLiteral("점수는 숫자여야 합니다."));
        if (!criterion) continue;
        const double maxScore = asDouble((*criterion)["max_score"]);
        if (score < 0.0 || score > maxScore) {
            throw StateError(asString((*criterion)["name"]) + QStringLiteral(" 점수는 0에서 ") +
                             QString::number(maxScore) + QStringLiteral(" 사이여야 합니다."));
        }
    }
    const double overall = EvaluationGrading::weightedScore(criteria(), scoreMap);
    const QString grade = EvaluationGrading::grade(overall);
    const QString now = nowIso();
    // Derived afresh on each save: saving as confirmed again moves the time to now, and saving
    // with another status clears it.
    const std::optional<QString> confirmedAt =
        status == QString::fromLatin1(EvaluationStatus::confirmed) ? std::optional<QString>(now)
                                                                   : std::nullopt;

    // Declared outside the lambda so that either branch can hand the id to the score inserts and
    // to the return.
    qint64 evaluationId = 0;
    // The evaluation and its scores go in together: a refused score must not leave the new
    // overall score standing over the old (or no) score rows.
    atomically([&] {
        const auto existing = db_.queryOne(
            QStringLiteral("SELECT id FROM evaluations WHERE cycle_id = ? AND employee_id = ?"),
            {cycleId, employeeId});
        if (existing) {
            evaluationId = asInt(existing->at(0));
            db_.exec(QStringLiteral("UPDATE evaluations SET evaluator_employee_id = ?, "
                                    "status = ?, overall_score = ?, overall_grade = ?, "
                                    "comment = ?, confirmed_at = ?, updated_at = ? WHERE id = ?"),
                     {evaluatorEmployeeId, status, overall, grade, comment, confirmedAt, now,
                      evaluationId});
            // The new map replaces the old scores as a whole: a criterion missing from scoreMap
            // loses its earlier row.
            db_.exec(QStringLiteral("DELETE FROM evaluation_scores WHERE evaluation_id = ?"),
                     {evaluationId});
        } else {
            db_.exec(QStringLiteral("INSERT INTO evaluations (cycle_id, employee_id, "
                                    "evaluator_employee_id, status, overall_score, "
                                    "overall_grade, comment, confirmed_at, created_at, "
                                    "updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {cycleId, employeeId, evaluatorEmployeeId, status, overall, grade, comment,
                      confirmedAt, now, now});
            evaluationId = db_.lastInsertId();
        }
        for (const auto &[criterionId, score] : scoreMap) {
            db_.exec(QStringLiteral("INSERT INTO evaluation_scores (evaluation_id, "
                                    "criterion_id, score) VALUES (?, ?, ?)"),
                     {evaluationId, criterionId, score});
        }
    });
    return evaluationId;
}
