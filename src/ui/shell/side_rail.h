#pragma once

#include "ui/components/hub_tabs.h"
#include "ui/shell/shell_sections.h"

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QVariantAnimation;
class RailEntry;
class SubNavPanel;

// What the rail shows at one drawing; the home shell fills it from its own state.
struct RailModel {
    struct Entry {
        ShellSection section;
        bool selected = false;
        bool open = false;
        std::vector<HubTab> items;
        int currentTab = 0;
    };
    bool expanded = true;
    double width = 236;
    // Set while the divider is dragged: the width follows at once.
    bool immediate = false;
    std::vector<Entry> entries;
    QString actorText;
    QString themeLabel;
};

// The wide frame's side rail: header (title, quick search, session actor), one entry per
// section with its sub-navigation, and footer (theme, manual, about). It only reports clicks;
// the home shell owns the state.
class SideRail : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidthAnimationMs = 180;
    static constexpr int kPanelAnimationMs = 200;

    explicit SideRail(QWidget *parent = nullptr);

    void setModel(const RailModel &model);
    const RailModel &model() const { return model_; }
    // The width the rail is heading to (the animation may still run).
    double targetWidth() const { return model_.width; }

    // For tests and the shell: one sub-navigation item.
    QWidget *subItemWidget(int position, int tab) const;
    QWidget *quickSearchBox() const { return quickSearch_; }
    QWidget *actorLine() const { return actorLine_; }
    QLabel *actorLabel() const { return actorLabel_; }

Q_SIGNALS:
    void sectionClicked(int position);
    void subItemClicked(int position, int tab);
    void searchRequested();
    void actorRequested();
    void themeRequested();
    void manualRequested();
    void aboutRequested();
    void homeLinkRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildHeader();
    void buildFooter();
    void rebuildEntries();
    void restyle();
    void applyWidth(bool immediate);

    RailModel model_;
    QString styledTheme_;
    QVariantAnimation *widthAnimation_ = nullptr;

    QWidget *expandedHeader_ = nullptr;
    QWidget *collapsedHeader_ = nullptr;
    QWidget *quickSearch_ = nullptr;
    QWidget *actorLine_ = nullptr;
    QLabel *actorLabel_ = nullptr;
    QLabel *titleBadge_ = nullptr;
    QLabel *collapsedBadge_ = nullptr;
    QLabel *titleName_ = nullptr;
    QLabel *titleSub_ = nullptr;
    QLabel *titleLink_ = nullptr;
    QLabel *actorIcon_ = nullptr;
    QLabel *actorPencil_ = nullptr;
    QToolButton *collapsedSearch_ = nullptr;

    QScrollArea *scroll_ = nullptr;
    QVBoxLayout *entriesLayout_ = nullptr;
    std::vector<RailEntry *> entries_;
    std::vector<SubNavPanel *> panels_;

    QWidget *expandedFooter_ = nullptr;
    QWidget *collapsedFooter_ = nullptr;
    QToolButton *themeButton_ = nullptr;
    QToolButton *manualButton_ = nullptr;
    QToolButton *aboutButton_ = nullptr;
    QToolButton *collapsedTheme_ = nullptr;
    QToolButton *collapsedManual_ = nullptr;
    QToolButton *collapsedAbout_ = nullptr;
};

// The 8-wide border between rail and page: drag to change the rail's share, double-click for
// the default width.
class RailDivider : public QWidget {
    Q_OBJECT

public:
    explicit RailDivider(QWidget *parent = nullptr);

    // Hovered or dragged: drawn as the accent line with its grip.
    void setActive(bool active);
    bool isActive() const { return active_; }

Q_SIGNALS:
    void hoverChanged(bool hovered);
    void dragStarted();
    void dragMoved(double dx);
    void dragEnded();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool active_ = false;
    bool pressed_ = false;
    bool dragging_ = false;
    double lastX_ = 0;
};
