/*
 * Lets the operator set the sidebar's share of the window width with a slider. Slider steps go to
 * moved(): during a drag they change the ratio only in memory, and releasing the handle saves it,
 * while a key press or a click beside the handle saves at once. In the other direction, the
 * controller's changed signal runs refresh(), which updates the label, the default button and the
 * slider.
 */
#include "ui/settings/sidebar_ratio_panel.h"

#include "state/appearance_controller.h"
#include "ui/components/guarded_call.h"
#include "ui/components/section_title.h"
#include "ui/components/ui_fonts.h"
#include "ui/settings/settings_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The slider moves in hundredths.
constexpr int kScale = 100;

// The second share is whatever remains of 100: 22 gives "22% : 78%".
QString bubbleText(int percent) {
    return QString::number(percent) + QStringLiteral("% : ") + QString::number(100 - percent) +
           QLatin1Char('%');
}

}  // namespace

SidebarRatioPanel::SidebarRatioPanel(AppearanceController &appearance, QWidget *parent)
    : QWidget(parent), appearance_(appearance) {
    setObjectName(QStringLiteral("sidebarRatioPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SectionTitle(QStringLiteral("화면 비율"), nullptr, this));
    column->addWidget(SettingsParts::faintNote(
        QStringLiteral("좌측 메뉴와 메인 화면의 가로 비율을 조절합니다. 좌측 메뉴 경계선을 "
                       "마우스로 좌우로 끌어서도 바로 바꿀 수 있습니다."),
        this));

    QVBoxLayout *rows = nullptr;
    QFrame *card = SettingsParts::card(this, &rows);
    rows->setContentsMargins(16, 10, 16, 12);
    rows->setSpacing(6);
    auto *line = new QHBoxLayout;
    label_ = SettingsParts::text(QString(), card, false);
    label_->setObjectName(QStringLiteral("sidebarRatioText"));
    label_->setFont(UiFonts::body(QFont::Bold));
    line->addWidget(label_, 1);
    default_ = new QPushButton(QStringLiteral("기본 비율"), card);
    default_->setProperty("variant", QStringLiteral("text"));
    // Saving no value clears the operator's choice; refresh() then shows kDefault and disables
    // this button.
    connect(default_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { appearance_.saveSidebarRatio(std::nullopt); }); });
    line->addWidget(default_);
    rows->addLayout(line);

    slider_ = new QSlider(Qt::Horizontal, card);
    slider_->setObjectName(QStringLiteral("sidebarRatioSlider"));
    // Rounding matters here, as 0.29 * 100 is slightly below 29 in floating point and a plain cast
    // would give 28.
    slider_->setRange(qRound(kMin * kScale), qRound(kMax * kScale));
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    rows->addWidget(slider_);
    connect(slider_, &QSlider::valueChanged, this,
            [this](int step) { guardedCall(this, [&] { moved(step); }); });
    // During a drag moved() does not save, so this is where the final position is stored: step 27
    // becomes 0.27.
    connect(slider_, &QSlider::sliderReleased, this, [this] {
        guardedCall(this, [this] {
            QToolTip::hideText();
            appearance_.saveSidebarRatio(slider_->value() / double(kScale));
        });
    });
    column->addWidget(card);

    connect(&appearance_, &AppearanceController::changed, this,
            [this] { guardedCall(this, [this] { refresh(); }); });
    refresh();
}

// Limits only what is shown. A stored value outside the range appears at the nearest bound and
// stays stored as it was.
double SidebarRatioPanel::shownRatio(const std::optional<double> &stored) {
    return std::clamp(stored.value_or(kDefault), kMin, kMax);
}

int SidebarRatioPanel::percent(double ratio) {
    return static_cast<int>(std::llround(ratio * 100.0));
}

// Takes the rounded percentage, so both numbers add up to 100: a ratio of 0.234 gives 23 and 77.
QString SidebarRatioPanel::ratioText(int p) {
    return QStringLiteral("좌측 메뉴 ") + QString::number(p) + QStringLiteral("%  :  메인 화면 ") +
           QString::number(100 - p) + QLatin1Char('%');
}

void SidebarRatioPanel::refresh() {
    const std::optional<double> stored = appearance_.config().sidebarRatio;
    const double ratio = shownRatio(stored);
    label_->setText(ratioText(percent(ratio)));
    default_->setEnabled(stored.has_value());
    // While the handle is held, its position belongs to the operator, and a notification must not
    // pull it away.
    if (!slider_->isSliderDown()) {
        // Without the blocker setValue() would emit valueChanged and moved() would save. A stored
        // 0.234 would turn into 0.23, and an unset ratio would be stored as the default.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(static_cast<int>(std::llround(ratio * kScale)));
    }
}

void SidebarRatioPanel::moved(int step) {
    const double ratio = step / double(kScale);
    if (!slider_->isSliderDown()) {
        // A key press or a click beside the handle is a finished change.
        appearance_.saveSidebarRatio(ratio);
        return;
    }
    // QSlider does not offer its handle rectangle publicly, so the option is filled in by hand and
    // the style is asked where the handle sits at this step.
    QStyleOptionSlider option;
    option.initFrom(slider_);
    option.orientation = Qt::Horizontal;
    option.minimum = slider_->minimum();
    option.maximum = slider_->maximum();
    option.sliderPosition = step;
    option.sliderValue = step;
    const QRect handle = slider_->style()->subControlRect(QStyle::CC_Slider, &option,
                                                          QStyle::SC_SliderHandle, slider_);
    // Tooltips take global coordinates; the bubble is placed 28 pixels above the handle's centre.
    QToolTip::showText(slider_->mapToGlobal(handle.center() - QPoint(0, 28)),
                       bubbleText(percent(ratio)), slider_);
    appearance_.setSidebarRatioInMemory(ratio);
}
