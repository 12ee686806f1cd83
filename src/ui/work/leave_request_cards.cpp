/*
 * Turns a leave request into a card, in one form for the leave tab and another for the approval
 * tab. Both start from the same title and offer cancelling only for an approved request.
 */
#include "ui/work/leave_request_cards.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "utils/format.h"

namespace {

QString baseTitle(const LeaveRequest &request) {
    // Missing names become empty text, so without an employee name the title begins with the
    // separator.
    return request.employeeName.value_or(QString()) + QStringLiteral("  ·  ") +
           request.leaveTypeName.value_or(QString()) + QLatin1Char(' ') + realText(request.days) +
           QStringLiteral("일");
}

bool approved(const LeaveRequest &request) {
    return request.status == QLatin1String(LeaveRequestStatus::approved);
}

}  // namespace

WorkCard LeaveRequestCards::requestCard(const LeaveRequest &request) {
    WorkCard card;
    card.title = baseTitle(request);
    if (request.halfDay == QLatin1String(HalfDay::am)) card.title += QStringLiteral(" (오전)");
    if (request.halfDay == QLatin1String(HalfDay::pm)) card.title += QStringLiteral(" (오후)");
    // The line break is added even without a reason, so the subtitle then ends in an empty second
    // line.
    card.subtitle = request.startDate + QStringLiteral(" ~ ") + request.endDate +
                    QLatin1Char('\n') + request.reason.value_or(QString());
    card.chip = leaveRequestStatusLabel(request.status);
    if (approved(request)) card.actions << QString::fromUtf8(cancelAction);
    return card;
}

WorkCard LeaveRequestCards::reviewCard(const LeaveRequest &request, bool waiting) {
    WorkCard card;
    card.title = baseTitle(request);
    QStringList lines{request.startDate + QStringLiteral(" ~ ") + request.endDate};
    // Unlike in requestCard(), empty texts add no line, so the subtitle has one to three lines.
    if (request.reason && !request.reason->isEmpty()) lines << *request.reason;
    if (request.reviewComment && !request.reviewComment->isEmpty()) lines << *request.reviewComment;
    card.subtitle = lines.join(QLatin1Char('\n'));
    if (waiting) {
        card.actions << QString::fromUtf8(approveAction) << QString::fromUtf8(rejectAction);
        // A waiting card leaves without a status chip.
        return card;
    }
    card.chip = leaveRequestStatusLabel(request.status);
    if (approved(request)) card.actions << QString::fromUtf8(cancelAction);
    return card;
}
