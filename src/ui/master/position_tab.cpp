/*
 * Lists the positions as cards and edits one, or a new one, in a form dialog. read() makes a card
 * per position holding a copy of it, and a click passes that copy to edit(); add() calls edit()
 * with none. edit() overlays the form's values on the position it started from and saves through
 * HrController.
 */
#include "ui/master/position_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "state/hr_controller.h"
#include "ui/master/master_form_dialog.h"

#include <QCheckBox>

PositionTab::PositionTab(HrController &hr, QWidget *parent)
    : MasterCardTab(hr, QStringLiteral("직위 추가"), parent) {
    setObjectName(QStringLiteral("positionTab"));
    // The first refresh belongs in this body: during the base constructor a virtual call would not
    // yet reach this class's read().
    refreshNow();
}

MasterCardTab::Content PositionTab::read() {
    Content content;
    content.headers = heading(QStringLiteral("직위"));
    for (const Position &p : hr().store().ops().positions(false)) {
        content.rows << codedCard(
            p.name, p.code,
            QStringLiteral("직급 %1  ·  %2")
                .arg(p.gradeLevel)
                .arg(p.isActive ? QStringLiteral("사용") : QStringLiteral("미사용")),
            [this, p] { edit(p); });
    }
    return content;
}

void PositionTab::edit(const std::optional<Position> &position) {
    Position fresh;
    fresh.gradeLevel = 60;
    fresh.isActive = true;
    const Position start = position.value_or(fresh);
    MasterFormDialog dialog(position ? QStringLiteral("직위 수정") : QStringLiteral("직위 추가"),
                            420, window());
    dialog.addText(PositionField::code, start.code);
    dialog.addText(PositionField::name, start.name);
    dialog.addText(PositionField::gradeLevel, QString::number(start.gradeLevel));
    dialog.addSwitch(PositionField::active, start.isActive);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        Position saved = start;
        saved.code = dialog.trimmed(PositionField::code);
        saved.name = dialog.trimmed(PositionField::name);
        // The 60 is the same number a new position starts with, and it is passed for existing
        // positions too, whatever grade they had.
        saved.gradeLevel = dialog.wholeNumber(PositionField::gradeLevel, 60);
        saved.isActive = dialog.toggle(PositionField::active)->isChecked();
        hr().savePosition(saved);
    });
}
