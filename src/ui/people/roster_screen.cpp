/*
 * Builds the worker roster page and keeps it in step with the store. The constructor lays out the
 * heading, filters, table and footer once; after that refresh() reads the company, the filter
 * lists and the rows again and puts them into the existing widgets. Picking a filter or switching
 * personal data on or off asks for that through refreshNow(). The workbook, the print-out and the
 * certificate page take their employees from the rows held by the table model, so they match the
 * last refresh and not a newer state of the store.
 */
#include "ui/people/roster_screen.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "services/documents/hr_document_export.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/cell_button_delegate.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/page_stack.h"
#include "ui/components/print_action.h"
#include "ui/components/save_action.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/section_pages.h"
#include "ui/components/vault_banner.h"
#include "ui/layout/flow_layout.h"
#include "ui/people/people_documents.h"
#include "ui/people/roster_import_dialog.h"
#include "ui/people/roster_table_model.h"
#include "ui/components/shell_icons.h"
#include "utils/app_error.h"
#include "db/hr_store.h"
#include "db/org_repository.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The status list's entries: id 0 is every status, id n the n-th stored status.
QList<ChoicePicker::Choice> statusChoices() {
    QList<ChoicePicker::Choice> choices{{0, QStringLiteral("재직상태 전체")}};
    for (const char *code : EmploymentStatus::values) {
        // The size is taken before the entry is added. With the "every status" entry already in
        // the list, the first stored code gets id 1, and statusCode() goes back with id - 1.
        choices.append({choices.size(), employmentStatusLabel(QString::fromLatin1(code))});
    }
    return choices;
}

