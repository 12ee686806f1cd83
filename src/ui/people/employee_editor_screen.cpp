/*
 * Builds the form for a new or stored employee, fills it from the stores and hands it back to the
 * controller in one save. Inputs are made from the EmployeeFields rows and kept in widgets_ by
 * field, so load(), validate() and save() reach them by field, many through tables of member
 * pointers. The constructor's order matters: inputs, defaults, load(), then the sections that need
 * loaded data. stored_ and shownTerm_ keep what was read, and save() starts from them so that
 * facts without an input survive. Inputs that are not shown still exist and are loaded and saved.
 */
#include "ui/people/employee_editor_screen.h"

#include "models/code_labels.h"
#include "models/contract_export_data.h"
#include "models/payroll_rates.h"
#include "models/stored_codes.h"
#include "services/payroll/korean_banks.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/back_button.h"
#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/message_bar.h"
#include "ui/components/page_stack.h"
#include "ui/components/plain_label.h"
#include "ui/components/section_title.h"
#include "ui/components/shell_icons.h"
#include "ui/components/theme_follower.h"
#include "ui/components/trimmed_or_none.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/vault_banner.h"
#include "ui/people/employee_history_sections.h"
#include "ui/people/fixed_allowance_model.h"
#include "ui/people/fixed_allowance_section.h"
#include "utils/app_error.h"
#include "utils/format.h"
#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/vault_database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Field = EmployeeField;

// Shared by newGrid() and addFields(), which have to agree on the width of a row.
constexpr int kColumns = 3;

// Optional texts of the records, loaded into and saved from their fields the same way.
const std::pair<Field, std::optional<QString> Employee::*> kEmployeeTexts[] = {
    {Field::nameEn, &Employee::nameEn},
    {Field::jobTitle, &Employee::jobTitle},
    {Field::workLocation, &Employee::workLocation},
    {Field::memo, &Employee::memo},
};
// A pair added here is both loaded and saved. Its field has to be a text or date row, since
// setValue() and value() expect one of these inputs.
const std::pair<Field, std::optional<QString> PiiContact::*> kContactTexts[] = {
    {Field::mobile, &PiiContact::mobile},
    {Field::email, &PiiContact::email},
    {Field::zipCode, &PiiContact::zipCode},
    {Field::address1, &PiiContact::address1},
    {Field::address2, &PiiContact::address2},
    {Field::emergencyName, &PiiContact::emergencyName},
    {Field::emergencyPhone, &PiiContact::emergencyPhone},
    {Field::emergencyRelation, &PiiContact::emergencyRelation},
};
// The family and tax facts of the pay profile.
const std::pair<Field, int FamilyTaxFacts::*> kTaxCounts[] = {
    {Field::dependents, &FamilyTaxFacts::dependents},
    {Field::childCount, &FamilyTaxFacts::childCount},
    {Field::disabledDependents, &FamilyTaxFacts::disabledDependents},
    {Field::elderlyDependents, &FamilyTaxFacts::elderlyDependents},
};
// These fields have to be toggle rows, because isOn() and load() use the check box without testing
// for null.
const std::pair<Field, bool FamilyTaxFacts::*> kTaxSwitches[] = {
    {Field::deductSelf, &FamilyTaxFacts::deductSelf},
    {Field::hasSpouse, &FamilyTaxFacts::hasSpouse},
    {Field::taxWithhold80, &FamilyTaxFacts::taxWithhold80},
    {Field::disabledSelf, &FamilyTaxFacts::disabledSelf},
    {Field::singleParent, &FamilyTaxFacts::isSingleParent},
    {Field::femaleHouseholder, &FamilyTaxFacts::isFemaleHouseholder},
};
// load() writes these as plain digits, and save() reads them through amountOf(), which accepts
// them with or without separators.
const std::pair<Field, qint64 SalaryTerm::*> kSalaryAmounts[] = {
    {Field::hourlyRate, &SalaryTerm::hourlyRate},
    {Field::baseSalary, &SalaryTerm::baseSalary},
    {Field::annualSalary, &SalaryTerm::annualSalary},
};

