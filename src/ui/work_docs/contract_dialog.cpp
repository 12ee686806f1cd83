/*
 * Builds the form that registers or edits one employment contract, and the loop that shows it and
 * saves the result. The dialog keeps a base record, either the stored contract or a set of
 * defaults, fills its fields from it, and later copies the fields back over a copy of it. For a
 * new contract the start date also drives the contract number, as long as the operator has not
 * typed one. The free function at the end supplies the employees and the number source, and hands
 * the finished record to the controller until a save succeeds or the dialog is cancelled.
 */
#include "ui/work_docs/contract_dialog.h"

#include "db/hr_store.h"
#include "models/contract_export_data.h"
#include "db/ops_database.h"
#include "db/work_repository.h"
#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "services/payroll/work_time.h"
#include "state/hr_controller.h"
#include "ui/components/date_field.h"
#include "ui/components/message_bar.h"
#include "ui/components/multi_line_field.h"
#include "ui/components/screen_prompts.h"
#include "ui/components/time_field.h"
#include "ui/work_docs/form_dialog_buttons.h"
#include "utils/app_error.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used for a new contract and also for a stored one that has no work place, so both open with the
// same text.
const QString kDefaultPlace = QStringLiteral("서울 본사");

// Turns a blank field into "no value", so that the record does not hold an empty string where the
// optional is meant to be unset.
std::optional<QString> unlessEmpty(const QString &text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// A fresh contract: the fixed values of every new one.
EmploymentContract newContract(qint64 employeeId, const QString &today) {
    // The title, weekly hours and weekdays set here have no field in the form, so a new contract
    // is saved with exactly these values.
    EmploymentContract contract;
    contract.employeeId = employeeId;
    // Only a starting number: "2025-03-02" gives "C-2025-0001". It stays in the field when there
    // is no number source or when asking that source fails.
    contract.contractNo = QStringLiteral("C-%1-0001").arg(today.left(4));
    contract.contractType = QString::fromLatin1(ContractType::regular);
    contract.title = QStringLiteral("근로계약서");
    contract.startDate = today;
    contract.weeklyHours = 40;
    contract.workDays = QStringLiteral("1,2,3,4,5");
    contract.workStartTime = QStringLiteral("09:00");
    contract.workEndTime = QStringLiteral("18:00");
    contract.workLocation = kDefaultPlace;
    contract.signedDate = today;
    contract.status = QString::fromLatin1(ContractStatus::active);
    return contract;
}

}  // namespace

// Needs at least one employee, because a new contract starts with the first in the list. The
// fields are all filled from base_, so base_ has to be complete, gaps included, before the first
// widget is made.
ContractDialog::ContractDialog(const std::vector<Employee> &employees,
                               const std::optional<EmploymentContract> &row, const QString &today,
                               NumberFor numberFor, QWidget *parent)
    : QDialog(parent), numberFor_(std::move(numberFor)),
      base_(row ? *row : newContract(employees.front().id, today)) {
    setObjectName(QStringLiteral("contractDialog"));
    setWindowTitle(row ? QStringLiteral("근로계약서 수정") : QStringLiteral("근로계약서 등록"));
    if (row) {
        // The gaps are filled in base_ and not just in the fields, and contract() reads the fields
        // back, so saving an otherwise untouched form stores these values too. A contract without
        // a signed date that starts on "2024-03-01" shows "2024-03-01" as signed; today is used
        // only when the start is empty as well.
        if (!base_.workLocation) base_.workLocation = kDefaultPlace;
        if (!base_.signedDate)
            base_.signedDate = base_.startDate.isEmpty() ? today : base_.startDate;
    }

    employee_ = new QComboBox(this);
    for (const Employee &employee : employees) employee_->addItem(employee.name, employee.id);
    employee_->setCurrentIndex(std::max(0, employee_->findData(base_.employeeId)));
    number_ = new QLineEdit(base_.contractNo, this);
    type_ = new QComboBox(this);
    for (const char *code : ContractType::values) {
        type_->addItem(contractTypeLabel(QString::fromLatin1(code)), QString::fromLatin1(code));
    }
    // A stored code outside the known list gets an entry of its own, shown as the raw code.
    // Without it findData would give -1, nothing would be selected, and contract() would read back
    // an empty type. The status box below follows the same rule.
    if (type_->findData(base_.contractType) < 0)
        type_->addItem(base_.contractType, base_.contractType);
    type_->setCurrentIndex(type_->findData(base_.contractType));
    // Only a new contract follows its start date's year.
    std::function<void(const QString &)> onStart;
    if (!row) onStart = [this](const QString &date) { proposeNumber(date); };
    start_ = new DateField(QStringLiteral("시작일"), base_.startDate, onStart, false, false, this);
    end_ = new DateField(QStringLiteral("종료일"), base_.endDate.value_or(QString()), {}, true,
                         false, this);
    startTime_ = new TimeField(QStringLiteral("소정 출근"), base_.workStartTime, false, this);
    endTime_ = new TimeField(QStringLiteral("소정 퇴근"), base_.workEndTime, false, this);
    place_ = new QLineEdit(base_.workLocation.value_or(QString()), this);
    duties_ = new MultiLineField(base_.jobDescription.value_or(QString()), 3, this);
    signed_ = new DateField(QStringLiteral("서명일"), base_.signedDate.value_or(QString()), {},
                            false, false, this);
    status_ = new QComboBox(this);
    for (const char *code : ContractStatus::values) {
        status_->addItem(ContractExportData::statusLabel(QString::fromLatin1(code)),
                         QString::fromLatin1(code));
    }
    if (status_->findData(base_.status) < 0) status_->addItem(base_.status, base_.status);
    status_->setCurrentIndex(status_->findData(base_.status));

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *column = new QWidget(scroll);
    auto *form = new QFormLayout(column);
    form->addRow(QStringLiteral("사원"), employee_);
    form->addRow(QStringLiteral("계약번호"), number_);
    form->addRow(QStringLiteral("계약유형"), type_);
    form->addRow(start_);
    form->addRow(end_);
    form->addRow(startTime_);
    form->addRow(endTime_);
    form->addRow(QStringLiteral("근무장소"), place_);
    form->addRow(QStringLiteral("담당업무"), duties_);
    form->addRow(signed_);
    form->addRow(QStringLiteral("상태"), status_);
    scroll->setWidget(column);
    auto *holder = new QVBoxLayout;
    holder->addWidget(scroll);
    FormDialogButtons::finish(*this, holder, QStringLiteral("저장"), 460);
    // The starting number has to be recorded as the proposal first. Otherwise proposeNumber would
    // take the text already in the field for something the operator typed and leave it alone.
    if (!row) {
        proposed_ = base_.contractNo;
        proposeNumber(base_.startDate);
    }
}