QPushButton *toolButton(const QString &text, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

// The context is kept as a member because openCertificate() hands it to a new page long after the
// constructor has returned.
RosterScreen::RosterScreen(const ShellContext &context, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context) {
    setObjectName(QStringLiteral("rosterScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    buildHeading(column);
    buildFilters(column);
    column->addWidget(new VaultBanner(this));
    buildTable(column);
    buildFooter(column);
    // Comes last because refresh() writes into widgets from each of the build steps; called
    // earlier it would use pointers that are not set yet.
    refreshNow();
}

void RosterScreen::buildHeading(QVBoxLayout *column) {
    // The actions beside the heading leave the filter row to the filters, so at the program's
    // start size each list shows its whole entry; a narrower page wraps the filters instead of
    // cutting their texts.
    auto *top = new QHBoxLayout;
    top->setSpacing(8);
    heading_ = new QLabel(this);
    // The company name is stored text. Plain format keeps a name with characters such as < and >
    // from being drawn as markup.
    heading_->setTextFormat(Qt::PlainText);
    heading_->setProperty("textRole", QStringLiteral("topBarTitle"));
    // The stretch gives the heading the free width and so pushes the three buttons to the right
    // edge.
    top->addWidget(heading_, 1);
    import_ = toolButton(QStringLiteral("일괄등록"), this);
    excel_ = toolButton(QStringLiteral("엑셀"), this);
    print_ = toolButton(QStringLiteral("인쇄"), this);
    for (QPushButton *button : {import_, excel_, print_}) top->addWidget(button);
    column->addLayout(top);
    companyLine_ = new QLabel(this);
    companyLine_->setTextFormat(Qt::PlainText);
    column->addWidget(companyLine_);

    connect(import_, &QPushButton::clicked, this, [this] { run([this] { importLines(); }); });
    connect(excel_, &QPushButton::clicked, this, [this] { run([this] { exportWorkbook(); }); });
    connect(print_, &QPushButton::clicked, this, [this] { run([this] { printRoster(); }); });
}

void RosterScreen::buildFilters(QVBoxLayout *column) {
    // Made without a parent because the page already has its column layout; addLayout() below
    // takes it in.
    auto *filters = new FlowLayout(nullptr, 8, 8);
    status_ = new ChoicePicker(QString(), this);
    // The statuses are a fixed list in the code, so this picker is filled once here. The other
    // three depend on stored data and get their entries in refresh().
    status_->setChoices(statusChoices(), 0);
    department_ = new ChoicePicker(QStringLiteral("부서"), this);
    position_ = new ChoicePicker(QStringLiteral("직위"), this);
    type_ = new ChoicePicker(QString(), this);
    for (ChoicePicker *picker : {status_, department_, position_, type_}) {
        filters->addWidget(picker);
        connect(picker, &ChoicePicker::picked, this, [this] { refreshNow(); });
    }
    personal_ = toolButton(QStringLiteral("민감정보 숨김"), this);
    personal_->setObjectName(QStringLiteral("personalDataSwitch"));
    personal_->setProperty("chip", true);
    personal_->setCheckable(true);
    filters->addWidget(personal_);
    filters->setAlignment(personal_, Qt::AlignVCenter);
    column->addLayout(filters);

    // The text names the present state and not what a click would do. The rows are read again
    // rather than unmasked in place, because the flag goes into the store query as well as into
    // the model.
    connect(personal_, &QPushButton::toggled, this, [this](bool on) {
        personal_->setText(on ? QStringLiteral("민감정보 표시") : QStringLiteral("민감정보 숨김"));
        refreshNow();
    });
}

// Two signals lead to the certificate: the delegate's click on its button, and the view's
// activated signal, which the Enter key can send. The second is limited to the certificate column,
// so activating another cell does nothing.
void RosterScreen::buildTable(QVBoxLayout *column) {
    model_ = new RosterTableModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("rosterTable"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    // With tracking on, the view gets mouse moves while no button is pressed, which hovering
    // needs.
    table_->setMouseTracking(true);
    auto *certificate = new CellButtonDelegate(table_);
    table_->setItemDelegateForColumn(RosterTableModel::kCertificateColumn, certificate);
    connect(certificate, &CellButtonDelegate::clicked, this,
            [this](int row) { run([this, row] { openCertificate(row); }); });
    connect(table_, &QTableView::activated, this, [this](const QModelIndex &index) {
        if (index.column() == RosterTableModel::kCertificateColumn)
            run([this, row = index.row()] { openCertificate(row); });
    });
    column->addWidget(table_, 1);
}

void RosterScreen::buildFooter(QVBoxLayout *column) {
    empty_ = new EmptyState(ShellIcons::icon(ShellIcon::badge),
                            QStringLiteral("조건에 맞는 사원이 없습니다."), std::nullopt, nullptr,
                            true, this);
    // Has the same stretch as the table. refresh() shows one of the two and hides the other, so
    // the visible one takes the free height.
    column->addWidget(empty_, 1, Qt::AlignHCenter);
    footer_ = new QLabel(this);
    footer_->setObjectName(QStringLiteral("rosterFooter"));
    footer_->setTextFormat(Qt::PlainText);
    column->addWidget(footer_);
}

// Turns the picked entry back into a stored code: id 2 gives codes[1]. Id 0, no choice and an id
// beyond the list give the filterAll code.
QString RosterScreen::statusCode() const {
    const qint64 id = status_->value().value_or(0);
    const auto &codes = EmploymentStatus::values;
    return QString::fromLatin1(id > 0 && id <= static_cast<qint64>(codes.size())
                                   ? codes[id - 1]
                                   : EmploymentStatus::filterAll);
}

// Works like statusCode(), but over typeCodes_, which must hold the codes in the order of the
// entries now in the type picker. refresh() therefore has to change the two together.
QString RosterScreen::typeCode() const {
    const qint64 id = type_->value().value_or(0);
    return id > 0 && id <= typeCodes_.size() ? typeCodes_.at(id - 1)
                                             : QString::fromLatin1(EmploymentTypeCode::filterAll);
}

// The order of steps matters: the type choice is saved before its code list is cleared, and the
// pickers are settled before the rows are queried, so the query uses choices that are in the new
// lists.
void RosterScreen::refresh() {
    const CompanyProfile company = hr().store().org().company();
    heading_->setText(company.name + QStringLiteral("  근로자 명부"));
    QString line = QStringLiteral("사업자 ") + company.businessNo + QStringLiteral("  ·  ") +
                   company.address + QStringLiteral("  ·  ") + company.phone;
    // The separator is added together with the name, so a company without a representative gets no
    // loose dot at the end of the line.
    if (!company.representative.isEmpty())
        line += QStringLiteral("  ·  대표 ") + company.representative;
    companyLine_->setText(line);
    // Set at each refresh, so the line takes the colour of the theme that is current then.
    companyLine_->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::current().textMuted.name()));

    // The lists follow the catalogue; a choice that left it falls back to every entry.
    QList<ChoicePicker::Choice> departments{{0, QStringLiteral("부서 전체")}};
    for (const Department &d : hr().departments()) departments.append({d.id, d.name});
    department_->setChoices(departments, department_->value().value_or(0));
    QList<ChoicePicker::Choice> positions{{0, QStringLiteral("직위 전체")}};
    for (const Position &p : hr().positions()) positions.append({p.id, p.name});
    position_->setChoices(positions, position_->value().value_or(0));
    // Type ids are places in the list and can shift, so the choice is carried over by its code. If
    // the third type is picked and one before it goes away, its id changes from 3 to 2 while its
    // code stays the same.
    const QString keptType = typeCode();
    typeCodes_.clear();
    QList<ChoicePicker::Choice> types{{0, QStringLiteral("고용형태 전체")}};
    // Stays 0, the entry for every type, when the kept code is no longer among the types read.
    qint64 typeChoice = 0;
    for (const EmploymentType &t : hr().store().org().employmentTypes(true)) {
        typeCodes_ << t.code;
        types.append({typeCodes_.size(), t.name});
        if (t.code == keptType) typeChoice = typeCodes_.size();
    }
    type_->setChoices(types, typeChoice);
    // A picker left without a value by the refill is filled again with id 0, so the shown entry
    // agrees with the query below.
    if (!department_->value()) department_->setChoices(departments, 0);
    if (!position_->value()) position_->setChoices(positions, 0);

    const qint64 departmentId = department_->value().value_or(0);
    const qint64 positionId = position_->value().value_or(0);
    const bool personal = personal_->isChecked();
    // Id 0 for department or position is passed as nullopt, while status and type pass their
    // filterAll code. typeCode() is safe to ask again here because typeCodes_ and the picker were
    // both refilled above.
    model_->setRows(hr().store().rosterRows(
                        personal, departmentId ? std::optional<qint64>(departmentId) : std::nullopt,
                        positionId ? std::optional<qint64>(positionId) : std::nullopt, statusCode(),
                        typeCode()),
                    personal);
    const int rows = model_->rowCount();
    table_->setVisible(rows > 0);
    empty_->setVisible(rows == 0);
    // Widths are fitted to the new rows on each refresh, so a width the user dragged lasts until
    // the next one.
    table_->resizeColumnsToContents();
    // The number counts the rows left by the current filters, not the whole staff.
    footer_->setText(
        QStringLiteral(
            "총 %1명. 일괄등록 형식: 사번,성명,부서코드,직위코드,고용형태코드,입사일,직무")
            .arg(rows));
    footer_->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::current().textFaint.name()));
}

