/*
 * Shows one pay month and offers the actions its status allows. The constructor builds all lasting
 * widgets once; refresh then reads the period, its payrolls and its pay items from the store and
 * changes only texts, visibility and the few widgets it replaces, the status chip and the
 * signature picture. Button clicks go through runAction to PayrollClosing or PayrollMonthExports,
 * and row clicks open a pay card. The exports share the exporting_ flag, which disables the action
 * buttons while a file is built. When the period is not found, the content gives way to an empty
 * state.
 */
#include "ui/payroll/payroll_detail_screen.h"

#include "models/code_labels.h"
#include "models/locked_month_notice.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/busy_guard.h"
#include "ui/components/empty_state.h"
#include "ui/components/status_chip.h"
#include "ui/components/theme_follower.h"
#include "ui/components/ui_fonts.h"
#include "ui/layout/flow_layout.h"
#include "ui/payroll/insurance_totals.h"
#include "ui/payroll/pay_card_dialog.h"
#include "ui/payroll/payroll_closing.h"
#include "ui/payroll/payroll_month_exports.h"
#include "ui/payroll/payroll_table_model.h"
#include "ui/payroll/status_cell_delegate.h"
#include "ui/components/back_button.h"
#include "ui/components/page_stack.h"
#include "ui/components/read_only_notice.h"
#include "ui/components/section_pages.h"
#include "ui/components/shell_icons.h"
#include "ui/signature/signature_image.h"
#include "utils/format.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame *card(QWidget *parent, const QString &name) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setProperty("surface", QStringLiteral("card"));
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// A row of texts that wraps, 24 apart and rows 8 apart, filled from `texts` on every drawing.
void fillTexts(QFrame *frame, QList<QLabel *> &labels, const QStringList &texts,
               const QList<bool> &heavy = {}) {
    // The cast is unchecked, so the frame must already carry a FlowLayout, as buildContent gives
    // to the summary and insurance cards.
    auto *flow = static_cast<FlowLayout *>(frame->layout());
    // Labels are made only when the list is longer than any before it and are reused afterwards,
    // so repeated drawings add no widgets. After four texts, a list of three would hide the fourth
    // label but leave its old text in it.
    while (labels.size() < texts.size()) {
        auto *label = new QLabel(frame);
        label->setTextFormat(Qt::PlainText);
        flow->addWidget(label);
        labels << label;
    }
    for (int i = 0; i < labels.size(); ++i) {
        labels[i]->setVisible(i < texts.size());
        if (i >= texts.size()) continue;
        labels[i]->setText(texts[i]);
        // `heavy` may be empty or shorter than `texts`; a text without an entry gets the normal
        // weight.
        labels[i]->setFont(
            UiFonts::body(i < heavy.size() && heavy[i] ? QFont::Bold : QFont::Normal));
    }
}

// The month's state an action's showing depends on.
struct MonthState {
    // Taken from the period's isLocked(), while `confirmed` compares the status code itself; the
    // rules in the table may use either.
    bool locked;
    // True for the status confirmed alone. A paid month has false here, which hides both
    // unconfirming and marking as paid.
    bool confirmed;
};

// One button of the title bar with the rule for showing it. `shown` is a plain function pointer,
// so the lambdas in the table cannot capture anything; whatever a rule needs has to be added to
// MonthState.
struct ActionRow {
    PayrollDetailScreen::Action action;
    const char *label;
    bool filled;
    bool (*shown)(MonthState);
};

bool always(MonthState) { return true; }

using Action = PayrollDetailScreen::Action;

// In the order of the title bar and of the enum.
const ActionRow kActions[] = {
    {Action::comparison, "전월 대비", false, always},
    {Action::payslipsPdf, "명세서 PDF", false, always},
    {Action::withholdingPdf, "원천징수 PDF", false, always},
    {Action::ledgerExcel, "대장 엑셀", false, always},
    {Action::transferExcel, "이체 엑셀", false, [](MonthState m) { return m.locked; }},
    {Action::unconfirm, "확정 해제", false, [](MonthState m) { return m.confirmed; }},
    {Action::markPaid, "지급완료", false, [](MonthState m) { return m.confirmed; }},
    {Action::confirm, "확정", true, [](MonthState m) { return !m.locked; }},
};

}  // namespace

