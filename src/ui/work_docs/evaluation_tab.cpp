/*
 * Shows the evaluations of one selected cycle as a list of active employees, and runs the dialogs
 * that create or change cycles, criteria and scores. refresh() reads everything from the store,
 * settles which cycle is selected and rebuilds the cards; the edit methods write through the
 * controller. cycleId_ is the state they share, along with shown_ and evaluations_, which run
 * parallel to the card rows so that a tapped row number leads back to its employee and evaluation.
 * Confirming an evaluation takes two separate saves, first the evaluation and then its signature.
 */
#include "ui/work_docs/evaluation_tab.h"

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
#include "ui/signature/signature_prompt_options.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/evaluation_criterion_dialog.h"
#include "ui/work_docs/evaluation_cycle_dialog.h"
#include "ui/work_docs/evaluation_dialog.h"
#include "utils/app_error.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

QPushButton *outlined(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setProperty("variant", QStringLiteral("outlined"));
    return button;
}

WorkCard employeeCard(const Employee &employee, const std::optional<Evaluation> &evaluation) {
    WorkCard card;
    card.title = employee.name + QStringLiteral("  ·  ") + employee.employeeNo;
    card.tappable = true;
    if (!evaluation) {
        card.subtitle = QStringLiteral("미작성");
        card.chip = evaluationStatusLabel(QString::fromLatin1(EvaluationStatus::draft));
        return card;
    }
    card.subtitle =
        QStringLiteral("점수 ") + QString::number(evaluation->overallScore.value_or(0.0), 'f', 2) +
        QStringLiteral("  /  ") + evaluation->overallGrade.value_or(QStringLiteral("-")) +
        QStringLiteral("  /  ") + evaluation->comment.value_or(QString());
    card.chip = evaluationStatusLabel(evaluation->status);
    return card;
}

}  // namespace

EvaluationTab::EvaluationTab(HrController &hr, QWidget *parent)
    : RefreshingPage(hr, parent), today_([] { return QDate::currentDate(); }) {
    setObjectName(QStringLiteral("evaluationTab"));
    pages_ = new QStackedLayout(this);

    createCycle_ = new QPushButton(QStringLiteral("주기 만들기"));
    createCycle_->setProperty("variant", QStringLiteral("filled"));
    noCycle_ = new EmptyState(
        ShellIcons::icon(ShellIcon::workspace), QStringLiteral("평가 주기가 없습니다."),
        QStringLiteral("평가를 넣으려면 주기를 먼저 만드세요. 샘플 데이터가 없어도 됩니다."),
        createCycle_, false, this);
    // This page has to be added to the stack first, because refresh() selects it by index 0. The
    // cycle page is selected by pointer and does not depend on its position.
    auto *emptyPage = new QWidget(this);
    auto *emptyColumn = new QVBoxLayout(emptyPage);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(noCycle_, 0, Qt::AlignHCenter);
    emptyColumn->addStretch(2);
    pages_->addWidget(emptyPage);

    cyclePage_ = new QWidget(this);
    auto *column = new QVBoxLayout(cyclePage_);
    column->setContentsMargins(4, 8, 4, 8);
    auto *bar = new QHBoxLayout;
    auto *cycleLabel = new QLabel(QStringLiteral("평가 주기"), cyclePage_);
    cycles_ = new ChoicePicker(QStringLiteral("평가 주기"), cyclePage_);
    cycles_->setMinimumWidth(220);
    QPushButton *addCycle = outlined(QStringLiteral("주기 추가"), cyclePage_);
    QPushButton *changeCycle = outlined(QStringLiteral("주기 수정"), cyclePage_);
    QPushButton *criteria = outlined(QStringLiteral("평가 기준"), cyclePage_);
    bar->addWidget(cycleLabel);
    bar->addWidget(cycles_);
    bar->addStretch(1);
    for (QPushButton *button : {addCycle, changeCycle, criteria}) bar->addWidget(button);
    column->addLayout(bar);
    auto *heading = new QLabel(QStringLiteral("평가 대상"), cyclePage_);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(UiFonts::mediumTitle(QFont::Bold));
    column->addWidget(heading);
    cards_ = new WorkCardModel(this);
    list_ = new WorkCardList(cards_, WorkCardList::Height::scrolls, cyclePage_);
    list_->setObjectName(QStringLiteral("evaluationList"));
    column->addWidget(list_, 1);
    noEmployee_ = new EmptyState(ShellIcons::icon(ShellIcon::workspace),
                                 QStringLiteral("재직 사원이 없습니다."), std::nullopt, nullptr,
                                 true, cyclePage_);
    column->addWidget(noEmployee_, 0, Qt::AlignHCenter);
    pages_->addWidget(cyclePage_);

    connect(createCycle_, &QPushButton::clicked, this,
            [this] { run([this] { editCycle(std::nullopt); }); });
    connect(addCycle, &QPushButton::clicked, this,
            [this] { run([this] { editCycle(std::nullopt); }); });
    // cycleId_ is read when the button is clicked, not when it is connected, so the dialog opens
    // on the cycle selected at that moment.
    connect(changeCycle, &QPushButton::clicked, this,
            [this] { run([this] { editCycle(cycleId_); }); });
    connect(criteria, &QPushButton::clicked, this, [this] { run([this] { editCriterion(); }); });
    // The new id is stored before refreshing, because refresh() reads cycleId_ to choose whose
    // evaluations to load.
    connect(cycles_, &ChoicePicker::picked, this, [this](qint64 id) {
        cycleId_ = id;
        refreshNow();
    });
    connect(list_->cards(), &WorkCardDelegate::tapped, this,
            [this](int row) { run([this, row] { edit(row); }); });
    // Comes last because refresh() uses the picker, the list and the empty states created above.
    refreshNow();
}

