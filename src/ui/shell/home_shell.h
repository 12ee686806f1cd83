#pragma once

#include "ui/components/shell_context.h"
#include "ui/shell/shell_sections.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class BottomNavBar;
class QVBoxLayout;
class RailDivider;
class ShellTopBar;
class SideRail;

// The frame around every section page: the sections in a side rail (or, below 720 wide, a
// bottom bar), the page of the shown section or the locked page in its place, the shortcuts
// Ctrl+K and F1, the navigation requests other screens make through the holder, and the
// session-actor prompt when none is stored. It follows the holder's notifications; nothing
// of its state is saved.
class HomeShell : public QWidget {
    Q_OBJECT

public:
    explicit HomeShell(const ShellContext &context, QWidget *parent = nullptr);

    // Position in the visible sections (not an id); past the end shows the first section.
    int sectionIndex() const { return sectionIndex_; }
    // The id of the section shown now.
    QString currentSectionId() const;
    QWidget *currentPage() const { return page_; }
    const std::vector<ShellSection> &visibleSections() const { return visible_; }
    bool isCompact() const { return compact_; }
    bool searchOpen() const { return searchOpen_; }
    bool railPinned() const { return railPinned_; }
    bool railDragging() const { return railDragging_; }
    const std::optional<QString> &openSubNavSection() const { return openSubNav_; }

    SideRail *rail() const { return rail_; }
    RailDivider *divider() const { return divider_; }
    ShellTopBar *topBar() const { return topBar_; }
    BottomNavBar *bottomBar() const { return bottomBar_; }

    // Makes the page of an open section; the shell's own pages unless another maker is given.
    using PageMaker =
        std::function<QWidget *(const ShellContext &context, const QString &sectionId)>;
    void setPageMaker(PageMaker maker);

    // Picks the section at a position, as a click on the bottom bar does.
    void selectSection(int position);
    // Opens the global search unless one is open already.
    void openSearch();
    void openThemeDialog();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The top bar, the rail with its divider beside the page host, and the bottom bar.
    void buildFrame();
    void connectBars();
    void connectRail();
    void connectDivider();
    // Ctrl+K opens the search, F1 the manual, wherever the focus is inside the shell.
    void buildShortcuts();
    // Redraws on the holder's and the appearance's notifications.
    void followHolder();
    // Reads the holder (feature switches, session actor, pending navigation), then draws.
    void refresh();
    // Draws from what the last refresh read: frame, rail, bars and the page.
    void render();
    void applyPendingNav();
    void showPage(const ShellSection &section);
    // The open or locked page of a section; a failure to build it gives a page saying so.
    QWidget *buildPage(const ShellSection &section, bool open);
    void railSectionClicked(int position);
    void railSubItemClicked(int position, int tab);
    void dragBy(double dx);
    void endDrag();
    void resetRailWidth();
    double railWidth() const;
    int currentTabOf(const QString &sectionId) const;
    void runGuarded(const std::function<void()> &action);
    FeatureOn featureOn() const;

    ShellContext context_;
    PageMaker pageMaker_;
    std::vector<ShellSection> visible_;
    // The tabs of each shown section whose feature is on, as of the last refresh.
    std::map<QString, std::vector<HubTab>> shownTabs_;
    QString actorName_;

    int sectionIndex_ = 0;
    bool searchOpen_ = false;
    bool actorPromptScheduled_ = false;
    bool railPinned_ = false;
    bool railDragging_ = false;
    bool dividerHovered_ = false;
    std::optional<QString> openSubNav_;
    bool compact_ = false;

    ShellTopBar *topBar_ = nullptr;
    SideRail *rail_ = nullptr;
    RailDivider *divider_ = nullptr;
    QWidget *pageHost_ = nullptr;
    QVBoxLayout *pageLayout_ = nullptr;
    BottomNavBar *bottomBar_ = nullptr;
    QWidget *page_ = nullptr;
    QString pageKey_;
};