PayrollDetailScreen::PayrollDetailScreen(const ShellContext &context, qint64 periodId,
                                         QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context), periodId_(periodId) {
    setObjectName(QStringLiteral("payrollDetailPage"));
    setProperty("periodId", periodId);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 20);
    outer->setSpacing(12);
    buildTitleBar(outer);

    missing_ = new EmptyState(ShellIcons::icon(ShellIcon::searchOff),
                              QStringLiteral("급여월을 찾을 수 없습니다."), std::nullopt, nullptr,
                              false, this);
    outer->addWidget(missing_, 1, Qt::AlignHCenter);
    buildContent(outer);
    // Has to stay last: the drawing touches widgets from both build methods, and pointers such as
    // title_ and content_ hold no value until those have run.
    refreshNow();
}

void PayrollDetailScreen::buildTitleBar(QVBoxLayout *outer) {
    auto *bar = new QHBoxLayout;
    bar->setSpacing(6);
    bar->addWidget(makeBackButton(this));
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("pageTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setProperty("textRole", QStringLiteral("topBarTitle"));
    bar->addWidget(title_, 1);
    audit_ = new QToolButton(this);
    audit_->setObjectName(QStringLiteral("auditButton"));
    audit_->setToolTip(QStringLiteral("감사 로그"));
    audit_->setIcon(ShellIcons::icon(ShellIcon::history));
    connect(audit_, &QToolButton::clicked, this, [this] {
        run([this] {
            // Without a page stack around this page the click has no effect.
            if (PageStack *stack = PageStack::of(this)) {
                stack->push(createAuditLogPage(context_, QStringLiteral("payroll_period")));
            }
        });
    });
    bar->addWidget(audit_);
    // Every action gets its button here, whatever the month's status; refresh later only shows or
    // hides them.
    for (const ActionRow &row : kActions) {
        auto *button = new QPushButton(QString::fromUtf8(row.label), this);
        button->setProperty("variant",
                            row.filled ? QStringLiteral("filled") : QStringLiteral("text"));
        connect(button, &QPushButton::clicked, this,
                [this, action = row.action] { run([this, action] { runAction(action); }); });
        // The enum value is the array slot, and the array is sized by confirm as the last value,
        // so at() would throw for one added after it. The bar follows the table's order but
        // actionLabels walks the array, so both orders have to agree.
        actions_.at(static_cast<size_t>(row.action)) = button;
        bar->addWidget(button);
    }
    outer->addLayout(bar);
}

// Everything built here hangs under content_, so refresh can hide the whole month with one call
// when the period is missing.
void PayrollDetailScreen::buildContent(QVBoxLayout *outer) {
    content_ = new QWidget(this);
    auto *column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    readOnly_ = card(content_, QStringLiteral("readOnlyCard"));
    const ReadOnlyNotice notice = ReadOnlyNotice::fill(readOnly_);
    QHBoxLayout *readOnlyRow = notice.row;
    readOnlyLabel_ = notice.text;
    // The slot outlives the pictures put into it: showReadOnly deletes and adds them on each
    // drawing. Its fixed 120 by 40 keeps the row's shape with or without a signature.
    signatureSlot_ = new QWidget(readOnly_);
    signatureSlot_->setFixedSize(120, 40);
    new QVBoxLayout(signatureSlot_);
    signatureSlot_->layout()->setContentsMargins(0, 0, 0, 0);
    readOnlyRow->addWidget(signatureSlot_, 0, Qt::AlignVCenter);
    column->addWidget(readOnly_);
    buildStaleNotice(column);

    summary_ = card(content_, QStringLiteral("summaryCard"));
    auto *summaryFlow = new FlowLayout(summary_, 24, 8);
    summaryFlow->setContentsMargins(16, 12, 16, 12);
    column->addWidget(summary_);
    insurance_ = card(content_, QStringLiteral("insuranceCard"));
    auto *insuranceFlow = new FlowLayout(insurance_, 24, 8);
    insuranceFlow->setContentsMargins(16, 12, 16, 12);
    column->addWidget(insurance_);
    buildTable(column);
    outer->addWidget(content_, 1);
}

void PayrollDetailScreen::buildStaleNotice(QVBoxLayout *column) {
    stale_ = card(content_, QStringLiteral("staleCard"));
    auto *row = new QHBoxLayout(stale_);
    row->setContentsMargins(16, 12, 16, 12);
    auto *icon = new QLabel(stale_);
    // The pixmap has the theme's warning colour and the pixel ratio baked in, so it is made in a
    // callback that can run again instead of once.
    ThemeFollower::attach(icon, [icon] {
        icon->setPixmap(ShellIcons::pixmap(
            ShellIcon::errorOutline, 22, AppColors::current().warning, icon->devicePixelRatioF()));
    });
    row->addWidget(icon, 0, Qt::AlignTop);
    staleLabel_ = new QLabel(stale_);
    staleLabel_->setTextFormat(Qt::PlainText);
    staleLabel_->setWordWrap(true);
    row->addWidget(staleLabel_, 1);
    column->addWidget(stale_);
}

void PayrollDetailScreen::buildTable(QVBoxLayout *column) {
    model_ = new PayrollTableModel(this);
    table_ = new QTableView(content_);
    table_->setObjectName(QStringLiteral("payrollTable"));
    table_->setModel(model_);
    table_->setItemDelegateForColumn(
        PayrollTableModel::status,
        new StatusCellDelegate(PayrollTableModel::statusColorRole, table_));
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(34);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setShowGrid(false);
    table_->setAlternatingRowColors(true);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView *header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // One width for each column, seven in all. The loop reads the array without a bound check, so
    // a new column needs an entry here. The last section stretches, so its 110 yields to the space
    // left over.
    const int widths[] = {140, 110, 160, 150, 150, 150, 110};
    for (int i = 0; i < PayrollTableModel::columnCount_; ++i) header->resizeSection(i, widths[i]);
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex &index) {
        // Only the row number is passed on; openPayroll checks it against the rows the model holds
        // when it runs.
        run([this, row = index.row()] { openPayroll(row); });
    });
    column->addWidget(table_, 1);
    noPayrolls_ = new EmptyState(ShellIcons::icon(ShellIcon::banknotes),
                                 QStringLiteral("이 달 급여 명세가 없습니다."), std::nullopt,
                                 nullptr, true, content_);
    column->addWidget(noPayrolls_, 1, Qt::AlignHCenter | Qt::AlignTop);
}