// "," removed, read as a whole number; anything else (or too long for one) is 0.
qint64 amountOf(const QString &text) {
    // "1,234,000" gives 1234000, while "12.5" and an empty text give 0. The text is copied first
    // because remove() changes the string it is called on.
    bool ok = false;
    const qint64 value = QString(text).remove(QLatin1Char(',')).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

// Blank or unreadable text becomes 0, which weekError() then refuses. "37.5" gives 37.5; a lone
// "." passes the input's validator but is no number and gives 0.
double decimalOf(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

// A number too large for an int, such as 3000000000, also gives 0.
int countOf(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// findData() returns -1 for a value the box lacks, which leaves nothing selected. save() relies on
// that to tell a department or position missing from the list from one that was picked.
void selectData(QComboBox *box, const QVariant &value) {
    box->setCurrentIndex(box->findData(value));
}

// The grid joins the column before it is filled, so that addFields() can ask it for its parent
// widget.
QGridLayout *newGrid(QVBoxLayout *column) {
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    for (int c = 0; c < kColumns; ++c) grid->setColumnStretch(c, 1);
    column->addLayout(grid);
    return grid;
}

}  // namespace

// rates_ is read once, before the inputs are built, and decides which of them are shown, so a
// later change to the rates does not reach an open page. today is already called while the date
// fields are built; replacing it afterwards affects just the resignation date that save() fills
// in.
EmployeeEditorScreen::EmployeeEditorScreen(const ShellContext &context,
                                           std::optional<qint64> employeeId, QWidget *parent)
    : QWidget(parent), today([] { return QDate::currentDate(); }), context_(context),
      employeeId_(employeeId), rates_(context.hr.store().ops().payrollRates()) {
    setObjectName(QStringLiteral("employeeEditorPage"));
    setProperty("employeeId", employeeId ? QVariant(*employeeId) : QVariant());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 0);
    buildAppBar(outer);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(scroll);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 8, 24);
    column->setSpacing(12);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    buildOrganisation(column);
    buildTaxRelief(column);
    buildPersonal(column);
    column->addStretch(1);

    // The defaults go in before load(), so the values of a stored employee replace them.
    selectData(dropdown(Field::employmentStatus), QString::fromLatin1(EmploymentStatus::active));
    // The code and the name are set as a pair, because selecting a bank from code does not update
    // bankName_.
    fillBanks(QStringLiteral("088"));
    bankName_ = QStringLiteral("신한은행");
    try {
        load();
    } catch (const std::exception &error) {
        // An employee that cannot be read is not edited: a save would write a new one instead.
        save_->setEnabled(false);
        // Shown once the page stands in its window; the window's bar is not reachable before.
        QTimer::singleShot(0, this,
                           [this, text = errorText(error)] { MessageBar::show(this, text); });
    }
    // After the wage terms, before the note on the base salary: the fixed allowances as loaded.
    HrController &hr = context_.hr;
    fixed_ = new FixedAllowanceSection(hr, storedFixed_, sensitive_);
    sensitiveColumn_->insertWidget(sensitiveColumn_->indexOf(baseNote_), fixed_);
    if (employeeId_)
        sensitiveColumn_->addWidget(new EmployeeHistorySections(hr, *employeeId_, sensitive_));
    // Also gives the button its first text and icon, which buildPersonal() leaves out.
    setSensitiveShown(false);
    // The status signal fires on a change of index. This call covers a page whose status has
    // stayed at the index it had when the signal was connected.
    syncResignVisibility();
}