void EvaluationTab::setToday(std::function<QDate()> today) { today_ = std::move(today); }

// Rebuilds the tab from the store. With no cycles it forgets the selection, shows the empty page
// and stops, since the rest needs a cycle id. The previous selection is kept as long as its cycle
// still exists; otherwise the first cycle in the list takes over. From there on cycleId_ always
// holds a value.
void EvaluationTab::refresh() {
    const WorkRepository &work = hr().store().work();
    const std::vector<EvaluationCycle> cycles = work.cycles();
    if (cycles.empty()) {
        cycleId_.reset();
        pages_->setCurrentIndex(0);
        return;
    }
    pages_->setCurrentWidget(cyclePage_);
    const bool known =
        cycleId_ && std::any_of(cycles.begin(), cycles.end(),
                                [this](const EvaluationCycle &c) { return c.id == *cycleId_; });
    if (!known) cycleId_ = cycles.front().id;
    QList<ChoicePicker::Choice> choices;
    for (const EvaluationCycle &cycle : cycles) {
        choices.append({cycle.id, cycle.name + QStringLiteral(" (") +
                                      evaluationStatusLabel(cycle.status) + QLatin1Char(')')});
    }
    cycles_->setChoices(choices, cycleId_);

    // Indexed by employee so that each card below finds its evaluation without another query.
    // Evaluations of people who are not active stay in this map and get no card.
    std::map<qint64, Evaluation> byEmployee;
    for (const Evaluation &evaluation : work.evaluations(*cycleId_))
        byEmployee[evaluation.employeeId] = evaluation;
    // The list comes from the active employees and not from the evaluations, so people who have
    // not been evaluated yet also appear and can be opened.
    shown_ = hr().store().ops().employees(QString(), QString::fromLatin1(EmploymentStatus::active));
    evaluations_.clear();
    std::vector<WorkCard> cards;
    for (const Employee &employee : shown_) {
        const auto found = byEmployee.find(employee.id);
        // An empty entry is pushed for an employee without an evaluation. Skipping it would shift
        // the later rows, and edit() would open one person's scores under another's name.
        evaluations_.push_back(
            found == byEmployee.end() ? std::nullopt : std::optional<Evaluation>(found->second));
        cards.push_back(employeeCard(employee, evaluations_.back()));
    }
    // Both visibility checks must come before setCards, because the vector is moved away there and
    // its contents can't be relied on afterwards.
    noEmployee_->setVisible(cards.empty());
    list_->setVisible(!cards.empty());
    cards_->setCards(std::move(cards));
}

