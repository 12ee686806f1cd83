/*
 * Shows either a form that issues a certificate or a list of past issues, with one flag choosing
 * between them. refresh() rereads employees and issues from the store and derives the employee
 * box, the cards and what is visible, so handlers change the state first and refresh afterwards.
 * Issuing records through the controller and then pushes a CertificateScreen; reprinting pushes
 * the same kind of screen from a stored issue without recording. A card's row is an index into
 * issues_, so the two must stay in the same order.
 */
#include "ui/work_docs/certificate_issue_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "state/hr_controller.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/page_stack.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/certificate_choices.h"
#include "ui/work_docs/certificate_screen.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// PlainText keeps Qt from guessing rich text, so markup characters appear as they are.
QLabel *plainLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Without a document number the title falls back to the record id: an employment certificate with
// id 17 reads "이력 17  ·  재직증명서".
WorkCard historyCard(const CertificateIssue &issue) {
    const QString title =
        issue.docNo.value_or(QStringLiteral("이력 ") + QString::number(issue.id)) +
        QStringLiteral("  ·  ") + CertificateChoices::kindLabel(issue.certType);
    // Purpose and recipient share one line: "은행 제출" with "본점" becomes "은행 제출 → 본점", and either may
    // stand alone.
    QStringList purposeParts;
    if (issue.purpose && !issue.purpose->isEmpty()) purposeParts << *issue.purpose;
    if (issue.submitTo && !issue.submitTo->isEmpty())
        purposeParts << QStringLiteral("→ ") + *issue.submitTo;
    QStringList lines;
    // Trimming matters because a missing name and number still leave the two separating spaces;
    // once trimmed the text is empty and the loop drops the line.
    for (const QString &line : {(issue.employeeName.value_or(QString()) + QStringLiteral("  ") +
                                 issue.employeeNo.value_or(QString()))
                                    .trimmed(),
                                purposeParts.join(QLatin1Char(' ')), issue.issuedDate}) {
        if (!line.isEmpty()) lines << line;
    }
    return WorkCard{.title = title,
                    .subtitle = lines.join(QLatin1Char('\n')),
                    .actions = {CertificateIssueTab::reprintLabel()}};
}

}  // namespace

