/*
 * Builds a form for one day's attendance, filled from an existing record or, without one, from the
 * first employee, the given day and the normal status. Employee and status live in members that
 * the dropdown callbacks update, while the other values are read from their widgets on request;
 * entry() gathers both kinds. Choosing an employee also looks up the work rule that sets where the
 * clock pickers start.
 */
#include "ui/work/attendance_entry_dialog.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "ui/components/date_field.h"
#include "ui/components/question_dialog.h"
#include "ui/components/time_field.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Turns blank text into none: " 09:00 " gives "09:00", while "   " gives no value.
std::optional<QString> trimmedOrNone(const QString &text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

}  // namespace

AttendanceEntryDialog::AttendanceEntryDialog(const std::vector<Employee> &employees,
                                             const std::optional<AttendanceRecord> &record,
                                             const QString &day, RuleFor ruleFor, QWidget *parent)
    : QDialog(parent), ruleFor_(std::move(ruleFor)) {
    setObjectName(QStringLiteral("attendanceEntryDialog"));
    QVBoxLayout *column = QuestionDialog::frame(this, QStringLiteral("근태 입력"), QString(), 420);
    // Set before the dropdown is built, which takes it as its initial value. With no record and no
    // employees it is 0, which startClocksAtRule() treats as nobody chosen.
    employeeId_ = record ? record->employeeId : (employees.empty() ? 0 : employees.front().id);
    status_ = record ? record->status : QString::fromLatin1(AttendanceStatus::normal);

    QList<DropdownItem<qint64>> people;
    for (const Employee &employee : employees) people.append({employee.id, employee.name});
    // The callback reaches clockIn_ and clockOut_, which are created further down, so it must not
    // run before the constructor has set them.
    employee_ = new LabeledDropdown<qint64>(
        QStringLiteral("사원"), employeeId_, people,
        [this](const qint64 &id) {
            employeeId_ = id;
            startClocksAtRule();
        },
        this);
    date_ = new DateField(QStringLiteral("근무일"), record ? record->workDate : day, {}, false,
                          false, this);
    // A missing time becomes empty text here, and clockIn() turns empty text back into none;
    // clockOut_ works the same way.
    clockIn_ = new TimeField(QStringLiteral("출근"),
                             record ? record->clockIn.value_or(QString()) : QString(), true, this);
    clockOut_ =
        new TimeField(QStringLiteral("퇴근"),
                      record ? record->clockOut.value_or(QString()) : QString(), true, this);
    QList<DropdownItem<QString>> statuses;
    // Each item pairs the stored code with its label, and the callback keeps the code, so status()
    // returns a code and not the display text.
    for (const char *code : AttendanceStatus::values) {
        statuses.append(
            {QString::fromLatin1(code), attendanceStatusLabel(QString::fromLatin1(code))});
    }
    statusBox_ = new LabeledDropdown<QString>(
        QStringLiteral("상태"), status_, statuses, [this](const QString &code) { status_ = code; },
        this);
    comp_ = new QCheckBox(QStringLiteral("연장·휴일 근로를 대체휴가로"), this);
    comp_->setObjectName(QStringLiteral("compSwitch"));
    comp_->setChecked(record && record->compInLieu);
    auto *compHint = new QLabel(
        QStringLiteral("선택한 날의 연장·휴일수당 대신 대체휴가 잔여를 넣습니다."), this);
    compHint->setTextFormat(Qt::PlainText);
    compHint->setWordWrap(true);
    compHint->setProperty("textRole", QStringLiteral("muted"));
    note_ = new QLineEdit(record ? record->note.value_or(QString()) : QString(), this);
    note_->setObjectName(QStringLiteral("noteField"));
    note_->setPlaceholderText(QStringLiteral("비고"));
    for (QWidget *field : std::initializer_list<QWidget *>{employee_, date_, clockIn_, clockOut_,
                                                           statusBox_, comp_, compHint}) {
        column->addWidget(field);
    }
    column->addWidget(new QLabel(QStringLiteral("비고"), this));
    column->addWidget(note_);
    QuestionDialog::addButtons(this, column, QStringLiteral("취소"), QStringLiteral("저장"));
    // Comes last because both clocks must exist; it applies the rule of the employee selected at
    // opening.
    startClocksAtRule();
}

void AttendanceEntryDialog::startClocksAtRule() {
    // Calling an empty std::function would throw, and ruleFor is empty by default.
    if (!ruleFor_ || employeeId_ == 0) return;
    try {
        // The rule is read before either clock is changed, so a failed lookup leaves both as they
        // were.
        const WorkRule rule = ruleFor_(employeeId_);
        clockIn_->setPickerStart(rule.startTime);
        clockOut_->setPickerStart(rule.endTime);
    } catch (const std::exception &) {
        // Unread, the clocks keep their last start; the entry itself does not depend on it.
    }
}

// Unlike the times and the note, a blank date comes back as an empty string, not as none.
QString AttendanceEntryDialog::workDate() const { return date_->text().trimmed(); }

std::optional<QString> AttendanceEntryDialog::clockIn() const {
    return trimmedOrNone(clockIn_->text());
}

std::optional<QString> AttendanceEntryDialog::clockOut() const {
    return trimmedOrNone(clockOut_->text());
}

bool AttendanceEntryDialog::compInLieu() const { return comp_->isChecked(); }

std::optional<QString> AttendanceEntryDialog::note() const { return trimmedOrNone(note_->text()); }

// The values are matched by position. Note, clock-in and clock-out share one type, so swapping
// them would still compile.
AttendanceEntry AttendanceEntryDialog::entry() const {
    return AttendanceEntry{employeeId_, workDate(), status_,     note(),
                           clockIn(),   clockOut(), compInLieu()};
}
