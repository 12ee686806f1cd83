/*
 * Shows one month's labour cost and its year on a scrolling page and saves the same figures as an
 * Excel file. The constructor builds the sections once; from then on the pickers and the month
 * table only change `year_` or `month_` and call `refreshNow`. `refresh` reads the store again,
 * keeps the results in `months_` and `employees_`, and refills the cards and both tables from
 * them. `saveExcel` exports those two lists, so the workbook holds what the last refresh loaded.
 * The builders must run before the first refresh, which uses the widgets they create.
 */
#include "ui/payroll_costs/labor_cost_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/choice_picker.h"
#include "ui/components/component_icons.h"
#include "ui/components/empty_state.h"
#include "ui/components/save_action.h"
#include "ui/components/section_title.h"
#include "ui/components/stat_card.h"
#include "ui/components/ui_fonts.h"
#include "ui/layout/flow_layout.h"
#include "ui/layout/responsive_tile_grid.h"
#include "services/documents/excel_paint.h"
#include "ui/payroll_costs/labor_cost_models.h"
#include "ui/payroll_costs/name_cell_delegate.h"
#include "ui/payroll_costs/payroll_cost_icons.h"
#include "ui/payroll_costs/tab_heading.h"
#include "ui/payroll_costs/payroll_cost_workbooks.h"
#include "utils/format.h"
#include "db/org_repository.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Common set-up of both read-only tables. Selection and focus are off because the tables only
// display data; the month table adds its own click handling.
QTableView *newTable(QAbstractItemModel *model, int rowHeight, QWidget *parent) {
    auto *table = new QTableView(parent);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // No vertical bar is needed because `fitHeight` gives the table room for all its rows.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    // Rows keep one fixed height, which `fitHeight` multiplies by the row count. Sizing rows by
    // content would break that sum.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setFixedHeight(40);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setWordWrap(false);
    return table;
}

// The table as tall as its rows, so the page scrolls rather than the table; sideways it scrolls
// on its own when wider than the screen.
void fitHeight(QTableView *table) {
    const int rows = table->model()->rowCount();
    // The scroll bar's height is reserved even when no bar shows, so that a bar appearing in a
    // narrow window does not cover the last row. Three rows of 40 under the header of 40 give 160,
    // plus frame and bar.
    const int scroll = table->horizontalScrollBar()->sizeHint().height();
    table->setFixedHeight(table->horizontalHeader()->height() +
                          rows * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth() + scroll);
}

// In 2025 the list spans 2023 to 2026. A shown year of 2021 is put before them and 2028 after
// them, so the order stays ascending and the picker can always show the selected year.
QList<ChoicePicker::Choice> yearChoices(int currentYear, int shownYear) {
    QList<ChoicePicker::Choice> years;
    // The tab's year joins the four listed ones when the newest pay month lies outside them.
    if (shownYear < currentYear - 2) years << ChoicePicker::yearSpan(shownYear, shownYear);
    years << ChoicePicker::yearSpan(currentYear - 2, currentYear + 1);
    if (shownYear > currentYear + 1) years << ChoicePicker::yearSpan(shownYear, shownYear);
    return years;
}

}  // namespace

LaborCostTab::LaborCostTab(const ShellContext &context, QDate today, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context), today_(today), year_(today.year()),
      month_(today.month()) {
    setObjectName(QStringLiteral("laborCostTab"));
    // Once, at creation: the newest pay month, when there is one.
    if (!context.hr.payrollPeriods().empty()) {
        // Taking the first element relies on the store listing the newest period first. Without
        // periods the year and month of `today_` stay.
        const PayrollPeriod &newest = context.hr.payrollPeriods().front();
        year_ = static_cast<int>(newest.year);
        month_ = static_cast<int>(newest.month);
    }
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(4, 12, 4, 16);
    column->setSpacing(10);
    addTabHeading(column, page, QStringLiteral("인건비 지급현황 조회"),
                  QStringLiteral("월별 지급합계·근로자 4대보험 공제·회사부담(산재 포함)·실지급액을 "
                                 "조회합니다. 급여 계산 후에 숫자가 채워집니다."));
    // The call order of the builders is the order of the sections on the page, since each one
    // appends to `column`.
    buildControls(column, page);
    buildCardsHost(column);
    buildMonthTable(column, page);
    buildEmployeeTable(column, page);
    column->addStretch(1);
    scroll->setWidget(page);
    outer->addWidget(scroll);
    // Must stay last: `refresh` uses the pickers, models, tables and layouts that the builders
    // have just assigned.
    refreshNow();
}

