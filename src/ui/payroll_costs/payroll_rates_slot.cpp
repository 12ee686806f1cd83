/*
 * Hides the concrete panel class behind a function returning a plain QWidget.
 */
#include "ui/components/payroll_rates_slot.h"

#include "ui/payroll_costs/payroll_rates_panel.h"

QWidget *createPayrollRatesPanel(HrController &hr, QWidget *parent) {
    return new PayrollRatesPanel(hr, parent);
}
