/*
 * Collects one employee's documents of several kinds into a single list, counts them by state and
 * sends the user to the place where each is handled. The constructor builds the widgets, and
 * refresh() then fills them from the store whenever the employee, the kind filter or the data
 * changes. Two lists carry the state: entries_ holds the employee's documents that the enabled
 * features allow, and shown_ is the part that passes the kind filter and matches the card rows.
 * Clicking a card's button leads to open(), which emits a signal for contracts and certificates
 * and navigates by the kRoutes table for the others.
 */
#include "ui/work_docs/my_documents_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "services/features/feature_flags.h"
#include "state/hr_controller.h"
#include "models/stored_codes.h"
#include "state/my_inbox.h"
#include "theme/app_colors.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_icons.h"
#include "ui/components/work_card_delegate.h"
#include "ui/components/work_card_list.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/certificate_screen.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// The filter value that lets all kinds through. It is the starting filter and the value carried by
// the first chip.
const QString kAll = QString::fromLatin1(ListFilter::all);

// Where each kind is handled: a hub section and its tab, or a pushed page (empty section).
struct KindRoute {
    // Compared exactly with an entry's kind, and also stored on the chip as the filter value.
    const char *kind;
    const char *chip;
    const char *actionButton;  // the button of an entry in ACTION; others read "보기"
    // Empty for contracts and certificates, which open() handles by signal before it consults the
    // route.
    const char *section;
    // Handed to openNav unchanged, so it has to follow the order of the tabs in that section. It
    // is not used when the section is empty.
    int tab;
};

// The rows also decide which filter chips exist and in what order. A kind without a row would
// still be listed under "전체", but it would have no chip of its own, its button would read "보기" and
// clicking it would lead nowhere.
constexpr KindRoute kRoutes[] = {
    {InboxKind::contract, "계약서", "서명하기", "", 0},
    {InboxKind::certificate, "증명서", nullptr, "", 0},
    {InboxKind::approval, "결재", "결재하기", "work", 7},
    {InboxKind::leave, "휴가", nullptr, "work", 2},
    {InboxKind::payslip, "급여", nullptr, "payroll", 2},
    {InboxKind::severance, "퇴직금", nullptr, "payroll", 5},
    {InboxKind::leaveAllowance, "연차수당", nullptr, "payroll", 6},
    {InboxKind::yearEnd, "연말정산", nullptr, "payroll", 4},
    {InboxKind::evaluation, "평가", "평가하기", "work", 5},
};

// Returns null for a kind that has no row, so callers test the result before using it. The pointer
// leads into the constant table and stays valid.
const KindRoute *routeOf(const QString &kind) {
    for (const KindRoute &route : kRoutes) {
        if (kind == QLatin1String(route.kind)) return &route;
    }
    return nullptr;
}

// A state outside ACTION and SIGNED is coloured as finished.
QColor stateColor(const QString &state) {
    const AppColors &colors = AppColors::current();
    if (state == QLatin1String(InboxState::action)) return colors.danger;
    if (state == QLatin1String(InboxState::underWay)) return colors.warning;
    return colors.success;
}

// A contract waiting for action reads "서명하기", and the same contract once finished reads "보기". A
// leave entry reads "보기" even when it needs action, because its row has no action text.
QString buttonText(const InboxDocument &entry) {
    const KindRoute *route = routeOf(entry.kind);
    if (route && route->actionButton && entry.state == QLatin1String(InboxState::action))
        return QString::fromUtf8(route->actionButton);
    return QStringLiteral("보기");
}

// Plain text format keeps QLabel from guessing that a string is rich text and interpreting markup
// in it.
QLabel *plainLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

