/*
 * Lays out a page with a heading and note at the top, a replaceable row of controls below them and
 * one sectioned list under that. A refresh must call startControls() before adding buttons or a
 * year picker, and setSections() after them, because each of these works on the current controls
 * row. Sections and their kinds travel as two parallel lists, and rows() finds a section by its
 * kind's position. Clicks on buttons, year choices and row taps go through run() rather than
 * calling their handlers directly.
 */
#include "ui/settlement/settlement_tab.h"

#include "theme/app_colors.h"
#include "ui/components/empty_state.h"
#include "ui/components/list_section.h"
#include "ui/components/section_title.h"
#include "ui/components/sectioned_list_model.h"
#include "ui/components/sectioned_list_view.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_icons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SettlementTab::SettlementTab(const ShellContext &context, const QString &heading,
                             const QString &note, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context), heading_(heading), note_(note) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 0);
    column->setSpacing(4);
    // The heading stays above the list: the list measures widget rows before the style has
    // dressed them, which cuts wrapped text.
    auto *title = new QLabel(heading_, this);
    title->setFont(UiFonts::sized(22, QFont::ExtraBold));
    column->addWidget(title);
    auto *line = new QLabel(note_, this);
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setProperty("textRole", QStringLiteral("muted"));
    column->addWidget(line);
    controlsSlot_ = new QVBoxLayout;
    controlsSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(controlsSlot_);
    list_ = new SectionedListView({}, QMargins(0, 0, 0, 24), this);
    list_->setObjectName(QStringLiteral("settlementList"));
    column->addWidget(list_);
}

QHBoxLayout *SettlementTab::startControls() {
    // Later, not now: the click that led here may come from one of its buttons.
    if (controls_) {
        // The old row stays in the slot until the event loop deletes it, so it is hidden at once
        // to take no space beside its replacement.
        controls_->hide();
        controls_->deleteLater();
    }
    controls_ = new QWidget(this);
    controlsSlot_->addWidget(controls_);
    // The list sizes its widget rows before the style dresses the buttons: a fixed height holds.
    controls_->setFixedHeight(56);
    auto *row = new QHBoxLayout(controls_);
    row->setContentsMargins(0, 4, 0, 8);
    row->setSpacing(8);
    return row;
}

// Needs a controls row made by startControls(). The handler is copied into the connection, so the
// caller's function object may go out of scope.
QPushButton *SettlementTab::addButton(const QString &label, bool filled, bool enabled,
                                      const std::function<void()> &handler) {
    auto *button = new QPushButton(label, controls_);
    button->setMinimumHeight(36);
    button->setProperty("variant", filled ? QStringLiteral("filled") : QStringLiteral("outlined"));
    button->setEnabled(enabled);
    connect(button, &QPushButton::clicked, this, [this, handler] { run(handler); });
    // The cast holds because startControls() gives controls_ a QHBoxLayout; a different layout
    // there would break every helper that adds to the row.
    static_cast<QHBoxLayout *>(controls_->layout())->addWidget(button);
    return button;
}

QComboBox *SettlementTab::addYearPicker(const QString &label, const QList<int> &years, int shown,
                                        const std::function<void(int)> &onYear) {
    auto *caption = new QLabel(label, controls_);
    auto *box = new QComboBox(controls_);
    box->setObjectName(QStringLiteral("yearPicker"));
    box->setFixedWidth(140);
    for (int year : years) box->addItem(QStringLiteral("%1년").arg(year), year);
    const int at = years.indexOf(shown);
    // A year that is not offered falls back to the last entry: with 2023 and 2024 in the list and
    // 2022 asked for, 2024 is selected. An empty list gives index -1, which leaves the box without
    // a selection.
    box->setCurrentIndex(at >= 0 ? at : static_cast<int>(years.size()) - 1);
    // activated fires only on a user's choice, so setting the index from code never calls onYear.
    // The year is read here and carried by value, because the box may be gone when the queued call
    // runs.
    connect(box, &QComboBox::activated, this, [this, box, onYear](int index) {
        const QVariant year = box->itemData(index);
        // The list is rebuilt by the change; the picker goes with it afterwards.
        if (year.isValid())
            QMetaObject::invokeMethod(
                this, [this, onYear, y = year.toInt()] { run([&] { onYear(y); }); },
                Qt::QueuedConnection);
    });
    auto *row = static_cast<QHBoxLayout *>(controls_->layout());
    row->addWidget(caption);
    row->addWidget(box);
    return box;
}

// `kinds` must have the same length and order as `sections`, since rows() indexes one by the
// position found in the other.
void SettlementTab::setSections(QList<ListSection> sections,
                                const QList<SettlementSection> &kinds) {
    // The stretch goes in last and keeps the controls together at the leading edge, so a control
    // added after this call would land on the far side.
    static_cast<QHBoxLayout *>(controls_->layout())->addStretch(1);
    kinds_ = kinds;
    emptyTitle_.clear();
    for (const ListSection &section : sections) {
        // If several sections are empty, the last notice's title is the one kept. The titles are
        // read before the list is moved away below.
        if (auto *empty = qobject_cast<EmptyState *>(section.empty); empty && section.count == 0)
            emptyTitle_ = empty->title();
    }
    list_->setSections(std::move(sections));
}

// Rebuilds the rows by calling the section's builder for 0 to count - 1, so the result follows
// whatever data the builder reads now.
QList<ListRow> SettlementTab::rows(SettlementSection kind) const {
    const auto at = kinds_.indexOf(kind);
    if (at < 0) return {};
    QList<ListRow> built;
    const ListSection &section = list_->listModel()->sections().at(at);
    for (int i = 0; i < section.count; ++i) built << section.builder(i);
    return built;
}

QString SettlementTab::emptyTitle() const { return emptyTitle_; }

void SettlementTab::open(QWidget *page) {
    if (PageStack *stack = PageStack::of(this)) stack->push(page);
}

// The page is built on the tap, not with the row, so refreshing the list creates no pages.
ListRow SettlementTab::openingRow(const QString &title, const QString &subtitle,
                                  const QString &status, std::function<QWidget *()> makePage) {
    return ListRow{title, subtitle, status, {}, AppColors::current().accent, [this, makePage] {
                       run([this, makePage] { open(makePage()); });
                   }};
}

// Appends to both lists or to neither, which keeps sections and kinds in step.
void SettlementTab::addHistory(QList<ListSection> &sections, QList<SettlementSection> &kinds,
                               int count, std::function<ListRow(int)> builder) {
    if (count == 0) return;
    sections << titledSection(QStringLiteral("산정 이력"), count, std::move(builder), QString(),
                              this);
    kinds << SettlementSection::history;
}

// With rows the section gets a heading and its builder. Without rows it shows either the notice
// alone, when `emptyTitle` is given, or the heading alone, when it is not.
ListSection titledSection(const QString &title, int count, std::function<ListRow(int)> builder,
                          const QString &emptyTitle, QWidget *parent) {
    ListSection section;
    if (count > 0 || emptyTitle.isEmpty()) {
        auto *heading = new SectionTitle(title, nullptr, parent);
        heading->setMinimumHeight(40);
        section.items = {heading};
    }
    section.count = count;
    section.builder = std::move(builder);
    if (count == 0 && !emptyTitle.isEmpty()) {
        section.empty = new EmptyState(ShellIcons::icon(ShellIcon::badge), emptyTitle, std::nullopt,
                                       nullptr, true, parent);
    }
    return section;
}
