/*
 * Previews a certificate for one employee and lets the user print, save, sign or issue it. kind_
 * and the purpose and recipient fields are the state: refresh() asks the store for a new document
 * from them after each edit and swaps the preview. Printing and saving do not reuse the preview
 * but ask for the document again, so they follow the inputs at that moment. Signing and issuing go
 * through the controller. When the employee is not found, the actions are disabled and a message
 * replaces the paper.
 */
#include "ui/work_docs/certificate_screen.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/stored_codes.h"
#include "services/documents/excel_paint.h"
#include "services/documents/hr_document_export.h"
#include "services/payroll/work_time.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/ui_fonts.h"
#include "ui/documents/certificate_preview_sheet.h"
#include "ui/documents/document_desk.h"
#include "ui/components/page_stack.h"
#include "ui/signature/signature_prompt_options.h"
#include "ui/work_docs/certificate_choices.h"
#include "ui/work_docs/paper_action_report.h"
#include "utils/app_error.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

CertificateScreen::CertificateScreen(HrController &hr, qint64 employeeId, const QString &certType,
                                     const QString &purpose, const QString &submitTo,
                                     QWidget *parent)
    : RefreshingPage(hr, parent), employeeId_(employeeId), kind_(certType) {
    setObjectName(QStringLiteral("certificateScreen"));
    auto *column = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    auto *back = new QPushButton(QStringLiteral("뒤로"), this);
    title_ = new QLabel(this);
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(UiFonts::mediumTitle(QFont::Bold));
    printButton_ = new QPushButton(QStringLiteral("인쇄"), this);
    pdfButton_ = new QPushButton(QStringLiteral("PDF"), this);
    excelButton_ = new QPushButton(QStringLiteral("엑셀"), this);
    signButton_ = new QPushButton(QStringLiteral("발급 서명"), this);
    issueButton_ = new QPushButton(QStringLiteral("발급"), this);
    issueButton_->setProperty("variant", QStringLiteral("filled"));
    header->addWidget(back);
    header->addWidget(title_, 1);
    header->addWidget(printButton_);
    header->addWidget(pdfButton_);
    header->addWidget(excelButton_);
    header->addWidget(signButton_);
    header->addWidget(issueButton_);
    column->addLayout(header);

    auto *inputs = new QHBoxLayout;
    kindBox_ = new QComboBox(this);
    kindBox_->setAccessibleName(QStringLiteral("증명서 종류"));
    CertificateChoices::fillKinds(*kindBox_);
    purposeBox_ = new QComboBox(this);
    purposeBox_->setAccessibleName(QStringLiteral("사용 용도"));
    CertificateChoices::fillPurposes(*purposeBox_);
    ownPurpose_ = new QLineEdit(this);
    ownPurpose_->setPlaceholderText(QStringLiteral("용도 직접 입력"));
    submitTo_ = new QLineEdit(submitTo, this);
    submitTo_->setPlaceholderText(QStringLiteral("제출처 (선택) - 기입 시 문서에 표시됩니다."));
    inputs->addWidget(kindBox_);
    inputs->addWidget(purposeBox_);
    inputs->addWidget(ownPurpose_, 1);
    inputs->addWidget(submitTo_, 1);
    column->addLayout(inputs);

    // A purpose that is not a preset is the operator's own text under "기타".
    const bool preset = CertificateChoices::purposePresets().contains(purpose);
    // The presets contain "기타" itself, so that purpose counts as a preset and leaves the own text
    // empty. "대출 심사" is not a preset: the box goes to "기타" and the field receives the text.
    purposeBox_->setCurrentIndex(
        purposeBox_->findData(preset ? purpose : CertificateChoices::other));
    if (!preset && !purpose.trimmed().isEmpty()) ownPurpose_->setText(purpose);
    // findData() returns -1 for a code that is not in the box; max() turns that into the first
    // entry, so the box is not left blank.
    kindBox_->setCurrentIndex(std::max(0, kindBox_->findData(kind_)));

    preview_ = new QScrollArea(this);
    preview_->setWidgetResizable(true);
    column->addWidget(preview_, 1);
    empty_ = new QLabel(this);
    empty_->setTextFormat(Qt::PlainText);
    empty_->setAlignment(Qt::AlignCenter);
    column->addWidget(empty_, 1);

    connect(back, &QPushButton::clicked, this, [this] {
        if (PageStack *stack = PageStack::of(this)) stack->pop(this);
    });
    connect(kindBox_, &QComboBox::activated, this, [this] {
        run([this] {
            const QString chosen = kindBox_->currentData().toString();
            kind_ = chosen.isEmpty() ? QString::fromLatin1(CertificateType::employment) : chosen;
            refreshNow();
        });
    });
    connect(purposeBox_, &QComboBox::activated, this, [this] { run([this] { refreshNow(); }); });
    // textEdited reports typing and not setText(), so filling the field from code causes no
    // refresh.
    connect(ownPurpose_, &QLineEdit::textEdited, this, [this] { run([this] { refreshNow(); }); });
    connect(submitTo_, &QLineEdit::textEdited, this, [this] { run([this] { refreshNow(); }); });
    connect(printButton_, &QPushButton::clicked, this, [this] { run([this] { print(); }); });
    connect(pdfButton_, &QPushButton::clicked, this, [this] { run([this] { save(false); }); });
    connect(excelButton_, &QPushButton::clicked, this, [this] { run([this] { save(true); }); });
    connect(signButton_, &QPushButton::clicked, this, [this] { run([this] { sign(); }); });
    connect(issueButton_, &QPushButton::clicked, this, [this] { run([this] { issue(); }); });
    refreshNow();
}

