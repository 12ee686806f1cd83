#include "ui/settlement/severance_editor_screen.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/stored_codes.h"
#include "services/payroll/work_time.h"
#include "state/hr_controller.h"
#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/labeled_dropdown.h"
#include "ui/components/message_bar.h"
#include "ui/settlement/live_preview.h"
#include "ui/settlement/settlement_texts.h"
#include "ui/settlement/severance_detail_screen.h"
#include "utils/app_error.h"
#include "utils/money_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SeveranceEditorScreen::SeveranceEditorScreen(const ShellContext &context, qint64 employeeId,
                                             std::optional<qint64> settlementId, QWidget *parent)
    : SettlementPage(context, QStringLiteral("사원을 찾을 수 없습니다."), parent),
      employeeId_(employeeId),
      settlementId_(settlementId),
      kind_(QString::fromLatin1(SeveranceKind::final)) {
    setObjectName(QStringLiteral("severanceEditorPage"));
    addAction(QStringLiteral("저장·계산"), [this] { save(); });

    info_ = new QLabel(this);
    info_->setTextFormat(Qt::PlainText);
    body()->addWidget(info_);
    auto *kind = new LabeledDropdown<QString>(
        QStringLiteral("종류"), kind_,
        {{QString::fromLatin1(SeveranceKind::final), QStringLiteral("퇴직 정산")},
         {QString::fromLatin1(SeveranceKind::interim), QStringLiteral("중간정산")}},
        [this](const QString &value) { setKind(value); }, this);
    kindBox_ = kind->comboBox();
    body()->addWidget(kind);
    asOf_ = new DateField(QStringLiteral("기준일"), QString(), [this](const QString &) { refreshNow(); }, false, false, this);
    body()->addWidget(asOf_);
    reason_ = new QLineEdit(this);
    reason_->setObjectName(QStringLiteral("reasonField"));
    reasonFrame_ = new InputFrame(QStringLiteral("중간정산 사유"), reason_, this);
    body()->addWidget(reasonFrame_);
    manual_ = new QCheckBox(QStringLiteral("3개월 임금 합계 수동 조정"), this);
    connect(manual_, &QCheckBox::toggled, this, [this] { refreshNow(); });
    body()->addWidget(manual_);
    wage3m_ = new QLineEdit(this);
    wage3m_->setObjectName(QStringLiteral("wage3mField"));
    connect(wage3m_, &QLineEdit::textChanged, this, [this] { refreshNow(); });
    wage3mFrame_ = new InputFrame(QStringLiteral("3개월 임금 합계(원)"), wage3m_, this);
    body()->addWidget(wage3mFrame_);
    preview_ = new LivePreview(QStringLiteral("severancePreview"), this);
    body()->addWidget(preview_);
    body()->addStretch(1);
    refreshNow();
}

void SeveranceEditorScreen::setKind(const QString &kind) {
    kind_ = kind.isEmpty() ? QString::fromLatin1(SeveranceKind::final) : kind;
    refreshNow();
}

QString SeveranceEditorScreen::asOf() const { return asOf_->text(); }

void SeveranceEditorScreen::setAsOf(const QString &date) {
    asOf_->setText(date);
    refreshNow();
}

std::optional<qint64> SeveranceEditorScreen::manualTotal() const {
    if (!manual_->isChecked()) return std::nullopt;
    return parseWonText(wage3m_->text());
}

void SeveranceEditorScreen::refresh() {
    OpsDatabase &ops = hr().store().ops();
    const std::optional<Employee> employee = ops.employeeById(employeeId_);
    if (!started_) {
        started_ = true;
        const QSignalBlocker blockManual(manual_);
        const QSignalBlocker blockTotal(wage3m_);
        asOf_->setText(employee && employee->resignDate && !employee->resignDate->isEmpty() ? *employee->resignDate
                                                                                              : WorkTime::today());
        if (settlementId_) {
            if (const std::optional<SeveranceSettlement> s = ops.severanceById(*settlementId_)) {
                kind_ = s->kind;
                asOf_->setText(s->asOfDate);
                reason_->setText(s->reason.value_or(QString()));
                if (s->wage3mManual) {
                    manual_->setChecked(true);
                    wage3m_->setText(QString::number(s->wage3mTotal));
                }
            }
        }
    }
    setMissing(!employee);
    if (!employee) return;
    setTitle(employee->name + QStringLiteral(" 퇴직금 산정"));
    showActions({QStringLiteral("저장·계산")});
    info_->setText(employee->employeeNo + QStringLiteral("  ·  입사 ") + employee->hireDate +
                   (employee->resignDate && !employee->resignDate->isEmpty()
                        ? QStringLiteral("  ·  퇴직 ") + *employee->resignDate
                        : QString()));
    kindBox_->setCurrentIndex(kind_ == QLatin1String(SeveranceKind::interim) ? 1 : 0);
    reasonFrame_->setVisible(kind_ == QLatin1String(SeveranceKind::interim));
    wage3mFrame_->setVisible(manual_->isChecked());

    const QString date = asOf_->text().trimmed().isEmpty() ? WorkTime::today() : asOf_->text().trimmed();
    preview_->show(
        [&] { return SettlementTexts::severancePreviewLines(hr().store().previewSeverance(date, employeeId_, manualTotal())); },
        true);
}

QStringList SeveranceEditorScreen::previewLines() const { return preview_->lines(); }

QString SeveranceEditorScreen::previewFailure() const { return preview_->failure(); }

void SeveranceEditorScreen::save() {
    const QString reason = reason_->text().trimmed();
    try {
        const SeveranceSettlement stored = hr().calculateSeverance(
            asOf_->text().trimmed(), employeeId_, settlementId_, kind_,
            reason.isEmpty() ? std::nullopt : std::optional<QString>(reason), manualTotal());
        replaceWith(new SeveranceDetailScreen(context_, stored.id));
    } catch (const std::exception &e) {
        MessageBar::show(this, errorText(e));
    }
}
