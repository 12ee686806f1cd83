/*
 * Builds the payslip page and runs its month-wide and single-payslip actions. A pick stores an id
 * and triggers `refresh`, which reloads the period, the payslip and the payroll id, then rebuilds
 * the sheet and sets which buttons show. The actions work from those reloaded members and copy
 * what they need before a dialog opens or a build starts. `busy_` is the shared lock: while it is
 * set, the pickers and buttons are disabled, and saves and prints return at once. The folder batch
 * holds it past its own call, until the writer reports that it has finished.
 */
#include "ui/payroll/payslip_tab.h"

#include "models/stored_codes.h"
#include "services/documents/payslip_export.h"
#include "services/documents/payslip_folder_writer.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/busy_guard.h"
#include "ui/components/print_action.h"
#include "ui/components/choice_picker.h"
#include "ui/components/message_bar.h"
#include "ui/components/save_action.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/ui_fonts.h"
#include "ui/layout/flow_layout.h"
#include "ui/payroll/payroll_month_exports.h"
#include "services/documents/excel_paint.h"
#include "ui/payroll/payslip_folder_progress.h"
#include "ui/payroll/payslip_sheet.h"
#include "utils/app_error.h"
#include "utils/format.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Ends with an open parenthesis: `guarded` appends the error text and the closing one.
const QString kFailureLead = QStringLiteral("처리에 실패했습니다. (");

// The tab's saves report like its guarded actions: the saved path on the success colour, a
// failure in the guard's words on the danger colour.
SaveAction guardedReport() {
    // Extension, type label and file name stay unset here; `guardedSave` fills them in for a
    // single file, while the month exports get the report as it is.
    SaveAction save;
    save.failureLead = kFailureLead;
    save.successTone = MessageBar::Tone::Success;
    save.failureTone = MessageBar::Tone::Danger;
    return save;
}

using Action = PayslipTab::Action;

// One row drives a button's whole life: its text and style property, the method a click runs, and
// the condition for showing it. Each `Action` needs a row, because `buttons_` is sized by the enum
// and starts out null, and `setControlsEnabled` and `shownButtons` dereference all of its entries.
struct ActionRow {
    Action action;
    const char *label;
    const char *variant;
    void (PayslipTab::*run)();
    // Shown while the month has payrolls; else while the employee has a payslip in it.
    bool forMonth;
};

// In the order of the enum.
const ActionRow kActions[] = {
    {Action::monthPdf, "월 전체 명세서 PDF", "outlined", &PayslipTab::saveMonthPdf, true},
    {Action::monthLedger, "월 전체 대장 엑셀", "outlined", &PayslipTab::saveMonthLedger, true},
    {Action::folder, "폴더에 일괄 저장", "tonal", &PayslipTab::saveFolder, true},
    {Action::print, "인쇄", "filled", &PayslipTab::print, false},
    {Action::pdf, "PDF 저장", "outlined", &PayslipTab::savePdf, false},
    {Action::excel, "엑셀 저장", "outlined", &PayslipTab::saveExcel, false},
    {Action::signReceipt, "수령 서명", "tonal", &PayslipTab::signReceipt, false},
};

}  // namespace

