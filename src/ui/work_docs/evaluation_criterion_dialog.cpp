/*
 * Asks for the code, name and weight of a new evaluation criterion and returns them trimmed,
 * leaving a blank code or name for the caller to judge.
 */
#include "ui/work_docs/evaluation_criterion_dialog.h"

#include "ui/work_docs/form_dialog_buttons.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr qint64 kDefaultWeight = 20;

}  // namespace

EvaluationCriterionDialog::EvaluationCriterionDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("evaluationCriterionDialog"));
    setWindowTitle(QStringLiteral("평가 기준 추가"));
    code_ = new QLineEdit(this);
    name_ = new QLineEdit(this);
    weight_ = new QLineEdit(QString::number(kDefaultWeight), this);
    // Only a hint to on-screen and other input methods; it does not filter typed text, so weight()
    // still has to cope with non-numbers.
    weight_->setInputMethodHints(Qt::ImhDigitsOnly);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("코드"), code_);
    form->addRow(QStringLiteral("이름"), name_);
    form->addRow(QStringLiteral("가중치"), weight_);
    FormDialogButtons::finish(*this, form, QStringLiteral("저장"), 360);
}

QString EvaluationCriterionDialog::code() const { return code_->text().trimmed(); }
QString EvaluationCriterionDialog::name() const { return name_->text().trimmed(); }

// "30" gives 30, while an empty field, "abc" or "12.5" fails to parse and gives the default of 20.
qint64 EvaluationCriterionDialog::weight() const {
    bool ok = false;
    const qint64 typed = weight_->text().trimmed().toLongLong(&ok);
    return ok ? typed : kDefaultWeight;
}
