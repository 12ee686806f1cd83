/*
 * Turns a stored cycle, or defaults derived from the current year, into an editable form and hands
 * the typed values back through getters. The constructor fills the fields once and leaves the
 * button row to FormDialogButtons::finish. The getters read the widgets at the moment they are
 * called, so the caller can ask again after a failed save and get the corrected text. Nothing is
 * saved here, and the dates are passed on as trimmed text without being compared.
 */
#include "ui/work_docs/evaluation_cycle_dialog.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "ui/components/date_field.h"
#include "ui/work_docs/form_dialog_buttons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include <algorithm>

EvaluationCycleDialog::EvaluationCycleDialog(const std::optional<EvaluationCycle> &cycle,
                                             int currentYear, QWidget *parent)
    : QDialog(parent), currentYear_(currentYear) {
    setObjectName(QStringLiteral("evaluationCycleDialog"));
    setWindowTitle(cycle ? QStringLiteral("주기 수정") : QStringLiteral("평가 주기"));
    const QString year = QString::number(currentYear);
    year_ = new QLineEdit(cycle ? QString::number(cycle->year) : year, this);
    year_->setInputMethodHints(Qt::ImhDigitsOnly);
    name_ = new QLineEdit(cycle ? cycle->name : year + QStringLiteral(" 평가"), this);
    start_ = new DateField(QStringLiteral("시작일"),
                           cycle ? cycle->startDate : year + QStringLiteral("-01-01"), {}, false,
                           false, this);
    end_ = new DateField(QStringLiteral("종료일"),
                         cycle ? cycle->endDate : year + QStringLiteral("-12-31"), {}, false, false,
                         this);
    status_ = new QComboBox(this);
    for (const char *code : EvaluationCycleStatus::values) {
        status_->addItem(evaluationStatusLabel(QString::fromLatin1(code)),
                         QString::fromLatin1(code));
    }
    // findData gives -1 for a new cycle, whose status is empty, and for a stored code missing from
    // the list. max turns that into 0, so the box starts on the first status instead of blank.
    status_->setCurrentIndex(std::max(0, status_->findData(cycle ? cycle->status : QString())));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("연도"), year_);
    form->addRow(QStringLiteral("이름"), name_);
    form->addRow(start_);
    form->addRow(end_);
    form->addRow(QStringLiteral("상태"), status_);
    FormDialogButtons::finish(*this, form, QStringLiteral("저장"), 400);
}

// With a current year of 2025, " 2026 " gives 2026, while "" and "20x6" fail to parse and give
// 2025.
qint64 EvaluationCycleDialog::year() const {
    bool ok = false;
    const qint64 typed = year_->text().trimmed().toLongLong(&ok);
    return ok ? typed : currentYear_;
}

QString EvaluationCycleDialog::name() const { return name_->text().trimmed(); }
QString EvaluationCycleDialog::startDate() const { return start_->text().trimmed(); }
QString EvaluationCycleDialog::endDate() const { return end_->text().trimmed(); }
// The stored code comes from the item's data; the visible text is only its label.
QString EvaluationCycleDialog::status() const { return status_->currentData().toString(); }
