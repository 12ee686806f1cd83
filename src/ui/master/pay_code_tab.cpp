/*
 * Shows the allowance, deduction and leave types as three groups of cards and edits each through a
 * form dialog. read() takes the rows from the store and gives every card a copy of its row, which
 * a click hands to the matching edit method; the add buttons call the same methods without a row.
 * Each edit method fills the form from a start value, then builds the changed row from it and
 * saves through HrController. The locked code sets decide whether the code field can be typed in.
 */
#include "ui/master/pay_code_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "ui/components/trimmed_or_none.h"
#include "ui/master/master_form_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The button at the left of its own row: the list stretches its widgets across.
QWidget *outlinedAdd(const QString &label, QWidget *receiver, std::function<void()> onClick) {
    // The holder is made without a parent, so whoever receives it has to place it in a layout or
    // otherwise own it.
    auto *holder = new QWidget;
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 4, 0, 4);
    auto *button = new QPushButton(QStringLiteral("+ ") + label, holder);
    button->setObjectName(label);
    button->setProperty("variant", QStringLiteral("outlined"));
    // With the receiver as context, Qt drops the connection when the receiver is destroyed, so the
    // callback cannot run on a tab that is gone.
    QObject::connect(button, &QPushButton::clicked, receiver, std::move(onClick));
    row->addWidget(button);
    row->addStretch(1);
    return holder;
}

// The code field and, when the entry is locked, its note; the stored code stays when locked.
void addCodeField(MasterFormDialog &dialog, const QString &code, bool locked, const QString &note) {
    dialog.addText(PayCodeField::code, code)->setEnabled(!locked);
    if (locked) dialog.addNote(note);
}

// A locked entry takes its code from the row and not from the field, so disabling the field is not
// the only thing that keeps the code unchanged.
QString codeOf(const MasterFormDialog &dialog, const QString &stored, bool locked) {
    // As typed: the store trims and upper-cases it.
    return locked ? stored : dialog.text(PayCodeField::code)->text();
}

}  // namespace

PayCodeTab::PayCodeTab(HrController &hr, QWidget *parent) : MasterCardTab(hr, QString(), parent) {
    setObjectName(QStringLiteral("payCodeTab"));
    refreshNow();
}

const QSet<QString> &PayCodeTab::lockedAllowanceCodes() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The lookup is case-sensitive and expects codes spelled as in PayLineCode.
    static const QSet<QString> codes{PayLineCode::base,    PayLineCode::wh,
                                     PayLineCode::ot,      PayLineCode::night,
                                     PayLineCode::holiday, PayLineCode::annualLeave};
    return codes;
}

const QSet<QString> &PayCodeTab::lockedDeductionCodes() {
    static const QSet<QString> codes{PayLineCode::np, PayLineCode::hi, PayLineCode::ltc,
                                     PayLineCode::ei, PayLineCode::it, PayLineCode::lit};
    return codes;
}

const QSet<QString> &PayCodeTab::lockedLeaveCodes() {
    static const QSet<QString> codes{LeaveTypeCode::annual};
    return codes;
}

QString PayCodeTab::decimalText(double value) {
    // The fewest decimals, one at least, that read back as the same number.
    for (int decimals = 1; decimals < 17; ++decimals) {
        // The exact comparison is intended, since the text must give back the same double. 15
        // passes at once as 15.0, while 0.125 fails with one and two decimals and passes with
        // three.
        const QString candidate = QString::number(value, 'f', decimals);
        if (candidate.toDouble() == value) return candidate;
    }
    return QString::number(value, 'f', 17);
}

MasterCardTab::Content PayCodeTab::read() {
    const OpsDatabase &ops = hr().store().ops();
    Content content;
    content.headers << heading(
        QStringLiteral("수당 종류"),
        QStringLiteral("급여 계산에 쓰는 수당입니다. 항목을 눌러 수정합니다."));
    content.headers << outlinedAdd(QStringLiteral("수당 추가"), this,
                                   [this] { run([this] { editAllowance(std::nullopt); }); });
    QList<ListRow> allowances;
    // The lambda keeps its own copy of the row, because the loop variable is gone by the time the
    // card is clicked. The form therefore opens with the values as they were at this read.
    for (const AllowanceType &a : ops.allowanceTypes(false)) {
        allowances << codedCard(a.name, a.code, a.extra(), [this, a] { editAllowance(a); });
    }
    QList<ListRow> deductions;
    for (const DeductionType &d : ops.deductionTypes()) {
        deductions << codedCard(d.name, d.code, d.extra(), [this, d] { editDeduction(d); });
    }
    QList<ListRow> leaves;
    for (const LeaveType &l : ops.leaveTypes(false)) {
        leaves << codedCard(l.name, l.code, l.extra(), [this, l] { editLeave(l); });
    }
    // The allowances use the content's own headers and rows, and the other two catalogues follow
    // as sections in the order listed here.
    content.rows = allowances;
    content.sections = {
        {heading(QStringLiteral("공제 종류")) +
             QList<QWidget *>{
                 outlinedAdd(QStringLiteral("공제 추가"), this,
                             [this] { run([this] { editDeduction(std::nullopt); }); })},
         deductions},
        {heading(QStringLiteral("휴가 종류"),
                 QStringLiteral(
                     "휴가 신청 화면에 나옵니다. 연차 차감을 켜면 승인 시 연차 잔여에서 뺍니다.")) +
             QList<QWidget *>{outlinedAdd(QStringLiteral("휴가 추가"), this,
                                          [this] { run([this] { editLeave(std::nullopt); }); })},
         leaves}};
    return content;
}

