/*
 * Shows the approval documents that pass the current choices and lets the user file a request,
 * name a proxy approver and decide on open documents. The controls write their choice into filter_
 * and then refresh; refresh() reads the store again, sets the controls from filter_ and rebuilds
 * the cards. filter_ is therefore the one record of what is chosen, and shownIds_ links each card
 * row to its document. Requests, proxy changes and decisions go through the HR controller, and
 * failures of the last two appear on the message bar.
 */
#include "ui/work_docs/approval_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/work_repository.h"
#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/retrying_dialog.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/shell_icons.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/approval_cards.h"
#include "ui/work_docs/approval_request_dialog.h"
#include "utils/app_error.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kAll = QString::fromLatin1(ApprovalFilter::all);

// The "chip" property marks the button for styling, as "variant" does on the others; being
// checkable is what lets it show an active filter.
QPushButton *chip(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setProperty("chip", true);
    return button;
}

// A drop-down whose first entry stands for every code.
QComboBox *filterBox(const QString &allLabel, QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->addItem(allLabel, kAll);
    return box;
}

}  // namespace

// Builds the rows from top to bottom, then connects the signals, and refreshes last because
// refresh() touches widgets from nearly every row.
ApprovalTab::ApprovalTab(HrController &hr, QWidget *parent) : RefreshingPage(hr, parent) {
    setObjectName(QStringLiteral("approvalTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(8);

    auto *header = new QHBoxLayout;
    auto *heading = new QLabel(QStringLiteral("결재관리"), this);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(UiFonts::mediumTitle(QFont::Bold));
    proxyButton_ = new QPushButton(this);
    proxyButton_->setProperty("variant", QStringLiteral("outlined"));
    requestButton_ = new QPushButton(QStringLiteral("결재 요청"), this);
    requestButton_->setProperty("variant", QStringLiteral("filled"));
    header->addWidget(heading, 1);
    header->addWidget(proxyButton_);
    header->addWidget(requestButton_);
    column->addLayout(header);

    auto *quick = new QHBoxLayout;
    // These two chips are shortcuts for entries of the document type box. They stay outside any
    // exclusive group because both may be off at once.
    weekly_ = chip(approvalDocTypeLabel(QString::fromLatin1(ApprovalDocType::weekly)), this);
    simple_ = chip(approvalDocTypeLabel(QString::fromLatin1(ApprovalDocType::simple)), this);
    employeeLabel_ = new QLabel(QStringLiteral("내 사원"), this);
    employee_ = new ChoicePicker(QStringLiteral("내 사원"), this);
    employee_->setMinimumWidth(160);
    quick->addWidget(weekly_);
    quick->addWidget(simple_);
    quick->addStretch(1);
    quick->addWidget(employeeLabel_);
    quick->addWidget(employee_);
    column->addLayout(quick);

    auto *scopeRow = new QHBoxLayout;
    scopes_ = new QButtonGroup(this);
    // Exclusive means one scope is always in force: clicking the checked chip again does not clear
    // it.
    scopes_->setExclusive(true);
    const std::pair<const char *, const char *> scopes[] = {{ApprovalFilter::all, "전체"},
                                                            {ApprovalFilter::mine, "제출한결재"},
                                                            {ApprovalFilter::queue, "결재대기"},
                                                            {ApprovalFilter::reference, "참조"}};
    for (const auto &[code, text] : scopes) {
        QPushButton *button = chip(QString::fromUtf8(text), this);
        // The code travels on the button as a property, and the buttonClicked handler reads it
        // back into filter_.scope.
        button->setProperty("scope", QString::fromLatin1(code));
        // The starting chip follows the filter's own default, so the buttons and filter_ agree
        // before the first click.
        button->setChecked(filter_.scope == QLatin1String(code));
        scopes_->addButton(button);
        scopeRow->addWidget(button);
    }
    scopeRow->addStretch(1);
    column->addLayout(scopeRow);

    auto *filters = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("검색"));
    status_ = filterBox(QStringLiteral("전체 상태"), this);
    // Entries follow the order of the code list after the "all" entry at index 0, which refresh()
    // uses as its fallback.
    for (const char *code : ApprovalStatus::values) {
        status_->addItem(ApprovalCards::statusLabel(QString::fromLatin1(code)),
                         QString::fromLatin1(code));
    }
    docType_ = filterBox(QStringLiteral("전체 문서"), this);
    for (const char *code : ApprovalDocType::values) {
        docType_->addItem(approvalDocTypeLabel(QString::fromLatin1(code)),
                          QString::fromLatin1(code));
    }
    filters->addWidget(search_, 1);
    filters->addWidget(status_);
    filters->addWidget(docType_);
    column->addLayout(filters);

    count_ = new QLabel(this);
    count_->setTextFormat(Qt::PlainText);
    column->addWidget(count_);
    cards_ = new WorkCardModel(this);
    list_ = new WorkCardList(cards_, WorkCardList::Height::scrolls, this);
    list_->setObjectName(QStringLiteral("approvalList"));
    column->addWidget(list_, 1);
    // Two separate empty states: one for having no active employee at all, the other for filters
    // that leave no document. refresh() shows at most one of them.
    noEmployee_ = new EmptyState(ShellIcons::icon(ShellIcon::workspace),
                                 QStringLiteral("결재할 재직 사원이 없습니다."), std::nullopt,
                                 nullptr, true, this);
    nothingKept_ = new EmptyState(ShellIcons::icon(ShellIcon::workspace),
                                  QStringLiteral("조건에 맞는 결재가 없습니다."), std::nullopt,
                                  nullptr, true, this);
    column->addWidget(noEmployee_, 0, Qt::AlignHCenter);
    column->addWidget(nothingKept_, 0, Qt::AlignHCenter);
    column->addStretch(0);

    connect(proxyButton_, &QPushButton::clicked, this, [this] { run([this] { chooseProxy(); }); });
    connect(requestButton_, &QPushButton::clicked, this, [this] { run([this] { request(); }); });
    // clicked carries the new checked state, so pressing an active chip turns the type filter back
    // to "all". setChecked() in refresh() does not emit clicked, so updating the chips there
    // cannot loop back here.
    connect(weekly_, &QPushButton::clicked, this, [this](bool on) {
        run([this, on] { setDocType(on ? QString::fromLatin1(ApprovalDocType::weekly) : kAll); });
    });
    connect(simple_, &QPushButton::clicked, this, [this](bool on) {
        run([this, on] { setDocType(on ? QString::fromLatin1(ApprovalDocType::simple) : kAll); });
    });
    connect(employee_, &ChoicePicker::picked, this, [this](qint64 id) {
        filter_.employeeId = id;
        refreshNow();
    });
    connect(scopes_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        filter_.scope = button->property("scope").toString();
        refreshNow();
    });
    // Filters on every keystroke. The text is trimmed here because ApprovalFilter expects it so,
    // and refresh() never writes to the field, which leaves the typed spaces and the cursor alone.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
        filter_.search = text.trimmed();
        refreshNow();
    });
    // activated fires only on a choice by the user, unlike currentIndexChanged, so the
    // setCurrentIndex() calls in refresh() do not start another refresh.
    connect(status_, &QComboBox::activated, this, [this](int index) {
        filter_.status = index < 0 ? kAll : status_->itemData(index).toString();
        refreshNow();
    });
    connect(docType_, &QComboBox::activated, this, [this](int index) {
        setDocType(index < 0 ? kAll : docType_->itemData(index).toString());
    });
    connect(list_->cards(), &WorkCardDelegate::actionClicked, this,
            [this](int row, const QString &action) {
                // Starts from "in progress" and is replaced only for the approve and reject texts,
                // so any other action text would count as progress.
                QString decision = QString::fromLatin1(ApprovalStatus::inProgress);
                if (action == QString::fromUtf8(ApprovalCards::approveAction))
                    decision = QString::fromLatin1(ApprovalStatus::approved);
                if (action == QString::fromUtf8(ApprovalCards::rejectAction))
                    decision = QString::fromLatin1(ApprovalStatus::rejected);
                run([this, row, decision] { decide(row, decision); });
            });
    refreshNow();
}

