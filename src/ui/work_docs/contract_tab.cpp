/*
 * Lists the employment contracts as cards and starts what can be done with them. A refresh reads
 * the contracts into shown_ and builds one card for each in the same order, so a row number from
 * the list is also an index into shown_. Card buttons arrive as a row and a label and are sorted
 * out in act(), while a tap on the card opens the preview on the page stack. Printing and saving
 * share one busy flag, which disables the list and the buttons until the job ends.
 */
#include "ui/work_docs/contract_tab.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "models/code_labels.h"
#include "models/contract_export_data.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/empty_state.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_icons.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/contract_dialog.h"
#include "ui/work_docs/contract_preview_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These labels are both the text on the card's buttons and the keys that act() compares, so a
// button and its action have to use the same constant.
const QString kPreview = QStringLiteral("미리보기");
const QString kPrint = QStringLiteral("인쇄");
const QString kPdf = QStringLiteral("PDF 저장");
const QString kExcel = QStringLiteral("엑셀 저장");
const QString kEdit = QStringLiteral("수정");

QPushButton *outlined(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setProperty("variant", QStringLiteral("outlined"));
    return button;
}

// A contract from "2025-03-01" with no end date and hours "09:00" to "18:00" gets the subtitle
// lines "<type>  2025-03-01 ~ 무기" and "09:00–18:00  <duties>". A missing name or missing duties
// leave their place blank.
WorkCard card(const EmploymentContract &contract) {
    WorkCard card;
    card.title =
        contract.employeeName.value_or(QString()) + QStringLiteral("  ·  ") + contract.contractNo;
    card.subtitle = contractTypeLabel(contract.contractType) + QStringLiteral("  ") +
                    contract.startDate + QStringLiteral(" ~ ") +
                    contract.endDate.value_or(QStringLiteral("무기")) + QLatin1Char('\n') +
                    contract.workStartTime + QStringLiteral("–") + contract.workEndTime +
                    QStringLiteral("  ") + contract.jobDescription.value_or(QString());
    card.chip = ContractExportData::statusLabel(contract.status);
    const AppColors &colors = AppColors::current();
    // Only active and draft contracts get a colour here; with another status the chip keeps the
    // card's default.
    if (contract.status == QLatin1String(ContractStatus::active)) card.chipColor = colors.success;
    if (contract.status == QLatin1String(ContractStatus::draft)) card.chipColor = colors.warning;
    card.actions = {kPreview, kPrint, kPdf, kExcel, kEdit};
    card.tappable = true;
    return card;
}

}  // namespace