// An empty row means a new entry; the title, the start values and the lock all follow from that.
void PayCodeTab::editAllowance(const std::optional<AllowanceType> &row) {
    AllowanceType fresh;
    fresh.isTaxable = true;
    fresh.isActive = true;
    const AllowanceType start = row.value_or(fresh);
    // Only an existing row can be locked. A new one must leave the code field open, or its code
    // could never be entered.
    const bool locked = row && lockedAllowanceCodes().contains(start.code);
    MasterFormDialog dialog(row ? QStringLiteral("수당 수정") : QStringLiteral("수당 추가"), 420,
                            window());
    addCodeField(dialog, start.code, locked,
                 QStringLiteral("급여 계산에 쓰는 코드는 바꿀 수 없습니다."));
    dialog.addText(PayCodeField::name, start.name);
    dialog.addText(PayCodeField::description, start.description.value_or(QString()));
    dialog.addSwitch(PayCodeField::taxable, start.isTaxable);
    dialog.addSwitch(PayCodeField::fixed, start.isFixed);
    dialog.addSwitch(PayCodeField::active, start.isActive);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        // Starting from the whole row keeps whatever the form does not show, such as the id. The
        // lambda works on the locals by reference, so it must not be kept beyond this call.
        AllowanceType saved = start;
        saved.code = codeOf(dialog, start.code, locked);
        saved.name = dialog.text(PayCodeField::name)->text();
        saved.isTaxable = dialog.toggle(PayCodeField::taxable)->isChecked();
        saved.isFixed = dialog.toggle(PayCodeField::fixed)->isChecked();
        saved.description = trimmedOrNone(dialog.text(PayCodeField::description)->text());
        saved.isActive = dialog.toggle(PayCodeField::active)->isChecked();
        hr().saveAllowanceType(saved);
    });
}

void PayCodeTab::editDeduction(const std::optional<DeductionType> &row) {
    // Only the active switch is preset for a new deduction; the statutory switch starts from the
    // default of DeductionType.
    DeductionType fresh;
    fresh.isActive = true;
    const DeductionType start = row.value_or(fresh);
    const bool locked = row && lockedDeductionCodes().contains(start.code);
    MasterFormDialog dialog(row ? QStringLiteral("공제 수정") : QStringLiteral("공제 추가"), 420,
                            window());
    addCodeField(dialog, start.code, locked,
                 QStringLiteral("4대보험·원천세 코드는 바꿀 수 없습니다."));
    dialog.addText(PayCodeField::name, start.name);
    dialog.addText(PayCodeField::description, start.description.value_or(QString()));
    dialog.addSwitch(PayCodeField::statutory, start.isStatutory);
    dialog.addSwitch(PayCodeField::active, start.isActive);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        // The copy is made anew on each call, so nothing from an earlier attempt is carried into
        // the next one.
        DeductionType saved = start;
        saved.code = codeOf(dialog, start.code, locked);
        saved.name = dialog.text(PayCodeField::name)->text();
        saved.isStatutory = dialog.toggle(PayCodeField::statutory)->isChecked();
        saved.description = trimmedOrNone(dialog.text(PayCodeField::description)->text());
        saved.isActive = dialog.toggle(PayCodeField::active)->isChecked();
        hr().saveDeductionType(saved);
    });
}

void PayCodeTab::editLeave(const std::optional<LeaveType> &row) {
    LeaveType fresh;
    fresh.isPaid = true;
    fresh.isActive = true;
    const LeaveType start = row.value_or(fresh);
    // The annual leave code is the only locked one here; the name, days and switches of that entry
    // can still be changed.
    const bool locked = row && lockedLeaveCodes().contains(start.code);
    MasterFormDialog dialog(row ? QStringLiteral("휴가 수정") : QStringLiteral("휴가 추가"), 420,
                            window());
    addCodeField(dialog, start.code, locked, QStringLiteral("연차 코드는 바꿀 수 없습니다."));
    dialog.addText(PayCodeField::name, start.name);
    // No default days shows as an empty field, which keeps it apart from zero, shown as 0.0. A
    // stored 15 appears as 15.0.
    dialog.addText(PayCodeField::defaultDays,
                   start.defaultDays ? decimalText(*start.defaultDays) : QString());
    dialog.addSwitch(PayCodeField::paid, start.isPaid);
    dialog.addSwitch(PayCodeField::deductsAnnual, start.deductsAnnual);
    dialog.addSwitch(PayCodeField::active, start.isActive);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        LeaveType saved = start;
        saved.code = codeOf(dialog, start.code, locked);
        saved.name = dialog.text(PayCodeField::name)->text();
        saved.isPaid = dialog.toggle(PayCodeField::paid)->isChecked();
        saved.deductsAnnual = dialog.toggle(PayCodeField::deductsAnnual)->isChecked();
        // The result is stored as it comes, with no fallback number, so a leave type can be saved
        // without default days.
        saved.defaultDays = dialog.decimal(PayCodeField::defaultDays);
        saved.isActive = dialog.toggle(PayCodeField::active)->isChecked();
        hr().saveLeaveType(saved);
    });
}