QString CertificateScreen::purposeText() const {
    return CertificateChoices::purposeText(purposeBox_->currentData().toString(),
                                           ownPurpose_->text());
}

// Joins purpose and recipient for the document: "은행 제출" with "본점" gives "은행 제출 (본점)", and a blank
// recipient adds no brackets.
QString CertificateScreen::purposeLine() const {
    const QString to = submitTo_->text().trimmed();
    return to.isEmpty() ? purposeText()
                        : purposeText() + QStringLiteral(" (") + to + QLatin1Char(')');
}

void CertificateScreen::refresh() {
    // The employee is looked up on each refresh, since the record may be gone by then; no document
    // is requested for an unknown id.
    const bool known = hr().store().ops().employeeById(employeeId_).has_value();
    const auto data = known ? hr().store().certificateDocument(kind_, employeeId_,
                                                               WorkTime::today(), purposeLine())
                            : std::nullopt;
    title_->setText(CertificateChoices::kindLabel(kind_));
    ownPurpose_->setVisible(purposeBox_->currentData().toString() == CertificateChoices::other);
    // The back button is not in this list, so the page can still be left when the employee is
    // unknown.
    for (QWidget *widget :
         std::initializer_list<QWidget *>{printButton_, pdfButton_, excelButton_, signButton_,
                                          issueButton_, kindBox_, purposeBox_, submitTo_}) {
        widget->setEnabled(known);
    }
    // Paper and message exclude each other. With a known employee but no document the message
    // shows while the buttons stay enabled, so print() and save() check for a document themselves.
    preview_->setVisible(data.has_value());
    empty_->setVisible(!data.has_value());
    empty_->setText(known ? QStringLiteral("증명서 미리보기를 만들 수 없습니다.")
                          : QStringLiteral("사원을 찾을 수 없습니다."));
    if (data) {
        // The paper is drawn anew for every letter typed; the operator keeps his place on it.
        QScrollBar *down = preview_->verticalScrollBar();
        QScrollBar *across = preview_->horizontalScrollBar();
        // Both positions are read before setWidget(), because the scroll area then deletes the old
        // paper and its scroll ranges change.
        const int top = down->value();
        const int left = across->value();
        preview_->setWidget(new DocumentDesk(new CertificatePreviewSheet(*data)));
        preview_->widget()->adjustSize();
        // setValue() clamps to the current range, which may not match the new paper yet. A
        // position of 400 would become 300 if the range still ended there, so the zero timer below
        // sets it again from the event loop, when layout has had a chance to catch up.
        down->setValue(top);
        across->setValue(left);
        const QPointer<QScrollArea> area(preview_);
        // With preview_ as context the call is dropped if the scroll area is destroyed first. The
        // positions are captured by value because the locals are gone by then.
        QTimer::singleShot(0, preview_, [area, top, left] {
            if (!area) return;
            area->verticalScrollBar()->setValue(top);
            area->horizontalScrollBar()->setValue(left);
        });
    }
}

void CertificateScreen::print() {
    const auto data =
        hr().store().certificateDocument(kind_, employeeId_, WorkTime::today(), purposeLine());
    if (!data) throw AppError(QStringLiteral("증명서를 만들 수 없습니다."));
    const CertificateExportData document = *data;
    // The lambda holds its own copy of the document and reads no widget, so later edits of the
    // inputs do not alter what is printed.
    PaperActionReport::print().run(this, [document] {
        return HrDocumentExport::printBytes(document.suggestedBaseName() + QStringLiteral(".pdf"),
                                            HrDocumentExport::buildCertificatePdf(document));
    });
}

void CertificateScreen::save(bool workbook) {
    // The document as the inputs stand when the action starts.
    const auto data =
        hr().store().certificateDocument(kind_, employeeId_, WorkTime::today(), purposeLine());
    if (!data) return;
    const CertificateExportData document = *data;
    // The same flag sets up the action here and picks the builder below; the two must agree on the
    // file format.
    const SaveAction action = PaperActionReport::save(workbook, document.suggestedBaseName());
    action.run(this, [workbook, document] {
        if (workbook) {
            ExcelPaint::bind(AppColors::current());
            return HrDocumentExport::buildCertificateExcel(document);
        }
        return HrDocumentExport::buildCertificatePdf(document);
    });
}

void CertificateScreen::sign() {
    // Tells whether the page was destroyed while the signature was being asked for; using a member
    // after that would access a dead object.
    const QPointer<CertificateScreen> alive(this);
    const SignaturePromptOptions options;
    const std::optional<QByteArray> png = ScreenPrompts::current().askSignature(
        this, QStringLiteral("증명서 발급 전자서명"), options.message, options.savedSignature);
    // Without a signature, or with the page gone, nothing is stored. The check has to stand before
    // the first use of hr(), employeeId_ or kind_.
    if (!png || !alive) return;
    // One issuer signature per employee and kind; the rebuilt paper shows it.
    hr().saveElectronicSignature(
        {.documentId = employeeId_,
         .documentKey = kind_,
         .documentType = QString::fromLatin1(SignatureDocumentType::certificate),
         .png = *png,
         .signerName = options.signerName.value_or(QString()),
         .signerRole = QString::fromLatin1(SignerRole::issuer)});
}

void CertificateScreen::issue() {
    // Passes purposeText() and not purposeLine(), as the recipient has its own argument and would
    // otherwise also appear inside the purpose. The message follows the call, so it is not shown
    // after an exception. The page stays open, and a further click makes the same call again.
    hr().issueCertificate(kind_, employeeId_, purposeText(), submitTo_->text());
    MessageBar::show(this, QStringLiteral("발급 이력을 저장했습니다."));
}