void EmployeeEditorScreen::buildAppBar(QVBoxLayout *outer) {
    auto *bar = new QHBoxLayout;
    bar->addWidget(makeBackButton(this));
    title_ =
        new QLabel(employeeId_ ? QStringLiteral("사원 상세") : QStringLiteral("사원 등록"), this);
    title_->setObjectName(QStringLiteral("pageTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setProperty("textRole", QStringLiteral("topBarTitle"));
    bar->addWidget(title_, 1);
    save_ = new QPushButton(QStringLiteral("저장"), this);
    save_->setObjectName(QStringLiteral("saveEmployeeButton"));
    save_->setProperty("variant", QStringLiteral("text"));
    connect(save_, &QPushButton::clicked, this, [this] {
        // save() reports a failed store itself; this catches what is thrown before that. An
        // exception must not leave a slot and pass through Qt's event loop.
        try {
            save();
        } catch (const std::exception &e) {
            MessageBar::show(this, errorText(e));
        }
    });
    bar->addWidget(save_);
    outer->addLayout(bar);
}

// The operations record.
void EmployeeEditorScreen::buildOrganisation(QVBoxLayout *column) {
    QWidget *body = column->parentWidget();
    column->addWidget(new SectionTitle(QStringLiteral("사원 정보"), nullptr, body));
    addFields(EmployeeFormSection::organisation, newGrid(column));
    HrController &hr = context_.hr;
    // The id travels as item data next to the name, and choice() reads it back on saving.
    for (const Department &d : hr.departments()) dropdown(Field::department)->addItem(d.name, d.id);
    for (const Position &p : hr.positions()) dropdown(Field::position)->addItem(p.name, p.id);
    QComboBox *status = dropdown(Field::employmentStatus);
    for (const char *code : EmploymentStatus::values) {
        status->addItem(employmentStatusLabel(QString::fromLatin1(code)),
                        QString::fromLatin1(code));
    }
    // Connected after the filling, since the first addItem() moves the index from -1 to 0 and
    // would fire it.
    connect(status, &QComboBox::currentIndexChanged, this, [this] { syncResignVisibility(); });
}

// The tax-relief facts; a fact the settings hide keeps its value and is saved with it.
void EmployeeEditorScreen::buildTaxRelief(QVBoxLayout *column) {
    QWidget *body = column->parentWidget();
    column->addWidget(
        new SectionTitle(QStringLiteral("소득공제·감세 (급여 원천징수)"), nullptr, body));
    column->addWidget(plainLabel(
        QStringLiteral(
            "본인·배우자·부양가족 기본공제와 장애인/경로우대/한부모 추가공제, 자녀세액공제에 "
            "쓰입니다. "
            "부양가족 수는 본인과 배우자를 뺀 기본공제 대상 인원입니다. 표시 항목과 공제 금액은 "
            "설정(또는 기준→보험·세율)에서 바꿉니다."),
        UiFonts::smallBody(), AppColors::current().textMuted, body));
    addFields(EmployeeFormSection::taxCounts, newGrid(column));
    auto *switches = new QVBoxLayout;
    column->addLayout(switches);
    addToggles(switches);
    // The start for a new employee; load() overwrites it with the stored fact.
    toggle(Field::deductSelf)->setChecked(true);
    // Either-or, as the operator switches them.
    connect(toggle(Field::singleParent), &QCheckBox::toggled, this, [this](bool on) {
        // Switching this box on switches the other off, and the other's toggled(false) does
        // nothing, so the two handlers do not chase each other. Both may be off.
        if (on) toggle(Field::femaleHouseholder)->setChecked(false);
    });
    connect(toggle(Field::femaleHouseholder), &QCheckBox::toggled, this, [this](bool on) {
        if (on) toggle(Field::singleParent)->setChecked(false);
    });
}

// The personal data, drawn only after "표시"; loaded and saved either way.
void EmployeeEditorScreen::buildPersonal(QVBoxLayout *column) {
    QWidget *body = column->parentWidget();
    sensitiveButton_ = new QPushButton(body);
    sensitiveButton_->setObjectName(QStringLiteral("sensitiveButton"));
    sensitiveButton_->setProperty("variant", QStringLiteral("text"));
    connect(sensitiveButton_, &QPushButton::clicked, this,
            [this] { setSensitiveShown(!showSensitive_); });
    column->addWidget(new SectionTitle(QStringLiteral("민감정보"), sensitiveButton_, body));
    column->addWidget(new VaultBanner(body));
    hiddenNote_ = new QLabel(
        QStringLiteral(
            "주민번호·연락처·계좌·계약연봉은 기본 숨김입니다. [표시]를 누르면 나타납니다."),
        body);
    hiddenNote_->setTextFormat(Qt::PlainText);
    column->addWidget(hiddenNote_);
    sensitive_ = new QWidget(body);
    sensitive_->setObjectName(QStringLiteral("sensitiveSection"));
    sensitiveColumn_ = new QVBoxLayout(sensitive_);
    sensitiveColumn_->setContentsMargins(0, 0, 0, 0);
    // The inputs become children of sensitive_, so showing or hiding that one widget covers them
    // together.
    addFields(EmployeeFormSection::personal, newGrid(sensitiveColumn_));

    QComboBox *gender = dropdown(Field::gender);
    gender->addItem(QStringLiteral("남"), QString::fromLatin1(Gender::male));
    gender->addItem(QStringLiteral("여"), QString::fromLatin1(Gender::female));
    gender->addItem(QStringLiteral("기타"), QString::fromLatin1(Gender::other));
    QComboBox *bank = dropdown(Field::bank);
    // activated fires when the operator picks an item and not when the index is set from code. A
    // stored bank name therefore survives load() even where the list spells it differently. A code
    // that byCode() does not find leaves bankName_ as it is.
    connect(bank, &QComboBox::activated, this, [this, bank](int index) {
        if (const auto known = KoreanBanks::byCode(bank->itemData(index).toString()))
            bankName_ = known->name;
    });
    QComboBox *cycle = dropdown(Field::payCycle);
    for (const char *code : PayCycle::values) {
        cycle->addItem(ContractExportData::payCycleLabel(QString::fromLatin1(code)),
                       QString::fromLatin1(code));
    }
    // A first wage term starts with the employment: until the operator picks another day, or a
    // stored term is shown, 계약 시작일 follows 입사일.
    followedHire_ = value(Field::hireDate);
    setValue(Field::salaryFrom, followedHire_);
    connect(dateField(Field::hireDate), &DateField::textChanged, this, [this](const QString &hire) {
        // Say both dates are the 1st. Moving 입사일 to the 5th moves 계약 시작일 along, because it still
        // equals the old hire date. Had the operator set it to the 10th, it would stay there.
        if (!shownTerm_ && value(Field::salaryFrom) == followedHire_)
            setValue(Field::salaryFrom, hire);
        // Updated after the comparison, which needs the previous hire date. It is updated even
        // when the term did not follow, so the following resumes once the two dates coincide
        // again.
        followedHire_ = hire;
    });

    baseNote_ = new QLabel(sensitive_);
    baseNote_->setTextFormat(Qt::PlainText);
    baseNote_->setWordWrap(true);
    // For a new employee there is no current contract to speak of, so the note stays hidden. The
    // label is made all the same, because the constructor uses its position to insert the fixed
    // allowances.
    baseNote_->setVisible(employeeId_.has_value());
    sensitiveColumn_->addWidget(baseNote_);
    connect(textField(Field::baseSalary), &QLineEdit::textChanged, this, [this](const QString &t) {
        baseNote_->setText(QStringLiteral("현재 계약 기본급 표시: ") + won(amountOf(t)) +
                           QStringLiteral("\n4대보험 공제 여부는 급여 > 보험설정에서, 보험 요율은 "
                                          "설정(또는 기준→보험·세율)에서 관리합니다."));
    });
    column->addWidget(sensitive_);
}

void EmployeeEditorScreen::addFields(EmployeeFormSection section, QGridLayout *grid) {
    QWidget *owner = grid->parentWidget() ? grid->parentWidget() : this;
    int at = 0;
    for (const EmployeeFieldRow &row : EmployeeFields::all()) {
        if (row.section != section) continue;
        QWidget *widget = addField(row, owner);
        // A field the rates hide is still created, because load() and save() use its input without
        // testing for null. It takes no cell, so the fields after it close the gap.
        if (!row.shown(rates_)) {
            widget->setVisible(false);
            continue;
        }
        // With three columns the fifth shown field has at = 4 and lands in row 1, column 1, both
        // counted from 0.
        grid->addWidget(widget, at / kColumns, at % kColumns);
        ++at;
    }
}

void EmployeeEditorScreen::addToggles(QVBoxLayout *column) {
    for (const EmployeeFieldRow &row : EmployeeFields::all()) {
        if (row.section != EmployeeFormSection::taxSwitches) continue;
        QWidget *box = addField(row, this);
        // The box starts as a child of the page, and adding it to the layout moves it to the
        // widget that holds the column.
        column->addWidget(box);
        box->setVisible(row.shown(rates_));
    }
}

QWidget *EmployeeEditorScreen::addField(const EmployeeFieldRow &row, QWidget *parent) {
    QWidget *widget = nullptr;
    switch (row.kind) {
    case EmployeeFieldKind::text:
    case EmployeeFieldKind::digits:
    case EmployeeFieldKind::decimal: {
        auto *edit = new QLineEdit(row.initial);
        edit->setMinimumHeight(36);
        if (row.kind != EmployeeFieldKind::text) {
            const QString allowed = row.kind == EmployeeFieldKind::digits
                                        ? QStringLiteral("[0-9]*")
                                        : QStringLiteral("[0-9]*(\\.[0-9]*)?");
            // The pattern has to match the whole text: the decimal one admits "37.5", "37." and an
            // empty text, but no sign, comma or second point. Since empty passes, blank required
            // fields are left to validate().
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(allowed), edit));
        }
        widget = new InputFrame(row.label, edit, parent);
        break;
    }
    case EmployeeFieldKind::date:
        // A row that starts today ignores its initial text.
        widget =
            new DateField(row.label, row.startsToday ? DateField::format(today()) : row.initial, {},
                          row.clearable, row.required, parent);
        break;
    case EmployeeFieldKind::dropdown: {
        auto *box = new QComboBox;
        box->setMinimumHeight(36);
        widget = new InputFrame(row.label, box, parent);
        break;
    }
    case EmployeeFieldKind::toggle:
        widget = new QCheckBox(row.label + QStringLiteral("  —  ") + row.subtitle, parent);
        break;
    }
    // A field needs exactly one row: emplace() keeps the first widget, and a second one under the
    // same field would be on the page but out of reach of load() and save().
    widgets_.emplace(row.field, widget);
    return widget;
}