// The cycle is looked up again by id so that the form starts from what is stored now. Without an
// id, or when no cycle has it, `stored` stays empty; the dialog then offers new-cycle defaults and
// the save passes no id.
void EvaluationTab::editCycle(std::optional<qint64> cycle) {
    std::optional<EvaluationCycle> stored;
    if (cycle) {
        for (const EvaluationCycle &c : hr().store().work().cycles()) {
            if (c.id == *cycle) stored = c;
        }
    }
    EvaluationCycleDialog dialog(stored, today_().year(), this);
    RetryingDialog::run(this, dialog, [this, &dialog, &stored] {
        // The id returned by the save becomes the selection before the refresh, so a cycle just
        // created is the one shown afterwards. A throwing save skips both steps and leaves the
        // selection as it was.
        cycleId_ = hr().saveEvaluationCycle(
            stored ? std::optional<qint64>(stored->id) : std::nullopt, dialog.year(), dialog.name(),
            dialog.startDate(), dialog.endDate(), dialog.status());
        refreshNow();
    });
}

// The tab itself shows no criteria, so nothing is refreshed here. edit() reads them from the store
// each time, and a new criterion appears in the next scoring dialog.
void EvaluationTab::editCriterion() {
    EvaluationCriterionDialog dialog(this);
    RetryingDialog::run(this, dialog, [this, &dialog] {
        hr().saveEvaluationCriterion(dialog.code(), dialog.name(), dialog.weight());
    });
}

// Scores one employee and, if the result is confirmed, asks for a signature. The employee,
// evaluation and cycle id are copied up front, because a refresh while the dialog is open replaces
// shown_ and evaluations_ and may change the selection. The save then still goes to the person and
// cycle the dialog was opened for.
void EvaluationTab::edit(int row) {
    if (!cycleId_ || row < 0 || row >= static_cast<int>(shown_.size())) return;
    const Employee employee = shown_.at(static_cast<std::size_t>(row));
    const std::optional<Evaluation> evaluation = evaluations_.at(static_cast<std::size_t>(row));
    const qint64 cycle = *cycleId_;
    const WorkRepository &work = hr().store().work();
    const std::vector<EvaluationScore> stored =
        evaluation ? work.scores(evaluation->id) : std::vector<EvaluationScore>{};
    // These are the candidates for evaluator, and later the names among which the signer is looked
    // up.
    const std::vector<Employee> active =
        hr().store().ops().employees(QString(), QString::fromLatin1(EmploymentStatus::active));
    // The tab may be destroyed while a prompt is waiting for the user. This pointer then becomes
    // null, and it is tested after each prompt and after the save, before `this` is used again.
    const QPointer<EvaluationTab> alive(this);
    EvaluationDialog dialog(employee.name, active, work.criteria(), stored, evaluation, this);
    if (!ScreenPrompts::current().exec(dialog) || !alive) return;
    try {
        // The dialog has already closed here, so a failure ends in the message bar below; the
        // cycle and criterion dialogs save from inside RetryingDialog instead.
        const qint64 id = hr().saveEvaluation(cycle, employee.id, dialog.evaluator(),
                                              dialog.status(), dialog.comment(), dialog.scores());
        if (!alive || dialog.status() != QLatin1String(EvaluationStatus::confirmed)) return;
        // The evaluation stays confirmed when the signature is cancelled.
        const SignaturePromptOptions options;
        // The evaluation is already stored as confirmed by now. Its id is what ties the signature
        // to it.
        const std::optional<QByteArray> png = ScreenPrompts::current().askSignature(
            this, QStringLiteral("평가 확정 전자서명"), options.message, std::nullopt);
        if (!png || !alive) return;
        // The evaluator signs; without one, the operator at work.
        QString signer;
        // An empty optional equals no id, so without an evaluator the loop matches nobody and the
        // signer name stays empty.
        for (const Employee &person : active) {
            if (dialog.evaluator() == person.id) signer = person.name;
        }
        hr().saveElectronicSignature(
            {.documentId = id,
             .documentType = QString::fromLatin1(SignatureDocumentType::evaluation),
             .png = *png,
             .signerName = signer,
             .signerRole = QString::fromLatin1(SignerRole::evaluator)});
    } catch (const std::exception &e) {
        // Reached from either save. If the signature is the one that failed, the evaluation saved
        // before it remains. The message needs the tab as its parent, so it is dropped when the
        // tab is gone.
        if (alive) MessageBar::show(this, errorText(e));
    }
}