// The switch names every action and has no default, so a compiler that warns about unhandled enum
// values can point to a newly added one.
void PayrollDetailScreen::runAction(Action action) {
    switch (action) {
    case Action::comparison:
        PayrollClosing::showComparison(this, hr(), periodId_);
        return;
    case Action::payslipsPdf:
        exportPayslips();
        return;
    case Action::withholdingPdf:
        exportWithholding();
        return;
    case Action::ledgerExcel:
        exportLedger();
        return;
    case Action::transferExcel:
        exportTransfer();
        return;
    case Action::unconfirm:
        PayrollClosing::unconfirm(this, hr(), periodId_);
        return;
    case Action::markPaid:
        PayrollClosing::markPaid(this, hr(), periodId_);
        return;
    case Action::confirm:
        PayrollClosing::confirm(this, hr(), periodId_);
        return;
    }
}

void PayrollDetailScreen::refresh() {
    // Kept as a member because openPayroll later needs the lock state that this drawing was made
    // with.
    period_ = hr().store().ops().payrollPeriodById(periodId_);
    missing_->setVisible(!period_);
    content_->setVisible(period_.has_value());
    audit_->setVisible(period_ && hr().isCapabilityOpen(QStringLiteral("audit")));
    // The buttons sit in the title bar outside content_, so they are hidden one by one. The early
    // return leaves the cards and the table with their earlier contents, out of sight under
    // content_.
    if (!period_) {
        title_->clear();
        for (QPushButton *button : actions_) button->setVisible(false);
        return;
    }
    const PayrollPeriod &p = *period_;
    const bool locked = p.isLocked();
    const bool paid = p.status == QLatin1String(PayrollPeriodStatus::paid);
    const bool confirmed = p.status == QLatin1String(PayrollPeriodStatus::confirmed);
    // Paid is tested before locked, so a month that is both reads as paid and not merely as
    // read-only.
    title_->setText(yearMonth(static_cast<int>(p.year), static_cast<int>(p.month)) +
                    (paid     ? QStringLiteral(" 급여대장 · 지급완료")
                     : locked ? QStringLiteral(" 급여대장 · 읽기 전용")
                              : QStringLiteral(" 급여대장")));
    // An unlocked month shows the four unconditional actions and confirm. A locked, confirmed
    // month swaps confirm for the transfer list, unconfirm and mark as paid; a locked, paid one
    // adds only the transfer list.
    for (const ActionRow &row : kActions)
        action(row.action)->setVisible(row.shown(MonthState{locked, confirmed}));

    showReadOnly(p);
    showStale(p);

    std::vector<Payroll> payrolls = hr().store().ops().payrollsForPeriod(periodId_);
    // The head count and the net total come from the period's record and are not summed from the
    // payrolls read above.
    fillTexts(summary_, summaryLabels_,
              {QStringLiteral("기간 ") + p.periodStart + QStringLiteral(" ~ ") + p.periodEnd,
               QStringLiteral("지급일 ") + p.payDate,
               QStringLiteral("인원 %1명").arg(p.employeeCount),
               QStringLiteral("실지급 합계 ") + won(p.netTotal)});
    // The chip is replaced on each drawing and added again after the labels, which fillTexts
    // creates on the first pass, so it stays last. Deleting the null pointer of the first drawing
    // does nothing, and a deleted widget leaves its layout by itself.
    delete statusChip_;
    statusChip_ = new StatusChip(periodStatusLabel(p.status), std::nullopt, summary_);
    summary_->layout()->addWidget(statusChip_);
    insurance_->setVisible(!payrolls.empty());
    if (!payrolls.empty()) {
        // The sums need the pay items of the whole month, a further read that a month without
        // payrolls skips. The flags below make the fifth and seventh texts bold: the employee's
        // four insurances together and the employer's total.
        const InsuranceTotals totals =
            InsuranceTotals::of(hr().store().ops().payrollItemsByPeriod(periodId_));
        fillTexts(insurance_, insuranceLabels_,
                  {QStringLiteral("근로자 국민연금 ") + won(totals.pension),
                   QStringLiteral("근로자 건강보험 ") + won(totals.health),
                   QStringLiteral("근로자 장기요양 ") + won(totals.longTermCare),
                   QStringLiteral("근로자 고용보험 ") + won(totals.employment),
                   QStringLiteral("근로자 4대보험 ") + won(totals.employeeFour()),
                   QStringLiteral("산재(회사) ") + won(totals.accident),
                   QStringLiteral("회사부담 합계 ") + won(totals.employerTotal)},
                  {false, false, false, false, true, false, true});
    }
    table_->setVisible(!payrolls.empty());
    noPayrolls_->setVisible(payrolls.empty());
    // Moved only at the end, because the checks above still read the list. From here on the model
    // owns the payrolls, and both the pay card and the transfer export take them from it.
    model_->setPayrolls(std::move(payrolls));
}

