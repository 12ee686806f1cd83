/*
 * Holds the tab tables of the sections as constant data and answers lookups on them. The function
 * of picks a section's table, and the others walk it, either filtering by feature or searching for
 * one tab number. The tables are built on first use and live until the program ends, so the
 * references handed out stay valid.
 */
#include "ui/components/hub_tabs.h"

#include <map>

const std::vector<HubTab> &HubTabs::of(const QString &sectionId) {
    // A row gives number, label, feature key and, optionally, a capability; rows with three values
    // leave the capability empty.
    static const std::map<QString, std::vector<HubTab>> tables = {
        {QStringLiteral("employees"),
         {{0, QStringLiteral("사원"), {}}, {1, QStringLiteral("근로자 명부"), {}}}},
        {QStringLiteral("work"),
         {{0, QStringLiteral("출퇴근"), QStringLiteral("clock")},
          {1, QStringLiteral("근태"), QStringLiteral("attendance")},
          {2, QStringLiteral("휴가"), QStringLiteral("leave")},
          {3, QStringLiteral("휴가 허락"), QStringLiteral("leave_approve"),
           QStringLiteral("leave_approve")},
          {4, QStringLiteral("근로계약"), QStringLiteral("contract")},
          {5, QStringLiteral("평가"), QStringLiteral("evaluation")},
          {6, QStringLiteral("증명서"), QStringLiteral("certificate")},
          {7, QStringLiteral("결재"), QStringLiteral("approval")},
          {8, QStringLiteral("내 문서"), {}}}},
        {QStringLiteral("payroll"),
         {{0, QStringLiteral("보험설정"), {}},
          {1, QStringLiteral("급여대장"), {}},
          {2, QStringLiteral("급여명세서"), {}},
          {3, QStringLiteral("인건비현황"), {}},
          {4, QStringLiteral("연말정산"), QStringLiteral("year_end")},
          {5, QStringLiteral("퇴직금"), QStringLiteral("severance")},
          {6, QStringLiteral("연차수당"), QStringLiteral("leave_allowance")},
          {7, QStringLiteral("원천·보험명부"), {}}}},
        {QStringLiteral("master"),
         {{0, QStringLiteral("조직도"), QStringLiteral("orgchart")},
          {1, QStringLiteral("부서"), {}},
          {2, QStringLiteral("직위"), {}},
          {3, QStringLiteral("고용형태"), {}},
          {4, QStringLiteral("회사정보"), {}},
          {5, QStringLiteral("공휴일"), {}},
          {6, QStringLiteral("근무시간"), {}},
          {7, QStringLiteral("수당·휴가"), {}},
          {8, QStringLiteral("보험·세율"), {}}}},
        {QStringLiteral("settings"), {{0, QStringLiteral("환경 설정"), {}}}},
    };
    // An unknown section needs an object that outlives the call, since a reference is returned.
    static const std::vector<HubTab> none;
    const auto found = tables.find(sectionId);
    return found == tables.end() ? none : found->second;
}

std::vector<HubTab> HubTabs::visible(const QString &sectionId, const FeatureOn &featureOn) {
    std::vector<HubTab> shown;
    for (const HubTab &tab : of(sectionId)) {
        // featureOn is not called for an empty key, so both "employees" tabs pass without asking
        // it.
        if (tab.featureKey.isEmpty() || featureOn(tab.featureKey)) {
            shown.push_back(tab);
        }
    }
    return shown;
}

QString HubTabs::featureKey(const QString &sectionId, int tab) {
    for (const HubTab &entry : of(sectionId)) {
        if (entry.index == tab) {
            return entry.featureKey;
        }
    }
    // An unknown tab gives the same empty key as a tab that is always shown; callers cannot tell
    // them apart.
    return {};
}

QString HubTabs::capability(const QString &sectionId, int tab) {
    for (const HubTab &entry : of(sectionId)) {
        if (entry.index == tab && !entry.capability.isEmpty()) {
            return entry.capability;
        }
    }
    // For "work", tab 3 gives "leave_approve" while tab 2 gives "work". An unknown number also
    // falls back to the section, so the result is not empty for a named section.
    return sectionId;
}
