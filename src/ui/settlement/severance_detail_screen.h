#pragma once

#include "models/severance_settlement.h"
#include "ui/components/settlement_page.h"

#include <optional>

class LinesCard;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class SectionTitle;

// One stored severance settlement: its figures as stored, the live three-month card, the
// recalculation with an optional manual total, the signed confirmation after which it is
// read-only, and the way on to the leave allowance of the leaving employee.
class SeveranceDetailScreen : public SettlementPage {
    Q_OBJECT

public:
    SeveranceDetailScreen(const ShellContext &context, qint64 settlementId,
                          QWidget *parent = nullptr);

    qint64 settlementId() const { return settlementId_; }
    const std::optional<SeveranceSettlement> &settlement() const { return settlement_; }
    QStringList figureLines() const;
    // Empty while the section is left out.
    QStringList monthLines() const;
    QLineEdit *wage3mField() const { return wage3m_; }
    bool leaveLinkShown() const;
    QPushButton *recalculateButton() const { return recalculate_; }
    QPushButton *confirmButton() const { return confirm_; }
    QPushButton *editButton() const { return edit_; }

    void recalculate();
    void confirm();
    void edit();
    void openLeaveAllowance();

protected:
    void refresh() override;

private:
    bool leaveLinkDue(const SeveranceSettlement &s) const;

    qint64 settlementId_;
    std::optional<SeveranceSettlement> settlement_;
    // Only a total the operator typed is stored as manual; the one filled in is the stored one.
    bool wage3mEdited_ = false;
    QPushButton *recalculate_;
    QPushButton *confirm_;
    QPushButton *edit_;
    LinesCard *figures_;
    QWidget *manualSection_;
    QLineEdit *wage3m_;
    QWidget *monthSection_;
    LinesCard *months_;
    QWidget *leaveLink_;
};