MyDocumentsTab::MyDocumentsTab(HrController &hr, QWidget *parent)
    : RefreshingPage(hr, parent), kind_(kAll) {
    setObjectName(QStringLiteral("myDocumentsTab"));
    // A certificate opens on its paper page over this tab.
    connect(this, &MyDocumentsTab::certificateRequested, this,
            [this](qint64 employeeId, const QString &certType, const QString &purpose,
                   const QString &submitTo) {
                // When the tab is not inside a page stack, the request has no effect here; other
                // receivers of the signal still get it.
                if (PageStack *stack = PageStack::of(this)) {
                    stack->push(
                        new CertificateScreen(this->hr(), employeeId, certType, purpose, submitTo));
                }
            });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 8, 4, 8);
    column->setSpacing(8);
    buildHeading(column);

    noEmployee_ = new EmptyState(ShellIcons::icon(ShellIcon::workspace),
                                 QStringLiteral("문서를 볼 사원이 없습니다."), std::nullopt,
                                 nullptr, true, this);
    column->addWidget(noEmployee_, 0, Qt::AlignHCenter);

    // Everything below the heading needs an employee.
    body_ = new QWidget(this);
    auto *inner = new QVBoxLayout(body_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(8);
    column->addWidget(body_, 1);
    // The builders use body_ as parent, so it must exist before they run. Their order is also the
    // order on screen from top to bottom.
    buildEmployeePicker(inner);
    buildCounts(inner);
    buildActionBand(inner);
    buildKindChips(inner);
    buildList(inner);

    // These connections come after the builders, which create the picker, the chip group and the
    // list. Connecting earlier would use pointers not yet set.
    connect(employee_, &ChoicePicker::picked, this, [this](qint64 id) {
        employeeId_ = id;
        refreshNow();
    });
    // buttonClicked follows user clicks and not setChecked, so refresh() can update the chips
    // without starting another refresh.
    connect(chips_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton *button) {
        run([this, button] { setKindFilter(button->property("kind").toString()); });
    });
    connect(list_->cards(), &WorkCardDelegate::actionClicked, this,
            [this](int row, const QString &) { run([this, row] { open(row); }); });
    // refresh() touches nearly all the widgets, including the four figures by index, so it can
    // only run once everything is built.
    refreshNow();
}

void MyDocumentsTab::buildHeading(QVBoxLayout *column) {
    auto *heading = plainLabel(QStringLiteral("내 문서"), this);
    heading->setFont(UiFonts::mediumTitle(QFont::Bold));
    auto *intro = plainLabel(QStringLiteral("계약서, 증명서, 결재, 휴가, 급여명세서, 정산, 평가를 "
                                            "이 사원 기준으로 한곳에 모았습니다."),
                             this);
    intro->setWordWrap(true);
    intro->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::current().textMuted.name()));
    column->addWidget(heading);
    column->addWidget(intro);
}

void MyDocumentsTab::buildEmployeePicker(QVBoxLayout *column) {
    auto *pickRow = new QHBoxLayout;
    employee_ = new ChoicePicker(QStringLiteral("사원"), body_);
    employee_->setMinimumWidth(220);
    pickRow->addWidget(plainLabel(QStringLiteral("사원"), body_));
    pickRow->addWidget(employee_);
    pickRow->addStretch(1);
    column->addLayout(pickRow);
}

void MyDocumentsTab::buildCounts(QVBoxLayout *column) {
    const AppColors &colors = AppColors::current();
    // The all-documents figure keeps the page's own text colour.
    const std::pair<const char *, std::optional<QColor>> counts[] = {{"전체 문서", std::nullopt},
                                                                     {"조치 필요", colors.danger},
                                                                     {"진행", colors.warning},
                                                                     {"완료", colors.success}};
    auto *countRow = new QHBoxLayout;
    for (const auto &[label, color] : counts) {
        auto *card = new QFrame(body_);
        card->setFrameShape(QFrame::StyledPanel);
        auto *cardColumn = new QVBoxLayout(card);
        auto *title = plainLabel(QString::fromUtf8(label), card);
        title->setStyleSheet(QStringLiteral("color: %1;").arg(colors.textMuted.name()));
        auto *figure = plainLabel(QStringLiteral("0"), card);
        // Large bold figures: the medium title enlarged by two fifths, in pixels as every size.
        figure->setFont(UiFonts::sized(22.4, QFont::Bold));
        // Without a colour no style sheet is set at all, which leaves the figure with the
        // inherited text colour.
        if (color) figure->setStyleSheet(QStringLiteral("color: %1;").arg(color->name()));
        cardColumn->addWidget(title);
        cardColumn->addWidget(figure);
        figures_.push_back(figure);
        countRow->addWidget(card, 1);
    }
    column->addLayout(countRow);
}