// The type box and both chips end up here; the refresh then brings all three into line with the
// one stored code.
void ApprovalTab::setDocType(const QString &code) {
    filter_.docType = code;
    refreshNow();
}

// Works in a fixed order: the employee and the proxy are settled in filter_ first, because the
// filter's scopes depend on both, then the controls are updated, and the documents are filtered
// and shown last.
void ApprovalTab::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    const std::vector<Employee> active =
        ops.employees(QString(), QString::fromLatin1(EmploymentStatus::active));
    // The chosen employee falls back to the first active one when none is chosen or he left.
    const bool stillActive =
        filter_.employeeId && std::any_of(active.begin(), active.end(), [this](const Employee &e) {
            // Reached only when employeeId has a value, since the && before it stops otherwise.
            return e.id == *filter_.employeeId;
        });
    if (!stillActive)
        filter_.employeeId =
            active.empty() ? std::nullopt : std::optional<qint64>(active.front().id);

    filter_.proxyId = hr().approvalProxyEmployeeId();
    QString proxyName;
    // The name is searched without the active-only condition used above. If no employee has the
    // proxy's id, the name stays empty and the button keeps its "set a proxy" text.
    if (filter_.proxyId) {
        for (const Employee &employee : ops.employees()) {
            if (employee.id == *filter_.proxyId) proxyName = employee.name;
        }
    }
    proxyButton_->setText(proxyName.isEmpty() ? QStringLiteral("대리 결재 설정")
                                              : QStringLiteral("대리 ") + proxyName);
    // Filing a request and naming a proxy both pick from the active employees, so neither button
    // is usable without one.
    proxyButton_->setEnabled(!active.empty());
    requestButton_->setEnabled(!active.empty());

    QList<ChoicePicker::Choice> people;
    for (const Employee &employee : active) people.append({employee.id, employee.name});
    employee_->setChoices(people, filter_.employeeId);
    employee_->setVisible(!active.empty());
    employeeLabel_->setVisible(!active.empty());

    weekly_->setChecked(filter_.docType == QLatin1String(ApprovalDocType::weekly));
    simple_->setChecked(filter_.docType == QLatin1String(ApprovalDocType::simple));
    // findData gives -1 for a code that is not in the box; max turns that into 0, the "all" entry,
    // instead of a blank box.
    docType_->setCurrentIndex(std::max(0, docType_->findData(filter_.docType)));
    status_->setCurrentIndex(std::max(0, status_->findData(filter_.status)));

    const std::vector<ApprovalRequest> kept = filter_.apply(hr().store().work().approvals());
    count_->setText(QStringLiteral("결재 목록 (%1건)").arg(kept.size()));
    std::vector<WorkCard> cards;
    // shownIds_ is rebuilt alongside the cards, one id per card in the same order. decide() turns
    // a row into a document through it, so a card added without its id would send decisions to the
    // wrong document.
    shownIds_.clear();
    // Without active employees no card is built, so the list hides and the "no employee" state
    // takes its place.
    if (!active.empty()) {
        for (const ApprovalRequest &document : kept) {
            cards.push_back(ApprovalCards::card(document));
            shownIds_.push_back(document.id);
        }
    }
    noEmployee_->setVisible(active.empty());
    nothingKept_->setVisible(!active.empty() && kept.empty());
    // Must come before the next line, which moves the cards away.
    list_->setVisible(!cards.empty());
    cards_->setCards(std::move(cards));
}

