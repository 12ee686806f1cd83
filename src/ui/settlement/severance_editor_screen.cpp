/*
 * Collects the inputs for one severance calculation, previews the result and stores it. The
 * entries live in the widgets and kind_: the first refresh loads them, and later ones redraw
 * around them without reloading. Preview and save both take the override from manualTotal(), so
 * they agree on it. A successful save replaces this page with the detail screen.
 */
#include "ui/settlement/severance_editor_screen.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "models/stored_codes.h"
#include "services/payroll/work_time.h"
#include "state/hr_controller.h"
#include "ui/components/date_field.h"
#include "ui/components/input_frame.h"
#include "ui/components/message_bar.h"
#include "ui/settlement/settlement_texts.h"
#include "ui/settlement/severance_detail_screen.h"
#include "utils/app_error.h"
#include "utils/money_text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

SeveranceEditorScreen::SeveranceEditorScreen(const ShellContext &context, qint64 employeeId,
                                             std::optional<qint64> settlementId, QWidget *parent)
    : SettlementEditorScreen(
          context, employeeId, QStringLiteral("severanceEditorPage"),
          {{QString::fromLatin1(SeveranceKind::final), QStringLiteral("퇴직 정산")},
           {QString::fromLatin1(SeveranceKind::interim), QStringLiteral("중간정산")}},
          parent),
      settlementId_(settlementId) {
    reason_ = new QLineEdit(this);
    reason_->setObjectName(QStringLiteral("reasonField"));
    reasonFrame_ = new InputFrame(QStringLiteral("중간정산 사유"), reason_, this);
    body()->addWidget(reasonFrame_);
    wage3m_ = addManualField(QStringLiteral("3개월 임금 합계 수동 조정"),
                             QStringLiteral("wage3mField"), QStringLiteral("3개월 임금 합계(원)"));
    addPreview(QStringLiteral("severancePreview"));
    refreshNow();
}

// An empty kind falls back to the final settlement. The refresh then shows or hides the reason
// field and renews the preview.
void SeveranceEditorScreen::setKind(const QString &kind) {
    kind_ = kind.isEmpty() ? QString::fromLatin1(SeveranceKind::final) : kind;
    refreshNow();
}

// The checkbox decides: text left in the field is ignored while the box is unticked.
std::optional<qint64> SeveranceEditorScreen::manualTotal() const {
    if (!manual_->isChecked()) return std::nullopt;
    return parseWonText(wage3m_->text());
}

void SeveranceEditorScreen::refresh() {
    const OpsDatabase &ops = hr().store().ops();
    const std::optional<Employee> employee = ops.employeeById(employeeId_);
    // Filled only once, because a later refresh would otherwise overwrite what the operator has
    // entered.
    if (!started_) {
        started_ = true;
        // Keeps the two manual widgets from signalling changes while the form is only partly
        // loaded. The blockers last until the end of this block.
        const QSignalBlocker blockManual(manual_);
        const QSignalBlocker blockTotal(wage3m_);
        // Starts from the resignation date, or today if there is none. A stored settlement's own
        // date replaces it below, so with a resignation on 2024-06-30 and a stored 2024-05-31 the
        // latter is shown.
        asOf_->setText(employee && employee->resignDate && !employee->resignDate->isEmpty()
                           ? *employee->resignDate
                           : WorkTime::today());
        if (settlementId_) {
            if (const std::optional<SeveranceSettlement> s = ops.severanceById(*settlementId_)) {
                kind_ = s->kind;
                asOf_->setText(s->asOfDate);
                reason_->setText(s->reason.value_or(QString()));
                // A calculated total is not copied into the field, so saving again does not turn
                // it into a manual one.
                if (s->result.wage3mManual) {
                    manual_->setChecked(true);
                    wage3m_->setText(QString::number(s->result.wage3mTotal));
                }
            }
        }
    }
    setMissing(!employee);
    if (!employee) return;
    showEmployee(*employee, QStringLiteral(" 퇴직금 산정"),
                 QStringLiteral("입사 ") + employee->hireDate);
    reasonFrame_->setVisible(kind_ == QLatin1String(SeveranceKind::interim));
    showPreview(
        [&](const QString &date) {
            // manualTotal() is read when the preview runs, so the lines follow the current
            // checkbox and text.
            return SettlementTexts::severancePreviewLines(
                hr().store().previewSeverance(date, employeeId_, manualTotal()));
        },
        true);
}

void SeveranceEditorScreen::save() {
    const QString reason = reason_->text().trimmed();
    try {
        // An absent settlementId_ is passed on as such for a new calculation. A blank reason is
        // stored as none, not as empty text.
        const SeveranceSettlement stored = hr().calculateSeverance(
            asOf_->text().trimmed(), employeeId_, settlementId_, kind_,
            reason.isEmpty() ? std::nullopt : std::optional<QString>(reason), manualTotal());
        // Uses the id that came back, because a new settlement had none before the save. On
        // failure the page stays open with its entries intact.
        replaceWith(new SeveranceDetailScreen(context_, stored.id));
    } catch (const std::exception &e) {
        MessageBar::show(this, errorText(e));
    }
}