// Lays out heading, intro, controls, sheet host and the no-payslip card in one scrolled column.
// The host stays empty here, since the sheet depends on data that `refresh` loads.
PayslipTab::PayslipTab(const ShellContext &context, QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context) {
    setObjectName(QStringLiteral("payslipTab"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 8, 0, 0);
    outer->setSpacing(8);
    scroll_ = new QScrollArea(this);
    // The page takes the width of the scroll area, which matters because the sheet computes its
    // height from its width.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll_);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(4, 4, 4, 16);
    column->setSpacing(10);
    auto *heading = new QLabel(QStringLiteral("급여명세서"), page);
    heading->setFont(UiFonts::sized(20, QFont::Bold));
    column->addWidget(heading);
    auto *intro = new QLabel(
        QStringLiteral(
            "사원과 급여월을 선택하면 지급·공제·4대보험·실지급액을 명세로 볼 수 있습니다."),
        page);
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    column->addWidget(intro);

    buildControls(page, column);

    sheetHost_ = new QWidget(page);
    auto *sheetColumn = new QVBoxLayout(sheetHost_);
    sheetColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(sheetHost_);
    noPayslip_ = new QLabel(
        QStringLiteral(
            "선택한 급여월에 해당 사원의 급여 자료가 없습니다. 급여대장에서 먼저 계산하세요."),
        page);
    noPayslip_->setObjectName(QStringLiteral("noPayslipCard"));
    noPayslip_->setTextFormat(Qt::PlainText);
    noPayslip_->setWordWrap(true);
    noPayslip_->setProperty("surface", QStringLiteral("card"));
    noPayslip_->setContentsMargins(16, 16, 16, 16);
    column->addWidget(noPayslip_);
    // Takes up the spare height, so a short page stays at the top instead of spreading out.
    column->addStretch(1);
    scroll_->setWidget(page);
    outer->addWidget(scroll_, 1);
    // Has to come last: `refresh` uses the pickers, the buttons, the sheet host and the card, so
    // they must exist by then.
    refreshNow();
}

void PayslipTab::buildControls(QWidget *page, QVBoxLayout *column) {
    auto *controls = new QWidget(page);
    auto *flow = new FlowLayout(controls, 12, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    monthPicker_ = new ChoicePicker(QStringLiteral("급여월"), controls);
    monthPicker_->setObjectName(QStringLiteral("payMonthPicker"));
    monthPicker_->setMinimumWidth(170);
    employeePicker_ = new ChoicePicker(QStringLiteral("사원"), controls);
    employeePicker_->setObjectName(QStringLiteral("employeePicker"));
    employeePicker_->setMinimumWidth(190);
    flow->addWidget(monthPicker_);
    flow->addWidget(employeePicker_);
    // The handler just records the id. Reloading through `refreshNow` keeps the payslip, the
    // buttons and the sheet in step with the choice.
    connect(monthPicker_, &ChoicePicker::picked, this, [this](qint64 id) {
        periodId_ = id;
        refreshNow();
    });
    connect(employeePicker_, &ChoicePicker::picked, this, [this](qint64 id) {
        employeeId_ = id;
        refreshNow();
    });
    for (const ActionRow &row : kActions) {
        auto *button = new QPushButton(QString::fromUtf8(row.label));
        button->setProperty("variant", QString::fromLatin1(row.variant));
        // The member pointer is captured by value, so the click does not depend on the loop's
        // `row`. The action goes through the inherited `run` instead of being called directly.
        connect(button, &QPushButton::clicked, this,
                [this, action = row.run] { run([this, action] { (this->*action)(); }); });
        // Stored by enum value, not by row position, so `button(action)` finds the right one even
        // if the rows are reordered. The row order still decides where the button stands in the
        // flow.
        buttons_.at(static_cast<size_t>(row.action)) = button;
        flow->addWidget(button);
    }
    column->addWidget(controls);
}

// Fills in missing choices, reloads everything derived from them and redraws. An id that is
// already set is kept, so a refresh after a save does not move the user to another month or
// employee.
void PayslipTab::refresh() {
    const std::vector<PayrollPeriod> &periods = hr().payrollPeriods();
    const std::vector<Employee> &employees = hr().employees();
    // The default month is the first in the store's order; with no periods the id stays empty and
    // no payslip is looked up.
    if (!periodId_ && !periods.empty()) periodId_ = periods.front().id;
    // The default is the first active employee. If none is active, nobody is preselected, though
    // the picker still lists all employees.
    if (!employeeId_) {
        for (const Employee &employee : employees) {
            if (employee.employmentStatus == QLatin1String(EmploymentStatus::active)) {
                employeeId_ = employee.id;
                break;
            }
        }
    }
    monthPicker_->setChoices(ChoicePicker::payMonths(periods), periodId_);
    employeePicker_->setChoices(ChoicePicker::employees(employees), employeeId_);

    // Cleared before loading, so a month or employee without data cannot leave the previous
    // payslip behind for the save and sign actions to use.
    period_.reset();
    payslip_.reset();
    payrollId_.reset();
    bool monthHasPayrolls = false;
    // Both ids are needed even for the month's own buttons: without an employee `monthHasPayrolls`
    // stays false and those buttons are hidden too.
    if (periodId_ && employeeId_) {
        period_ = hr().store().ops().payrollPeriodById(*periodId_);
        if (period_) {
            const std::vector<Payroll> payrolls = hr().store().ops().payrollsForPeriod(*periodId_);
            monthHasPayrolls = !payrolls.empty();
            payslip_ = hr().store().payslipOf(*periodId_, *employeeId_);
            if (payslip_) {
                // The payslip is looked up by period and employee, but a signature is filed under
                // the payroll's id, so that id is searched for among the month's payrolls.
                for (const Payroll &payroll : payrolls) {
                    if (payroll.employeeId == *employeeId_) {
                        payrollId_ = payroll.id;
                        break;
                    }
                }
            }
        }
    }
    // The two conditions are independent. In a month with payrolls where the chosen employee has
    // none, the three month buttons show, the four payslip buttons are hidden and the card
    // appears.
    for (const ActionRow &row : kActions)
        button(row.action)->setVisible(row.forMonth ? monthHasPayrolls : payslip_.has_value());
    // Deleting the widget also takes it out of the host's layout. The pointer is nulled because
    // `sheet()` hands it out and there may be no new sheet to replace it.
    delete sheet_;
    sheet_ = nullptr;
    if (payslip_) {
        sheet_ = new PayslipSheet(*payslip_, sheetHost_);
        sheetHost_->layout()->addWidget(sheet_);
    }
    noPayslip_->setVisible(!payslip_);
    setControlsEnabled();
}

// Tests `isHidden` rather than `isVisible`, so the answer reflects what `refresh` decided even
// while the tab itself is not on screen.
QStringList PayslipTab::shownButtons() const {
    QStringList shown;
    for (const QPushButton *button : buttons_) {
        if (!button->isHidden()) shown << button->text();
    }
    return shown;
}

// Derives the enabled state from `busy_` alone, so it can be called at any time; code that changes
// `busy_` directly must call it afterwards.
void PayslipTab::setControlsEnabled() {
    monthPicker_->setEnabled(!busy_);
    employeePicker_->setEnabled(!busy_);
    for (QPushButton *button : buttons_) button->setEnabled(!busy_);
}

// Runs `body` with the tab marked busy and turns a `std::exception` into a message bar. Callers
// get no result back, so they detect failure through a variable that `body` sets on success, as
// `saveFolder` and `writeFolder` do.
void PayslipTab::guarded(const std::function<void()> &body) {
    if (busy_) return;
    // The tab may be destroyed while `body` runs, so members are touched afterwards only if this
    // pointer is still set.
    const QPointer<PayslipTab> alive(this);
    BusyGuard busy(busy_, [this, alive] {
        if (alive) setControlsEnabled();
    });
    try {
        body();
    } catch (const std::exception &e) {
        if (alive)
            MessageBar::show(this, kFailureLead + errorText(e) + QStringLiteral(")"),
                             MessageBar::Tone::Danger);
    }
    // The guard works on `busy_`, a member of this tab. Once the tab is gone the guard must let go
    // of it before it goes out of scope.
    if (!alive) busy.release();
}

std::function<void(const std::function<void()> &)> PayslipTab::whileBusy() {
    return BusyGuard::around(this, busy_, [this] { setControlsEnabled(); });
}

MonthExportOptions PayslipTab::guardedExport() { return {guardedReport(), whileBusy()}; }

SaveAction PayslipTab::guardedSave(const QString &extension, const QString &typeLabel,
                                   const QString &baseName) {
    SaveAction save = guardedReport();
    save.extension = extension;
    save.typeLabel = typeLabel;
    // The extension is passed without its dot: a base name "a" with "pdf" gives "a.pdf".
    save.suggestedName = baseName + QLatin1Char('.') + extension;
    return save;
}

void PayslipTab::saveMonthPdf() {
    // `period_` is empty when the chosen month could not be loaded, so the id is not read without
    // this check.
    if (busy_ || !period_) return;
    PayrollMonthExports::payslips(this, context_, period_->id, guardedExport());
}

void PayslipTab::saveMonthLedger() {
    if (busy_ || !period_) return;
    PayrollMonthExports::ledger(this, context_, period_->id, guardedExport());
}

void PayslipTab::saveFolder() {
    if (busy_ || !period_) return;
    // Only a locked month may be written out as a folder; the single PDF and the ledger of the
    // month have no such condition here.
    if (!period_->isLocked()) {
        MessageBar::show(this, QStringLiteral("확정된 급여월만 폴더로 저장할 수 있습니다."));
        return;
    }
    const QPointer<PayslipTab> alive(this);
    // Copied before the folder prompt, because a refresh during the prompt would reset `period_`.
    const qint64 periodId = period_->id;
    const std::optional<QString> folder =
        ScreenPrompts::current().pickFolder(this, QStringLiteral("저장할 폴더 선택"));
    if (!folder || !alive) return;
    // The records are read here, on the store's thread; only drawing and writing go to workers.
    std::optional<QList<PayslipFile>> files;
    // If reading throws, `guarded` shows the message and `files` stays empty, which the next check
    // takes as the signal to stop.
    guarded([&] { files = hr().store().payslipFilesForFolder(*folder, periodId); });
    if (!alive || !files) return;
    writeFolder(std::move(*files));
}

// Runs the batch asynchronously: this returns once the writer has started, and the `finished`
// handler shows the outcome and frees both helper objects.
void PayslipTab::writeFolder(QList<PayslipFile> files) {
    // Parented to the tab, as is the progress dialog, so both are destroyed with it if it closes
    // during a batch.
    auto *writer = new PayslipFolderWriter(std::move(files), 0, this);
    auto *progress = new PayslipFolderProgress(*writer, this);
    // Connected before the start: a small batch may end before `start` returns.
    connect(writer, &PayslipFolderWriter::finished, this, [this, writer, progress] {
        // Copied out first, since the writer is scheduled for deletion below and the message still
        // needs the numbers.
        const PayslipBatchResult result = writer->result();
        // Hidden, not closed: closing is the operator's cancel.
        progress->hide();
        // Deferred deletion, because this handler runs inside a signal of the writer, which must
        // not be destroyed while it is still emitting.
        progress->deleteLater();
        writer->deleteLater();
        busy_ = false;
        setControlsEnabled();
        MessageBar::show(this, folderMessage(result));
    });
    // Stays false when `start` throws, or when `guarded` refuses to run because the tab is already
    // busy.
    bool started = false;
    guarded([&] {
        writer->start();
        started = true;
    });
    if (!started) {
        // The dialog was built on a reference to the writer, so it goes first.
        delete progress;
        delete writer;
        return;
    }
    // Busy without the wait cursor: the window stays usable while the workers write.
    busy_ = true;
    setControlsEnabled();
    progress->open();
}

// Builds the message from up to three parts, leaving out those with a zero count. With 412 saved
// and nothing cancelled or failed it is just "412명 저장."; with failures it gives their number but
// quotes only the first.
QString PayslipTab::folderMessage(const PayslipBatchResult &result) {
    QString text = wonFormat(result.savedCount) + QStringLiteral("명 저장.");
    if (result.cancelledCount > 0) {
        text += QStringLiteral(" 취소로 ") + wonFormat(result.cancelledCount) +
                QStringLiteral("명은 저장하지 않았습니다.");
    }
    if (!result.failures.isEmpty()) {
        text += QStringLiteral(" 실패 ") + wonFormat(result.failures.size()) +
                QStringLiteral("명. ") + result.failures.front();
    }
    return text;
}

void PayslipTab::print() {
    if (busy_ || !payslip_) return;
    // The build lambda owns this copy, so a refresh that resets `payslip_` cannot change or remove
    // what is being printed.
    const PayslipExportData payslip = *payslip_;
    PrintAction action;
    action.failureLead = kFailureLead;
    action.run(
        this, [payslip] { return PayslipExport::printPdf(payslip); }, whileBusy());
}

void PayslipTab::savePdf() {
    if (busy_ || !payslip_) return;
    const PayslipExportData payslip = *payslip_;
    SaveAction save =
        guardedSave(QStringLiteral("pdf"), QStringLiteral("PDF"), payslip.suggestedBaseName());
    save.run(
        this, [payslip] { return PayslipExport::buildPdf(payslip); }, whileBusy());
}

void PayslipTab::saveExcel() {
    if (busy_ || !payslip_) return;
    const PayslipExportData payslip = *payslip_;
    SaveAction save =
        guardedSave(QStringLiteral("xlsx"), QStringLiteral("Excel"), payslip.suggestedBaseName());
    save.run(
        this,
        [this, payslip] {
            // Binds the theme colours right before the workbook is built, so the file follows the
            // theme in force at that moment.
            ExcelPaint::bind(context_.appearance.themeColors());
            return PayslipExport::buildExcel(payslip);
        },
        whileBusy());
}

// Asks for a signature and stores it against the payroll record. It needs both the payslip, for
// the signer's name, and the payroll id that `refresh` found.
void PayslipTab::signReceipt() {
    if (!payslip_ || !payrollId_) return;
    const QPointer<PayslipTab> alive(this);
    // The id and the name are taken before the prompt, so the signature goes to the payslip that
    // was on screen when signing began, even if the selection is reloaded meanwhile.
    const qint64 payrollId = *payrollId_;
    const QString signer = payslip_->employeeName;
    const std::optional<QByteArray> png = ScreenPrompts::current().askSignature(
        this, QStringLiteral("급여명세서 수령 확인"),
        QStringLiteral(
            "마우스나 펜으로 서명란에 서명하세요. 서명하면 시각·서명자가 기록에 남습니다."),
        std::nullopt);
    // No image means the prompt gave no signature, and nothing is stored.
    if (!png || !alive) return;
    hr().saveElectronicSignature(
        {.documentId = payrollId,
         .documentType = QString::fromLatin1(SignatureDocumentType::payslip),
         .png = *png,
         .signerName = signer,
         .signerRole = QString::fromLatin1(SignerRole::employee)});
}