CertificateIssueTab::CertificateIssueTab(HrController &hr, QWidget *parent)
    : RefreshingPage(hr, parent) {
    setObjectName(QStringLiteral("certificateIssueTab"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 8, 4, 8);
    // The builders create the widgets that the connections and refresh() use, so they run first;
    // their order is also the order on screen.
    buildHeading(column);
    buildModeSwitch(column);
    QPushButton *issueButton = buildForm(column);
    buildHistory(column);

    connect(formSwitch_, &QPushButton::clicked, this,
            [this] { run([this] { setHistoryMode(false); }); });
    connect(historySwitch_, &QPushButton::clicked, this,
            [this] { run([this] { setHistoryMode(true); }); });
    // activated reports a user's pick and not a change made by code, so refresh() can clear and
    // refill this box without coming back here.
    connect(employee_, &QComboBox::activated, this, [this] {
        run([this] {
            if (employee_->currentIndex() < 0) return;
            chosen_ = employee_->currentData().toLongLong();
            refreshNow();
        });
    });
    connect(purpose_, &QComboBox::activated, this, [this] { run([this] { refreshNow(); }); });
    connect(issueButton, &QPushButton::clicked, this, [this] { run([this] { issue(); }); });
    // A card carries a single action, so its name is ignored and the row is enough.
    connect(historyView_->cards(), &WorkCardDelegate::actionClicked, this,
            [this](int row, const QString &) { run([this, row] { reprint(row); }); });
    refreshNow();
}

void CertificateIssueTab::buildHeading(QVBoxLayout *column) {
    auto *heading = plainLabel(QStringLiteral("증명서 발급"), this);
    heading->setFont(UiFonts::mediumTitle(QFont::ExtraBold));
    column->addWidget(heading);
    auto *line = plainLabel(
        QStringLiteral("용도와 제출처를 고른 뒤 재직·경력·퇴직증명서를 발급합니다."), this);
    line->setProperty("textRole", QStringLiteral("muted"));
    column->addWidget(line);
}

void CertificateIssueTab::buildModeSwitch(QVBoxLayout *column) {
    auto *switchRow = new QHBoxLayout;
    auto *segments = new QButtonGroup(this);
    formSwitch_ = new QPushButton(QStringLiteral("발급하기"), this);
    historySwitch_ = new QPushButton(QStringLiteral("회사 발급 이력"), this);
    // A QButtonGroup is exclusive by default, so checking one switch unchecks the other, and
    // clicking the checked one leaves it checked.
    for (QPushButton *button : {formSwitch_, historySwitch_}) {
        button->setCheckable(true);
        button->setProperty("chip", true);
        segments->addButton(button);
        switchRow->addWidget(button);
    }
    formSwitch_->setChecked(true);
    switchRow->addStretch(1);
    column->addLayout(switchRow);
}

QPushButton *CertificateIssueTab::buildForm(QVBoxLayout *column) {
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("certificateIssueForm"));
    auto *formColumn = new QVBoxLayout(form_);
    formColumn->addWidget(plainLabel(QStringLiteral("새 증명서 발급"), form_));
    auto *formLine = plainLabel(
        QStringLiteral("용도를 확인한 뒤 즉시 발급하면 이력이 남고 인쇄 화면이 열립니다."), form_);
    formLine->setProperty("textRole", QStringLiteral("muted"));
    formColumn->addWidget(formLine);
    employee_ = new QComboBox(form_);
    kind_ = new QComboBox(form_);
    CertificateChoices::fillKinds(*kind_);
    purpose_ = new QComboBox(form_);
    CertificateChoices::fillPurposes(*purpose_);
    ownPurpose_ = new QLineEdit(form_);
    ownPurpose_->setPlaceholderText(QStringLiteral("용도 직접 입력"));
    submitTo_ = new QLineEdit(form_);
    submitTo_->setPlaceholderText(QStringLiteral("기입 시 문서에 표시됩니다."));
    const std::pair<const char *, QWidget *> fields[] = {{"사원", employee_},
                                                         {"증명서 종류", kind_},
                                                         {"사용 용도", purpose_},
                                                         {"용도 직접 입력", ownPurpose_},
                                                         {"제출처 (선택)", submitTo_}};
    for (const auto &[label, field] : fields) {
        auto *row = new QHBoxLayout;
        QLabel *caption = plainLabel(QString::fromUtf8(label), form_);
        caption->setMinimumWidth(120);
        caption->setBuddy(field);
        row->addWidget(caption);
        row->addWidget(field, 1);
        formColumn->addLayout(row);
        // Kept so that refresh() can hide this caption together with its field when a preset
        // purpose is picked.
        if (field == ownPurpose_) ownPurposeCaption_ = caption;
    }
    auto *issueRow = new QHBoxLayout;
    auto *issueButton = new QPushButton(QStringLiteral("즉시 발급"), form_);
    issueButton->setProperty("variant", QStringLiteral("filled"));
    issueRow->addStretch(1);
    issueRow->addWidget(issueButton);
    formColumn->addLayout(issueRow);
    column->addWidget(form_);
    return issueButton;
}

void CertificateIssueTab::buildHistory(QVBoxLayout *column) {
    historyPane_ = new QWidget(this);
    auto *historyColumn = new QVBoxLayout(historyPane_);
    historyColumn->setContentsMargins(0, 0, 0, 0);
    history_ = new WorkCardModel(this);
    historyView_ = new WorkCardList(history_, WorkCardList::Height::scrolls, historyPane_);
    historyView_->setObjectName(QStringLiteral("certificateHistory"));
    // A card without purpose has one line fewer.
    historyView_->setUniformItemSizes(false);
    historyColumn->addWidget(historyView_, 1);
    column->addWidget(historyPane_, 1);

    empty_ = plainLabel(QString(), this);
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_);
    // Takes the spare height when the history pane is hidden, which keeps the form at the top.
    column->addStretch(1);
}

