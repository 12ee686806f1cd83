#pragma once

#include <QDialog>

class QLineEdit;

// "평가 기준 추가": a code (blank: one is made), a name and a weight (20 unless a whole number).
class EvaluationCriterionDialog : public QDialog {
    Q_OBJECT

public:
    explicit EvaluationCriterionDialog(QWidget *parent = nullptr);

    QLineEdit *codeField() const { return code_; }
    QLineEdit *nameField() const { return name_; }
    QLineEdit *weightField() const { return weight_; }

    QString code() const;
    QString name() const;
    qint64 weight() const;

private:
    QLineEdit *code_;
    QLineEdit *name_;
    QLineEdit *weight_;
};
