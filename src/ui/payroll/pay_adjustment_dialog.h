#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

// "급여 라인 조정": 구분 (지급 or 공제), 항목명 (default "조정") and 금액(원).
class PayAdjustmentDialog : public QDialog {
    Q_OBJECT

public:
    explicit PayAdjustmentDialog(QWidget *parent = nullptr);

    // "ALLOWANCE" or "DEDUCTION".
    QString kind() const;
    QString name() const;
    QString amountText() const;

    QComboBox *kindBox() const { return kind_; }
    QLineEdit *nameField() const { return name_; }
    QLineEdit *amountField() const { return amount_; }

private:
    QComboBox *kind_;
    QLineEdit *name_;
    QLineEdit *amount_;
};
