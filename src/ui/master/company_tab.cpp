/*
 * Shows the stored company profile and pay schedule on a scrolling page and edits each in its own
 * form dialog. Every refresh reads the store anew, rebuilds the whole content widget and keeps the
 * shown text as strings for the accessors. The dialogs work on their own copies of the stored
 * values and write through HrController only when they are saved. A single table of fields both
 * fills the company form and reads it back, so the two directions cannot drift apart.
 */
#include "ui/master/company_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "services/payroll/pay_calendar.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/plain_label.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/section_title.h"
#include "ui/components/ui_fonts.h"
#include "ui/master/master_form_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used by the page and by the dialog, so the seal looks equally large in both.
constexpr int kSealHeight = 72;

// The company form's text fields, in the order they are shown, and what each one keeps.
const std::pair<CompanyField, QString CompanyProfile::*> kCompanyFields[] = {
    {CompanyField::name, &CompanyProfile::name},
    {CompanyField::nameEn, &CompanyProfile::nameEn},
    {CompanyField::representative, &CompanyProfile::representative},
    {CompanyField::businessNo, &CompanyProfile::businessNo},
    {CompanyField::businessType, &CompanyProfile::businessType},
    {CompanyField::businessItem, &CompanyProfile::businessItem},
    {CompanyField::address, &CompanyProfile::address},
    {CompanyField::phone, &CompanyProfile::phone},
    {CompanyField::issuerDept, &CompanyProfile::issuerDept},
    {CompanyField::issuerName, &CompanyProfile::issuerName},
};

// The seal at its shown height, or an empty label when the bytes are no image.
QLabel *sealLabel(const QByteArray &png, QWidget *parent) {
    // The height is fixed even without a picture, so the page keeps the same space for bytes that
    // cannot be decoded.
    auto *label = new QLabel(parent);
    QPixmap pixmap;
    if (pixmap.loadFromData(png)) {
        label->setPixmap(pixmap.scaledToHeight(kSealHeight, Qt::SmoothTransformation));
    }
    label->setFixedHeight(kSealHeight);
    return label;
}

QString orNone(const QString &text) { return text.isEmpty() ? QStringLiteral("(없음)") : text; }

// The dialog's own copy of the seal: shown, replaced from a file, or cleared.
class SealEditor : public QWidget {
public:
    // Both members that show() touches, the picture label and the clear button, have to exist
    // before its first call at the end. An empty optional means that the company has no seal.
    explicit SealEditor(std::optional<QByteArray> seal) : seal_(std::move(seal)) {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 4, 0, 0);
        image_ = new QLabel(this);
        image_->setFixedHeight(kSealHeight);
        column->addWidget(image_);
        auto *buttons = new QHBoxLayout;
        auto *pick = new QPushButton(QStringLiteral("직인 이미지"), this);
        pick->setObjectName(QStringLiteral("pickSeal"));
        clear_ = new QPushButton(QStringLiteral("직인 지우기"), this);
        clear_->setObjectName(QStringLiteral("clearSeal"));
        buttons->addWidget(pick);
        buttons->addWidget(clear_);
        buttons->addStretch(1);
        column->addLayout(buttons);
        connect(pick, &QPushButton::clicked, this, [this] { pickFile(); });
        // Only the editor's copy is dropped here; the stored seal stays until the form is saved.
        connect(clear_, &QPushButton::clicked, this, [this] {
            seal_.reset();
            show();
        });
        show();
    }
    const std::optional<QByteArray> &seal() const { return seal_; }

private:
    // A cancelled choice or a file that cannot be opened leaves the current seal as it was.
    void pickFile() {
        const std::optional<QString> path = ScreenPrompts::current().openFile(
            this, OpenFileRequest{QStringLiteral("직인 이미지"),
                                  QStringLiteral("이미지"),
                                  {QStringLiteral("png"), QStringLiteral("jpg"),
                                   QStringLiteral("jpeg"), QStringLiteral("gif")}});
        if (!path) return;
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) return;
        // Stored as read: the documents take whatever image the operator gave.
        seal_ = file.readAll();
        show();
    }
    // Brings the picture and the clear button in line with seal_, and so follows each change of
    // it. Inside this class the name hides QWidget::show(); a call through a QWidget pointer still
    // reaches Qt's function.
    void show() {
        // Cleared first, because bytes that are no image set no new pixmap and the previous
        // picture would stay. Such bytes still count as a seal: the area is blank, but the clear
        // button is offered.
        image_->clear();
        image_->setVisible(seal_.has_value());
        QPixmap pixmap;
        if (seal_ && pixmap.loadFromData(*seal_)) {
            image_->setPixmap(pixmap.scaledToHeight(kSealHeight, Qt::SmoothTransformation));
        }
        clear_->setVisible(seal_.has_value());
    }

    std::optional<QByteArray> seal_;
    QLabel *image_;
    QPushButton *clear_;
};

}  // namespace

