/*
 * Builds one frame holding both the narrow and the wide navigation and keeps it in step with two
 * controllers. A change in the main controller goes through refresh(), which reads the visible
 * sections, their tabs and the worker's name, and then calls render(). Resizing, navigation clicks
 * and appearance changes reach render() without that reading. It chooses the frame by size, fills
 * the bottom bar or the rail, and leaves it to showPage() to replace the page when section or lock
 * state has changed.
 */
#include "ui/shell/home_shell.h"

#include "db/ops_database.h"
#include "db/hr_store.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/shell/about_program_dialog.h"
#include "ui/settings/appearance_settings_dialog.h"
#include "ui/components/empty_state.h"
#include "ui/components/guarded_call.h"
#include "ui/layout/app_layout.h"
#include "ui/components/locked_capability_page.h"
#include "ui/shell/bottom_nav_bar.h"
#include "ui/shell/global_search.h"
#include "ui/components/hub_tabs.h"
#include "ui/shell/rail_geometry.h"
#include "ui/components/section_pages.h"
#include "ui/components/session_actor_prompt.h"
#include "ui/components/shell_icons.h"
#include "ui/shell/shell_top_bar.h"
#include "ui/shell/side_rail.h"
#include "ui/components/user_manual_action.h"
#include "utils/app_error.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

HomeShell::HomeShell(const ShellContext &context, QWidget *parent)
    : QWidget(parent), context_(context), pageMaker_(createSectionPage) {
    setObjectName(QStringLiteral("homeShell"));
    // Lets the shell hold the focus itself, which showEvent() and showPage() rely on.
    setFocusPolicy(Qt::StrongFocus);
    // The order matters: the connections need the widgets, and refresh() draws into them, so it
    // comes last.
    buildFrame();
    connectBars();
    connectRail();
    connectDivider();
    buildShortcuts();
    followHolder();
    refresh();
}

// The bars, rail and divider are created once and stay; render() merely shows the set that fits
// the width.
void HomeShell::buildFrame() {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    topBar_ = new ShellTopBar(this);
    column->addWidget(topBar_);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    rail_ = new SideRail(this);
    divider_ = new RailDivider(this);
    pageHost_ = new QWidget(this);
    pageLayout_ = new QVBoxLayout(pageHost_);
    pageLayout_->setContentsMargins(0, 0, 0, 0);
    row->addWidget(rail_);
    row->addWidget(divider_);
    // Only the page area stretches, so the rail keeps its own width and the page takes the rest.
    row->addWidget(pageHost_, 1);
    column->addLayout(row, 1);

    bottomBar_ = new BottomNavBar(this);
    column->addWidget(bottomBar_);
}

// Theme, manual, about and search lead to the same calls here as from the rail, so both frames
// behave alike.
void HomeShell::connectBars() {
    connect(topBar_, &ShellTopBar::themeRequested, this,
            [this] { runGuarded([this] { openThemeDialog(); }); });
    connect(topBar_, &ShellTopBar::manualRequested, this,
            [this] { runGuarded([this] { openUserManual(this); }); });
    connect(topBar_, &ShellTopBar::aboutRequested, this,
            [this] { runGuarded([this] { showAboutProgram(this); }); });
    connect(topBar_, &ShellTopBar::searchRequested, this,
            [this] { runGuarded([this] { openSearch(); }); });
    connect(bottomBar_, &BottomNavBar::destinationClicked, this,
            [this](int position) { runGuarded([this, position] { selectSection(position); }); });
}

void HomeShell::connectRail() {
    connect(rail_, &SideRail::sectionClicked, this, [this](int position) {
        runGuarded([this, position] { railSectionClicked(position); });
    });
    connect(rail_, &SideRail::subItemClicked, this, [this](int position, int tab) {
        runGuarded([this, position, tab] { railSubItemClicked(position, tab); });
    });
    connect(rail_, &SideRail::searchRequested, this,
            [this] { runGuarded([this] { openSearch(); }); });
    // The last argument is false for a prompt the user asked for and true for the one refresh()
    // schedules by itself.
    connect(rail_, &SideRail::actorRequested, this,
            [this] { runGuarded([this] { promptSessionActor(this, context_.hr, false); }); });
    connect(rail_, &SideRail::themeRequested, this,
            [this] { runGuarded([this] { openThemeDialog(); }); });
    connect(rail_, &SideRail::manualRequested, this,
            [this] { runGuarded([this] { openUserManual(this); }); });
    connect(rail_, &SideRail::aboutRequested, this,
            [this] { runGuarded([this] { showAboutProgram(this); }); });
    connect(rail_, &SideRail::homeLinkRequested, this,
            [this] { runGuarded([] { openAboutProgramHome(); }); });
}

