/*
 * Sets up the insurance page around a single table and fills it from the two databases. An edit
 * travels from the grid through the model's save callback to updatePayProfile, and refresh carries
 * stored values the other way through setRows. Column widths hang on the model's reset signal, so
 * that connection has to exist before the first load at the end of the constructor.
 */
#include "ui/payroll_costs/insurance_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/vault_database.h"
#include "models/contract_export_data.h"
#include "state/hr_controller.h"
#include "ui/components/guarded_call.h"
#include "ui/components/message_bar.h"
#include "ui/components/ui_fonts.h"
#include "ui/payroll_costs/frozen_first_column.h"
#include "ui/payroll_costs/insurance_cell_delegate.h"
#include "ui/payroll_costs/insurance_grid_model.h"
#include "ui/payroll_costs/tab_heading.h"
#include "utils/format.h"
#include "models/stored_codes.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using Column = InsuranceGridModel::Column;

// An hourly rate of at least 1 is shown as an amount; below that the label of the pay cycle takes
// its place. An employee without a salary term gets the label of the monthly cycle.
QString wageText(const std::optional<SalaryTerm> &term) {
    if (term && term->hourlyRate >= 1) return won(term->hourlyRate);
    return ContractExportData::payCycleLabel(term ? term->payCycle
                                                  : QString::fromLatin1(PayCycle::monthly));
}

// Minimum widths in pixels, which sizeColumns may exceed. The default serves the deduction and
// yes/no columns.
int widthOf(Column c) {
    switch (c) {
    case Column::name:
        return 180;
    case Column::birthDate:
        return 112;
    case Column::wage:
        return 110;
    case Column::weeklyHours:
        return 118;
    case Column::weeklyDays:
        return 96;
    case Column::dependents:
    case Column::childCount:
    case Column::disabledDependents:
    case Column::elderlyDependents:
        return 84;
    case Column::taxType:
        return 104;
    default:
        return 92;
    }
}

}  // namespace

InsuranceTab::InsuranceTab(const ShellContext &context, QWidget *parent)
    : RefreshingPage(context.hr, parent) {
    setObjectName(QStringLiteral("insuranceTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 12, 4, 8);
    column->setSpacing(8);
    addTabHeading(
        column, this, QStringLiteral("4대보험 공제 여부 설정 및 사원정보 관리"),
        QStringLiteral("사원별 소정근로·4대보험 공제·소득세 유형과 본인·배우자·부양가족 등 감세 "
                       "요건을 지정하면 급여 계산에 반영됩니다. 표시할 항목과 요율·공제액은 "
                       "설정에서 바꿉니다. 시급과 생년월일은 사원 정보에 입력한 값을 사용합니다."));

    // The callbacks hold a guarded pointer that turns null once the tab is destroyed, so a late
    // call returns early and does not reach a deleted page.
    const QPointer<InsuranceTab> self(this);
    model_ = new InsuranceGridModel(
        [self](const PayProfile &profile, const QString &detail) {
            if (!self) return;
            // The failure stays on this screen; the stored profile is unchanged.
            guardedCall(self,
                        [self, profile, detail] { self->hr().updatePayProfile(profile, detail); });
        },
        [self](const QString &title) {
            if (!self) return;
            MessageBar::show(
                self, QStringLiteral("「") + title +
                          QStringLiteral(
                              "」에 넣은 값을 숫자로 읽을 수 없어 저장된 값을 그대로 둡니다."));
        },
        this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("insuranceGrid"));
    grid_->setModel(model_);
    // The view does not take ownership of a delegate, so the grid is passed as its parent to have
    // it deleted along with the grid.
    grid_->setItemDelegate(new InsuranceCellDelegate(grid_));
    // CurrentChanged opens the editor as soon as a cell becomes current, by mouse or keyboard.
    // Cells without the editable flag stay closed.
    grid_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    // The click that opens a choice cell's editor opens its list too; moving by the keyboard
    // leaves the list closed.
    connect(grid_, &QAbstractItemView::pressed, this, [this](const QModelIndex &index) {
        // The cast gives null for a text field and for a cell without an editor, so the popup is
        // limited to drop-downs.
        if (auto *box = qobject_cast<QComboBox *>(grid_->indexWidget(index))) box->showPopup();
    });
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed height for all rows, with room for the second line under the name.
    grid_->verticalHeader()->setDefaultSectionSize(58);
    grid_->horizontalHeader()->setFixedHeight(44);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->horizontalHeader()->setStretchLastSection(false);
    grid_->setWordWrap(false);
    // A reload in place sends no reset, so widths the user has dragged survive it; a change of
    // employees or columns sets them anew.
    connect(model_, &QAbstractItemModel::modelReset, this, &InsuranceTab::sizeColumns);
    // With the optional columns on, the grid is wider than the screen: the names stay put.
    new FrozenFirstColumn(grid_);
    column->addWidget(grid_, 1);
    // Comes last because refresh uses model_, and the reset it triggers makes sizeColumns use
    // grid_ as well.
    refreshNow();
}

void InsuranceTab::sizeColumns() {
    QHeaderView *header = grid_->horizontalHeader();
    // Measured in the header's own style, so a long title such as "소정 근로시간(주)" stays whole.
    header->ensurePolished();
    for (int i = 0; i < model_->columnCount(); ++i) {
        // The larger width wins: if the title of the weekly hours needs 130 pixels, the column
        // gets 130 and not its minimum of 118.
        header->resizeSection(i,
                              std::max(widthOf(model_->columns()[i]), header->sectionSizeHint(i)));
    }
}

// Joins each pay profile with the identity and current salary that the vault holds under the same
// employee id. The rows keep the order in which payProfiles delivers them.
void InsuranceTab::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    const VaultDatabase &vault = hr().store().vault();
    const PayrollRates rates = ops.payrollRates();
    std::vector<InsuranceGridRow> rows;
    for (PayProfile &profile : ops.payProfiles()) {
        const std::optional<PiiIdentity> identity = vault.identity(profile.employeeId);
        InsuranceGridRow row;
        // A missing identity, a missing date and an empty date all end up as "-".
        row.birthDate = identity && identity->birthDate && !identity->birthDate->isEmpty()
                            ? *identity->birthDate
                            : QStringLiteral("-");
        row.wage = wageText(vault.currentSalary(profile.employeeId));
        // Moved only after both vault lookups, which still read profile.employeeId.
        row.profile = std::move(profile);
        rows.push_back(std::move(row));
    }
    // Rows and rates go in together, so a switched column and the data below it change in one
    // step.
    model_->setRows(std::move(rows), rates);
}