void LaborCostTab::buildControls(QVBoxLayout *column, QWidget *page) {
    auto *controls = new QWidget(page);
    auto *flow = new FlowLayout(controls, 12, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    yearPicker_ = new ChoicePicker(QStringLiteral("연도"), controls);
    yearPicker_->setObjectName(QStringLiteral("yearPicker"));
    yearPicker_->setMinimumWidth(120);
    monthPicker_ = new ChoicePicker(QStringLiteral("월"), controls);
    monthPicker_->setObjectName(QStringLiteral("monthPicker"));
    monthPicker_->setMinimumWidth(100);
    excel_ = new QPushButton(PayrollCostIcons::table(), QStringLiteral("엑셀"), controls);
    excel_->setProperty("variant", QStringLiteral("outlined"));
    flow->addWidget(yearPicker_);
    flow->addWidget(monthPicker_);
    flow->addWidget(excel_);
    column->addWidget(controls);
    // The month is kept when the year changes. If the new year has no payroll for it, the notice
    // takes the place of the employee table.
    connect(yearPicker_, &ChoicePicker::picked, this, [this](qint64 y) {
        year_ = static_cast<int>(y);
        refreshNow();
    });
    connect(monthPicker_, &ChoicePicker::picked, this,
            [this](qint64 m) { chooseMonth(static_cast<int>(m)); });
    connect(excel_, &QPushButton::clicked, this, [this] { run([this] { saveExcel(); }); });
}

// Holds only an empty layout that keeps the cards' place above the month table; `rebuildCards`
// puts a new grid into it at each refresh.
void LaborCostTab::buildCardsHost(QVBoxLayout *column) {
    cardsHost_ = new QVBoxLayout();
    cardsHost_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(cardsHost_);
}

void LaborCostTab::buildMonthTable(QVBoxLayout *column, QWidget *page) {
    column->addWidget(new SectionTitle(QStringLiteral("월별 현황"), nullptr, page));
    // A view does not own its model, so the tab is made the parent and deletes it.
    monthModel_ = new LaborCostMonthModel(this);
    monthTable_ = newTable(monthModel_, 40, page);
    monthTable_->setObjectName(QStringLiteral("laborCostMonths"));
    monthTable_->setCursor(Qt::PointingHandCursor);
    connect(monthTable_, &QTableView::clicked, this, [this](const QModelIndex &index) {
        // Only the month cell in the first column reacts. The row check keeps the lookup below
        // inside the list.
        if (index.column() != 0 || index.row() >= monthModel_->months().size()) return;
        run([this, index] {
            chooseMonth(static_cast<int>(monthModel_->months()[index.row()].month));
        });
    });
    column->addWidget(monthTable_);
}

void LaborCostTab::buildEmployeeTable(QVBoxLayout *column, QWidget *page) {
    // The title gets its own layout because `refresh` replaces the widget and the new one must
    // land above the table again.
    employeeTitleHost_ = new QVBoxLayout();
    employeeTitleHost_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(employeeTitleHost_);
    employeeModel_ = new LaborCostEmployeeModel(this);
    employeeTable_ = newTable(employeeModel_, 52, page);
    employeeTable_->setObjectName(QStringLiteral("laborCostEmployees"));
    // The table is the delegate's parent because setting a delegate does not transfer ownership.
    // The delegate finds the second line under its own `SubTextRole`, which must stay equal to the
    // model's.
    employeeTable_->setItemDelegateForColumn(0, new NameCellDelegate(employeeTable_));
    // The name cell's second line is drawn by the delegate, which the content sizing does not see.
    employeeTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    employeeTable_->horizontalHeader()->resizeSection(0, 170);
    column->addWidget(employeeTable_);
    // `refresh` shows either this notice or the table, depending on whether the month has employee
    // rows.
    noEmployees_ =
        new EmptyState(PayrollCostIcons::payments(), QStringLiteral("해당 월 급여대장이 없습니다."),
                       std::nullopt, nullptr, true, page);
    column->addWidget(noEmployees_);
}

void LaborCostTab::chooseMonth(int month) {
    month_ = month;
    refreshNow();
}

// Reloads everything for `year_` and `month_`. The lists are replaced first, since the cards,
// models and visibility below are all derived from them.
void LaborCostTab::refresh() {
    yearPicker_->setChoices(yearChoices(today_.year(), year_), year_);
    monthPicker_->setChoices(ChoicePicker::months(), month_);
    const std::vector<LaborCostPeriod> months = hr().store().ops().laborCostMonths(year_);
    const std::vector<LaborCostEmployeeRow> employees =
        hr().store().ops().laborCostEmployees(year_, month_);
    months_ = QList<LaborCostPeriod>(months.begin(), months.end());
    employees_ = QList<LaborCostEmployeeRow>(employees.begin(), employees.end());

    // Stays empty when the year has no row for the chosen month. The year's net pay is summed over
    // all rows regardless, so 3,000,000 and 4,000,000 give 7,000,000 even while a month without
    // payroll is selected.
    std::optional<LaborCostPeriod> selected;
    qint64 yearNet = 0;
    for (const LaborCostPeriod &m : months_) {
        if (m.month == month_) selected = m;
        yearNet += m.netPay;
    }
    rebuildCards(selected, yearNet);
    // The accent is read at each refresh, so the tint follows the colours current at that moment.
    monthModel_->setRows(months_, month_, AppColors::current().accent);
    // The height depends on the row count, so it has to be set after the model has its new rows.
    fitHeight(monthTable_);

    // Deleting the widget also takes it out of its layout. On the first refresh the pointer is
    // null and the delete does nothing.
    delete employeeTitle_;
    employeeTitle_ = new SectionTitle(yearMonth(year_, month_) + QStringLiteral(" 사원별 지급"));
    employeeTitleHost_->addWidget(employeeTitle_);
    employeeModel_->setRows(employees_);
    fitHeight(employeeTable_);
    employeeTable_->setVisible(!employees_.isEmpty());
    noEmployees_->setVisible(employees_.isEmpty());
}

void LaborCostTab::rebuildCards(const std::optional<LaborCostPeriod> &selected, qint64 yearNet) {
    // A month without a row shows the figures of a default `LaborCostPeriod`; the last card still
    // shows the year's sum.
    const LaborCostPeriod m = selected.value_or(LaborCostPeriod{});
    QList<QWidget *> cards{
        new StatCard(yearMonth(year_, month_) + QStringLiteral(" 지급합계"), won(m.grossPay),
                     PayrollCostIcons::payments()),
        new StatCard(QStringLiteral("근로자 4대보험"), won(m.fourInsurance),
                     PayrollCostIcons::healthAndSafety()),
        new StatCard(QStringLiteral("회사부담(산재 포함)"), won(m.employerInsurance),
                     PayrollCostIcons::building()),
        new StatCard(QStringLiteral("실지급액"), won(m.netPay), PayrollCostIcons::wallet()),
        new StatCard(QString::number(year_) + QStringLiteral("년 실지급 누계"), won(yearNet),
                     ComponentIcons::calendar()),
    };
    // The old grid goes before the new one is added, so two sets of cards never stand in the host.
    // Pointers to earlier tiles are invalid after this.
    delete cards_;
    cards_ = new ResponsiveTileGrid(cards, 210, 8, 8, 5);
    cardsHost_->addWidget(cards_);
}

QList<std::pair<QString, QString>> LaborCostTab::cards() const {
    QList<std::pair<QString, QString>> shown;
    if (!cards_) return shown;
    for (QWidget *tile : cards_->tiles()) {
        // The unchecked cast holds because `rebuildCards` fills the grid with `StatCard` objects
        // only. A tile of another type would need a checked cast here.
        const auto *card = static_cast<const StatCard *>(tile);
        shown.append({card->label(), card->value()});
    }
    return shown;
}

QString LaborCostTab::employeeSectionTitle() const {
    return employeeTitle_ ? employeeTitle_->title() : QString();
}

void LaborCostTab::saveExcel() {
    // The year, month and lists are copied and captured by value, so the workbook's content does
    // not depend on fields that a later refresh replaces.
    const int year = year_;
    const int month = month_;
    const QList<LaborCostEmployeeRow> rows = employees_;
    const QList<LaborCostPeriod> months = months_;
    // The month is padded to two digits, so March 2025 gives "인건비_202503.xlsx" and the names sort
    // by date.
    SaveAction save{
        QStringLiteral("xlsx"), QStringLiteral("Excel"),
        QStringLiteral("인건비_%1%2.xlsx").arg(year).arg(month, 2, 10, QLatin1Char('0'))};
    save.failureAlone = true;
    save.run(this, [this, year, month, rows, months] {
        // The theme's colours are bound before the workbook is built.
        ExcelPaint::bind(context_.appearance.themeColors());
        return PayrollCostWorkbooks::laborCost(hr().store().org().company().name, year, month, rows,
                                               months, AppColors::current());
    });
}