// Reads the active employees afresh instead of relying on the last refresh, and does nothing if
// none remain.
void ApprovalTab::request() {
    const std::vector<Employee> active =
        hr().store().ops().employees(QString(), QString::fromLatin1(EmploymentStatus::active));
    if (active.empty()) return;
    ApprovalRequestDialog dialog(active, filter_.employeeId, this);
    // The draft is taken inside the callback, so each attempt reads the fields as they are then.
    // Throwing is how a save is refused, which is why an incomplete draft becomes an AppError.
    RetryingDialog::run(this, dialog, [this, &dialog] {
        const std::optional<ApprovalDraft> draft = dialog.draft();
        if (!draft) throw AppError(QStringLiteral("제목·작성자·결재선을 모두 넣으세요."));
        hr().requestApproval(*draft);
    });
}

// Entry 0 means "no proxy" and the active employees follow, so an entry's index is one more than
// the employee's place in the list. With ids 7 and 9 and 9 as the current proxy, the prompt starts
// on entry 2; picking entry 2 leads back to place 1, which is id 9.
void ApprovalTab::chooseProxy() {
    const std::vector<Employee> active =
        hr().store().ops().employees(QString(), QString::fromLatin1(EmploymentStatus::active));
    ChoiceRequest ask{.title = QStringLiteral("대리 결재 설정"),
                      .label = QStringLiteral("대리 결재자"),
                      .choices = {QStringLiteral("지정 안 함")},
                      .initial = 0,
                      .yesLabel = QStringLiteral("저장")};
    const std::optional<qint64> current = hr().approvalProxyEmployeeId();
    for (std::size_t i = 0; i < active.size(); ++i) {
        ask.choices << active[i].name;
        // Comparing an empty optional with an id is false, so without a current proxy the start
        // stays on entry 0.
        if (current == active[i].id) ask.initial = static_cast<int>(i) + 1;
    }
    const QPointer<ApprovalTab> alive(this);
    const std::optional<int> picked = ScreenPrompts::current().askChoice(this, ask);
    // The tab may be destroyed while the prompt is open, so it is checked before any member is
    // used again. Cancelling gives no value and changes nothing, whereas picking entry 0 goes on
    // with an empty proxy.
    if (!picked || !alive) return;
    std::optional<qint64> proxy;
    if (*picked > 0 && *picked <= static_cast<int>(active.size()))
        proxy = active[static_cast<std::size_t>(*picked - 1)].id;
    try {
        hr().saveApprovalProxy(proxy);
    } catch (const std::exception &e) {
        // Checked once more because the save may have run code that removed the tab, and the
        // message bar needs it as its anchor.
        if (alive) reportFailure(e);
    }
}

