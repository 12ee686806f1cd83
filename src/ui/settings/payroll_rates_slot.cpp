/*
 * Offers no panel: the result is null, which callers must check.
 */
#include "ui/settings/payroll_rates_slot.h"

QWidget *createPayrollRatesPanel(HrController &, QWidget *) { return nullptr; }