void CertificateIssueTab::setHistoryMode(bool on) {
    historyMode_ = on;
    refreshNow();
}

void CertificateIssueTab::refresh() {
    const std::vector<Employee> employees = hr().store().ops().employees();
    // The choice survives a reload while its employee still exists. With ids 3, 5 and 8 and 5
    // chosen it stays 5; if 5 is gone, the first in the list, 3, is taken, and an empty list
    // leaves no choice.
    const bool stillThere =
        chosen_ && std::any_of(employees.begin(), employees.end(),
                               [this](const Employee &e) { return e.id == *chosen_; });
    if (!stillThere)
        chosen_ = employees.empty() ? std::nullopt : std::optional<qint64>(employees.front().id);

    // Refilling loses the current index, so the choice is set again by id once the items are in;
    // positions may have shifted since the last load.
    employee_->clear();
    for (const Employee &employee : employees) {
        employee_->addItem(employee.name + QStringLiteral("  ·  ") + employee.employeeNo,
                           employee.id);
    }
    if (chosen_) employee_->setCurrentIndex(employee_->findData(*chosen_));
    // The caption goes with its field.
    const bool ownText = purpose_->currentData().toString() == CertificateChoices::other;
    ownPurpose_->setVisible(ownText);
    ownPurposeCaption_->setVisible(ownText);

    issues_ = hr().store().org().certificates();
    // Built in the order of issues_, because reprint() looks up the clicked row there.
    std::vector<WorkCard> cards;
    for (const CertificateIssue &issue : issues_) cards.push_back(historyCard(issue));
    history_->setCards(std::move(cards));

    formSwitch_->setChecked(!historyMode_);
    historySwitch_->setChecked(historyMode_);
    form_->setVisible(!historyMode_ && !employees.empty());
    historyPane_->setVisible(historyMode_ && !issues_.empty());
    // The text stays empty when the current mode has something to show, and an empty text hides
    // the label. In form mode without employees, for example, the form is hidden above and this
    // line takes its place.
    const QString empty =
        historyMode_ ? (issues_.empty() ? QStringLiteral("발급한 증명서가 없습니다.") : QString())
                     : (employees.empty() ? QStringLiteral("발급할 사원이 없습니다.") : QString());
    empty_->setText(empty);
    empty_->setVisible(!empty.isEmpty());
}

void CertificateIssueTab::issue() {
    if (!chosen_) return;
    const QString kind = kind_->currentData().toString();
    const QString purpose =
        CertificateChoices::purposeText(purpose_->currentData().toString(), ownPurpose_->text());
    // Recording comes before opening, so an exception here means that no page is pushed. Outside a
    // PageStack the issue is still recorded and no page opens.
    hr().issueCertificate(kind, *chosen_, purpose, submitTo_->text());
    if (PageStack *stack = PageStack::of(this)) {
        stack->push(
            new CertificateScreen(hr(), *chosen_, kind, purpose, submitTo_->text().trimmed()));
    }
}

void CertificateIssueTab::reprint(int row) {
    // Keeps at() from being called with a row outside the list, -1 included.
    if (row < 0 || row >= static_cast<int>(issues_.size())) return;
    // A copy, since refresh() replaces issues_ and would leave a reference dangling.
    const CertificateIssue issue = issues_.at(static_cast<std::size_t>(row));
    if (PageStack *stack = PageStack::of(this)) {
        // An issue stored without a purpose opens with "은행 제출", and one without a recipient opens
        // with that field empty.
        stack->push(new CertificateScreen(hr(), issue.employeeId, issue.certType,
                                          issue.purpose.value_or(QStringLiteral("은행 제출")),
                                          issue.submitTo.value_or(QString())));
    }
}
