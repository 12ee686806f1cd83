#pragma once

#include "models/approval_request.h"
#include "ui/components/work_card.h"

// The card of one approval document in the approvals list, and the labels of its codes.
namespace ApprovalCards {

inline constexpr char progressAction[] = "진행";
inline constexpr char approveAction[] = "승인";
inline constexpr char rejectAction[] = "반려";

// Codes outside the vocabulary read as the default: "대기중", "일반", "보통".
QString statusLabel(const QString &code);
QString categoryLabel(const QString &code);
QString priorityLabel(const QString &code);

WorkCard card(const ApprovalRequest &document);

}  // namespace ApprovalCards
