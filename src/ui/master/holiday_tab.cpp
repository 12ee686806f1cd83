/*
 * Lists the stored holidays with a delete action on each card, edits one in a form, and inserts a
 * whole year's public holidays at once. year_ links the parts: the picker writes it and seedYear()
 * reads it. It outlives the header widgets, which read() builds anew each time, and it does not
 * filter the list.
 */
#include "ui/master/holiday_tab.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/choice_picker.h"
#include "ui/components/component_icons.h"
#include "ui/components/date_field.h"
#include "ui/components/empty_state.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "ui/master/master_form_dialog.h"
#include "ui/master/master_save.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

// year_ must have its value before refreshNow(), because read() passes it to the picker as the
// selected year.
HolidayTab::HolidayTab(HrController &hr, QWidget *parent)
    : MasterCardTab(hr, QStringLiteral("공휴일 추가"), parent), year_(QDate::currentDate().year()) {
    setObjectName(QStringLiteral("holidayTab"));
    refreshNow();
}

MasterCardTab::Content HolidayTab::read() {
    Content content;
    content.headers =
        heading(QStringLiteral("공휴일"),
                QStringLiteral("급여 소정일·휴일수당 계산에 사용합니다. 항목을 눌러 수정합니다."));
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 4, 0, 4);
    // Every read() points yearPicker_ at a new picker, so ask yearPicker() again after a refresh
    // instead of keeping the old pointer.
    yearPicker_ = new ChoicePicker(QString(), bar);
    yearPicker_->setObjectName(QStringLiteral("yearPicker"));
    const int current = QDate::currentDate().year();
    // In 2025 the bounds passed are 2023 and 2030. They follow today's date at each read, while
    // year_ stays as picked.
    yearPicker_->setChoices(ChoicePicker::yearSpan(current - 2, current + 5), year_);
    connect(yearPicker_, &ChoicePicker::picked, this,
            [this](qint64 y) { year_ = static_cast<int>(y); });
    auto *seed = new QPushButton(QStringLiteral("관공서 공휴일 넣기"), bar);
    seed->setObjectName(QStringLiteral("seedButton"));
    seed->setProperty("variant", QStringLiteral("tonal"));
    connect(seed, &QPushButton::clicked, this, [this] { run([this] { seedYear(); }); });
    row->addWidget(yearPicker_);
    row->addWidget(seed);
    row->addStretch(1);
    content.headers << bar;

    for (const Holiday &h : hr().store().work().holidays()) {
        const qint64 id = h.id;
        // Both lambdas own what they need, h for editing and id for deleting, since the loop's
        // list does not last until the tap. The delete runs without asking first.
        content.rows << withDelete(
            card(h.holidayDate + QStringLiteral("  ") + h.name,
                 h.isPaid ? QStringLiteral("유급") : QStringLiteral("무급"),
                 [this, h] { edit(h); }),
            [this, id] { saveShowingError(this, [&] { hr().deleteHoliday(id); }); });
    }
    content.empty =
        new EmptyState(ComponentIcons::calendar(), QStringLiteral("등록된 공휴일이 없습니다."),
                       QStringLiteral("급여 소정일·휴일수당 계산에 사용합니다."), nullptr, true);
    return content;
}

void HolidayTab::edit(const std::optional<Holiday> &holiday) {
    Holiday fresh;
    // A new holiday starts as paid.
    fresh.isPaid = true;
    const Holiday start = holiday.value_or(fresh);
    MasterFormDialog dialog(holiday ? QStringLiteral("공휴일 수정") : QStringLiteral("공휴일 추가"),
                            420, window());
    dialog.addDate(HolidayField::date, start.holidayDate);
    dialog.addText(HolidayField::name, start.name);
    dialog.addSwitch(HolidayField::paid, start.isPaid);
    dialog.finish();
    dialog.runUntilSaved(this, [&] {
        Holiday saved = start;
        saved.holidayDate = dialog.trimmed(HolidayField::date);
        saved.name = dialog.trimmed(HolidayField::name);
        saved.isPaid = dialog.toggle(HolidayField::paid)->isChecked();
        hr().saveHoliday(saved);
    });
}

void HolidayTab::seedYear() {
    // Copied before the question, so the insert uses the year the user was asked about even if
    // year_ changes meanwhile.
    const int year = year_;
    // The tab may be destroyed while the question is open. The QPointer then turns null, and the
    // check after the answer returns before any member is touched.
    QPointer<HolidayTab> self(this);
    QuestionRequest question;
    question.title = QStringLiteral("관공서 공휴일");
    question.text =
        QString::number(year) +
        QStringLiteral("년 설·추석 연휴와 대체공휴일을 넣습니다. 이미 있는 날짜는 건너뜁니다. "
                       "근로자의 날도 급여 소정일에 넣습니다.");
    question.yesLabel = QStringLiteral("넣기");
    const bool yes = ScreenPrompts::current().ask(this, question);
    if (!yes || !self) return;
    saveShowingError(this, [&] {
        // The count covers the new days: 15 reports "15일을 넣었습니다.", and 0 reports that all were
        // there already. If the insert throws, neither message is reached.
        const int count = hr().insertKoreanHolidays(year);
        MessageBar::show(self, count > 0 ? QStringLiteral("%1일을 넣었습니다.").arg(count)
                                         : QStringLiteral("이미 모두 있습니다."));
    });
}