// The divider is active while hovered or dragged. The two states are kept apart because the
// pointer can leave the narrow strip in the middle of a drag.
void HomeShell::connectDivider() {
    connect(divider_, &RailDivider::hoverChanged, this, [this](bool hovered) {
        dividerHovered_ = hovered;
        divider_->setActive(dividerHovered_ || railDragging_);
    });
    connect(divider_, &RailDivider::dragStarted, this, [this] {
        railDragging_ = true;
        // The pin outlasts the drag: endDrag() clears railDragging_ but not this.
        railPinned_ = true;
        divider_->setActive(true);
        runGuarded([this] { render(); });
    });
    connect(divider_, &RailDivider::dragMoved, this,
            [this](double dx) { runGuarded([this, dx] { dragBy(dx); }); });
    connect(divider_, &RailDivider::dragEnded, this, [this] { runGuarded([this] { endDrag(); }); });
    connect(divider_, &RailDivider::doubleClicked, this,
            [this] { runGuarded([this] { resetRailWidth(); }); });
}

// Both shortcuts work while the focus is in the shell or one of its children, which is why the
// shell takes the focus when shown.
void HomeShell::buildShortcuts() {
    auto *search = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    search->setContext(Qt::WidgetWithChildrenShortcut);
    connect(search, &QShortcut::activated, this, [this] { runGuarded([this] { openSearch(); }); });
    auto *manual = new QShortcut(QKeySequence(Qt::Key_F1), this);
    manual->setContext(Qt::WidgetWithChildrenShortcut);
    connect(manual, &QShortcut::activated, this,
            [this] { runGuarded([this] { openUserManual(this); }); });
}

// A change in the main controller can alter the sections, so everything is read again; a change of
// appearance needs a redraw alone.
void HomeShell::followHolder() {
    connect(&context_.hr, &HrController::changed, this,
            [this] { runGuarded([this] { refresh(); }); });
    connect(&context_.appearance, &AppearanceController::changed, this,
            [this] { runGuarded([this] { render(); }); });
}

// An index past the end, possible once sections are switched off, falls back to the first one:
// index 5 of four sections shows section 0. sectionIndex_ itself is kept, so the earlier choice
// can return with the sections.
QString HomeShell::currentSectionId() const {
    if (visible_.empty()) {
        return {};
    }
    const int shown = sectionIndex_ < static_cast<int>(visible_.size()) ? sectionIndex_ : 0;
    return visible_[shown].id;
}

// The result refers to the controller and must not outlive it.
FeatureOn HomeShell::featureOn() const {
    return [&hr = context_.hr](const QString &key) { return hr.isFeatureEnabled(key); };
}

void HomeShell::refresh() {
    HrController &hr = context_.hr;
    // A restore closes and reopens the store; the bootstrap page replaces the shell meanwhile.
    if (hr.busy()) {
        return;
    }
    const OpsDatabase &ops = hr.store().ops();
    // The flag is set before the timer starts, so several refreshes in a row queue a single
    // prompt. It is not cleared afterwards, so a shell prompts by itself at most once.
    if (!actorPromptScheduled_ && !ops.sessionActorUserId()) {
        actorPromptScheduled_ = true;
        // Left to the event loop because refresh() also runs inside the constructor. A shell
        // hidden by then does not prompt.
        QTimer::singleShot(0, this, [this] {
            if (!isHidden()) {
                runGuarded([this] { promptSessionActor(this, context_.hr, true); });
            }
        });
    }
    // Comes first, since the tabs and the check of the pending section below depend on this list.
    visible_ = ShellSections::visible(featureOn());
    // Read here, where the store is known to be open; drawing and clicks use what was read.
    shownTabs_.clear();
    for (const ShellSection &section : visible_)
        shownTabs_[section.id] = HubTabs::visible(section.id, featureOn());
    actorName_ = hr.sessionActorName().value_or(QString());
    if (const std::optional<QString> &pending = hr.pendingNav()) {
        if (!ShellSections::indexOf(visible_, *pending)) {
            // Unknown, or switched off: dropped without a word.
            hr.clearPendingNav();
        } else {
            // Applied after the running notification has been handled. applyPendingNav() checks
            // the request again, as things may have changed by then.
            QTimer::singleShot(0, this, [this] { runGuarded([this] { applyPendingNav(); }); });
        }
    }
    render();
}

