#pragma once

#include "models/employee.h"
#include "models/evaluation.h"
#include "models/evaluation_criterion.h"
#include "models/evaluation_score.h"

#include <QDialog>

#include <map>
#include <optional>
#include <vector>

class ChoicePicker;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSlider;

// "<name> 평가": one employee's scores in a cycle, one slider in steps of 0.5 per active
// criterion, with the evaluator, the overall comment and the status.
class EvaluationDialog : public QDialog {
    Q_OBJECT

public:
    EvaluationDialog(const QString &employeeName, const std::vector<Employee> &active,
                     const std::vector<EvaluationCriterion> &criteria,
                     const std::vector<EvaluationScore> &stored,
                     const std::optional<Evaluation> &evaluation, QWidget *parent = nullptr);

    ChoicePicker *evaluatorField() const { return evaluator_; }
    QPlainTextEdit *commentField() const { return comment_; }
    QComboBox *statusField() const { return status_; }
    QSlider *slider(int criterion) const {
        return sliders_.at(static_cast<std::size_t>(criterion));
    }
    QLabel *scoreLine(int criterion) const {
        return lines_.at(static_cast<std::size_t>(criterion));
    }

    // A score for every criterion shown.
    std::map<qint64, double> scores() const;
    // The evaluator kept when none is picked: a stored one who left stays.
    std::optional<qint64> evaluator() const;
    std::optional<QString> comment() const;
    QString status() const;

private:
    std::vector<EvaluationCriterion> criteria_;
    std::optional<qint64> storedEvaluator_;
    ChoicePicker *evaluator_;
    std::vector<QSlider *> sliders_;
    std::vector<QLabel *> lines_;
    QPlainTextEdit *comment_;
    QComboBox *status_;
};
