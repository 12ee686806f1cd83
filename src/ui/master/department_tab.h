#pragma once

#include "models/department.h"
#include "ui/master/master_card_tab.h"

#include <QSet>

#include <optional>
#include <vector>

// "부서": every department, inactive ones included, by sort order; a card opens its dialog.
class DepartmentTab : public MasterCardTab {
    Q_OBJECT

public:
    explicit DepartmentTab(HrController &hr, QWidget *parent = nullptr);

    // The add dialog (none) or the edit dialog of a department, then the save.
    void edit(const std::optional<Department> &department);
    // The department and everything under it: what may not become its parent.
    static QSet<qint64> subtreeOf(const std::vector<Department> &departments, qint64 id);

protected:
    Content read() override;
    void add() override { edit(std::nullopt); }

private:
    std::vector<Department> departments_;
};
