/*
 * Shows one payroll as a card with its day counts, pay lines and totals, and lets the user change
 * lines while it is not locked. The constructor builds the widgets once, and refresh() fills them
 * from the store, at the start and again whenever HrController signals a change. Clicks on the
 * table and the buttons go through run(), which turns exceptions into a message. The editing
 * methods only ask and pass the result to HrController; they leave the redrawing to the changed
 * signal.
 */
#include "ui/payroll/pay_card_dialog.h"

#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/message_bar.h"
#include "ui/components/retrying_dialog.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/ui_fonts.h"
#include "ui/payroll/pay_adjustment_dialog.h"
#include "ui/payroll/pay_line_model.h"
#include "utils/app_error.h"
#include "utils/format.h"
#include "utils/money_text.h"
#include "db/hr_store.h"
#include "db/ops_database.h"
#include "services/documents/decimal_text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLabel *textLabel(const QString &text, const QFont &font, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    // Names and other stored text are shown literally; with Qt's automatic format, text that looks
    // like HTML would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

}  // namespace

PayCardDialog::PayCardDialog(HrController &hr, qint64 payrollId, bool locked, QWidget *parent)
    : QDialog(parent), hr_(hr), payrollId_(payrollId), locked_(locked) {
    setObjectName(QStringLiteral("payCardDialog"));
    setModal(true);
    setMaximumSize(720, 720);
    resize(720, 680);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QLabel *title = buildTitleBar(outer);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *card = new QFrame(scroll);
    card->setObjectName(QStringLiteral("payCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(20, 8, 20, 20);
    column->setSpacing(8);
    // Both builders must run before the first refresh(), which writes to the labels, the table and
    // the totals they create.
    buildHead(card, column);
    buildBody(card, column);
    column->addStretch(1);
    scroll->setWidget(card);
    outer->addWidget(scroll, 1);
    // Matches the expand button, which starts unchecked. setExpanded() relies on the two agreeing.
    body_->setVisible(false);

    // A failed reload after a change ends as a message. The direct call below is not wrapped, so
    // an exception there leaves the constructor and reaches the caller.
    connect(&hr_, &HrController::changed, this, [this] { run([this] { refresh(); }); });
    refresh();
    // The name is known only after refresh() has loaded the payroll. The title is set this once
    // and does not follow later changes.
    title->setText((payroll_ ? payroll_->employeeName.value_or(QString()) : QString()) +
                   QStringLiteral(" 급여 명세"));
    setWindowTitle(title->text());
}

QLabel *PayCardDialog::buildTitleBar(QVBoxLayout *outer) {
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(20, 12, 12, 8);
    auto *title = textLabel(QString(), UiFonts::mediumTitle(QFont::Bold), this);
    title->setObjectName(QStringLiteral("payCardTitle"));
    bar->addWidget(title, 1);
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setText(QStringLiteral("✕"));
    close->setToolTip(QStringLiteral("닫기"));
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
    bar->addWidget(close);
    outer->addLayout(bar);
    return title;
}

void PayCardDialog::buildHead(QWidget *card, QVBoxLayout *column) {
    auto *head = new QHBoxLayout;
    auto *headText = new QVBoxLayout;
    heading_ = textLabel(QString(), UiFonts::body(QFont::Bold), card);
    subline_ = textLabel(QString(), UiFonts::smallBody(), card);
    headText->addWidget(heading_);
    headText->addWidget(subline_);
    head->addLayout(headText, 1);
    expand_ = new QToolButton(card);
    expand_->setObjectName(QStringLiteral("expandButton"));
    expand_->setCheckable(true);
    expand_->setText(QStringLiteral("펼치기"));
    // The toggled signal covers clicks and setChecked() alike, so both ways of opening the card
    // end in setExpanded().
    connect(expand_, &QToolButton::toggled, this, [this](bool on) { setExpanded(on); });
    head->addWidget(expand_, 0, Qt::AlignTop);
    column->addLayout(head);
}

void PayCardDialog::buildBody(QWidget *card, QVBoxLayout *column) {
    body_ = new QWidget(card);
    auto *bodyColumn = new QVBoxLayout(body_);
    bodyColumn->setContentsMargins(0, 4, 0, 0);
    bodyColumn->setSpacing(8);
    days_ = textLabel(QString(), UiFonts::smallBody(), body_);
    bodyColumn->addWidget(days_);
    buildLineTable(bodyColumn);
    buildTotals(bodyColumn);
    // recalculate_ and add_ get their buttons only here, so code that uses them must first know
    // that the card was not opened as locked.
    if (!locked_) buildActions(bodyColumn);
    column->addWidget(body_);
}

void PayCardDialog::buildLineTable(QVBoxLayout *bodyColumn) {
    lines_ = new PayLineModel(this);
    table_ = new QTableView(body_);
    table_->setObjectName(QStringLiteral("payLineTable"));
    table_->setModel(lines_);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->hide();
    table_->setShowGrid(false);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setFrameShape(QFrame::NoFrame);
    // The label column takes the width left over by the amounts, which fit their text, and by the
    // 36 pixels of the remove column.
    table_->horizontalHeader()->setSectionResizeMode(PayLineModel::label, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(PayLineModel::amount,
                                                     QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(PayLineModel::remove, QHeaderView::Fixed);
    table_->horizontalHeader()->resizeSection(PayLineModel::remove, 36);
    // The table never scrolls by itself: refresh() makes it as tall as its rows, and the scroll
    // area around the card does the scrolling.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->verticalHeader()->setDefaultSectionSize(30);
    // The model decides per row what a click may do, so clicks on fixed lines and on the label
    // column do nothing. The row number is copied because the index is only a reference to the
    // signal's argument.
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex &index) {
        if (index.column() == PayLineModel::amount && lines_->isEditable(index.row())) {
            run([this, row = index.row()] { editAmount(row); });
        } else if (index.column() == PayLineModel::remove && lines_->isDeletable(index.row())) {
            run([this, row = index.row()] { deleteLine(row); });
        }
    });
    bodyColumn->addWidget(table_);
}

void PayCardDialog::buildTotals(QVBoxLayout *bodyColumn) {
    auto *divider = new QFrame(body_);
    divider->setFrameShape(QFrame::HLine);
    bodyColumn->addWidget(divider);
    const QString totalNames[] = {QStringLiteral("지급총액"), QStringLiteral("공제총액"),
                                  QStringLiteral("실지급액")};
    // The order is fixed by refresh() and totalText(): 0 is gross pay, 1 the total deduction and 2
    // net pay.
    for (int i = 0; i < 3; ++i) {
        auto *row = new QHBoxLayout;
        row->addWidget(textLabel(totalNames[i], UiFonts::body(QFont::Black), body_), 1);
        totals_[i] = textLabel(QString(), UiFonts::body(QFont::Black), body_);
        totals_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(totals_[i]);
        bodyColumn->addLayout(row);
    }
}

void PayCardDialog::buildActions(QVBoxLayout *bodyColumn) {
    auto *buttons = new QHBoxLayout;
    recalculate_ = new QPushButton(QStringLiteral("근태·일할 다시 계산"), body_);
    recalculate_->setObjectName(QStringLiteral("recalculateButton"));
    recalculate_->setProperty("variant", QStringLiteral("outlined"));
    add_ = new QPushButton(QStringLiteral("조정 추가"), body_);
    add_->setObjectName(QStringLiteral("addAdjustmentButton"));
    add_->setProperty("variant", QStringLiteral("outlined"));
    connect(recalculate_, &QPushButton::clicked, this, [this] { run([this] { recalculate(); }); });
    connect(add_, &QPushButton::clicked, this, [this] { run([this] { addAdjustment(); }); });
    buttons->addWidget(recalculate_);
    buttons->addWidget(add_);
    buttons->addStretch(1);
    bodyColumn->addLayout(buttons);
}

void PayCardDialog::run(const std::function<void()> &action) {
    // An action may open a prompt, and the dialog can be closed and deleted while that prompt runs
    // its event loop. The pointer then turns null, and the handlers must not touch this.
    const QPointer<PayCardDialog> alive(this);
    try {
        action();
    } catch (const std::exception &e) {
        // The store's sentence alone, as the closing actions report theirs.
        if (alive) MessageBar::show(this, errorText(e));
    } catch (...) {
        if (alive) MessageBar::show(this, QStringLiteral("처리에 실패했습니다."));
    }
}

void PayCardDialog::refresh() {
    payroll_ = hr_.store().ops().payrollById(payrollId_);
    // The payroll may be gone by the time of a reload. The lines are emptied and the body
    // disabled, so no action can start from a payroll that no longer exists.
    if (!payroll_) {
        heading_->setText(QStringLiteral("급여 명세를 찾을 수 없습니다."));
        subline_->clear();
        lines_->setLines({}, true);
        body_->setEnabled(false);
        return;
    }
    const Payroll &p = *payroll_;
    heading_->setText(p.employeeName.value_or(QString()) + QStringLiteral("  ·  ") +
                      p.employeeNo.value_or(QString()));
    // Net pay stands in the head as well as in the totals, so it can be read while the body is
    // folded.
    subline_->setText(p.departmentName.value_or(QString()) + QStringLiteral("  ·  실지급 ") +
                      won(p.netPay));
    days_->setText(QStringLiteral("근무 ") + realText(p.workDays) +
                   QStringLiteral("일 (근태·소정일 기준) / 유급휴가 ") + realText(p.paidLeaveDays) +
                   QStringLiteral("일 / 무급 ") + realText(p.unpaidLeaveDays) +
                   QStringLiteral("일 / 결근 ") + decimalText(p.absentDays) +
                   QStringLiteral("일 / 연장 ") + hoursText(p.overtimeMinutes));
    // Either lock is enough to make the lines read-only: the one given when the card was opened or
    // the one on the payroll as just read.
    lines_->setLines(hr_.store().ops().payrollItems(payrollId_), locked_ || p.isLocked());
    // Must follow setLines(), since the header's length is the sum of the current rows. Five rows
    // of 30 pixels give 150, plus 2.
    table_->setFixedHeight(table_->verticalHeader()->length() + 2);
    totals_[0]->setText(won(p.grossPay));
    totals_[1]->setText(won(p.totalDeduction));
    totals_[2]->setText(won(p.netPay));
}

QString PayCardDialog::totalText(int which) const {
    // An index outside 0 to 2 gives an empty string.
    return which >= 0 && which < 3 ? totals_[which]->text() : QString();
}

QString PayCardDialog::dayCountsText() const { return days_->text(); }

void PayCardDialog::setExpanded(bool expanded) {
    // Called from code, this may find the button in the other state. setChecked() then emits
    // toggled, which calls this method again with the states equal, and that inner call does the
    // work; returning here keeps it from being done twice.
    if (expand_->isChecked() != expanded) {
        expand_->setChecked(expanded);
        return;
    }
    expand_->setText(expanded ? QStringLiteral("접기") : QStringLiteral("펼치기"));
    body_->setVisible(expanded);
}

void PayCardDialog::editAmount(int row) {
    const PayrollItem *item = lines_->line(row);
    // Checked again although the table's click handler did so, because the method can be called
    // with any row.
    if (!item || !lines_->isEditable(row)) return;
    // The id is copied before the prompt opens. A refresh during the prompt replaces the model's
    // lines, and the item pointer may then no longer be valid.
    const qint64 itemId = item->id;
    TextRequest request;
    request.title = item->typeName + QStringLiteral(" 금액");
    request.label = QStringLiteral("금액(원)");
    request.helper = QStringLiteral("저장하면 4대보험·소득세를 다시 계산합니다.");
    request.initial = wonInputText(item->amount);
    // An empty string means the input is accepted; other text is the reason for refusing it.
    request.refusal = [](const QString &typed) {
        return parseWonText(typed) ? QString() : QStringLiteral("금액은 숫자로 넣으세요.");
    };
    const QPointer<PayCardDialog> alive(this);
    const std::optional<QString> typed = ScreenPrompts::current().askText(this, request);
    // A cancelled prompt and a dialog deleted in the meantime both end here, before hr_ is reached
    // through this.
    if (!typed || !alive) return;
    // The prompt returns text, so the amount is parsed once more; the refusal above only tested
    // it.
    const std::optional<qint64> amount = parseWonText(*typed);
    if (!amount) return;
    hr_.savePayrollItemAmount(itemId, *amount);
}

void PayCardDialog::deleteLine(int row) {
    const PayrollItem *item = lines_->line(row);
    if (!item || !lines_->isDeletable(row)) return;
    const qint64 itemId = item->id;
    QuestionRequest question;
    question.title = QStringLiteral("항목 삭제");
    // The text is put together before asking, while the item pointer is still known to be good.
    question.text = item->typeName + QLatin1Char(' ') + won(item->amount) +
                    QStringLiteral(" 항목을 지웁니다. 지우면 4대보험·소득세를 다시 계산합니다.");
    question.yesLabel = QStringLiteral("삭제");
    const QPointer<PayCardDialog> alive(this);
    // The answer is tested first and then the dialog, since asking is what may outlast it.
    if (!ScreenPrompts::current().ask(this, question) || !alive) return;
    hr_.deletePayrollAdjustment(itemId);
}

void PayCardDialog::addAdjustment() {
    PayAdjustmentDialog dialog(this);
    RetryingDialog::run(this, dialog, [this, &dialog] {
        const std::optional<qint64> amount = parseWonText(dialog.amountText());
        // A bad amount is thrown, not returned, so it takes the same way out of the lambda as a
        // failure while saving.
        if (!amount) throw AppError(QStringLiteral("금액은 숫자로 넣으세요."));
        hr_.addPayrollAdjustment({.payrollId = payrollId_,
                                  .kind = dialog.kind(),
                                  .name = dialog.name(),
                                  .amount = *amount});
    });
}

void PayCardDialog::recalculate() { hr_.recalculatePayrollLine(payrollId_); }

// open() returns at once and the dialog deletes itself when closed, so a caller that keeps the
// pointer needs a QPointer or must drop it by then.
PayCardDialog *openPayCard(QWidget *screen, HrController &hr, const Payroll &payroll, bool locked) {
    auto *dialog = new PayCardDialog(hr, payroll.id, locked, screen);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    return dialog;
}
