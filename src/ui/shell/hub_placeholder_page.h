#pragma once

#include "ui/shell/hub_tabs.h"

#include <QString>
#include <QWidget>

#include <vector>

class HrController;
class QTabBar;

// A section page with its tab bar whose tab screens have not arrived yet. It keeps the holder's
// stored tab: it opens on it (or on the first visible tab), starts again on it after every
// navigation request and reports the tab the operator picks.
class HubPlaceholderPage : public QWidget {
    Q_OBJECT

public:
    HubPlaceholderPage(HrController &hr, QString sectionId, QString title, QWidget *parent = nullptr);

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

    HrController &hr_;
    QString sectionId_;
    std::vector<HubTab> tabs_;
    int seenNavSerial_ = 0;
    QTabBar *tabBar_ = nullptr;
    QWidget *body_ = nullptr;
    class QVBoxLayout *bodyLayout_ = nullptr;
    class QHBoxLayout *tabRow_ = nullptr;
    bool settingTab_ = false;
};
