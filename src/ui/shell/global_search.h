#pragma once

#include "ui/components/shell_context.h"
#include "ui/components/shell_icons.h"

#include <QString>

#include <functional>
#include <vector>

class PageStack;
class QWidget;

// What a chosen search hit does: open a full page over the shell, or ask the shell for a
// section and tab.
struct GlobalSearchAction {
    std::function<QWidget *()> routeBuilder;  // empty: navigate instead
    QString capability;                       // what the page needs open; the lock asks first
    QString navId;
    int tab = 0;

    void run(PageStack *stack, HrController &hr) const;
};

struct SearchHit {
    ShellIcon icon = ShellIcon::northEast;
    QString title;
    QString subtitle;  // may be empty
    QString keywords;  // searched, not shown
    GlobalSearchAction action;
};

// The hits of one query over screens, employees and pay months, leaving out what this run may
// not open (locked capabilities, switched-off features).
class GlobalSearch {
public:
    GlobalSearch() = delete;

    static constexpr int kMaxHits = 40;

    struct ScreenEntry {
        QString keywords;
        QString label;
        QString navId;
        int tab = 0;
    };
    static const std::vector<ScreenEntry> &screenEntries();
    static QString screenSubtitle() { return QStringLiteral("화면 이동"); }

    // An empty query lists every open screen; otherwise the first 40 matches of screens,
    // employees and pay months, in that order. Employees are read from the database each time.
    static std::vector<SearchHit> hits(const ShellContext &context, const QString &query);
};

// Opens the search dialog over the context's window, waits for it to close and runs the chosen
// hit. The page stack is looked up before the dialog opens.
void showGlobalSearch(QWidget *context, const ShellContext &shell);