// Null for a field without a widget and for a toggle, whose check box has no frame.
InputFrame *EmployeeEditorScreen::frame(Field field) const {
    const auto found = widgets_.find(field);
    return found == widgets_.end() ? nullptr : qobject_cast<InputFrame *>(found->second);
}

QLineEdit *EmployeeEditorScreen::textField(Field field) const {
    InputFrame *f = frame(field);
    // A DateField passes as an InputFrame, so it is excluded here and callers get it from
    // dateField() instead.
    return f && !qobject_cast<DateField *>(f) ? qobject_cast<QLineEdit *>(f->control()) : nullptr;
}

DateField *EmployeeEditorScreen::dateField(Field field) const {
    return qobject_cast<DateField *>(frame(field));
}

QComboBox *EmployeeEditorScreen::dropdown(Field field) const {
    InputFrame *f = frame(field);
    return f ? qobject_cast<QComboBox *>(f->control()) : nullptr;
}

QCheckBox *EmployeeEditorScreen::toggle(Field field) const {
    const auto found = widgets_.find(field);
    return found == widgets_.end() ? nullptr : qobject_cast<QCheckBox *>(found->second);
}

// For text and date fields. A dropdown or a toggle has neither input, and textField() would return
// null.
QString EmployeeEditorScreen::value(Field field) const {
    if (DateField *date = dateField(field)) return date->text();
    return textField(field)->text();
}

