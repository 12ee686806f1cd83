#pragma once

#include "ui/components/hub_tabs.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class HrController;
class QTabBar;

// A section page with its tab bar. It keeps the holder's stored tab: it opens on it (or on the
// first visible tab), starts again on it after every navigation request and reports the tab the
// operator picks. A tab's page is made anew each time the tab is shown, by the section's page
// maker; a tab the maker has no page for (it gives null) stays empty.
class HubPage : public QWidget {
    Q_OBJECT

public:
    // The page of a tab by its number, or null for none.
    using TabPageMaker = std::function<QWidget *(int tab)>;

    // Whether a tab's screen is on the bar at all; none keeps every visible tab.
    using TabFilter = std::function<bool(int tab)>;

    HubPage(HrController &hr, QString sectionId, QString title, QWidget *parent = nullptr,
            TabPageMaker pageMaker = {}, TabFilter builtTabs = {});

    // The page of the tab shown now.
    QWidget *currentBody() const { return body_; }

    QTabBar *tabBar() const { return tabBar_; }
    // The tab number shown now.
    int currentTab() const;
    QStringList tabTitles() const;
    // A widget at the right end of the tab row (the payroll section's statistics buttons).
    void setTabCorner(QWidget *widget);

private:
    void refresh();
    int storedTab() const;
    void showStoredTab();
    void showBodyFor(int tabPosition);
    bool currentTabLocked() const;

    HrController &hr_;
    QString sectionId_;
    TabPageMaker pageMaker_;
    TabFilter builtTabs_;
    std::vector<HubTab> tabs_;
    int seenNavSerial_ = 0;
    QTabBar *tabBar_ = nullptr;
    QWidget *body_ = nullptr;
    class QVBoxLayout *bodyLayout_ = nullptr;
    class QHBoxLayout *tabRow_ = nullptr;
    bool settingTab_ = false;
    bool bodyLocked_ = false;
};
