/*
 * Shows the audit log with a text search, a row of kind chips, a count and an Excel export. The
 * filter consists of entityType_ and the text in the search field; changing either runs refresh(),
 * which queries the store again and puts the result into the model. The number of rows in the
 * model then decides the count text, whether export is possible, and whether the list or the empty
 * notice is visible. The export takes its rows from the model and not from a new query.
 */
#include "ui/people/audit_log_screen.h"

#include "models/audit_codes.h"
#include "models/audit_labels.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/empty_state.h"
#include "ui/components/save_action.h"
#include "ui/components/section_title.h"
#include "ui/components/theme_follower.h"
#include "ui/people/audit_log_model.h"
#include "ui/people/chip_row.h"
#include "ui/people/people_card_delegate.h"
#include "ui/people/people_documents.h"
#include "ui/people/search_field.h"
#include "ui/components/back_button.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_icons.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// "전체" first, then the kinds an operator looks for, each under its own label.
const ChipRow::Choices &kindChoices() {
    // Built on the first call and kept from then on, so the labels are looked up once. The empty
    // code paired with "전체" is the value that refresh() treats as no filter.
    static const ChipRow::Choices choices = [] {
        ChipRow::Choices kinds{{QStringLiteral("전체"), QString()}};
        for (const char *code :
             {AuditEntity::payrollPeriod, AuditEntity::payroll, AuditEntity::payrollItem,
              AuditEntity::employee, AuditEntity::leaveRequest, AuditEntity::attendance,
              AuditEntity::appUser, AuditEntity::yearEnd, AuditEntity::database}) {
            const QString kind = QString::fromLatin1(code);
            kinds.emplace_back(auditEntityLabel(kind), kind);
        }
        return kinds;
    }();
    return choices;
}

}  // namespace

