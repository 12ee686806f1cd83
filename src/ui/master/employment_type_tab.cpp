/*
 * Shows the employment types as cards and edits one in a form. No list is kept between reads: each
 * card carries its own copy of its type into edit(), which starts the form from that copy, or from
 * defaults for a new entry, and passes the result to the controller.
 */
#include "ui/master/employment_type_tab.h"

#include "db/hr_store.h"
#include "db/org_repository.h"
#include "state/hr_controller.h"
#include "ui/components/trimmed_or_none.h"
#include "ui/master/master_form_dialog.h"

#include <QCheckBox>

EmploymentTypeTab::EmploymentTypeTab(HrController &hr, QWidget *parent)
    : MasterCardTab(hr, QStringLiteral("고용형태 추가"), parent) {
    setObjectName(QStringLiteral("employmentTypeTab"));
    refreshNow();
}

MasterCardTab::Content EmploymentTypeTab::read() {
    Content content;
    content.headers = heading(
        QStringLiteral("고용형태"),
        QStringLiteral("표준 / 아르바이트 / 단시간 / 일용 / 외국인 근로계약서 구분에 사용합니다."));
    for (const EmploymentType &t : hr().store().org().employmentTypes(false)) {
        // Name "일용" with code "DAILY" gives the title "일용  (DAILY)". The card does not tell
        // whether the type is active; that is seen in the form. t is captured by value because the
        // loop's list is gone by the time of a tap.
        content.rows << card(t.name + QStringLiteral("  (") + t.code + QStringLiteral(")"),
                             t.description.value_or(QString()), [this, t] { edit(t); });
    }
    return content;
}

void EmploymentTypeTab::edit(const std::optional<EmploymentType> &type) {
    EmploymentType fresh;
    // A new entry starts at 80, the same number given to wholeNumber() on saving, so keep the two
    // alike.
    fresh.sortOrder = 80;
    fresh.isActive = true;
    const EmploymentType start = type.value_or(fresh);
    MasterFormDialog dialog(
        type ? QStringLiteral("고용형태 수정") : QStringLiteral("고용형태 추가"), 420, window());
    dialog.addText(EmploymentTypeField::code, start.code);
    dialog.addText(EmploymentTypeField::name, start.name);
    dialog.addText(EmploymentTypeField::description, start.description.value_or(QString()));
    dialog.addText(EmploymentTypeField::sortOrder, QString::number(start.sortOrder));
    dialog.addSwitch(EmploymentTypeField::active, start.isActive);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        // Built from start so that the id of an edited type is kept and the save updates that
        // record's data.
        EmploymentType saved = start;
        saved.code = dialog.trimmed(EmploymentTypeField::code);
        saved.name = dialog.trimmed(EmploymentTypeField::name);
        // The description is optional in the record: a missing one enters the form as empty text,
        // and here the text is turned back into an optional.
        saved.description = trimmedOrNone(dialog.trimmed(EmploymentTypeField::description));
        saved.sortOrder = dialog.wholeNumber(EmploymentTypeField::sortOrder, 80);
        saved.isActive = dialog.toggle(EmploymentTypeField::active)->isChecked();
        hr().saveEmploymentType(saved);
    });
}
