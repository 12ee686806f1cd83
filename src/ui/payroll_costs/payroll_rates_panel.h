#pragma once

#include "models/payroll_rates.h"
#include "ui/components/refreshing_page.h"

#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;

// "4대보험·원천징수 요율": the payroll settings every calculation uses, read again on every
// notification, and the button that edits them. Shown in the settings screen and in the rates
// tab of the master data; in both the edit needs the settings capability open, so a locked
// settings screen cannot be bypassed through the master data.
class PayrollRatesPanel : public RefreshingPage {
    Q_OBJECT

public:
    explicit PayrollRatesPanel(HrController &hr, QWidget *parent = nullptr);

    // "국민연금 근로자  ·  4.75%  ·  하한 …", in order.
    QStringList rowTexts() const;
    QPushButton *editButton() const { return edit_; }
    QLabel *lockedNote() const { return lockedNote_; }
    bool canEdit() const;

    // The dialog over the settings shown; "저장" writes them through the holder.
    void edit();

protected:
    void refresh() override;

private:
    PayrollRates shown_;
    QList<QLabel *> rows_;
    QPushButton *edit_;
    QLabel *lockedNote_;
};