void EmployeeEditorScreen::setValue(Field field, const QString &text) {
    if (DateField *date = dateField(field)) {
        date->setText(text);
        return;
    }
    textField(field)->setText(text);
}

bool EmployeeEditorScreen::isOn(Field field) const { return toggle(field)->isChecked(); }

// With nothing selected the result is an invalid QVariant, which reads as 0 through toLongLong()
// and as an empty string through toString().
QVariant EmployeeEditorScreen::choice(Field field) const { return dropdown(field)->currentData(); }

void EmployeeEditorScreen::fillBanks(const QString &code) {
    QComboBox *bank = dropdown(Field::bank);
    // The list is rebuilt from scratch, so an extra item added for an earlier unknown code does
    // not linger. bankName_ is not touched here; callers set it after this call.
    bank->clear();
    for (const KoreanBank &b : KoreanBanks::all()) {
        bank->addItem(b.name + QStringLiteral(" (") + b.code + QStringLiteral(")"), b.code);
    }
    const QString trimmed = code.trimmed();
    // For a known bank the selection below searches by known->code, the value its item was added
    // with.
    const std::optional<KoreanBank> known = KoreanBanks::byCode(trimmed);
    if (!trimmed.isEmpty() && !known) {
        // A code outside the list gets an item of its own, so that a save writes it back and does
        // not lose it.
        bank->addItem(QStringLiteral("기타 ") + trimmed, trimmed);
    }
    // An empty code shows no bank, so what is shown is what is saved.
    bank->setCurrentIndex(trimmed.isEmpty() ? -1 : bank->findData(known ? known->code : trimmed));
}

