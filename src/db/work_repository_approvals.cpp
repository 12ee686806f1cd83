/*
 * Keeps approval documents, from listing and creation to the reviewer's decision. A new document
 * gets a number built from its day and a running count, and starts as pending. A decision then
 * moves it on to in progress, approved or rejected, and a document already approved or rejected
 * takes no further decision. The decision's check and write share one transaction through
 * atomically, which is defined with the attendance code.
 */
#include "db/work_repository.h"

#include "db/db_utils.h"
#include "db/personnel_doc_row_mapper.h"
#include "db/row_list.h"
#include "db/sqlite_connection.h"
#include "models/stored_codes.h"
#include "services/payroll/work_time.h"
#include "utils/app_error.h"

namespace {

// A trimmed text, or none when nothing is left.
std::optional<QString> trimmedOrNull(const std::optional<QString> &text) {
    // Blank text is stored as NULL, so a body or comment of spaces reads the same as one never
    // entered.
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

// Newest documents come first, by id. The reference person is optional and therefore left-joined;
// with a plain join, documents without one would vanish from the list.
std::vector<ApprovalRequest> WorkRepository::approvals() const {
    const SqlRows rows =
        db_.query(QStringLiteral("SELECT a.*, au.name AS author_name, rf.name AS reference_name, "
                                 "ap.name AS approver_name FROM approvals a "
                                 "JOIN employees au ON au.id = a.author_employee_id "
                                 "JOIN employees ap ON ap.id = a.approver_employee_id "
                                 "LEFT JOIN employees rf ON rf.id = a.reference_employee_id "
                                 "ORDER BY a.id DESC"));
    return mapRows<ApprovalRequest>(rows, &PersonnelDocRowMapper::approval);
}

qint64 WorkRepository::createApproval(const ApprovalDraft &draft,
                                      const std::optional<QDateTime> &now) {
    const QDateTime at = now.value_or(QDateTime::currentDateTime());
    // The day and the creation time come from one clock reading, so the count of the day's
    // documents and the new row's stamp always agree.
    const QString today = WorkTime::today(at.date());
    const QString createdAt = at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // Comparing the first ten characters works because created_at is written as
    // yyyy-MM-ddTHH:mm:ss.zzz; another stamp format would break this count and the numbering with
    // it.
    const qint64 sameDay = scalarInt(
        db_, QStringLiteral("SELECT COUNT(*) FROM approvals WHERE substr(created_at, 1, 10) = ?"),
        {today});
    // With two documents already stored on 2025-03-14, the next becomes AP-20250314-003. Three
    // digits are a minimum width, so the thousandth of a day simply gets four. The day is copied
    // first because remove changes the string it is called on.
    const QString docNo = QStringLiteral("AP-%1-%2")
                              .arg(QString(today).remove(QLatin1Char('-')))
                              .arg(sameDay + 1, 3, 10, QLatin1Char('0'));
    db_.exec(QStringLiteral("INSERT INTO approvals (doc_no, category, doc_type, title, body, "
                            "author_employee_id, reference_employee_id, approver_employee_id, "
                            "priority, status, created_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {docNo, draft.category, draft.docType, draft.title.trimmed(),
              trimmedOrNull(draft.body), draft.authorEmployeeId, draft.referenceEmployeeId,
              draft.approverEmployeeId, draft.priority,
              QString::fromLatin1(ApprovalStatus::pending), createdAt});
    return db_.lastInsertId();
}

void WorkRepository::reviewApproval(qint64 id, const QString &status,
                                    const std::optional<QString> &comment) {
    // Pending is not accepted as a target, so a review cannot put a document back to its starting
    // state.
    if (status != QLatin1String(ApprovalStatus::inProgress) &&
        status != QLatin1String(ApprovalStatus::approved) &&
        status != QLatin1String(ApprovalStatus::rejected)) {
        throw StateError(QStringLiteral("결재는 진행, 승인 또는 반려만 할 수 있습니다."));
    }
    // The status is read and written in one transaction, so a card drawn before another
    // decision cannot overwrite it.
    atomically([&] {
        const auto row =
            db_.queryOne(QStringLiteral("SELECT status FROM approvals WHERE id = ?"), {id});
        if (!row) throw StateError(QStringLiteral("결재 문서를 찾을 수 없습니다."));
        const QString current = asString((*row)["status"]);
        // A document in progress may be reviewed again, either to finish it or to renew its
        // comment.
        if (current != QLatin1String(ApprovalStatus::pending) &&
            current != QLatin1String(ApprovalStatus::inProgress)) {
            throw StateError(QStringLiteral("대기 중이거나 진행 중인 결재만 처리할 수 있습니다."));
        }
        // Each review replaces the comment and time of the one before. Approving without a comment
        // therefore clears a comment left while the document was in progress.
        db_.exec(QStringLiteral("UPDATE approvals SET status = ?, review_comment = ?, "
                                "reviewed_at = ? WHERE id = ?"),
                 {status, trimmedOrNull(comment), nowIso(), id});
    });
}
