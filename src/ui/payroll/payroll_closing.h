#pragma once

#include <QtGlobal>

class HrController;
class QWidget;

// The closing actions of a pay month, asked through the screen prompts and reported on the
// message bar with the store's sentence alone. Each stops silently when the operator cancels a
// step or the screen went away meanwhile. A signature is taken only after the store has said
// the change may go ahead, and is stored together with it, so a refused month keeps none.
class PayrollClosing {
public:
    PayrollClosing() = delete;

    // Readiness findings, the comparison review, the approver's signature, then "CONFIRMED".
    static void confirm(QWidget *screen, HrController &hr, qint64 periodId);
    static void markPaid(QWidget *screen, HrController &hr, qint64 periodId);
    // Reason, the administrator password while the access lock is on, a signature.
    static void unconfirm(QWidget *screen, HrController &hr, qint64 periodId);
    // The comparison with the previous month, for viewing.
    static void showComparison(QWidget *screen, HrController &hr, qint64 periodId);
};