AuditLogScreen::AuditLogScreen(const ShellContext &context,
                               const std::optional<QString> &entityType, QWidget *parent)
    : RefreshingPage(context.hr, parent), entityType_(entityType.value_or(QString())) {
    setObjectName(QStringLiteral("auditLogScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 20);
    column->setSpacing(12);
    // Opening the screen with a kind gives it a back button. An empty string counts as no kind,
    // the same as nullopt, and gives the plain section heading.
    buildHeading(column, entityType && !entityType->isEmpty());
    buildSearch(column);
    buildKindChips(column);
    buildCountRow(column);
    buildList(column);
    // The builders above create every widget that refresh() touches, so it can only run after
    // them.
    refreshNow();
}

void AuditLogScreen::buildHeading(QVBoxLayout *column, bool withBackButton) {
    if (withBackButton) {
        auto *bar = new QHBoxLayout;
        bar->addWidget(makeBackButton(this));
        auto *title = new QLabel(QStringLiteral("감사 로그"), this);
        title->setObjectName(QStringLiteral("pageTitle"));
        title->setTextFormat(Qt::PlainText);
        title->setProperty("textRole", QStringLiteral("topBarTitle"));
        bar->addWidget(title, 1);
        column->addLayout(bar);
    } else {
        auto *heading = new SectionTitle(QStringLiteral("감사 로그"), nullptr, this);
        heading->setObjectName(QStringLiteral("auditHeading"));
        column->addWidget(heading);
    }
}

void AuditLogScreen::buildSearch(QVBoxLayout *column) {
    auto *searchLabel = new QLabel(QStringLiteral("검색"), this);
    searchLabel->setTextFormat(Qt::PlainText);
    column->addWidget(searchLabel);
    search_ = new SearchField(QStringLiteral("메일, 동작, 내용"), this);
    search_->setObjectName(QStringLiteral("auditSearchField"));
    searchLabel->setBuddy(search_);
    column->addWidget(search_);

    // Each change of the text queries the store again, with no delay in between.
    connect(search_, &QLineEdit::textChanged, this, [this] { refreshNow(); });
}

void AuditLogScreen::buildKindChips(QVBoxLayout *column) {
    chips_ = new ChipRow(kindChoices(), this);
    auto *chipScroll = new QScrollArea(this);
    chipScroll->setWidget(chips_);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFrameShape(QFrame::NoFrame);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The chips scroll sideways when they are wider than the page. The height is fixed from their
    // own size hint plus 14 pixels, because the vertical scroll bar is off and a lower area would
    // cut the chips with no bar to reach the rest.
    chipScroll->setFixedHeight(chips_->sizeHint().height() + 14);
    chipScroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    column->addWidget(chipScroll);

    connect(chips_, &ChipRow::picked, this, [this](const QString &code) {
        // The code becomes the filter, and refresh() then marks the matching chip. Going through
        // entityType_ lets the kind given to the constructor be marked in the same way as a
        // clicked one.
        entityType_ = code;
        refreshNow();
    });
}

void AuditLogScreen::buildCountRow(QVBoxLayout *column) {
    auto *countRow = new QHBoxLayout;
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("auditCount"));
    count_->setTextFormat(Qt::PlainText);
    countRow->addWidget(count_, 1);
    export_ = new QPushButton(QStringLiteral("엑셀"), this);
    // The icon is a pixmap with the theme's colour painted in, so it has to be drawn again when
    // the theme changes. The callback reads export_, which must therefore be assigned before this
    // call.
    ThemeFollower::attach(export_, [this] {
        export_->setIcon(QIcon(ShellIcons::pixmap(
            ShellIcon::book, 18, AppColors::current().textMuted, export_->devicePixelRatioF())));
    });
    export_->setObjectName(QStringLiteral("auditExportButton"));
    export_->setProperty("variant", QStringLiteral("text"));
    countRow->addWidget(export_);
    column->addLayout(countRow);

    connect(export_, &QPushButton::clicked, this, [this] { run([this] { exportWorkbook(); }); });
}

void AuditLogScreen::buildList(QVBoxLayout *column) {
    model_ = new AuditLogModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("auditList"));
    list_->setModel(model_);
    // The view does not take ownership of a delegate, so list_ is given as its parent to have it
    // deleted along with the view. The 2 is the number of lines AuditLogModel supplies under each
    // title.
    list_->setItemDelegate(new PeopleCardDelegate(2, list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // This lets the view measure one item and use that size for all, so it holds only while each
    // card has the same height.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setStyleSheet(QStringLiteral("QListView { background: transparent; border: none; }"));
    column->addWidget(list_, 1);
    empty_ =
        new EmptyState(ShellIcons::icon(ShellIcon::history), QStringLiteral("기록이 없습니다."),
                       QStringLiteral("검색어나 종류를 바꿔 보세요."), nullptr, true, this);
    // The notice takes the same stretch as the list; refresh() shows only one of the two at a
    // time.
    column->addWidget(empty_, 1, Qt::AlignHCenter);
}

void AuditLogScreen::refresh() {
    // An empty entityType_ becomes nullopt, which asks for entries of every kind.
    const std::optional<QString> kind =
        entityType_.isEmpty() ? std::nullopt : std::optional<QString>(entityType_);
    model_->setEntries(hr().store().ops().auditLogs(kind, search_->text()));
    chips_->select(entityType_);
    // Counts the rows that passed the filter, not the whole log.
    const int rows = model_->rowCount();
    count_->setText(QStringLiteral("%1건 · 민감값은 남기지 않습니다.").arg(rows));
    // Set on each refresh so that the colour comes from the theme in use at that moment.
    count_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::current().textFaint.name()));
    export_->setEnabled(rows > 0);
    list_->setVisible(rows > 0);
    empty_->setVisible(rows == 0);
}

void AuditLogScreen::exportWorkbook() {
    // The rows of the last build, exactly as shown.
    const QList<AuditLog> rows(model_->entries().begin(), model_->entries().end());
    const SaveAction save{QStringLiteral("xlsx"), QStringLiteral("Excel"),
                          QStringLiteral("감사로그.xlsx")};
    // The builder holds its own copy of the rows, so a refresh that resets the model during the
    // save does not change what is written.
    save.run(this, [rows] { return PeopleDocuments::auditWorkbook(rows); });
}