// Replaces the number only while the field is blank or still holds the last proposal. With
// "C-2025-0001" proposed and untouched, moving the start to "2026-01-05" asks for the next number
// of 2026; a half-typed date whose first four characters are not a number changes nothing.
void ContractDialog::proposeNumber(const QString &startDate) {
    if (!numberFor_) return;
    // A number the operator typed stays; only the proposal follows the year.
    if (!number_->text().trimmed().isEmpty() && number_->text().trimmed() != proposed_) return;
    bool ok = false;
    const int year = startDate.left(4).toInt(&ok);
    if (!ok) return;
    try {
        // When the call throws, the assignment does not happen, so proposed_ still matches the
        // text in the field and a later date change can propose again.
        proposed_ = numberFor_(year);
    } catch (const std::exception &) {
        return;  // unread, the field stays as it is and the store still checks the number
    }
    number_->setText(proposed_);
}

// Starts from base_ so that values without a field survive, then overwrites the ones the form
// shows.
EmploymentContract ContractDialog::contract() const {
    EmploymentContract contract = base_;
    // The chosen employee may differ from the one in base_, so the name and number carried along
    // with the old one are dropped.
    contract.employeeName.reset();
    contract.employeeNo.reset();
    contract.employeeId = employee_->currentData().toLongLong();
    contract.contractNo = number_->text().trimmed();
    contract.contractType = type_->currentData().toString();
    contract.startDate = start_->text().trimmed();
    contract.endDate = unlessEmpty(end_->text().trimmed());
    contract.workStartTime = startTime_->text().trimmed();
    contract.workEndTime = endTime_->text().trimmed();
    // Unlike the duties and the dates around it, a cleared place is kept as an empty string. An
    // unset place would be filled with the default the next time the constructor sees it.
    contract.workLocation = place_->text().trimmed();
    contract.jobDescription = unlessEmpty(duties_->toPlainText().trimmed());
    contract.signedDate = unlessEmpty(signed_->text().trimmed());
    contract.status = status_->currentData().toString();
    return contract;
}

void editEmploymentContract(QWidget *context, HrController &hr,
                            const std::optional<EmploymentContract> &row) {
    const std::vector<Employee> employees = hr.store().ops().employees();
    if (employees.empty()) return;
    // The screen can be destroyed while the dialog is open or the save is running; this pointer
    // then turns null and no message is sent to a deleted widget.
    const QPointer<QWidget> alive(context);
    const WorkRepository &work = hr.store().work();
    ContractDialog dialog(
        employees, row, WorkTime::today(),
        [&work](int year) { return work.nextContractNumber(year); }, context);
    // A refused save opens the dialog again with what was typed.
    while (ScreenPrompts::current().exec(dialog) && alive) {
        try {
            hr.saveContract(dialog.contract());
            return;
        } catch (const StateError &e) {
            // A StateError is shown with its own text alone; other exceptions are wrapped in a
            // general failure sentence. Both paths fall through to the loop condition, which shows
            // the same dialog object with its fields intact.
            if (!alive) return;
            MessageBar::show(context, errorText(e), MessageBar::Tone::Danger);
        } catch (const std::exception &e) {
            if (!alive) return;
            MessageBar::show(context,
                             QStringLiteral("처리에 실패했습니다. (") + errorText(e) +
                                 QStringLiteral(")"),
                             MessageBar::Tone::Danger);
        }
    }
}