// For a new employee this fills and selects the employment type and reads nothing else. Exceptions
// pass to the constructor, which then disables saving; fields set before the failure keep their
// values.
void EmployeeEditorScreen::load() {
    HrController &hr = context_.hr;
    QString typeCode = QString::fromLatin1(EmploymentTypeCode::regular);
    if (employeeId_) {
        stored_ = hr.store().loadBundle(*employeeId_);
        storedFixed_ = hr.store().vault().fixedAllowances(*employeeId_);
        const Employee &e = stored_->employee;
        setValue(Field::employeeNo, e.employeeNo);
        setValue(Field::name, e.name);
        // This moves 계약 시작일 along as well, since shownTerm_ is still empty at this point. A stored
        // term overwrites it further down; an employee without one keeps the hire date there.
        setValue(Field::hireDate, e.hireDate);
        setValue(Field::resignDate, e.resignDate.value_or(QString()));
        for (const auto &[field, member] : kEmployeeTexts)
            setValue(field, (e.*member).value_or(QString()));
        selectData(dropdown(Field::department), e.departmentId);
        selectData(dropdown(Field::position), e.positionId);
        selectData(dropdown(Field::employmentStatus), e.employmentStatus);
        typeCode = e.employmentType;

        // A missing identity, contact or account is read as a default object, so one path fills
        // the fields in both cases.
        const PiiIdentity identity = stored_->identity.value_or(PiiIdentity{});
        setValue(Field::nationalId, identity.nationalId.value_or(QString()));
        setValue(Field::birthDate, identity.birthDate.value_or(QString()));
        selectData(dropdown(Field::gender),
                   identity.gender.value_or(QString::fromLatin1(Gender::male)));
        const PiiContact contact = stored_->contact.value_or(PiiContact{});
        for (const auto &[field, member] : kContactTexts)
            setValue(field, (contact.*member).value_or(QString()));
        const BankAccount account = stored_->bank.value_or(BankAccount{});
        fillBanks(account.bankCode);
        // Set after fillBanks() and taken from the record, so a save without a new pick keeps the
        // stored name as long as a code is selected.
        bankName_ = account.bankName;
        setValue(Field::accountNo, account.accountNo);
        setValue(Field::accountHolder, account.accountHolder);
        // The term in force today; without one the newest, so that a save edits it rather than
        // inventing a term of 0 won.
        shownTerm_ = stored_->salary;
        if (!shownTerm_) {
            const QList<SalaryTerm> history = hr.store().vault().salaryHistory(*employeeId_);
            if (!history.isEmpty()) shownTerm_ = history.front();
        }
        if (shownTerm_) {
            const SalaryTerm &term = *shownTerm_;
            selectData(dropdown(Field::payCycle), term.payCycle);
            for (const auto &[field, member] : kSalaryAmounts)
                setValue(field, QString::number(term.*member));
            setValue(Field::salaryFrom, term.effectiveFrom);
        }
        const PayProfile profile = hr.store().ops().payProfile(*employeeId_);
        // A week of 40.0 is shown as "40" and one of 37.5 as "37.5", and decimalOf() reads both
        // back as the same numbers.
        setValue(Field::weeklyHours, QString::number(profile.weeklyHours));
        setValue(Field::weeklyDays, QString::number(profile.weeklyDays));
        const FamilyTaxFacts &facts = profile.taxFacts;
        for (const auto &[field, member] : kTaxCounts)
            setValue(field, QString::number(facts.*member));
        // Set directly, as stored: the either-or rule is the operator's, not the loader's.
        for (const auto &[field, member] : kTaxSwitches) {
            QCheckBox *box = toggle(field);
            // The earlier blocking state is kept and put back, so a box whose signals were already
            // blocked stays that way.
            const bool blocked = box->blockSignals(true);
            box->setChecked(facts.*member);
            box->blockSignals(blocked);
        }
    }
    // A stored type no active type has stays shown first, under its label.
    QComboBox *types = dropdown(Field::employmentType);
    for (const EmploymentType &t : hr.store().org().employmentTypes(true))
        types->addItem(t.name, t.code);
    if (types->findData(typeCode) < 0) types->insertItem(0, typeLabel(typeCode), typeCode);
    // Selected last, because filling an empty box and inserting in front of its items both move
    // the current index.
    selectData(types, typeCode);
}

