#pragma once

#include "models/allowance_type.h"
#include "models/deduction_type.h"
#include "models/leave_type.h"
#include "ui/master/master_card_tab.h"

#include <QSet>

#include <optional>

// "수당·휴가": the allowance, deduction and leave type catalogues, one section each. The codes
// the payroll and leave rules depend on cannot be changed; nothing is deleted, only retired.
class PayCodeTab : public MasterCardTab {
    Q_OBJECT

public:
    explicit PayCodeTab(HrController &hr, QWidget *parent = nullptr);

    void editAllowance(const std::optional<AllowanceType> &row);
    void editDeduction(const std::optional<DeductionType> &row);
    void editLeave(const std::optional<LeaveType> &row);

    static const QSet<QString> &lockedAllowanceCodes();
    static const QSet<QString> &lockedDeductionCodes();
    static const QSet<QString> &lockedLeaveCodes();
    // The shortest decimal that reads back the same, with a digit after the point (1 as 1.0).
    static QString decimalText(double value);

protected:
    Content read() override;
};