void PayrollDetailScreen::showStale(const PayrollPeriod &p) {
    const bool stale = hr().payrollFiguresStale(periodId_);
    stale_->setVisible(stale);
    // The label may keep an older notice; staleText therefore looks at the card before it gives
    // the text out.
    if (!stale) return;
    // This sentence fits both cases. The advice after it depends on the lock: an open month is to
    // be calculated again, while a locked one gets the text for locked months.
    const QString changed =
        QStringLiteral("계산한 뒤 임금·근태·휴가·수당 기록이 바뀌어 금액이 지금 기록과 다릅니다. ");
    // A read-only month keeps its figures: the clerk carries the difference over by hand.
    staleLabel_->setText(changed + (p.isLocked() ? LockedMonthNotice::text({p})
                                                 : QStringLiteral("급여대장의 「급여 계산」으로 "
                                                                  "이 달을 다시 계산하세요.")));
}

void PayrollDetailScreen::showReadOnly(const PayrollPeriod &p) {
    const bool locked = p.isLocked();
    const bool paid = p.status == QLatin1String(PayrollPeriodStatus::paid);
    readOnly_->setVisible(locked);
    // The old picture goes first, even if the month is no longer locked, so that no earlier
    // signature stays in the slot. The pointer is reset because the paths without an approver
    // create no new picture.
    if (signature_) {
        delete signature_;
        signature_ = nullptr;
    }
    if (locked) {
        // Looks only for the approver's signature on this pay month; a signature in another role
        // does not change the card.
        const std::optional<ElectronicSignature> approver = hr().store().ops().signatureOf(
            QString::fromLatin1(SignatureDocumentType::payrollPeriod), periodId_,
            QString::fromLatin1(SignerRole::approver));
        if (approver) {
            // Names the signer and the day. left(10) keeps the date of a text that starts with
            // one: "2025-03-31 09:00" becomes "2025-03-31".
            readOnlyLabel_->setText((paid ? QStringLiteral("지급완료된 급여월입니다. ")
                                          : QStringLiteral("확정된 급여월입니다. ")) +
                                    approver->signerName + QStringLiteral(" 전자서명 ") +
                                    approver->signedAt.left(10));
            signature_ = new SignatureImage(approver->imagePng, 40, signatureSlot_);
            signatureSlot_->layout()->addWidget(signature_);
        } else {
            // Without an approver's signature the card says what is still possible in this month,
            // and the slot stays empty.
            readOnlyLabel_->setText(
                paid ? QStringLiteral("지급완료된 급여월입니다. 금액·라인은 바꿀 수 없고, "
                                      "명세서·대장·이체·원천징수 내보내기만 가능합니다.")
                     : QStringLiteral("확정된 급여월입니다. 금액·라인은 바꿀 수 없고, "
                                      "명세서·대장·이체 내보내기만 가능합니다."));
        }
    }
}

