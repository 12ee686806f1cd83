/*
 * Supplies the shared fields of a settlement editor and turns each change in them into a refresh
 * of the derived screen. That screen's constructor must add the manual field and the preview
 * before its first refresh, because showEmployee() and showPreview() use them unchecked. Its
 * refresh() then calls these two to bring the widgets in line with the current state.
 */
#include "ui/settlement/settlement_editor_screen.h"

#include "services/payroll/work_time.h"
#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/labeled_dropdown.h"
#include "ui/settlement/live_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The kinds must not be empty, since the first one becomes the initial kind.
SettlementEditorScreen::SettlementEditorScreen(const ShellContext &context, qint64 employeeId,
                                               const QString &name,
                                               const QList<DropdownItem<QString>> &kinds,
                                               QWidget *parent)
    : SettlementPage(context, QStringLiteral("사원을 찾을 수 없습니다."), parent),
      employeeId_(employeeId), kind_(kinds.front().value) {
    setObjectName(name);
    save_ = addAction(QStringLiteral("저장·계산"), [this] { save(); });
    // Keeps the dropdown's order, so an index in this list is also the index in the combo box.
    for (const DropdownItem<QString> &item : kinds) kinds_ << item.value;
    info_ = new QLabel(this);
    info_->setTextFormat(Qt::PlainText);
    body()->addWidget(info_);
    auto *kindDropdown = new LabeledDropdown<QString>(
        QStringLiteral("종류"), kind_, kinds, [this](const QString &value) { setKind(value); },
        this);
    kindBox_ = kindDropdown->comboBox();
    body()->addWidget(kindDropdown);
    asOf_ = new DateField(
        QStringLiteral("기준일"), QString(), [this](const QString &) { refreshNow(); }, false,
        false, this);
    body()->addWidget(asOf_);
}

// Widgets go into the body in call order. The field's frame is shown or hidden in showEmployee(),
// which the switch reaches through the refresh it starts.
QLineEdit *SettlementEditorScreen::addManualField(const QString &switchLabel,
                                                  const QString &fieldName,
                                                  const QString &fieldLabel) {
    manual_ = new QCheckBox(switchLabel, this);
    connect(manual_, &QCheckBox::toggled, this, [this] { refreshNow(); });
    body()->addWidget(manual_);
    auto *field = new QLineEdit(this);
    field->setObjectName(fieldName);
    connect(field, &QLineEdit::textChanged, this, [this] { refreshNow(); });
    manualFrame_ = new InputFrame(fieldLabel, field, this);
    body()->addWidget(manualFrame_);
    return field;
}

// The trailing stretch pushes the content up, so fields meant to sit above the preview have to be
// added before this call.
void SettlementEditorScreen::addPreview(const QString &name) {
    preview_ = new LivePreview(name, this);
    body()->addWidget(preview_);
    body()->addStretch(1);
}

QString SettlementEditorScreen::asOf() const { return asOf_->text(); }

void SettlementEditorScreen::setAsOf(const QString &date) {
    asOf_->setText(date);
    refreshNow();
}

void SettlementEditorScreen::showEmployee(const Employee &employee, const QString &titleSuffix,
                                          const QString &detail) {
    setTitle(employee.name + titleSuffix);
    showActions({save_});
    info_->setText(employee.employeeNo + QStringLiteral("  ·  ") + detail +
                   (employee.resignDate && !employee.resignDate->isEmpty()
                        ? QStringLiteral("  ·  퇴직 ") + *employee.resignDate
                        : QString()));
    // indexOf() gives -1 for an unknown kind, which becomes entry 0; kind_ itself stays as it was.
    kindBox_->setCurrentIndex(std::max(0, static_cast<int>(kinds_.indexOf(kind_))));
    manualFrame_->setVisible(manual_->isChecked());
}

void SettlementEditorScreen::showPreview(const std::function<QStringList(const QString &)> &compute,
                                         bool boldSecondLast) {
    const QString date =
        asOf_->text().trimmed().isEmpty() ? WorkTime::today() : asOf_->text().trimmed();
    // The callback is run before this call returns, so capturing the local date and compute by
    // reference is enough.
    preview_->show([&] { return compute(date); }, boldSecondLast);
}

QStringList SettlementEditorScreen::previewLines() const { return preview_->lines(); }
