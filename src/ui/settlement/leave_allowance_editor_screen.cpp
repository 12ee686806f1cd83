/*
 * Collects the inputs for one employee's leave settlement, shows their result live and stores them
 * on request. The fields are filled once, from a stored settlement or from defaults; after that
 * each refresh only reads them and recomputes the preview. Preview and save take the manual count
 * from the same helper, so both treat the switch and its text alike. A successful save replaces
 * this screen with the stored record's detail screen, while a failure leaves the typed values in
 * place.
 */
#include "ui/settlement/leave_allowance_editor_screen.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/stored_codes.h"
#include "services/payroll/work_time.h"
#include "state/hr_controller.h"
#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/message_bar.h"
#include "ui/settlement/leave_allowance_detail_screen.h"
#include "ui/settlement/settlement_texts.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QVBoxLayout>

// The comma counts as a group separator, not a decimal mark: "1,234.5" gives 1234.5 and "1,5"
// gives 15.
std::optional<double> parseDaysText(const QString &text) {
    const QString cleaned = QString(text).remove(QLatin1Char(',')).trimmed();
    bool ok = false;
    const double days = cleaned.toDouble(&ok);
    if (cleaned.isEmpty() || !ok) return std::nullopt;
    return days;
}

LeaveAllowanceEditorScreen::LeaveAllowanceEditorScreen(const ShellContext &context,
                                                       qint64 employeeId, std::optional<int> year,
                                                       std::optional<qint64> settlementId,
                                                       std::optional<QString> kind,
                                                       std::optional<QString> asOf, QWidget *parent)
    : SettlementEditorScreen(
          context, employeeId, QStringLiteral("leaveAllowanceEditorPage"),
          {{QString::fromLatin1(LeaveAllowanceKind::yearEnd), QStringLiteral("연말 정산")},
           {QString::fromLatin1(LeaveAllowanceKind::resignation), QStringLiteral("퇴직 정산")}},
          parent),
      year_(year), settlementId_(settlementId), kindParam_(std::move(kind)),
      asOfParam_(std::move(asOf)) {
    remaining_ = addManualField(QStringLiteral("잔여일 수동 조정"),
                                QStringLiteral("remainingField"), QStringLiteral("잔여일"));
    note_ = new QLineEdit(this);
    note_->setObjectName(QStringLiteral("noteField"));
    body()->addWidget(new InputFrame(QStringLiteral("메모"), note_, this));
    addPreview(QStringLiteral("leaveAllowancePreview"));
    // Comes last because refresh() writes to the date, switch, count and note fields and draws the
    // preview, so all of them must exist. The base constructor could not make this call, as the
    // override is not reachable from there.
    refreshNow();
}

// A resignation settles on the employee's recorded resignation date and ignores the year; an
// absent employee or a missing or empty date falls back to today. Other kinds take the year's last
// day, so 2024 gives "2024-12-31".
QString LeaveAllowanceEditorScreen::defaultAsOf(const QString &kind, int year) const {
    if (kind == QLatin1String(LeaveAllowanceKind::resignation)) {
        const std::optional<Employee> employee = hr().store().ops().employeeById(employeeId_);
        return employee && employee->resignDate && !employee->resignDate->isEmpty()
                   ? *employee->resignDate
                   : WorkTime::today();
    }
    return QStringLiteral("%1-12-31").arg(year);
}

// Switching the kind replaces the as-of date, including one typed by hand, but keeps its year
// where it can be read.
void LeaveAllowanceEditorScreen::setKind(const QString &kind) {
    kind_ = kind.isEmpty() ? QString::fromLatin1(LeaveAllowanceKind::yearEnd) : kind;
    const QString typed = asOf_->text().trimmed();
    bool isNumber = false;
    const int typedYear = typed.size() >= 4 ? typed.left(4).toInt(&isNumber) : 0;
    // With "2023-06-30" typed, a switch to year-end gives "2023-12-31". Text under four
    // characters, or not starting with a number, falls back to the constructor's year and then to
    // the current one.
    const int year = isNumber ? typedYear : year_.value_or(QDate::currentDate().year());
    asOf_->setText(defaultAsOf(kind_, year));
    refreshNow();
}

// None is returned both when the switch is off and when its text is blank or unreadable, so
// callers can't tell these cases apart.
std::optional<double> LeaveAllowanceEditorScreen::manualDays() const {
    if (!manual_->isChecked()) return std::nullopt;
    return parseDaysText(remaining_->text());
}

void LeaveAllowanceEditorScreen::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    const std::optional<Employee> employee = ops.employeeById(employeeId_);
    if (!started_) {
        // Set before the fields are filled, so that a refresh started by one of them can't begin
        // the filling again.
        started_ = true;
        // Both widgets are wired to refreshNow(); unblocked, they would recompute from half-filled
        // fields.
        const QSignalBlocker blockManual(manual_);
        const QSignalBlocker blockDays(remaining_);
        kind_ = kindParam_.value_or(QString::fromLatin1(LeaveAllowanceKind::yearEnd));
        const int year = year_.value_or(QDate::currentDate().year());
        asOf_->setText(asOfParam_.value_or(defaultAsOf(kind_, year)));
        // Without an id the employee, year and kind are looked up, so opening a combination that
        // is already stored edits that record. The year here is the constructor's, not the one in
        // the as-of text.
        const std::optional<LeaveAllowanceSettlement> s =
            settlementId_ ? ops.leaveAllowanceById(*settlementId_)
                          : ops.leaveAllowanceByKey(employeeId_, year, kind_);
        // Stored values win over the kind and date passed to the constructor.
        if (s) {
            kind_ = s->kind;
            asOf_->setText(s->asOfDate);
            note_->setText(s->note.value_or(QString()));
            // A computed count is not copied into the field: only a manual one has to be carried
            // into the next calculation.
            if (s->result.manual) {
                manual_->setChecked(true);
                remaining_->setText(realText(s->result.remaining));
            }
        }
    }
    setMissing(!employee);
    if (!employee) return;
    showEmployee(*employee, QStringLiteral(" 연차수당 산정"),
                 employee->departmentName.value_or(QString()));
    showPreview(
        [&](const QString &date) {
            // The store call stays inside the callback so that its exceptions reach the preview,
            // which shows them as text.
            return SettlementTexts::leavePreviewLines(
                hr().store().previewLeaveAllowance(date, employeeId_, manualDays()));
        },
        false);
}

void LeaveAllowanceEditorScreen::save() {
    const QString note = note_->text().trimmed();
    try {
        const LeaveAllowanceSettlement stored = hr().calculateLeaveAllowance(
            asOf_->text().trimmed(), employeeId_, settlementId_, kind_,
            note.isEmpty() ? std::nullopt : std::optional<QString>(note), manualDays());
        // Reached only once the calculation has been stored; the new screen loads the record by
        // its id.
        replaceWith(new LeaveAllowanceDetailScreen(context_, stored.id));
    } catch (const std::exception &e) {
        MessageBar::show(this, errorText(e));
    }
}
