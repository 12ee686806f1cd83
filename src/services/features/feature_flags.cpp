/*
 * Decides whether a feature or an inbox kind is on from a fixed table of groups and the caller's
 * set of switched-off group keys. An inbox kind is first translated to a feature key, which is
 * then looked up in the groups. Nothing here stores which groups are off, so the caller passes
 * that set with each question.
 */
#include "services/features/feature_flags.h"

#include "models/inbox_document.h"

#include <QHash>

// Built on the first call and kept until the program ends, so callers may hold the reference.
// Group keys and feature keys are separate name spaces: "attendance" is both a group and a feature
// in it, while group "org" switches the feature "orgchart".
const std::vector<FeatureGroup> &FeatureFlags::groups() {
    static const std::vector<FeatureGroup> all{
        {QStringLiteral("attendance"),
         QStringLiteral("출퇴근·근태"),
         QStringLiteral("출퇴근과 근태 마감을 함께 끕니다."),
         {QStringLiteral("clock"), QStringLiteral("attendance")}},
        {QStringLiteral("leave"),
         QStringLiteral("휴가"),
         QStringLiteral("휴가 신청과 휴가 허락을 함께 끕니다."),
         {QStringLiteral("leave"), QStringLiteral("leave_approve")}},
        {QStringLiteral("contract"),
         QStringLiteral("근로계약"),
         QStringLiteral("근로계약 화면을 끕니다. 내 문서의 계약 카드도 빠집니다."),
         {QStringLiteral("contract")}},
        {QStringLiteral("evaluation"),
         QStringLiteral("인사평가"),
         QStringLiteral("평가 화면과 내 문서의 평가 카드를 끕니다."),
         {QStringLiteral("evaluation")}},
        {QStringLiteral("certificate"),
         QStringLiteral("증명서"),
         QStringLiteral("증명서 발급과 내 문서의 증명서 카드를 끕니다."),
         {QStringLiteral("certificate")}},
        {QStringLiteral("approval"),
         QStringLiteral("결재"),
         QStringLiteral("결재 목록과 내 문서의 결재 카드를 끕니다."),
         {QStringLiteral("approval")}},
        {QStringLiteral("org"),
         QStringLiteral("조직도"),
         QStringLiteral("조직도 화면을 끕니다. 부서 목록은 그대로 둡니다."),
         {QStringLiteral("orgchart")}},
        {QStringLiteral("settlement"),
         QStringLiteral("정산"),
         QStringLiteral("연말정산, 퇴직금, 연차수당을 함께 끕니다."),
         {QStringLiteral("year_end"), QStringLiteral("severance"),
          QStringLiteral("leave_allowance")}},
        {QStringLiteral("stats"),
         QStringLiteral("통계"),
         QStringLiteral("현황과 급여의 통계 버튼을 끕니다."),
         {QStringLiteral("stats")}},
        {QStringLiteral("audit"),
         QStringLiteral("기록"),
         QStringLiteral("감사 기록 메뉴를 끕니다."),
         {QStringLiteral("audit")}},
    };
    return all;
}

bool FeatureFlags::enabled(const QSet<QString> &disabledGroups, const QString &featureKey) {
    if (featureKey.isEmpty()) return true;
    for (const FeatureGroup &group : groups()) {
        // Both tests must hold for the same group. With "settlement" off, "severance" is off but
        // "leave" stays on; an unknown key in the set matches no group and changes nothing.
        if (disabledGroups.contains(group.key) && group.featureKeys.contains(featureKey)) {
            return false;
        }
    }
    return true;
}

// The values must be spelled as in the groups' feature lists, or the kind could no longer be
// switched off. Leave allowance follows "leave_allowance", so it goes with the settlement group
// and not with the leave group.
QString FeatureFlags::inboxFeatureKey(const QString &kind) {
    static const QHash<QString, QString> keys{
        {QString::fromLatin1(InboxKind::contract), QStringLiteral("contract")},
        {QString::fromLatin1(InboxKind::certificate), QStringLiteral("certificate")},
        {QString::fromLatin1(InboxKind::approval), QStringLiteral("approval")},
        {QString::fromLatin1(InboxKind::leave), QStringLiteral("leave")},
        {QString::fromLatin1(InboxKind::severance), QStringLiteral("severance")},
        {QString::fromLatin1(InboxKind::leaveAllowance), QStringLiteral("leave_allowance")},
        {QString::fromLatin1(InboxKind::yearEnd), QStringLiteral("year_end")},
        {QString::fromLatin1(InboxKind::evaluation), QStringLiteral("evaluation")},
    };
    // A kind missing from the table yields an empty string, which `enabled` answers with true.
    return keys.value(kind);
}

bool FeatureFlags::inboxKindOn(const QSet<QString> &disabledGroups, const QString &kind) {
    return enabled(disabledGroups, inboxFeatureKey(kind));
}