CompanyTab::CompanyTab(HrController &hr, QWidget *parent) : RefreshingPage(hr, parent) {
    setObjectName(QStringLiteral("companyTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    // The holder and its layout last as long as the page. Only the content widget inside them is
    // exchanged on a refresh.
    auto *holder = new QWidget;
    body_ = new QVBoxLayout(holder);
    body_->setContentsMargins(20, 16, 20, 24);
    scroll->setWidget(holder);
    // Comes last because refresh() puts its content into body_, which must exist by then.
    refreshNow();
}

QString CompanyTab::line(const QString &label, const QString &value) {
    return label + QStringLiteral("  ·  ") + value;
}

QStringList CompanyTab::lines() const { return lines_; }
QString CompanyTab::payDaySentence() const { return payDaySentence_; }

void CompanyTab::refresh() {
    const CompanyProfile c = hr().store().org().company();
    const PaySchedule schedule = hr().store().ops().paySchedule();
    QStringList kinds;
    // Only parts with text are joined, so the slash appears just when both are present. With
    // neither, the joined text is empty and orNone() supplies the placeholder.
    if (!c.businessType.isEmpty()) kinds << c.businessType;
    if (!c.businessItem.isEmpty()) kinds << c.businessItem;
    lines_ = {line(QStringLiteral("상호"), c.name + QStringLiteral(" | ") + c.nameEn),
              line(QStringLiteral("대표자"), orNone(c.representative)),
              line(QStringLiteral("사업자등록번호"), c.businessNo),
              line(QStringLiteral("업태/종목"), orNone(kinds.join(QStringLiteral(" / ")))),
              line(QStringLiteral("소재지"), c.address),
              line(QStringLiteral("전화번호"), c.phone),
              line(QStringLiteral("발급부서"), c.issuerDept),
              line(QStringLiteral("담당자"), c.issuerName)};
    payDaySentence_ = QStringLiteral("지금 지급일은 ") + PayCalendar::label(schedule) +
                      QStringLiteral("입니다. 31일은 그 달의 마지막 날로 맞춥니다.");

    // Deleting the old content also deletes its labels and buttons and takes it out of body_. The
    // connections of the old buttons go with them, so repeated refreshes do not pile up handlers.
    delete content_;
    content_ = new QWidget;
    auto *column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    const AppColors &colors = AppColors::current();
    column->addWidget(new SectionTitle(QStringLiteral("회사정보")));
    column->addWidget(
        plainLabel(QStringLiteral("근로자 명부와 재직/경력/퇴직증명서 발급에 사용합니다."),
                   UiFonts::smallBody(), colors.textMuted, content_));
    for (const QString &text : std::as_const(lines_)) {
        column->addWidget(plainLabel(text, UiFonts::body(), colors.text, content_));
    }
    // The previous seal label was a child of the deleted content, so the pointer is reset before
    // the profile decides whether there is a new one.
    sealImage_ = nullptr;
    if (c.sealPng) {
        column->addWidget(
            plainLabel(QStringLiteral("직인"), UiFonts::smallBody(), colors.textMuted, content_));
        sealImage_ = sealLabel(*c.sealPng, content_);
        sealImage_->setObjectName(QStringLiteral("sealImage"));
        column->addWidget(sealImage_);
    }
    column->addSpacing(12);
    column->addWidget(new SectionTitle(QStringLiteral("급여 지급일")));
    column->addWidget(plainLabel(payDaySentence_, UiFonts::body(), colors.text, content_));
    column->addSpacing(8);
    auto *editCompanyButton = new QPushButton(QStringLiteral("회사정보 수정"), content_);
    editCompanyButton->setObjectName(QStringLiteral("editCompany"));
    editCompanyButton->setProperty("variant", QStringLiteral("filled"));
    auto *editPayDayButton = new QPushButton(QStringLiteral("지급일 수정"), content_);
    editPayDayButton->setObjectName(QStringLiteral("editPayDay"));
    editPayDayButton->setProperty("variant", QStringLiteral("outlined"));
    for (QPushButton *button : {editCompanyButton, editPayDayButton}) {
        // A fixed policy keeps the buttons at their preferred size; otherwise the column would
        // stretch them across the page.
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        column->addWidget(button);
    }
    connect(editCompanyButton, &QPushButton::clicked, this,
            [this] { run([this] { editCompany(); }); });
    connect(editPayDayButton, &QPushButton::clicked, this,
            [this] { run([this] { editPayDay(); }); });
    // Takes up the spare height, so the content stays together at the top.
    column->addStretch(1);
    body_->addWidget(content_);
}

void CompanyTab::editCompany() {
    const CompanyProfile c = hr().store().org().company();
    MasterFormDialog dialog(QStringLiteral("회사정보"), 460, window());
    // The order of the table is the order of the form, and the seal editor follows below the last
    // text field.
    for (const auto &[field, member] : kCompanyFields) dialog.addText(field, c.*member);
    auto *seal = new SealEditor(c.sealPng);
    seal->setObjectName(QStringLiteral("sealEditor"));
    dialog.addWidget(seal);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        // Starts from an empty profile, not from the one loaded above. A text member has to be in
        // kCompanyFields to survive a save, since one left out would be stored with its default.
        CompanyProfile saved;
        for (const auto &[field, member] : kCompanyFields) saved.*member = dialog.trimmed(field);
        // An empty optional is passed on as well, which is how clearing the seal reaches the
        // stored profile.
        saved.sealPng = seal->seal();
        hr().saveCompany(saved);
    });
}

void CompanyTab::editPayDay() {
    const PaySchedule stored = hr().store().ops().paySchedule();
    MasterFormDialog dialog(QStringLiteral("급여 지급일"), 420, window());
    dialog.addText(PayDayField::day, QString::number(stored.payDay));
    // The choice values 0 and 1 stand for the nextMonth flag and are turned back into it on
    // saving.
    dialog.addChoice(PayDayField::month, {{0, QStringLiteral("당월")}, {1, QStringLiteral("익월")}},
                     stored.nextMonth ? 1 : 0);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        const qint64 day = dialog.wholeNumber(PayDayField::day, stored.payDay);
        // The store limits the day to 1..31; a number past any int is brought near first.
        const int bounded = static_cast<int>(std::clamp<qint64>(day, -1, 32));
        // If the choice has no value, it counts as 1, the following month.
        hr().savePaySchedule(
            PaySchedule{bounded, dialog.choice(PayDayField::month)->value().value_or(1) == 1});
    });
}
