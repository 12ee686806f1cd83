#pragma once

#include "models/leave_request.h"
#include "ui/components/work_card.h"

// The cards of leave requests as the two leave tabs show them.
class LeaveRequestCards {
public:
    LeaveRequestCards() = delete;

    static constexpr char cancelAction[] = "취소";
    static constexpr char approveAction[] = "허락";
    static constexpr char rejectAction[] = "반려";

    // The leave tab: the half day in the title, dates and reason below; an approved request can
    // be cancelled.
    static WorkCard requestCard(const LeaveRequest &request);
    // The approval tab: a waiting request offers its decisions; a decided one shows its status
    // and the review comment, and an approved one can be cancelled.
    static WorkCard reviewCard(const LeaveRequest &request, bool waiting);
};
