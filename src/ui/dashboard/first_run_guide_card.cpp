/*
 * Builds its card once, in the constructor: a header, a short explanation and a flow of three
 * buttons, two of them numbered in the order the work should be done. Two buttons navigate through
 * the holder, while the employee button runs the callback given at construction. The holder is
 * kept by reference, so it must outlive the card.
 */
#include "ui/dashboard/first_run_guide_card.h"

#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/dashboard/dashboard_card_parts.h"
#include "ui/components/dashboard_icons.h"
#include "ui/components/plain_label.h"
#include "ui/layout/flow_layout.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FirstRunGuideCard::FirstRunGuideCard(HrController &hr, std::function<void()> openEmployeeForm,
                                     QWidget *parent)
    : QFrame(parent), hr_(hr), openEmployeeForm_(std::move(openEmployeeForm)) {
    const AppColors &colors = AppColors::current();
    QVBoxLayout *column =
        DashboardCardParts::dressCard(this, QStringLiteral("firstRunGuideCard"), 10);
    column->addLayout(DashboardCardParts::header(this, DashboardIcon::rocket,
                                                 QStringLiteral("우리 회사 실무 시작하기")));
    column->addWidget(plainLabel(QStringLiteral("현재 등록된 사원이 없습니다. 아래 순서대로 우리 "
                                                "회사 기준을 먼저 넣으면 급여 계산·명세서·계약서가 "
                                                "바로 이어집니다."),
                                 UiFonts::sized(13), colors.textMuted, this));

    // The flow starts without a parent because the card already has its column as layout;
    // addLayout below adopts it.
    auto *buttons = new FlowLayout(nullptr, 8, 8);
    QPushButton *company =
        DashboardCardParts::tonal(QStringLiteral("1. 회사정보·직인·공휴일 설정"), this,
                                  DashboardIcons::icon(DashboardIcon::building));
    // Tab 4 is "회사정보", where the company, its seal and the pay day are entered first.
    connect(company, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { hr_.openNav(QStringLiteral("master"), 4); }); });
    buttons->addWidget(company);
    QPushButton *employee = DashboardCardParts::tonal(
        QStringLiteral("2. 첫 사원 등록"), this, DashboardIcons::icon(DashboardIcon::personAdd));
    // The click reads the callback from the member, which took it over by move, so it still exists
    // long after the constructor has returned. With the card as context object, the connection
    // ends when the card is destroyed.
    connect(employee, &QPushButton::clicked, this,
            [this] { guardedCall(this, openEmployeeForm_); });
    buttons->addWidget(employee);
    QPushButton *sample =
        DashboardCardParts::outlined(QStringLiteral("연습용 가상 데이터 다시 켜기"), this,
                                     DashboardIcons::icon(DashboardIcon::flask));
    // No tab is passed here, so openNav falls back on its default one.
    connect(sample, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { hr_.openNav(QStringLiteral("settings")); }); });
    buttons->addWidget(sample);
    column->addLayout(buttons);
}
