/*
 * Offers one switch that fills in or removes the sample records. build() draws it from the saved
 * choice in the appearance controller, and switchSample() lets the HR controller change the
 * records before that choice is saved. When the operator declines or the change fails, refresh()
 * draws the switch again from the unchanged choice.
 */
#include "ui/settings/sample_data_panel.h"

#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/guarded_call.h"
#include "ui/components/message_bar.h"
#include "ui/settings/confirm_dialog.h"
#include "ui/settings/settings_parts.h"
#include "ui/settings/switch_row.h"
#include "utils/app_error.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

SampleDataPanel::SampleDataPanel(HrController &hr, AppearanceController &appearance,
                                 QWidget *parent)
    : RebuiltPanel(parent), hr_(hr), appearance_(appearance) {
    setObjectName(QStringLiteral("sampleDataPanel"));
    follow(appearance_);
    // Called here and not in the base constructor, because build() is pure virtual there and needs
    // both controller references.
    refresh();
}

QWidget *SampleDataPanel::build() {
    QVBoxLayout *column = nullptr;
    QWidget *body = newBody(QStringLiteral("가상 데이터"), &column);
    // Two of the shipped sample company's employees.
    column->addWidget(SettingsParts::faintNote(
        QStringLiteral(
            "켜면 김도윤·이서준 같은 예시 사원과 7월 급여·휴가·계약이 목록에 채워집니다. "
            "끄면 그 예시만 삭제되고, 직접 입력한 사원은 그대로 남습니다."),
        body));
    const bool on = appearance_.config().showSampleData;
    QVBoxLayout *rows = nullptr;
    QFrame *card = SettingsParts::card(body, &rows);
    auto *row = new SwitchRow(
        QStringLiteral("가상 데이터 표시"),
        on ? QStringLiteral("예시 사원이 화면에 있습니다.")
           : QStringLiteral("예시 사원이 없습니다."),
        on, [this](bool value) { switchSample(value); }, card);
    // Each rebuild makes a new switch, so a pointer from sampleSwitch() must not be kept across a
    // refresh.
    switch_ = row->toggle();
    rows->addWidget(row);
    column->addWidget(card);
    return body;
}

void SampleDataPanel::switchSample(bool on) {
    if (!on) {
        const QPointer<SampleDataPanel> self(this);
        const bool confirmed =
            ConfirmDialog::ask(this, QStringLiteral("가상 데이터 끄기"),
                               QStringLiteral("예시 사원과 그 급여·휴가·계약이 삭제됩니다. 직접 "
                                              "등록한 데이터는 지우지 않습니다."),
                               QStringLiteral("삭제"));
        // The panel may be gone by the time the question is answered, so this test comes before
        // any use of its members.
        if (!self) return;
        if (!confirmed) {
            refresh();  // the switch goes back on
            return;
        }
    }
    try {
        hr_.applySampleDataVisibility(on);
    } catch (const std::exception &e) {
        // Refused, nothing changed: the switch goes back to what the files and the saved
        // choice still say, and the sentence names what stood in the way.
        refresh();
        MessageBar::show(this, errorText(e), MessageBar::Tone::Danger);
        return;
    }
    // Reached only when the records were changed without an exception, so a refused change never
    // alters the saved choice.
    appearance_.rememberSampleDataPref(on);
}