void HomeShell::applyPendingNav() {
    HrController &hr = context_.hr;
    // A copy, because the section id is still needed after clearPendingNav() has removed the
    // request.
    const std::optional<QString> pending = hr.pendingNav();
    // Several refreshes can queue this call for one request; the first clears it and the others
    // stop here.
    if (!pending || isHidden() || hr.busy()) {
        return;
    }
    hr.clearPendingNav();
    const std::optional<int> position = ShellSections::indexOf(visible_, *pending);
    // The refresh that queued this call has already drawn, so another drawing is needed just for a
    // change of section.
    if (position && *position != sectionIndex_) {
        sectionIndex_ = *position;
        render();
    }
}

// Sections for which no tab is read from the controller report tab 0.
int HomeShell::currentTabOf(const QString &sectionId) const {
    const HrController &hr = context_.hr;
    if (sectionId == QLatin1String("employees")) return hr.employeesTab();
    if (sectionId == QLatin1String("work")) return hr.workTab();
    if (sectionId == QLatin1String("payroll")) return hr.payrollTab();
    if (sectionId == QLatin1String("master")) return hr.masterTab();
    return 0;
}

double HomeShell::railWidth() const {
    const bool expanded =
        RailGeometry::isExpanded(AppLayout::sizeOf(this), railPinned_, railDragging_);
    return RailGeometry::width(width(), context_.appearance.config().sidebarRatio, expanded);
}

void HomeShell::render() {
    // The list is still empty when the constructor's refresh() found the controller busy; there is
    // nothing to draw then.
    if (visible_.empty()) {
        return;
    }
    const AppLayoutSize size = AppLayout::sizeOf(this);
    compact_ = size == AppLayoutSize::compact;
    const int shown = sectionIndex_ < static_cast<int>(visible_.size()) ? sectionIndex_ : 0;
    const ShellSection &current = visible_[shown];

    topBar_->setVisible(compact_);
    bottomBar_->setVisible(compact_);
    rail_->setVisible(!compact_);
    divider_->setVisible(!compact_);
    if (compact_) {
        topBar_->setTitle(current.label);
        bottomBar_->setSections(visible_, shown);
    } else {
        RailModel model;
        model.expanded = RailGeometry::isExpanded(size, railPinned_, railDragging_);
        model.width = railWidth();
        model.immediate = railDragging_;
        for (int i = 0; i < static_cast<int>(visible_.size()); ++i) {
            RailModel::Entry entry;
            entry.section = visible_[i];
            entry.selected = i == shown;
            // The open section is remembered by id and not by position, so it stays right when
            // other sections appear or vanish.
            entry.open = openSubNav_ && *openSubNav_ == visible_[i].id;
            entry.items = shownTabs_[visible_[i].id];
            entry.currentTab = currentTabOf(visible_[i].id);
            model.entries.push_back(std::move(entry));
        }
        model.actorText = QStringLiteral("작업자: ") +
                          (actorName_.isEmpty() ? QStringLiteral("작업자 지정") : actorName_);
        model.themeLabel = context_.appearance.themeColors().label;
        rail_->setModel(model);
    }
    showPage(current);
}

// An empty maker brings back the default one.
void HomeShell::setPageMaker(PageMaker maker) {
    pageMaker_ = maker ? std::move(maker) : PageMaker(createSectionPage);
    // The next drawing builds the shown section's page with the new maker.
    pageKey_.clear();
}

// Does not return null: a maker that returns null yields a blank widget, and an exception while
// making the page becomes the text of an error page. showPage() can therefore drop the old page
// without checking the new one.
QWidget *HomeShell::buildPage(const ShellSection &section, bool open) {
    QString failure;
    try {
        QWidget *page = open ? pageMaker_(context_, section.id)
                             : new LockedCapabilityPage(context_.hr, section.id, section.label);
        return page != nullptr ? page : new QWidget;
    } catch (const std::exception &e) {
        failure = errorText(e);
    } catch (...) {
        failure = QStringLiteral("화면을 만드는 중에 알 수 없는 오류가 났습니다.");
    }
    auto *page = new QWidget;
    auto *centre = new QVBoxLayout(page);
    auto *state = new EmptyState(ShellIcons::icon(ShellIcon::errorOutline),
                                 section.label + QStringLiteral(" 화면을 열 수 없습니다."), failure,
                                 nullptr, false, page);
    state->setObjectName(QStringLiteral("pageFailure"));
    centre->addWidget(state, 1, Qt::AlignHCenter);
    return page;
}

