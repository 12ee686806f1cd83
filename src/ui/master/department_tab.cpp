/*
 * Lists the departments as cards and edits one at a time in a form. read() keeps the loaded list
 * in departments_, and edit() builds its parent choices from that same list, so the choices are as
 * fresh as the last read. Tapping a card or pressing the add button leads to edit(), which hands
 * the finished record to the controller.
 */
#include "ui/master/department_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "state/hr_controller.h"
#include "ui/master/master_form_dialog.h"

#include <QCheckBox>

DepartmentTab::DepartmentTab(HrController &hr, QWidget *parent)
    : MasterCardTab(hr, QStringLiteral("부서 추가"), parent) {
    setObjectName(QStringLiteral("departmentTab"));
    // The first fill runs here because a virtual call from the base constructor would not yet
    // reach this class's read().
    refreshNow();
}

MasterCardTab::Content DepartmentTab::read() {
    departments_ = hr().store().ops().departments(false);
    Content content;
    content.headers = heading(QStringLiteral("부서"));
    for (const Department &d : departments_) {
        // The lambda holds its own copy of d, since the next read() replaces departments_.
        content.rows << codedCard(d.name, d.code,
                                  d.isActive ? QStringLiteral("사용") : QStringLiteral("미사용"),
                                  [this, d] { edit(d); });
    }
    return content;
}

// Repeats whole passes because a child may be stored before its parent. With 3 (parent 2) listed
// before 2 (parent 1), subtreeOf(1) adds 2 in the first pass, 3 in the second, and stops after the
// third.
QSet<qint64> DepartmentTab::subtreeOf(const std::vector<Department> &departments, qint64 id) {
    QSet<qint64> subtree{id};
    // Grows until a pass adds nothing; a loop already stored cannot make it run forever.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Department &d : departments) {
            if (d.parentId && subtree.contains(*d.parentId) && !subtree.contains(d.id)) {
                subtree.insert(d.id);
                grew = true;
            }
        }
    }
    return subtree;
}

void DepartmentTab::edit(const std::optional<Department> &department) {
    Department fresh;
    fresh.isActive = true;
    const Department start = department.value_or(fresh);
    const QSet<qint64> excluded = department ? subtreeOf(departments_, start.id) : QSet<qint64>();
    // 0 stands for "no parent" inside the picker and becomes nullopt again on saving.
    QList<ChoicePicker::Choice> parents{{0, QStringLiteral("없음(최상위)")}};
    for (const Department &d : departments_) {
        if (!excluded.contains(d.id)) parents << ChoicePicker::Choice{d.id, d.name};
    }
    MasterFormDialog dialog(department ? QStringLiteral("부서 수정") : QStringLiteral("부서 추가"),
                            420, window());
    dialog.addText(DepartmentField::code, start.code);
    dialog.addText(DepartmentField::name, start.name);
    // A stored parent inside the excluded subtree is not among the choices, so the form starts at
    // 0. If 1 and 2 are each other's parent, editing 1 excludes both.
    const qint64 parent =
        start.parentId && !excluded.contains(*start.parentId) ? *start.parentId : 0;
    dialog.addChoice(DepartmentField::parent, parents, parent);
    dialog.addText(DepartmentField::sortOrder, QString::number(start.sortOrder));
    dialog.addSwitch(DepartmentField::active, start.isActive);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        // Starting from a copy keeps the id and whatever else the form does not show.
        Department saved = start;
        saved.code = dialog.trimmed(DepartmentField::code);
        saved.name = dialog.trimmed(DepartmentField::name);
        const qint64 chosen = dialog.choice(DepartmentField::parent)->value().value_or(0);
        saved.parentId = chosen == 0 ? std::nullopt : std::optional<qint64>(chosen);
        saved.sortOrder = dialog.wholeNumber(DepartmentField::sortOrder, 0);
        saved.isActive = dialog.toggle(DepartmentField::active)->isChecked();
        hr().saveDepartment(saved);
    });
}
