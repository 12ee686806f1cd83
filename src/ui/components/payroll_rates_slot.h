#pragma once

class HrController;
class QWidget;

// The payroll rates panel of the settings screen, made by the payroll screens; null while they
// provide none, and the screen then leaves its place empty.
QWidget *createPayrollRatesPanel(HrController &hr, QWidget *parent);
