#include "ui/people/employee_editor_screen.h"

#include "models/code_labels.h"
#include "models/contract_export_data.h"
#include "models/payroll_rates.h"
#include "models/stored_codes.h"
#include "services/payroll/korean_banks.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/message_bar.h"
#include "ui/components/plain_label.h"
#include "ui/components/section_title.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/theme_follower.h"
#include "ui/components/trimmed_or_none.h"
#include "ui/components/vault_banner.h"
#include "ui/people/employee_history_sections.h"
#include "ui/people/fixed_allowance_model.h"
#include "ui/people/fixed_allowance_section.h"
#include "ui/components/back_button.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_icons.h"
#include "utils/app_error.h"
#include "utils/format.h"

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

constexpr int kColumns = 3;

// "," removed, read as a whole number; anything else (or too long for one) is 0.
qint64 amountOf(const QString &text) {
    bool ok = false;
    const qint64 value = QString(text).remove(QLatin1Char(',')).trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

int countOf(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

void selectData(QComboBox *box, const QVariant &value) {
    box->setCurrentIndex(box->findData(value));
}

QGridLayout *newGrid(QVBoxLayout *column) {
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(10);
    for (int c = 0; c < kColumns; ++c) grid->setColumnStretch(c, 1);
    column->addLayout(grid);
    return grid;
}

}  // namespace

EmployeeEditorScreen::EmployeeEditorScreen(const ShellContext &context,
                                           std::optional<qint64> employeeId, QWidget *parent)
    : QWidget(parent), today([] { return QDate::currentDate(); }), context_(context),
      employeeId_(employeeId) {
    setObjectName(QStringLiteral("employeeEditorPage"));
    setProperty("employeeId", employeeId ? QVariant(*employeeId) : QVariant());
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 0);

    auto *bar = new QHBoxLayout;
    bar->addWidget(makeBackButton(this));
    title_ =
        new QLabel(employeeId ? QStringLiteral("사원 상세") : QStringLiteral("사원 등록"), this);
    title_->setObjectName(QStringLiteral("pageTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setProperty("textRole", QStringLiteral("topBarTitle"));
    bar->addWidget(title_, 1);
    save_ = new QPushButton(QStringLiteral("저장"), this);
    save_->setObjectName(QStringLiteral("saveEmployeeButton"));
    save_->setProperty("variant", QStringLiteral("text"));
    connect(save_, &QPushButton::clicked, this, [this] {
        try {
            save();
        } catch (const std::exception &e) {
            MessageBar::show(this, errorText(e));
        }
    });
    bar->addWidget(save_);
    outer->addLayout(bar);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget(scroll);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 8, 24);
    column->setSpacing(12);
    scroll->setWidget(body);
    outer->addWidget(scroll, 1);

    HrController &hr = context_.hr;
    const QString todayText = today().toString(QStringLiteral("yyyy-MM-dd"));

    // The operations record.
    column->addWidget(new SectionTitle(QStringLiteral("사원 정보"), nullptr, body));
    QGridLayout *org = newGrid(column);
    int at = 0;
    addText(org, at++, QStringLiteral("사번"));
    addText(org, at++, QStringLiteral("성명"));
    addText(org, at++, QStringLiteral("영문명"));
    addDate(org, at++, QStringLiteral("입사일"), false, true)
        ->setText(QStringLiteral("2026-08-01"));
    addText(org, at++, QStringLiteral("직무"));
    addText(org, at++, QStringLiteral("근무지"), QStringLiteral("서울 본사"));
    QComboBox *department = addDropdown(org, at++, QStringLiteral("부서"));
    for (const Department &d : hr.departments()) department->addItem(d.name, d.id);
    QComboBox *position = addDropdown(org, at++, QStringLiteral("직위"));
    for (const Position &p : hr.positions()) position->addItem(p.name, p.id);
    addDropdown(org, at++, QStringLiteral("고용형태"));
    QComboBox *status = addDropdown(org, at++, QStringLiteral("재직상태"));
    for (const char *code : EmploymentStatus::values) {
        status->addItem(employmentStatusLabel(QString::fromLatin1(code)),
                        QString::fromLatin1(code));
    }
    addDate(org, at++, QStringLiteral("퇴직일"), true, false);
    addText(org, at++, QStringLiteral("업무 메모 (고유식별정보 금지)"));
    connect(status, &QComboBox::currentIndexChanged, this, [this] { syncResignVisibility(); });

    // The tax-relief facts; a fact the settings hide keeps its value and is saved with it.
    column->addWidget(
        new SectionTitle(QStringLiteral("소득공제·감세 (급여 원천징수)"), nullptr, body));
    auto *note = plainLabel(
        QStringLiteral(
            "본인·배우자·부양가족 기본공제와 장애인/경로우대/한부모 추가공제, 자녀세액공제에 "
            "쓰입니다. "
            "부양가족 수는 본인과 배우자를 뺀 기본공제 대상 인원입니다. 표시 항목과 공제 금액은 "
            "설정(또는 기준→보험·세율)에서 바꿉니다."),
        UiFonts::smallBody(), AppColors::current().textMuted, body);
    column->addWidget(note);
    const PayrollRates rates = hr.payrollRates();
    QGridLayout *counts = newGrid(column);
    at = 0;
    const std::pair<QString, bool> countFields[] = {
        {QStringLiteral("부양가족 수(본인·배우자 제외)"), rates.showDependents},
        {QStringLiteral("자녀 수(세액공제)"), rates.showChildCount},
        {QStringLiteral("장애인 부양가족 수"), rates.showDisabledDependents},
        {QStringLiteral("경로우대(70세 이상) 수"), rates.showElderlyDependents},
    };
    for (const auto &[label, shown] : countFields) {
        addText(counts, shown ? at++ : 99, label, QStringLiteral("0"), true);
        frames_.value(label)->setVisible(shown);
    }
    auto *switchColumn = new QVBoxLayout;
    column->addLayout(switchColumn);
    const struct {
        QString title;
        QString subtitle;
        bool shown;
    } switchRows[] = {
        {QStringLiteral("본인 기본공제"), QStringLiteral("본인을 기본공제 대상에 포함합니다."),
         rates.showDeductSelf},
        {QStringLiteral("배우자 공제"), QStringLiteral("배우자가 기본공제 대상이면 켭니다."),
         rates.showHasSpouse},
        {QStringLiteral("소득세 원천징수 80%"),
         QStringLiteral("간이세액표 세액의 80%만 원천징수합니다."), true},
        {QStringLiteral("본인 장애인"), QStringLiteral("장애인 추가공제가 본인에게 적용됩니다."),
         rates.showDisabledSelf},
        {QStringLiteral("한부모 공제"),
         QStringLiteral(
             "배우자가 없고 기본공제 자녀가 있는 경우. 부녀자 공제와 중복되지 않습니다."),
         rates.showSingleParent},
        {QStringLiteral("부녀자 공제"),
         QStringLiteral(
             "여성 세대주 등. 종합소득이 설정 한도 이하일 때만 계산됩니다. 한부모와 중복 불가."),
         rates.showFemaleHouseholder},
    };
    for (const auto &row : switchRows)
        addSwitch(switchColumn, row.title, row.subtitle)->setVisible(row.shown);
    switches_.value(QStringLiteral("본인 기본공제"))->setChecked(true);
    connect(switches_.value(QStringLiteral("한부모 공제")), &QCheckBox::toggled, this,
            [this](bool on) {
                if (on) switches_.value(QStringLiteral("부녀자 공제"))->setChecked(false);
            });
    connect(switches_.value(QStringLiteral("부녀자 공제")), &QCheckBox::toggled, this,
            [this](bool on) {
                if (on) switches_.value(QStringLiteral("한부모 공제"))->setChecked(false);
            });

    // The personal data, drawn only after "표시"; loaded and saved either way.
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
    auto *sensitiveColumn = new QVBoxLayout(sensitive_);
    sensitiveColumn->setContentsMargins(0, 0, 0, 0);
    QGridLayout *pii = newGrid(sensitiveColumn);
    at = 0;
    addText(pii, at++, QStringLiteral("주민등록번호"));
    addDate(pii, at++, QStringLiteral("생년월일"), true, false);
    QComboBox *gender = addDropdown(pii, at++, QStringLiteral("성별"));
    gender->addItem(QStringLiteral("남"), QStringLiteral("M"));
    gender->addItem(QStringLiteral("여"), QStringLiteral("F"));
    gender->addItem(QStringLiteral("기타"), QStringLiteral("OTHER"));
    for (const char *label : {"휴대폰", "이메일", "우편번호", "주소", "상세주소", "비상연락 성명",
                              "비상연락 전화", "관계"}) {
        addText(pii, at++, QString::fromUtf8(label));
    }
    QComboBox *bank = addDropdown(pii, at++, QStringLiteral("은행"));
    connect(bank, &QComboBox::activated, this, [this, bank](int index) {
        if (const auto known = KoreanBanks::byCode(bank->itemData(index).toString()))
            bankName_ = known->name;
    });
    addText(pii, at++, QStringLiteral("계좌번호"));
    addText(pii, at++, QStringLiteral("예금주"));
    QComboBox *cycle = addDropdown(pii, at++, QStringLiteral("임금 형태"));
    for (const char *code : PayCycle::values) {
        cycle->addItem(ContractExportData::payCycleLabel(QString::fromLatin1(code)),
                       QString::fromLatin1(code));
    }
    addText(pii, at++, QStringLiteral("시급(원)"), QStringLiteral("0"), true);
    addText(pii, at++, QStringLiteral("월 기본급(원)"), QStringLiteral("0"), true);
    addText(pii, at++, QStringLiteral("연봉(원)"), QStringLiteral("0"), true);
    addDate(pii, at++, QStringLiteral("계약 시작일"), false, true)->setText(todayText);
    baseNote_ = new QLabel(sensitive_);
    baseNote_->setTextFormat(Qt::PlainText);
    baseNote_->setWordWrap(true);
    baseNote_->setVisible(employeeId_.has_value());
    sensitiveColumn->addWidget(baseNote_);
    connect(fields_.value(QStringLiteral("월 기본급(원)")), &QLineEdit::textChanged, this,
            [this](const QString &t) {
                baseNote_->setText(
                    QStringLiteral("현재 계약 기본급 표시: ") + won(amountOf(t)) +
                    QStringLiteral("\n4대보험 공제 여부는 급여 > 보험설정에서, 보험 요율은 "
                                   "설정(또는 기준→보험·세율)에서 관리합니다."));
            });
    column->addWidget(sensitive_);
    column->addStretch(1);

    selectData(status, QString::fromLatin1(EmploymentStatus::active));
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
    fixed_ = new FixedAllowanceSection(hr, storedFixed_, sensitive_);
    sensitiveColumn->insertWidget(sensitiveColumn->indexOf(baseNote_), fixed_);
    if (employeeId_)
        sensitiveColumn->addWidget(new EmployeeHistorySections(hr, *employeeId_, sensitive_));
    setSensitiveShown(false);
    syncResignVisibility();
}

QLineEdit *EmployeeEditorScreen::addText(QGridLayout *grid, int index, const QString &label,
                                         const QString &text, bool digits) {
    auto *edit = new QLineEdit(text);
    edit->setMinimumHeight(36);
    if (digits)
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    auto *frame = new InputFrame(label, edit, this);
    grid->addWidget(frame, index / kColumns, index % kColumns);
    fields_.insert(label, edit);
    frames_.insert(label, frame);
    return edit;
}

DateField *EmployeeEditorScreen::addDate(QGridLayout *grid, int index, const QString &label,
                                         bool allowClear, bool required) {
    auto *field = new DateField(label, QString(), {}, allowClear, required, this);
    grid->addWidget(field, index / kColumns, index % kColumns);
    dates_.insert(label, field);
    return field;
}

QComboBox *EmployeeEditorScreen::addDropdown(QGridLayout *grid, int index, const QString &label) {
    auto *box = new QComboBox;
    box->setMinimumHeight(36);
    auto *frame = new InputFrame(label, box, this);
    grid->addWidget(frame, index / kColumns, index % kColumns);
    dropdowns_.insert(label, box);
    frames_.insert(label, frame);
    return box;
}

QCheckBox *EmployeeEditorScreen::addSwitch(QVBoxLayout *column, const QString &title,
                                           const QString &subtitle) {
    auto *box = new QCheckBox(title + QStringLiteral("  —  ") + subtitle, this);
    column->addWidget(box);
    switches_.insert(title, box);
    return box;
}

void EmployeeEditorScreen::fillBanks(const QString &code) {
    QComboBox *bank = dropdowns_.value(QStringLiteral("은행"));
    bank->clear();
    for (const KoreanBank &b : KoreanBanks::all()) {
        bank->addItem(b.name + QStringLiteral(" (") + b.code + QStringLiteral(")"), b.code);
    }
    const QString trimmed = code.trimmed();
    const std::optional<KoreanBank> known = KoreanBanks::byCode(trimmed);
    if (!trimmed.isEmpty() && !known) {
        bank->addItem(QStringLiteral("기타 ") + trimmed, trimmed);
    }
    // An empty code shows no bank, so what is shown is what is saved.
    bank->setCurrentIndex(trimmed.isEmpty() ? -1 : bank->findData(known ? known->code : trimmed));
}

void EmployeeEditorScreen::load() {
    HrController &hr = context_.hr;
    QString typeCode = QString::fromLatin1(EmploymentTypeCode::regular);
    if (employeeId_) {
        stored_ = hr.bundle(*employeeId_);
        storedFixed_ = hr.fixedAllowancesOf(*employeeId_);
        const Employee &e = stored_->employee;
        field(QStringLiteral("사번"))->setText(e.employeeNo);
        field(QStringLiteral("성명"))->setText(e.name);
        field(QStringLiteral("영문명"))->setText(e.nameEn.value_or(QString()));
        dateField(QStringLiteral("입사일"))->setText(e.hireDate);
        dateField(QStringLiteral("퇴직일"))->setText(e.resignDate.value_or(QString()));
        field(QStringLiteral("직무"))->setText(e.jobTitle.value_or(QString()));
        field(QStringLiteral("근무지"))->setText(e.workLocation.value_or(QString()));
        field(QStringLiteral("업무 메모 (고유식별정보 금지)"))->setText(e.memo.value_or(QString()));
        selectData(dropdown(QStringLiteral("부서")), e.departmentId);
        selectData(dropdown(QStringLiteral("직위")), e.positionId);
        selectData(dropdown(QStringLiteral("재직상태")), e.employmentStatus);
        typeCode = e.employmentType;

        const PiiIdentity identity = stored_->identity.value_or(PiiIdentity{});
        field(QStringLiteral("주민등록번호"))->setText(identity.nationalId.value_or(QString()));
        dateField(QStringLiteral("생년월일"))->setText(identity.birthDate.value_or(QString()));
        selectData(dropdown(QStringLiteral("성별")), identity.gender.value_or(QStringLiteral("M")));
        const PiiContact contact = stored_->contact.value_or(PiiContact{});
        const std::pair<const char *, std::optional<QString>> contactFields[] = {
            {"휴대폰", contact.mobile},
            {"이메일", contact.email},
            {"우편번호", contact.zipCode},
            {"주소", contact.address1},
            {"상세주소", contact.address2},
            {"비상연락 성명", contact.emergencyName},
            {"비상연락 전화", contact.emergencyPhone},
            {"관계", contact.emergencyRelation},
        };
        for (const auto &[label, value] : contactFields)
            field(QString::fromUtf8(label))->setText(value.value_or(QString()));
        const BankAccount account = stored_->bank.value_or(BankAccount{});
        fillBanks(account.bankCode);
        bankName_ = account.bankName;
        field(QStringLiteral("계좌번호"))->setText(account.accountNo);
        field(QStringLiteral("예금주"))->setText(account.accountHolder);
        if (stored_->salary) {
            const SalaryTerm &term = *stored_->salary;
            selectData(dropdown(QStringLiteral("임금 형태")), term.payCycle);
            field(QStringLiteral("시급(원)"))->setText(QString::number(term.hourlyRate));
            field(QStringLiteral("월 기본급(원)"))->setText(QString::number(term.baseSalary));
            field(QStringLiteral("연봉(원)"))->setText(QString::number(term.annualSalary));
            dateField(QStringLiteral("계약 시작일"))->setText(term.effectiveFrom);
        }
        const FamilyTaxFacts facts = hr.payProfileOf(*employeeId_).taxFacts;
        field(QStringLiteral("부양가족 수(본인·배우자 제외)"))
            ->setText(QString::number(facts.dependents));
        field(QStringLiteral("자녀 수(세액공제)"))->setText(QString::number(facts.childCount));
        field(QStringLiteral("장애인 부양가족 수"))
            ->setText(QString::number(facts.disabledDependents));
        field(QStringLiteral("경로우대(70세 이상) 수"))
            ->setText(QString::number(facts.elderlyDependents));
        switches_.value(QStringLiteral("본인 기본공제"))->setChecked(facts.deductSelf);
        switches_.value(QStringLiteral("배우자 공제"))->setChecked(facts.hasSpouse);
        switches_.value(QStringLiteral("소득세 원천징수 80%"))->setChecked(facts.taxWithhold80);
        switches_.value(QStringLiteral("본인 장애인"))->setChecked(facts.disabledSelf);
        // Set directly, as stored: the either-or rule is the operator's, not the loader's.
        switches_.value(QStringLiteral("한부모 공제"))->blockSignals(true);
        switches_.value(QStringLiteral("부녀자 공제"))->blockSignals(true);
        switches_.value(QStringLiteral("한부모 공제"))->setChecked(facts.isSingleParent);
        switches_.value(QStringLiteral("부녀자 공제"))->setChecked(facts.isFemaleHouseholder);
        switches_.value(QStringLiteral("한부모 공제"))->blockSignals(false);
        switches_.value(QStringLiteral("부녀자 공제"))->blockSignals(false);
    }
    // A stored type no active type has stays shown first, under its label.
    QComboBox *types = dropdown(QStringLiteral("고용형태"));
    for (const EmploymentType &t : hr.activeEmploymentTypes()) types->addItem(t.name, t.code);
    if (types->findData(typeCode) < 0) types->insertItem(0, typeLabel(typeCode), typeCode);
    selectData(types, typeCode);
}

void EmployeeEditorScreen::setSensitiveShown(bool shown) {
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
    const bool resigned = dropdown(QStringLiteral("재직상태"))->currentData().toString() ==
                          QLatin1String(EmploymentStatus::resigned);
    dateField(QStringLiteral("퇴직일"))->setVisible(resigned);
}

QString EmployeeEditorScreen::text(const QString &label) const {
    return fields_.value(label)->text();
}

bool EmployeeEditorScreen::validate() {
    bool valid = true;
    for (const char *label : {"사번", "성명"}) {
        const bool empty = text(QString::fromUtf8(label)).trimmed().isEmpty();
        frame(QString::fromUtf8(label))->setError(empty ? QStringLiteral("필수") : QString());
        valid = valid && !empty;
    }
    valid = dateField(QStringLiteral("입사일"))->validate().isEmpty() && valid;
    // Only what is on the page takes part.
    if (showSensitive_)
        valid = dateField(QStringLiteral("계약 시작일"))->validate().isEmpty() && valid;
    return valid;
}

void EmployeeEditorScreen::save() {
    if (!validate()) return;
    const Employee *kept = stored_ ? &stored_->employee : nullptr;
    Employee e;
    e.id = kept ? kept->id : 0;
    e.employeeNo = text(QStringLiteral("사번")).trimmed();
    e.name = text(QStringLiteral("성명")).trimmed();
    e.nameEn = trimmedOrNone(text(QStringLiteral("영문명")));
    e.departmentId = dropdown(QStringLiteral("부서"))->currentData().toLongLong();
    e.positionId = dropdown(QStringLiteral("직위"))->currentData().toLongLong();
    if (kept && dropdown(QStringLiteral("부서"))->currentIndex() < 0)
        e.departmentId = kept->departmentId;
    if (kept && dropdown(QStringLiteral("직위"))->currentIndex() < 0)
        e.positionId = kept->positionId;
    e.hireDate = dateField(QStringLiteral("입사일"))->text().trimmed();
    e.employmentType = dropdown(QStringLiteral("고용형태"))->currentData().toString();
    e.employmentStatus = dropdown(QStringLiteral("재직상태"))->currentData().toString();
    if (e.employmentStatus == QLatin1String(EmploymentStatus::resigned)) {
        e.resignDate = trimmedOrNone(dateField(QStringLiteral("퇴직일"))->text())
                           .value_or(today().toString(QStringLiteral("yyyy-MM-dd")));
    }
    e.jobTitle = trimmedOrNone(text(QStringLiteral("직무")));
    e.workLocation = trimmedOrNone(text(QStringLiteral("근무지")));
    e.memo = trimmedOrNone(text(QStringLiteral("업무 메모 (고유식별정보 금지)")));
    // What the form does not show stays as stored.
    e.weeklyWorkHours = kept ? kept->weeklyWorkHours : 40.0;
    e.probationEndDate = kept ? kept->probationEndDate : std::nullopt;
    e.isActive = true;

    PiiIdentity identity = stored_ ? stored_->identity.value_or(PiiIdentity{}) : PiiIdentity{};
    identity.employeeId = e.id;
    identity.nationalId = trimmedOrNone(text(QStringLiteral("주민등록번호")));
    if (identity.nationality.isEmpty()) identity.nationality = QStringLiteral("KR");
    identity.gender = dropdown(QStringLiteral("성별"))->currentData().toString();
    identity.birthDate = trimmedOrNone(dateField(QStringLiteral("생년월일"))->text());

    PiiContact contact = stored_ ? stored_->contact.value_or(PiiContact{}) : PiiContact{};
    contact.employeeId = e.id;
    contact.mobile = trimmedOrNone(text(QStringLiteral("휴대폰")));
    contact.email = trimmedOrNone(text(QStringLiteral("이메일")));
    contact.zipCode = trimmedOrNone(text(QStringLiteral("우편번호")));
    contact.address1 = trimmedOrNone(text(QStringLiteral("주소")));
    contact.address2 = trimmedOrNone(text(QStringLiteral("상세주소")));
    contact.emergencyName = trimmedOrNone(text(QStringLiteral("비상연락 성명")));
    contact.emergencyPhone = trimmedOrNone(text(QStringLiteral("비상연락 전화")));
    contact.emergencyRelation = trimmedOrNone(text(QStringLiteral("관계")));

    BankAccount account;
    account.employeeId = e.id;
    QComboBox *bank = dropdown(QStringLiteral("은행"));
    account.bankCode =
        bank->currentIndex() < 0 ? QString() : bank->currentData().toString().trimmed();
    account.bankName = account.bankCode.isEmpty() ? QString() : bankName_.trimmed();
    account.accountNo = text(QStringLiteral("계좌번호")).trimmed();
    account.accountHolder = trimmedOrNone(text(QStringLiteral("예금주"))).value_or(e.name);

    SalaryTerm term;
    term.employeeId = e.id;
    term.effectiveFrom = dateField(QStringLiteral("계약 시작일"))->text().trimmed();
    term.payCycle = dropdown(QStringLiteral("임금 형태"))->currentData().toString();
    term.baseSalary = amountOf(text(QStringLiteral("월 기본급(원)")));
    term.annualSalary = amountOf(text(QStringLiteral("연봉(원)")));
    term.hourlyRate = amountOf(text(QStringLiteral("시급(원)")));
    term.currency = QStringLiteral("KRW");
    term.note = QStringLiteral("앱에서 저장");

    // Only the family and tax facts of the profile are the form's; the rest stays as stored.
    PayProfile profile;
    FamilyTaxFacts &facts = profile.taxFacts;
    facts.dependents = countOf(text(QStringLiteral("부양가족 수(본인·배우자 제외)")));
    facts.childCount = countOf(text(QStringLiteral("자녀 수(세액공제)")));
    facts.disabledDependents = countOf(text(QStringLiteral("장애인 부양가족 수")));
    facts.elderlyDependents = countOf(text(QStringLiteral("경로우대(70세 이상) 수")));
    facts.deductSelf = switches_.value(QStringLiteral("본인 기본공제"))->isChecked();
    facts.hasSpouse = switches_.value(QStringLiteral("배우자 공제"))->isChecked();
    facts.taxWithhold80 = switches_.value(QStringLiteral("소득세 원천징수 80%"))->isChecked();
    facts.disabledSelf = switches_.value(QStringLiteral("본인 장애인"))->isChecked();
    facts.isSingleParent = switches_.value(QStringLiteral("한부모 공제"))->isChecked();
    facts.isFemaleHouseholder = switches_.value(QStringLiteral("부녀자 공제"))->isChecked();

    const QPointer<EmployeeEditorScreen> alive(this);
    try {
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
        if (PageStack *stack = PageStack::of(this)) stack->pop(this);
    }
}