void EmployeeEditorScreen::setSensitiveShown(bool shown) {
    // validate() reads this flag too: required personal fields are checked while they are shown
    // and skipped while they are hidden.
    showSensitive_ = shown;
    sensitive_->setVisible(shown);
    hiddenNote_->setVisible(!shown);
    sensitiveButton_->setText(shown ? QStringLiteral("숨기기") : QStringLiteral("표시"));
    const AppColors &colors = AppColors::current();
    sensitiveButton_->setIcon(
        QIcon(ShellIcons::pixmap(shown ? ShellIcon::lockOpen : ShellIcon::lockClosed, 18,
                                 colors.textMuted, devicePixelRatioF())));
}

void EmployeeEditorScreen::syncResignVisibility() {
    const bool resigned =
        choice(Field::employmentStatus).toString() == QLatin1String(EmploymentStatus::resigned);
    // Hiding the field does not clear it. save() ignores its text unless the status is resigned,
    // so a change of status and back loses nothing on the page.
    dateField(Field::resignDate)->setVisible(resigned);
}

bool EmployeeEditorScreen::validate() {
    // The loop does not stop at the first error, so the operator sees the missing fields marked
    // together.
    bool valid = true;
    for (const EmployeeFieldRow &row : EmployeeFields::all()) {
        if (!row.required) continue;
        // Only what is on the page takes part.
        if (row.section == EmployeeFormSection::personal && !showSensitive_) continue;
        if (DateField *date = dateField(row.field)) {
            // validate() stands on the left of && on purpose: the other way round, an earlier
            // error would skip the call and this date would go unmarked.
            valid = date->validate().isEmpty() && valid;
            continue;
        }
        // Required rows outside the dates have to be text inputs, as value() expects. Blank is
        // tested first, so weekError() judges a text that has something in it.
        const QString error =
            value(row.field).trimmed().isEmpty() ? QStringLiteral("필수") : weekError(row.field);
        // Set without an error too, which clears the mark left by an earlier attempt.
        frame(row.field)->setError(error);
        valid = valid && error.isEmpty();
    }
    // A date that is not required may still hold a text that is no date (생년월일, 퇴직일).
    if (DateField::anyRefuses(this)) valid = false;
    return valid;
}

QString EmployeeEditorScreen::weekError(Field field) const {
    if (field != Field::weeklyHours && field != Field::weeklyDays) return QString();
    const double number = decimalOf(value(field));
    // Written as a negation so that NaN is refused as well; number <= 0 would let it through. For
    // the days 0.5 and 7 pass, while 0 and 7.5 do not.
    if (!(number > 0)) return QStringLiteral("0보다 큰 수를 넣으세요.");
    if (field == Field::weeklyDays && number > 7) return QStringLiteral("7일 이하로 넣으세요.");
    return QString();
}