void MyDocumentsTab::buildActionBand(QVBoxLayout *column) {
    const AppColors &colors = AppColors::current();
    band_ = plainLabel(QString(), body_);
    band_->setWordWrap(true);
    // The background is the danger colour at 8 percent opacity, while the text uses the same
    // colour in full.
    QColor tint = colors.danger;
    tint.setAlphaF(0.08);
    band_->setStyleSheet(
        QStringLiteral("background: rgba(%1,%2,%3,%4); color: %5; font-weight: bold; padding: 8px;")
            .arg(tint.red())
            .arg(tint.green())
            .arg(tint.blue())
            .arg(tint.alphaF())
            .arg(colors.danger.name()));
    column->addWidget(band_);
}

void MyDocumentsTab::buildKindChips(QVBoxLayout *column) {
    auto *chipRow = new QHBoxLayout;
    chips_ = new QButtonGroup(this);
    chips_->setExclusive(true);
    // Each button carries its kind as a property, which the click handler reads back. This spares
    // a separate mapping from button to filter.
    auto addChip = [&](const QString &kind, const QString &text) {
        auto *button = new QPushButton(text, body_);
        button->setCheckable(true);
        button->setProperty("chip", true);
        button->setProperty("kind", kind);
        // kind_ starts as the all filter, so the "전체" chip is the one checked at first.
        button->setChecked(kind == kind_);
        chips_->addButton(button);
        chipRow->addWidget(button);
    };
    addChip(kAll, QStringLiteral("전체"));
    for (const KindRoute &route : kRoutes)
        addChip(QString::fromLatin1(route.kind), QString::fromUtf8(route.chip));
    chipRow->addStretch(1);
    column->addLayout(chipRow);
}

void MyDocumentsTab::buildList(QVBoxLayout *column) {
    count_ = plainLabel(QString(), body_);
    column->addWidget(count_);
    cards_ = new WorkCardModel(this);
    list_ = new WorkCardList(cards_, WorkCardList::Height::scrolls, body_);
    list_->setObjectName(QStringLiteral("myDocumentsList"));
    column->addWidget(list_, 1);
    nothingShown_ = new EmptyState(ShellIcons::icon(ShellIcon::workspace),
                                   QStringLiteral("이 사원에게 모을 문서가 없습니다."),
                                   std::nullopt, nullptr, true, body_);
    column->addWidget(nothingShown_, 0, Qt::AlignHCenter);
    column->addStretch(0);
}

// Works for callers other than the chips as well, because refresh() checks the chip that matches
// kind_ rather than relying on a click having done so.
void MyDocumentsTab::setKindFilter(const QString &kind) {
    kind_ = kind;
    refreshNow();
}

