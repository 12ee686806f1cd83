/*
 * Keeps a tab bar, the list of visible tabs and one body widget in step with the controller. A new
 * body comes either from the bar's currentChanged signal or from refresh, which runs on each
 * change the controller signals. tabs_ runs parallel to the bar, so a bar position indexes it,
 * while HubTab::index is the number the controller and the page maker use; the two differ once an
 * earlier tab is hidden. settingTab_ marks selections made by the code, which are not reported
 * through syncTab.
 */
#include "ui/components/hub_page.h"

#include "state/hr_controller.h"
#include "ui/components/empty_state.h"
#include "ui/components/guarded_call.h"
#include "ui/components/locked_capability_page.h"
#include "ui/components/shell_icons.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// Compares tab numbers in order only; within a section the number is enough to identify a tab.
bool sameTabs(const std::vector<HubTab> &a, const std::vector<HubTab> &b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].index != b[i].index) {
            return false;
        }
    }
    return true;
}

}  // namespace

HubPage::HubPage(HrController &hr, QString sectionId, QString title, QWidget *parent,
                 TabPageMaker pageMaker, TabFilter builtTabs)
    : QWidget(parent), hr_(hr), sectionId_(std::move(sectionId)), pageMaker_(std::move(pageMaker)),
      builtTabs_(std::move(builtTabs)) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 12);
    outer->setSpacing(8);
    auto *heading = new QLabel(title, this);
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("textRole", QStringLiteral("topBarTitle"));
    outer->addWidget(heading);
    tabBar_ = new QTabBar(this);
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(true);
    tabBar_->setDrawBase(false);
    tabRow_ = new QHBoxLayout;
    tabRow_->setSpacing(12);
    tabRow_->addWidget(tabBar_, 1);
    outer->addLayout(tabRow_);
    bodyLayout_ = new QVBoxLayout;
    outer->addLayout(bodyLayout_, 1);

    connect(tabBar_, &QTabBar::currentChanged, this, [this](int position) {
        // The body follows even while settingTab_ is set; the flag only holds back the report to
        // the controller.
        showBodyFor(position);
        if (settingTab_ || position < 0 || position >= static_cast<int>(tabs_.size())) {
            return;
        }
        const int tab = tabs_[position].index;
        guardedCall(this, [this, tab] { hr_.syncTab(sectionId_, tab); });
    });
    connect(&hr_, &HrController::changed, this,
            [this] { guardedCall(this, [this] { refresh(); }); });

    // Taking the serial first keeps this refresh from seeing a new navigation request. refresh
    // must run before showStoredTab, because it fills tabs_.
    seenNavSerial_ = hr_.navSerial();
    refresh();
    showStoredTab();
}

void HubPage::setTabCorner(QWidget *widget) {
    widget->setParent(this);
    tabRow_->addWidget(widget, 0, Qt::AlignVCenter);
}

int HubPage::currentTab() const {
    const int position = tabBar_->currentIndex();
    return position >= 0 && position < static_cast<int>(tabs_.size()) ? tabs_[position].index : -1;
}

QStringList HubPage::tabTitles() const {
    QStringList titles;
    for (int i = 0; i < tabBar_->count(); ++i) {
        titles.append(tabBar_->tabText(i));
    }
    return titles;
}

// A section without a stored tab, such as "settings", gets 0.
int HubPage::storedTab() const {
    if (sectionId_ == QLatin1String("employees")) return hr_.employeesTab();
    if (sectionId_ == QLatin1String("work")) return hr_.workTab();
    if (sectionId_ == QLatin1String("payroll")) return hr_.payrollTab();
    if (sectionId_ == QLatin1String("master")) return hr_.masterTab();
    return 0;
}

void HubPage::refresh() {
    std::vector<HubTab> shown = HubTabs::visible(
        sectionId_, [this](const QString &key) { return hr_.isFeatureEnabled(key); });
    if (builtTabs_) {
        std::erase_if(shown, [this](const HubTab &tab) { return !builtTabs_(tab.index); });
    }
    if (!sameTabs(shown, tabs_)) {
        // Read before the bar is emptied and tabs_ replaced, since currentTab needs both. If
        // payroll tab 5 is shown at position 5 and tab 4 gets hidden, the loop below finds it
        // again at position 4; if tab 5 itself goes, position 0 is taken.
        const int keep = currentTab();
        settingTab_ = true;
        while (tabBar_->count() > 0) {
            tabBar_->removeTab(0);
        }
        tabs_ = std::move(shown);
        for (const HubTab &tab : tabs_) {
            tabBar_->addTab(tab.label);
        }
        int position = 0;
        for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
            if (tabs_[i].index == keep) {
                position = i;
            }
        }
        tabBar_->setCurrentIndex(position);
        settingTab_ = false;
        showBodyFor(tabBar_->currentIndex());
    }
    // A new request goes before the lock check, as showStoredTab rebuilds the body and so renews
    // bodyLocked_ too.
    if (hr_.navSerial() != seenNavSerial_) {
        seenNavSerial_ = hr_.navSerial();
        showStoredTab();
    } else if (bodyLocked_ != currentTabLocked()) {
        // Unlocked in the tab (or locked again in the settings): the body follows.
        showBodyFor(tabBar_->currentIndex());
    }
}

// A stored tab that is not visible falls back to the first position.
void HubPage::showStoredTab() {
    const int stored = storedTab();
    int position = 0;
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
        if (tabs_[i].index == stored) {
            position = i;
        }
    }
    settingTab_ = true;
    tabBar_->setCurrentIndex(position);
    settingTab_ = false;
    // setCurrentIndex emits nothing when the position is unchanged, so the body is built
    // explicitly.
    showBodyFor(tabBar_->currentIndex());
}

bool HubPage::currentTabLocked() const {
    const int tab = currentTab();
    // With no tab shown this is false, matching the bodyLocked_ that showBodyFor leaves, so
    // refresh does not rebuild over and over.
    return tab >= 0 && !hr_.isCapabilityOpen(HubTabs::capability(sectionId_, tab));
}

void HubPage::showBodyFor(int tabPosition) {
    if (body_) {
        bodyLayout_->removeWidget(body_);
        // Deletion waits for the event loop, because the change may have started in an event of
        // the body itself.
        body_->deleteLater();
        body_ = nullptr;
    }
    bodyLocked_ = false;
    if (tabPosition < 0 || tabPosition >= static_cast<int>(tabs_.size())) {
        return;
    }
    const HubTab &tab = tabs_[tabPosition];
    const QString capability = HubTabs::capability(sectionId_, tab.index);
    bodyLocked_ = !hr_.isCapabilityOpen(capability);
    if (bodyLocked_) {
        body_ = new LockedCapabilityPage(hr_, capability, tab.label, this);
    } else if (pageMaker_) {
        body_ = pageMaker_(tab.index);
    }
    if (body_ && !bodyLocked_) {
        body_->setParent(this);
        bodyLayout_->addWidget(body_, 1);
        return;
    }
    // Covers a missing page maker as well as one that returned null. This empty widget and the
    // locked page are centred, while a real page fills the width.
    if (!body_) {
        body_ = new QWidget(this);
    }
    bodyLayout_->addWidget(body_, 1, Qt::AlignHCenter);
}