void HomeShell::showPage(const ShellSection &section) {
    HrController &hr = context_.hr;
    const bool open = hr.isCapabilityOpen(section.id);
    // The key joins section and lock state, "payroll" or "payroll#locked". Opening the lock thus
    // replaces the locked page, while a redraw with the same key keeps the live page and what the
    // user has entered there.
    const QString key = section.id + (open ? QString() : QStringLiteral("#locked"));
    if (page_ && key == pageKey_) {
        return;
    }
    // The new page is built before the old one goes, so the shell always holds a live page.
    QWidget *next = buildPage(section, open);
    // Asked before the old page is hidden, since hiding it takes the focus away.
    const bool focusInside = page_ && page_->isAncestorOf(QApplication::focusWidget());
    if (page_) {
        // The old page may be the one whose handler is running now.
        pageLayout_->removeWidget(page_);
        page_->hide();
        page_->deleteLater();
    }
    pageKey_ = key;
    page_ = next;
    // A name the page brought along is kept, such as that of its own root widget.
    page_->setObjectName(page_->objectName().isEmpty() ? QStringLiteral("sectionPage_") + section.id
                                                       : page_->objectName());
    pageLayout_->addWidget(page_);
    // The focus would otherwise leave with the old page, and the shell's shortcuts would stop
    // working.
    if (focusInside) {
        setFocus();
    }
}

void HomeShell::selectSection(int position) {
    sectionIndex_ = position;
    render();
}

// A click on a section with tabs opens its list and pins the rail; a second click closes the list
// and releases the pin. A section without tabs closes whichever list is open and leaves the pin as
// it was.
void HomeShell::railSectionClicked(int position) {
    if (position < 0 || position >= static_cast<int>(visible_.size())) {
        return;
    }
    sectionIndex_ = position;
    const QString &id = visible_[position].id;
    if (!shownTabs_[id].empty()) {
        if (openSubNav_ && *openSubNav_ == id) {
            openSubNav_.reset();
            railPinned_ = false;
        } else {
            openSubNav_ = id;
            railPinned_ = true;
        }
    } else {
        openSubNav_.reset();
    }
    render();
}

void HomeShell::railSubItemClicked(int position, int tab) {
    if (position < 0 || position >= static_cast<int>(visible_.size())) {
        return;
    }
    // Set before openNav(), so that a redraw it brings about already finds the right section.
    sectionIndex_ = position;
    context_.hr.openNav(visible_[position].id, tab);
}

// dx is added to the rail's current target width. In a shell 1000 wide, a rail of 240 moved by 20
// becomes 260, stored as the ratio 0.26 if the limits allow it. The ratio is kept in memory here,
// and endDrag() saves it once instead of at every step.
void HomeShell::dragBy(double dx) {
    const double available = width();
    if (available <= 0) {
        return;
    }
    const double next = std::clamp(rail_->targetWidth() + dx, RailGeometry::kMinExpanded,
                                   RailGeometry::maxRailWidth(available));
    context_.appearance.setSidebarRatioInMemory(next / available);
}

void HomeShell::endDrag() {
    // Cleared before render(), so the final drawing no longer counts as part of a drag.
    railDragging_ = false;
    divider_->setActive(dividerHovered_);
    try {
        context_.appearance.saveSidebarRatio(context_.appearance.config().sidebarRatio);
    } catch (...) {
        // The ratio stays in memory; the next successful write keeps it.
    }
    render();
}

// Clears the stored ratio. If saving fails, it is cleared in memory at least, so the reset still
// takes effect in this run.
void HomeShell::resetRailWidth() {
    try {
        context_.appearance.saveSidebarRatio(std::nullopt);
    } catch (...) {
        context_.appearance.setSidebarRatioInMemory(std::nullopt);
    }
}

void HomeShell::openSearch() {
    // The dialog runs an event loop of its own, in which the search could be requested again; the
    // flag keeps it to one dialog.
    if (searchOpen_) {
        return;
    }
    searchOpen_ = true;
    // The shell may be destroyed before showGlobalSearch() returns, so members are touched only
    // after checking this pointer.
    const QPointer<HomeShell> guard(this);
    try {
        showGlobalSearch(this, context_);
    } catch (...) {
        if (guard) {
            // Without this a failed search would block later ones. The exception then goes on to
            // runGuarded().
            searchOpen_ = false;
        }
        throw;
    }
    if (guard) {
        searchOpen_ = false;
    }
}

void HomeShell::openThemeDialog() {
    AppearanceSettingsDialog::openModal(window(), context_.appearance, false);
}

// Gives guardedCall the shell as its widget, so the handlers need not repeat it.
void HomeShell::runGuarded(const std::function<void()> &action) { guardedCall(this, action); }

void HomeShell::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // A new width can switch between the narrow and wide frames and changes the rail, whose width
    // is worked out from the shell's.
    runGuarded([this] { render(); });
}

void HomeShell::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Puts the focus inside the shell from the start, as its shortcuts require.
    setFocus();
    // The constructor drew before the shell had its place in the window, so the frame is chosen
    // again here.
    runGuarded([this] { render(); });
}