// Rebuilds the page in dependent steps: settle the employee, collect his documents, apply the
// filter, then fill the figures, chips and cards. With no employees at all, employeeId_ becomes
// empty, both lists stay empty and only the heading and the no-employee notice remain visible.
void MyDocumentsTab::refresh() {
    const HrStore &store = hr().store();
    const std::vector<Employee> people = store.ops().employees();
    // The chosen employee falls back to the first listed one when none is chosen or he is gone.
    const bool stillListed =
        employeeId_ && std::any_of(people.begin(), people.end(),
                                   [this](const Employee &e) { return e.id == *employeeId_; });
    if (!stillListed)
        employeeId_ = people.empty() ? std::nullopt : std::optional<qint64>(people.front().id);

    QList<ChoicePicker::Choice> choices;
    for (const Employee &employee : people)
        choices.append(
            {employee.id, employee.name + QStringLiteral("  ·  ") + employee.employeeNo});
    employee_->setChoices(choices, employeeId_);

    entries_.clear();
    shown_.clear();
    if (employeeId_) {
        // Entries of switched-off features are dropped before anything is counted, so they appear
        // neither in the list nor in the figures. collectInbox returns a fresh list, which is why
        // its entries can be moved out.
        for (InboxDocument &entry : collectInbox(store, *employeeId_)) {
            if (hr().isFeatureEnabled(FeatureFlags::inboxFeatureKey(entry.kind)))
                entries_.push_back(std::move(entry));
        }
    }
    // The filter narrows only the list. With 5 documents, 2 of them needing action, and a filter
    // that matches 1, the figures still say 5 and 2 while the list heading says 1.
    for (const InboxDocument &entry : entries_) {
        if (kind_ == kAll || entry.kind == kind_) shown_.push_back(entry);
    }

    const auto inState = [this](const char *state) {
        return std::count_if(entries_.begin(), entries_.end(), [state](const InboxDocument &e) {
            return e.state == QLatin1String(state);
        });
    };
    const qint64 action = inState(InboxState::action);
    figures_[0]->setText(QString::number(entries_.size()));
    figures_[1]->setText(QString::number(action));
    figures_[2]->setText(QString::number(inState(InboxState::underWay)));
    figures_[3]->setText(QString::number(inState(InboxState::done)));
    band_->setText(
        QStringLiteral(
            "⚠  서명이 필요한 계약이나 결재·평가가 %1건 있습니다. 아래 목록에서 확인하세요.")
            .arg(action));
    // The warning follows the unfiltered count, so choosing another kind does not hide that
    // something still waits for action.
    band_->setVisible(action > 0);

    // Brings the chips in line with kind_ when the filter was set from code. After a click the
    // right chip is already checked and this changes nothing.
    for (QAbstractButton *button : chips_->buttons())
        button->setChecked(button->property("kind").toString() == kind_);
    count_->setText(QStringLiteral("문서 목록 (%1건)").arg(shown_.size()));

    std::vector<WorkCard> cards;
    for (const InboxDocument &entry : shown_) {
        // The date label always takes the first line. The subtitle is added only when there is
        // one, which avoids a blank second line.
        QStringList lines{entry.dateLabel};
        if (!entry.subtitle.isEmpty()) lines << entry.subtitle;
        cards.push_back(WorkCard{.title = entry.title,
                                 .subtitle = lines.join(QLatin1Char('\n')),
                                 .chip = entry.stateLabel,
                                 .chipColor = stateColor(entry.state),
                                 .actions = {buttonText(entry)}});
    }
    // nothingShown_ sits inside body_, so hiding body_ hides it too. Without employees the user
    // therefore sees one notice and not two.
    noEmployee_->setVisible(people.empty());
    body_->setVisible(!people.empty());
    nothingShown_->setVisible(shown_.empty());
    // Read before the next line moves the cards away.
    list_->setVisible(!cards.empty());
    cards_->setCards(std::move(cards));
}

// The row is an index into shown_, not entries_, because the cards were built from the filtered
// list. A row outside the list is ignored.
void MyDocumentsTab::open(int row) {
    if (row < 0 || row >= static_cast<int>(shown_.size())) return;
    // A copy: opening a section notifies the holder, which rebuilds the shown entries.
    const InboxDocument entry = shown_[static_cast<std::size_t>(row)];
    if (entry.kind == QLatin1String(InboxKind::contract)) {
        Q_EMIT contractRequested(entry.id);
        return;
    }
    if (entry.kind == QLatin1String(InboxKind::certificate)) {
        // An entry without a certificate type opens as an employment certificate, and one without
        // a purpose as "은행 제출". The recipient is left empty. The constructor's own connection
        // turns this signal into a pushed page.
        Q_EMIT certificateRequested(
            entry.employeeId,
            entry.certType.value_or(QString::fromLatin1(CertificateType::employment)),
            entry.purpose.value_or(QStringLiteral("은행 제출")), QString());
        return;
    }
    const KindRoute *route = routeOf(entry.kind);
    // Dereferencing the section tests its first character, which is the terminator when the text
    // is empty, so such a route does not navigate. An approval, for example, calls openNav with
    // "work" and 7.
    if (route && *route->section) hr().openNav(QString::fromLatin1(route->section), route->tab);
}