QString PayrollDetailScreen::title() const { return title_->text(); }

// isHidden reads the button's own flag. isVisible would be false for all of them while the page
// itself is not on screen.
QStringList PayrollDetailScreen::actionLabels() const {
    QStringList shown;
    for (const QPushButton *button : actions_) {
        if (!button->isHidden()) shown << button->text();
    }
    return shown;
}

// The label keeps its last text after a month is unlocked, so the hidden card decides that the
// answer is empty.
QString PayrollDetailScreen::readOnlyText() const {
    return readOnly_->isHidden() ? QString() : readOnlyLabel_->text();
}

QString PayrollDetailScreen::staleText() const {
    return stale_->isHidden() ? QString() : staleLabel_->text();
}

// Hidden labels are not skipped. That holds because refresh passes the same four texts each time;
// a list that could shrink would bring old texts back in. The chip is null until a period has been
// found once.
QString PayrollDetailScreen::summaryText() const {
    QStringList texts;
    for (QLabel *label : summaryLabels_) texts << label->text();
    if (statusChip_) texts << statusChip_->label();
    return texts.join(QStringLiteral(" | "));
}

QString PayrollDetailScreen::insuranceText() const {
    // A month that has lost its payrolls still has the old amounts in its labels, so the hidden
    // card gives an empty text.
    if (insurance_->isHidden()) return {};
    QStringList texts;
    for (QLabel *label : insuranceLabels_) texts << label->text();
    return texts.join(QStringLiteral(" | "));
}

// Gives null for a row outside the table or when the last drawing found no period. The card is
// told whether the month is locked as of that drawing.
PayCardDialog *PayrollDetailScreen::openPayroll(int row) {
    if (row < 0 || row >= model_->rowCount() || !period_) return nullptr;
    return openPayCard(this, hr(), model_->payroll(row), period_->isLocked());
}

MonthExportOptions PayrollDetailScreen::exportOptions() {
    MonthExportOptions options;
    // A month of a thousand payslips takes a while to build: the wait cursor, and no second
    // export meanwhile.
    options.whileBuilding = BusyGuard::around(this, exporting_, [this] {
        // Covers the whole action row, so confirming or unconfirming is blocked during an export
        // too. The audit button is not in this array and stays enabled.
        for (QPushButton *button : actions_) button->setEnabled(!exporting_);
    });
    return options;
}

// The transfer list takes the payrolls of the last drawing, as the table shows them.
void PayrollDetailScreen::exportTransfer() {
    PayrollMonthExports::transfer(this, context_, periodId_, model_->payrolls(), exportOptions());
}

// Like the withholding and payslip exports, this one hands over the period id and no payroll list.
// All four exports are tied to the one exporting_ flag, so any of them holds back the others.
void PayrollDetailScreen::exportLedger() {
    PayrollMonthExports::ledger(this, context_, periodId_, exportOptions());
}

void PayrollDetailScreen::exportWithholding() {
    PayrollMonthExports::withholding(this, context_, periodId_, exportOptions());
}

void PayrollDetailScreen::exportPayslips() {
    PayrollMonthExports::payslips(this, context_, periodId_, exportOptions());
}