void EmployeeEditorScreen::save() {
    if (!validate()) return;
    // Null for a new employee. It points into stored_, which must not be reassigned while this
    // function runs.
    const Employee *kept = stored_ ? &stored_->employee : nullptr;
    Employee e;
    // The identity, contact, account and wage term below take this id too, so for a new employee
    // they carry 0 as well.
    e.id = kept ? kept->id : 0;
    e.employeeNo = value(Field::employeeNo).trimmed();
    e.name = value(Field::name).trimmed();
    for (const auto &[field, member] : kEmployeeTexts) e.*member = trimmedOrNone(value(field));
    e.departmentId = choice(Field::department).toLongLong();
    e.positionId = choice(Field::position).toLongLong();
    // A stored department that is not in the list leaves the box without a selection, and choice()
    // then yields 0. The stored id is put back so that saving another field does not lose the
    // department; the position is handled the same way.
    if (kept && dropdown(Field::department)->currentIndex() < 0)
        e.departmentId = kept->departmentId;
    if (kept && dropdown(Field::position)->currentIndex() < 0) e.positionId = kept->positionId;
    e.hireDate = value(Field::hireDate).trimmed();
    e.employmentType = choice(Field::employmentType).toString();
    e.employmentStatus = choice(Field::employmentStatus).toString();
    // With another status resignDate stays unset, so a stored date is dropped when a resigned
    // employee is set back. A resigned one without a date gets today's.
    if (e.employmentStatus == QLatin1String(EmploymentStatus::resigned)) {
        e.resignDate = trimmedOrNone(value(Field::resignDate))
                           .value_or(today().toString(QStringLiteral("yyyy-MM-dd")));
    }
    // The profile below takes this same number, which keeps the weekly hours of the two records
    // equal.
    e.weeklyWorkHours = decimalOf(value(Field::weeklyHours));
    // What the form does not show stays as stored.
    e.probationEndDate = kept ? kept->probationEndDate : std::nullopt;
    e.isActive = true;

    // Starts from the stored identity, so members the form does not set are carried over. The
    // contact is treated alike.
    PiiIdentity identity = stored_ ? stored_->identity.value_or(PiiIdentity{}) : PiiIdentity{};
    identity.employeeId = e.id;
    identity.nationalId = trimmedOrNone(value(Field::nationalId));
    // The form sets no nationality: a stored one stays, and an empty one becomes Korean.
    if (identity.nationality.isEmpty())
        identity.nationality = QString::fromLatin1(Nationality::korea);
    identity.gender = choice(Field::gender).toString();
    identity.birthDate = trimmedOrNone(value(Field::birthDate));

    PiiContact contact = stored_ ? stored_->contact.value_or(PiiContact{}) : PiiContact{};
    contact.employeeId = e.id;
    for (const auto &[field, member] : kContactTexts) contact.*member = trimmedOrNone(value(field));

    BankAccount account;
    account.employeeId = e.id;
    QComboBox *bank = dropdown(Field::bank);
    account.bankCode =
        bank->currentIndex() < 0 ? QString() : bank->currentData().toString().trimmed();
    // Without a code the name is dropped too, so no bank name is saved on its own.
    account.bankName = account.bankCode.isEmpty() ? QString() : bankName_.trimmed();
    account.accountNo = value(Field::accountNo).trimmed();
    // A blank holder becomes the employee's name, already trimmed above.
    account.accountHolder = trimmedOrNone(value(Field::accountHolder)).value_or(e.name);

    // The term shown is edited; its end, currency and note are not on the form and stay.
    SalaryTerm term = shownTerm_.value_or(SalaryTerm{});
    if (!shownTerm_) {
        term.currency = QString::fromLatin1(Currency::krw);
        term.note = QStringLiteral("앱에서 저장");
    }
    term.employeeId = e.id;
    term.effectiveFrom = value(Field::salaryFrom).trimmed();
    term.payCycle = choice(Field::payCycle).toString();
    for (const auto &[field, member] : kSalaryAmounts) term.*member = amountOf(value(field));

    // The week and the family and tax facts of the profile are the form's; its insurances and
    // tax type stay as stored.
    PayProfileChanges profile;
    profile.weeklyHours = e.weeklyWorkHours;
    profile.weeklyDays = decimalOf(value(Field::weeklyDays));
    FamilyTaxFacts facts;
    for (const auto &[field, member] : kTaxCounts) facts.*member = countOf(value(field));
    for (const auto &[field, member] : kTaxSwitches) facts.*member = isOn(field);
    profile.taxFacts = facts;

    // saveEmployee() runs code outside this page, and the page could be gone when it returns. The
    // pointer turns null in that case, so both the failure and the success path test it before
    // touching the page.
    const QPointer<EmployeeEditorScreen> alive(this);
    try {
        // The records are complete before this single call, so an exception thrown while they are
        // gathered leaves the stores untouched.
        context_.hr.saveEmployee(e, contact, identity, account, term, fixed_->model()->amounts(),
                                 profile);
    } catch (const std::exception &error) {
        // The page stays with everything typed.
        if (alive)
            MessageBar::show(this, QStringLiteral("처리에 실패했습니다. (") + errorText(error) +
                                       QStringLiteral(")"));
        return;
    }
    if (alive) {
        // Kept as the last step, since the page may not outlive being popped. Outside a page stack
        // the page stays open after the save.
        if (PageStack *stack = PageStack::of(this)) stack->pop(this);
    }
}