// Applies a decision to the document behind a card. Moving to "in progress" happens at once;
// approving and rejecting first ask for an optional comment.
void ApprovalTab::decide(int row, const QString &decision) {
    // The row comes from a click on the view, so it is checked against the ids of the latest
    // refresh.
    if (row < 0 || row >= static_cast<int>(shownIds_.size())) return;
    // The id is taken before the prompt opens: a refresh in the meantime may rebuild shownIds_,
    // and the same row could then mean another document.
    const qint64 id = shownIds_.at(static_cast<std::size_t>(row));
    const QPointer<ApprovalTab> alive(this);
    QString comment;
    if (decision != QLatin1String(ApprovalStatus::inProgress)) {
        const bool approve = decision == QLatin1String(ApprovalStatus::approved);
        const std::optional<QString> typed = ScreenPrompts::current().askText(
            this, TextRequest{.title = approve ? QStringLiteral("승인") : QStringLiteral("반려"),
                              .label = QStringLiteral("의견 (선택)"),
                              .yesLabel = QStringLiteral("확인")});
        // No value means the prompt was cancelled and the decision is dropped; empty text is a
        // valid answer and goes on without a comment.
        if (!typed || !alive) return;
        comment = *typed;
    }
    try {
        hr().reviewApproval(id, decision, comment);
    } catch (const std::exception &e) {
        if (alive) reportFailure(e);
    }
}

void ApprovalTab::reportFailure(const std::exception &e) { MessageBar::show(this, errorText(e)); }