// The dialog runs its own event loop, during which the page can be destroyed. The QPointer then
// turns null, and it is checked before the page is used again. Cancelling the dialog imports
// nothing.
void RosterScreen::importLines() {
    const QPointer<RosterScreen> alive(this);
    RosterImportDialog dialog(this);
    if (!ScreenPrompts::current().exec(dialog) || !alive) return;
    try {
        const int count = hr().importRoster(dialog.text());
        if (alive) MessageBar::show(this, QStringLiteral("%1명 등록").arg(count));
    } catch (const std::exception &e) {
        // The lines before the failing one are stored; reading again shows them here and in the
        // cards instead of leaving the lists without them until some later change.
        const QString text = errorText(e);
        hr().reload();
        if (alive) MessageBar::show(this, text);
    }
}

// A row outside the model is ignored, and so is a call while the page is not inside a PageStack.
// The employee id is copied out first, so the new page does not depend on the row list, which a
// refresh replaces.
void RosterScreen::openCertificate(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    const qint64 employeeId = model_->rows().at(static_cast<std::size_t>(row)).employee.id;
    if (PageStack *stack = PageStack::of(this)) {
        // Prepared for a bank, the roster's usual reason.
        stack->push(createCertificatePage(context_, employeeId,
                                          QString::fromLatin1(CertificateType::employment),
                                          QStringLiteral("은행 제출")));
    }
}

void RosterScreen::exportWorkbook() {
    // The rows of the last build, exactly as shown.
    const QList<RosterRow> rows(model_->rows().begin(), model_->rows().end());
    // Taken from the model and not from the switch, so the flag belongs to the same read as the
    // rows.
    const bool personal = model_->personalData();
    const CompanyProfile company = hr().store().org().company();
    const SaveAction save{QStringLiteral("xlsx"), QStringLiteral("Excel"),
                          QStringLiteral("근로자명부.xlsx")};
    // The lambda holds copies, so the workbook is built from this one state even if the page
    // refreshes before it runs.
    save.run(this, [company, personal, rows] {
        return PeopleDocuments::rosterWorkbook(company, personal, rows);
    });
}

// Takes the same kind of copy as exportWorkbook(), so paper and workbook show the same rows and
// the same masking while the table is unchanged.
void RosterScreen::printRoster() {
    const QList<RosterRow> rows(model_->rows().begin(), model_->rows().end());
    const CompanyProfile company = hr().store().org().company();
    const bool personal = model_->personalData();
    PrintAction action;
    action.failureAlone = true;
    // The roster saves only a workbook; the unprinted PDF is kept by copying the file.
    action.keepAdvice = QStringLiteral("보관하려면 그 파일을 다른 폴더로 복사하세요.");
    // The PDF is made inside the lambda, so the work is done when the print action asks for the
    // bytes.
    action.run(this, [company, personal, rows] {
        return HrDocumentExport::printBytes(QStringLiteral("근로자명부"),
                                            PeopleDocuments::rosterPdf(company, personal, rows));
    });
}
