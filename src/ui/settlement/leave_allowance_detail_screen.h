#pragma once

#include "models/leave_allowance_settlement.h"
#include "ui/components/settlement_page.h"

#include <optional>

class LinesCard;
class QLineEdit;
class QPushButton;
class QWidget;

// One stored leave-allowance settlement: its figures, the live preview, the recalculation, the
// signed confirmation that books the days as used, and the posting of a confirmed allowance
// into an unlocked pay month.
class LeaveAllowanceDetailScreen : public SettlementPage {
    Q_OBJECT

public:
    LeaveAllowanceDetailScreen(const ShellContext &context, qint64 settlementId,
                               QWidget *parent = nullptr);

    qint64 settlementId() const { return settlementId_; }
    const std::optional<LeaveAllowanceSettlement> &settlement() const { return settlement_; }
    QStringList figureLines() const;
    QStringList previewLines() const;
    QLineEdit *remainingField() const { return remaining_; }
    QPushButton *recalculateButton() const { return recalculate_; }
    QPushButton *confirmButton() const { return confirm_; }
    QPushButton *editButton() const { return edit_; }
    QPushButton *postButton() const { return post_; }

    void recalculate();
    void confirm();
    void edit();
    void postToPayroll();

protected:
    void refresh() override;

private:
    qint64 settlementId_;
    std::optional<LeaveAllowanceSettlement> settlement_;
    bool remainingEdited_ = false;
    QPushButton *recalculate_;
    QPushButton *confirm_;
    QPushButton *edit_;
    QPushButton *post_;
    LinesCard *figures_;
    QWidget *manualSection_;
    QLineEdit *remaining_;
    QWidget *previewSection_;
    LinesCard *preview_;
};
