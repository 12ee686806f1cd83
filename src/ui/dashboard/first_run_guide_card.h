#pragma once

#include <QFrame>

#include <functional>

class HrController;

// The greeting of a company without employees: where to start (company master data, the first
// employee, the sample-data switch). It only navigates.
class FirstRunGuideCard : public QFrame {
    Q_OBJECT

public:
    // `openEmployeeForm` opens the form for a new employee as a page of its own.
    FirstRunGuideCard(HrController &hr, std::function<void()> openEmployeeForm,
                      QWidget *parent = nullptr);

private:
    HrController &hr_;
    std::function<void()> openEmployeeForm_;
};