ContractTab::ContractTab(const ShellContext &context, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context),
      actions_(this, [this] { showBusy(); }) {
    setObjectName(QStringLiteral("contractTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(8);

    auto *heading = new QLabel(QStringLiteral("근로계약서"), this);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(UiFonts::mediumTitle(QFont::Bold));
    column->addWidget(heading);
    auto *note = new QLabel(
        QStringLiteral(
            "여기에는 기간·근무시간·직무를 둡니다. 임금 금액은 사원 카드에 있습니다. 행을 누르면 "
            "계약서 미리보기가 열리고, 인쇄·PDF에는 해당일 기준 임금을 함께 넣습니다."),
        this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setProperty("textRole", QStringLiteral("muted"));
    column->addWidget(note);

    allRow_ = new QWidget(this);
    auto *all = new QHBoxLayout(allRow_);
    all->setContentsMargins(0, 0, 0, 0);
    printAll_ = outlined(QStringLiteral("전체 인쇄"), allRow_);
    pdfAll_ = outlined(QStringLiteral("전체 PDF"), allRow_);
    excelAll_ = outlined(QStringLiteral("전체 엑셀"), allRow_);
    all->addWidget(printAll_);
    all->addWidget(pdfAll_);
    all->addWidget(excelAll_);
    all->addStretch(1);
    column->addWidget(allRow_);

    cards_ = new WorkCardModel(this);
    list_ = new WorkCardList(cards_, WorkCardList::Height::scrolls, this);
    list_->setObjectName(QStringLiteral("contractList"));
    column->addWidget(list_, 1);
    empty_ = new EmptyState(
        ShellIcons::icon(ShellIcon::workspace), QStringLiteral("등록된 계약서가 없습니다."),
        QStringLiteral("오른쪽 아래 「계약 등록」으로 넣습니다."), nullptr, true, this);
    column->addWidget(empty_, 0, Qt::AlignHCenter);
    column->addStretch(0);

    auto *bottom = new QHBoxLayout;
    add_ = new QPushButton(QStringLiteral("계약 등록"), this);
    add_->setProperty("variant", QStringLiteral("filled"));
    bottom->addStretch(1);
    bottom->addWidget(add_);
    column->addLayout(bottom);

    // The store is fetched at the moment of the click and passed on by reference, so the job reads
    // the contracts as they are then and not as the list last showed them.
    connect(printAll_, &QPushButton::clicked, this,
            [this] { actions_.printAll(this->hr().store()); });
    connect(pdfAll_, &QPushButton::clicked, this,
            [this] { actions_.saveAllPdf(this->hr().store()); });
    connect(excelAll_, &QPushButton::clicked, this,
            [this] { actions_.saveAllExcel(this->hr().store()); });
    connect(add_, &QPushButton::clicked, this, [this] {
        // Passing no contract makes the dialog start a new one.
        if (!busy()) run([this] { editEmploymentContract(this, this->hr(), std::nullopt); });
    });
    connect(
        list_->cards(), &WorkCardDelegate::actionClicked, this,
        [this](int row, const QString &action) { run([this, row, action] { act(row, action); }); });
    connect(list_->cards(), &WorkCardDelegate::tapped, this, [this](int row) {
        // The sign is tested before the cast, since a negative row would turn into a huge unsigned
        // index.
        if (row >= 0 && row < static_cast<int>(shown_.size()))
            preview(shown_.at(static_cast<std::size_t>(row)).id);
    });
    // Has to stay last: the refresh sets the visibility and state of the widgets created above.
    refreshNow();
}

void ContractTab::refresh() {
    // If this read throws, shown_ keeps its former contents and still matches the cards on screen.
    shown_ = hr().store().work().contracts();
    std::vector<WorkCard> cards;
    for (const EmploymentContract &contract : shown_) cards.push_back(card(contract));
    // With no contracts the list and the buttons for all contracts are hidden and the empty notice
    // takes their place; the register button stays visible.
    allRow_->setVisible(!shown_.empty());
    empty_->setVisible(shown_.empty());
    list_->setVisible(!shown_.empty());
    cards_->setCards(std::move(cards));
    // Applied again after the reload, because a refresh may happen in the middle of a print or
    // save.
    showBusy();
}

void ContractTab::showBusy() {
    const bool idle = !busy();
    // The casts give the braced list a single element type, which the loop needs because the
    // members are pointers to different classes. Disabling the list also blocks the buttons on its
    // cards.
    for (QWidget *control : {static_cast<QWidget *>(printAll_), static_cast<QWidget *>(pdfAll_),
                             static_cast<QWidget *>(excelAll_), static_cast<QWidget *>(add_),
                             static_cast<QWidget *>(list_)}) {
        control->setEnabled(idle);
    }
}

void ContractTab::preview(qint64 contractId) {
    if (busy()) return;
    // The screen is created only once a stack is found, so outside a page stack nothing is built
    // and the call has no effect.
    if (PageStack *stack = PageStack::of(this))
        stack->push(new ContractPreviewScreen(context_, contractId));
}

void ContractTab::act(int row, const QString &action) {
    // With three contracts the valid rows are 0 to 2; other rows are ignored, as is a call during
    // a running job.
    if (busy() || row < 0 || row >= static_cast<int>(shown_.size())) return;
    // A copy: a save from the dialog redraws the list.
    const EmploymentContract contract = shown_.at(static_cast<std::size_t>(row));
    const qint64 id = contract.id;
    if (action == kPreview) return preview(id);
    if (action == kEdit) return editEmploymentContract(this, hr(), contract);
    // Printing passes on just the id, and printOne loads the document within its job, where a
    // missing contract becomes a message on the screen.
    if (action == kPrint) return actions_.printOne(hr().store(), id);
    // The save actions need the document beforehand, because the file name suggested in the save
    // dialog is derived from it.
    const std::optional<ContractExportData> document = hr().store().contractDocument(id);
    if (!document) return;
    if (action == kPdf) actions_.savePdf(*document);
    if (action == kExcel) actions_.saveExcel(*document);
}
