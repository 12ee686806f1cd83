/*
 * Builds one label and slider per criterion and turns the slider positions back into scores for
 * the caller to save. The sliders work in whole steps, so stepsOf and scoreOf convert to and from
 * half points at the edges. criteria_, sliders_ and lines_ are filled in the same order and never
 * change afterwards, which lets scores() pair them by index. The dialog stores nothing itself; its
 * getters read the widgets when called.
 */
#include "ui/work_docs/evaluation_dialog.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "ui/components/choice_picker.h"
#include "ui/components/multi_line_field.h"
#include "ui/work_docs/form_dialog_buttons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The slider counts half points from 1.
int stepsOf(double score) { return static_cast<int>(std::lround((score - 1.0) * 2.0)); }
// The inverse of stepsOf: step 0 is 1.0, step 4 is 3.0 and step 8 is 5.0. A stored 3.3 rounds to
// step 5, (3.3 - 1) * 2 = 4.6, and so comes back as 3.5.
double scoreOf(int steps) { return 1.0 + steps / 2.0; }

QString lineText(const EvaluationCriterion &criterion, double score) {
    return criterion.name + QStringLiteral(" (가중 ") + QString::number(criterion.weight) +
           QStringLiteral(")  ") + QString::number(score, 'f', 1) + QStringLiteral("점");
}

}  // namespace

EvaluationDialog::EvaluationDialog(const QString &employeeName, const std::vector<Employee> &active,
                                   const std::vector<EvaluationCriterion> &criteria,
                                   const std::vector<EvaluationScore> &stored,
                                   const std::optional<Evaluation> &evaluation, QWidget *parent)
    : QDialog(parent), criteria_(criteria) {
    setObjectName(QStringLiteral("evaluationDialog"));
    setWindowTitle(employeeName + QStringLiteral(" 평가"));
    auto *column = new QVBoxLayout;
    auto *form = new QFormLayout;
    evaluator_ = new ChoicePicker(QString(), this);
    QList<ChoicePicker::Choice> people;
    for (const Employee &employee : active) people.append({employee.id, employee.name});
    // An existing evaluation keeps its own evaluator, even if that is none. Only a new one is
    // preset to the first active employee. evaluator() falls back to this value when the picker
    // returns nothing.
    storedEvaluator_ = evaluation ? evaluation->evaluatorEmployeeId : std::nullopt;
    if (!evaluation && !active.empty()) storedEvaluator_ = active.front().id;
    evaluator_->setChoices(people, storedEvaluator_);
    form->addRow(QStringLiteral("평가자"), evaluator_);
    column->addLayout(form);

    for (const EvaluationCriterion &criterion : criteria_) {
        // A criterion without a stored score starts at 3.0, for instance one added after the
        // evaluation was first saved.
        double score = 3.0;
        for (const EvaluationScore &s : stored) {
            if (s.criterionId == criterion.id) score = s.score;
        }
        auto *line = new QLabel(lineText(criterion, score), this);
        line->setTextFormat(Qt::PlainText);
        auto *slider = new QSlider(Qt::Horizontal, this);
        // A maximum of 5 gives steps 0 to 8, that is 1.0 to 5.0. A maximum of 1 or less gives 0 to
        // 0, leaving a slider fixed at 1.0 instead of a negative range.
        slider->setRange(0, static_cast<int>(std::max<qint64>(0, 2 * (criterion.maxScore - 1))));
        slider->setValue(stepsOf(score));
        // The criterion is captured by value because the lambda runs long after the loop's
        // reference has gone. The label is the connection's context, so the link ends with it.
        connect(slider, &QSlider::valueChanged, line, [line, criterion](int steps) {
            line->setText(lineText(criterion, scoreOf(steps)));
        });
        column->addWidget(line);
        column->addWidget(slider);
        lines_.push_back(line);
        sliders_.push_back(slider);
    }

    comment_ = new MultiLineField(evaluation ? evaluation->comment.value_or(QString()) : QString(),
                                  4, this);
    status_ = new QComboBox(this);
    for (const char *code :
         {EvaluationStatus::draft, EvaluationStatus::submitted, EvaluationStatus::confirmed}) {
        status_->addItem(evaluationStatusLabel(QString::fromLatin1(code)),
                         QString::fromLatin1(code));
    }
    // A new evaluation has no status to find, so the -1 from findData becomes 0 and draft, the
    // first entry, is selected.
    status_->setCurrentIndex(
        std::max(0, status_->findData(evaluation ? evaluation->status : QString())));
    auto *lower = new QFormLayout;
    lower->addRow(QStringLiteral("종합 의견"), comment_);
    lower->addRow(QStringLiteral("상태"), status_);
    column->addLayout(lower);

    FormDialogButtons::finish(*this, column, QStringLiteral("저장"), 440);
}

// Sliders nobody moved count too, so accepting the dialog untouched still yields a score for each
// criterion.
std::map<qint64, double> EvaluationDialog::scores() const {
    std::map<qint64, double> scores;
    for (std::size_t i = 0; i < criteria_.size(); ++i)
        scores[criteria_[i].id] = scoreOf(sliders_[i]->value());
    return scores;
}

std::optional<qint64> EvaluationDialog::evaluator() const {
    const std::optional<qint64> picked = evaluator_->value();
    return picked ? picked : storedEvaluator_;
}

// A comment of nothing but spaces or line breaks counts as none, so callers never receive an empty
// string.
std::optional<QString> EvaluationDialog::comment() const {
    const QString text = comment_->toPlainText().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QString EvaluationDialog::status() const { return status_->currentData().toString(); }
