/*
 * Shows the theme presets as a wrapping grid of cards and, outside first-run mode, the font and
 * text scale fields below it. The constructor builds the fixed widgets once and leaves colours,
 * sizes and selection to refresh(), which runs at the end of construction and again on each
 * changed signal of the controller. User choices are not applied to the widgets here: they go to
 * the controller, and the display follows from its signal. In first-run mode a pick also reports
 * back through onThemePicked_, but only after the controller call has succeeded.
 */
#include "ui/settings/appearance_settings_panel.h"

#include "state/appearance_controller.h"
#include "theme/app_theme.h"
#include "ui/components/guarded_call.h"
#include "ui/components/labeled_dropdown.h"
#include "ui/layout/responsive_tile_grid.h"
#include "ui/settings/theme_option_card.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Fixed-size items left to right, wrapping into rows.
class WrapLayout : public QLayout {
public:
    WrapLayout(QWidget *parent, int spacing) : QLayout(parent), gap_(spacing) {
        setContentsMargins(0, 0, 0, 0);
    }
    ~WrapLayout() override {
        // takeAt() returns null for an index out of range, which ends this loop once the list is
        // empty. The layout owns its items, while the widgets inside them belong to their parent.
        while (QLayoutItem *item = takeAt(0)) {
            delete item;
        }
    }
    void addItem(QLayoutItem *item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    // value() yields null past the end, as QLayout expects from itemAt() when it walks the items
    // by index.
    QLayoutItem *itemAt(int index) const override { return items_.value(index); }
    QLayoutItem *takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // A dry run of arrange() that moves nothing, so the height reported for a width comes from the
    // same wrapping that setGeometry() later applies.
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect &rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }
    QSize sizeHint() const override { return minimumSize(); }
    // The largest width and the largest height among the items, enough for a single column. The
    // real height depends on the width and comes from heightForWidth().
    QSize minimumSize() const override {
        QSize size;
        for (const QLayoutItem *item : items_) {
            size = size.expandedTo(item->sizeHint());
        }
        return size;
    }

private:
    // Walks the items once, keeping the next free position and the height of the current row, and
    // returns the total height used. Geometry is set only when place is true. Without items the
    // result is 0.
    int arrange(const QRect &rect, bool place) const {
        int x = rect.x();
        int y = rect.y();
        int rowHeight = 0;
        for (QLayoutItem *item : items_) {
            const QSize hint = item->sizeHint();
            // right() is the last pixel inside the rectangle, hence the + 1. In a 412 px row, two
            // 200 px items with a gap of 12 end exactly at 412 and stay together; a third would
            // start at 424 and wraps. The first test keeps an item wider than the row from
            // wrapping before anything stands in that row.
            if (x > rect.x() && x + hint.width() > rect.right() + 1) {
                x = rect.x();
                y += rowHeight + gap_;
                rowHeight = 0;
            }
            if (place) {
                item->setGeometry(QRect(QPoint(x, y), hint));
            }
            x += hint.width() + gap_;
            rowHeight = std::max(rowHeight, hint.height());
        }
        // The last row has not been added to y yet, and no gap follows it. Two rows of 100 px with
        // a gap of 12 give 212.
        return y + rowHeight - rect.y();
    }

    QList<QLayoutItem *> items_;
    int gap_;
};

// A scaled font size as a style sheet value, rounded to whole pixels and at least 1: base 18 at
// scale 1.1 is 19.8 and becomes "20px".
QString px(double base, double scale) {
    return QString::number(std::max(1, qRound(base * scale))) + QStringLiteral("px");
}

QLabel *plainLabel(QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

AppearanceSettingsPanel::AppearanceSettingsPanel(AppearanceController &controller,
                                                 bool initialThemeSelection,
                                                 std::function<void()> onThemePicked,
                                                 QWidget *parent)
    : QWidget(parent), controller_(controller), initialThemeSelection_(initialThemeSelection),
      onThemePicked_(std::move(onThemePicked)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    heading_ = plainLabel(this);
    heading_->setText(QStringLiteral("화면 스타일"));
    column->addWidget(heading_);
    column->addSpacing(6);
    intro_ = plainLabel(this);
    intro_->setWordWrap(true);
    intro_->setText(initialThemeSelection_
                        ? QStringLiteral("첫 실행입니다. 25가지 스타일 중 하나를 선택하면 바로 "
                                         "저장되고 메인 화면으로 이동합니다.")
                        : QStringLiteral("화이트, 블랙, 파스텔을 포함한 25가지 스타일 중 원하는 "
                                         "화면 색 구성을 선택할 수 있습니다."));
    column->addWidget(intro_);
    column->addSpacing(12);

    auto *badges = new QHBoxLayout;
    badges->setSpacing(8);
    presetBadge_ = plainLabel(this);
    presetBadge_->setObjectName(QStringLiteral("presetBadge"));
    brightnessBadge_ = plainLabel(this);
    brightnessBadge_->setObjectName(QStringLiteral("brightnessBadge"));
    badges->addWidget(presetBadge_);
    badges->addWidget(brightnessBadge_);
    badges->addStretch(1);
    column->addLayout(badges);
    column->addSpacing(16);

    auto *cardArea = new QWidget(this);
    auto *wrap = new WrapLayout(cardArea, 12);
    for (const AppColors &preset : AppColors::presets()) {
        auto *card = new ThemeOptionCard(preset, cardArea);
        const QString id = preset.id;
        // The id is captured by value because the loop's reference to the preset ends with each
        // pass.
        connect(card, &QAbstractButton::clicked, this, [this, id] { pickTheme(id); });
        wrap->addWidget(card);
        cards_.push_back(card);
    }
    column->addWidget(cardArea);

    // In first-run mode these members stay null, so code that touches them has to test the same
    // flag, as refresh() does.
    if (!initialThemeSelection_) {
        column->addSpacing(28);
        settingsHeading_ = plainLabel(this);
        settingsHeading_->setText(QStringLiteral("화면 설정"));
        column->addWidget(settingsHeading_);
        column->addSpacing(6);
        settingsNote_ = plainLabel(this);
        settingsNote_->setWordWrap(true);
        settingsNote_->setText(
            QStringLiteral("기본은 현재 앱 기본값으로 유지되며, 사용자가 선택한 경우에만 전체 화면 "
                           "폰트와 글자 배율이 바뀝니다. "
                           "설치되지 않은 폰트는 시스템 기본 글꼴로 대체될 수 있습니다."));
        column->addWidget(settingsNote_);
        column->addSpacing(12);

        fieldsHolder_ = new QVBoxLayout;
        fieldsHolder_->setContentsMargins(0, 0, 0, 0);
        column->addLayout(fieldsHolder_);
        column->addSpacing(12);

        defaultsNote_ = plainLabel(this);
        defaultsNote_->setText(QStringLiteral("기본값: Segoe UI / 100%"));
        column->addWidget(defaultsNote_);
    }
    column->addStretch(1);

    connect(&controller_, &AppearanceController::changed, this, &AppearanceSettingsPanel::refresh);
    // The labels and cards have no colours or sizes until this call, so it must come after all of
    // them are built.
    refresh();
}

void AppearanceSettingsPanel::rebuildFields() {
    // The fields are made anew for each stored choice, so they always show what is stored.
    if (fields_) {
        // Hiding takes the old fields out of the layout at once. Deletion waits for the event
        // loop, since this can run while a signal of one of these very boxes is still being
        // handled, and deleting it there would pull the object from under its own call.
        fields_->hide();
        fields_->deleteLater();
    }
    const AppearanceConfig &config = controller_.config();
    QList<DropdownItem<QString>> fonts;
    for (const auto &option : AppTheme::screenFontOptions()) {
        fonts.append({option.id, option.label});
    }
    QList<DropdownItem<QString>> scales;
    for (const auto &option : AppTheme::textScaleOptions()) {
        scales.append({option.id, option.label});
    }
    // Both fields start from the stored ids after normalizing, and their callbacks only tell the
    // controller. The pointers are replaced on each rebuild, so a box obtained earlier must not be
    // kept across a refresh.
    fontField_ = new LabeledDropdown<QString>(
        QStringLiteral("화면 폰트"), AppTheme::normalizeScreenFontId(config.screenFontId), fonts,
        [this](const QString &id) { controller_.updateScreenFontId(id); });
    fontField_->comboBox()->setObjectName(QStringLiteral("screenFontBox"));
    scaleField_ = new LabeledDropdown<QString>(
        QStringLiteral("글자 배율"), AppTheme::normalizeTextScaleId(config.textScaleId), scales,
        [this](const QString &id) { controller_.updateTextScaleId(id); });
    scaleField_->comboBox()->setObjectName(QStringLiteral("textScaleBox"));
    fields_ = new ResponsiveTileGrid({fontField_, scaleField_}, 220, 16, 16, 2, this);
    fieldsHolder_->addWidget(fields_);
}

// Null in first-run mode, where no fields are built; otherwise the box of the latest rebuild.
QComboBox *AppearanceSettingsPanel::fontBox() const {
    return fontField_ ? fontField_->comboBox() : nullptr;
}

QComboBox *AppearanceSettingsPanel::scaleBox() const {
    return scaleField_ ? scaleField_->comboBox() : nullptr;
}

void AppearanceSettingsPanel::refresh() {
    const AppColors &theme = controller_.themeColors();
    const double scale = controller_.textScale();
    const AppearanceConfig &config = controller_.config();
    // The badges describe the preset looked up by the stored theme id, while the colours of the
    // panel itself come from the controller's current theme.
    const AppColors &stored = AppTheme::presetById(config.themeId);

    heading_->setStyleSheet(QStringLiteral("color: %1; font-size: %2; font-weight: 700;")
                                .arg(theme.text.name(), px(18, scale)));
    intro_->setStyleSheet(
        QStringLiteral("color: %1; font-size: %2;").arg(theme.textFaint.name(), px(12, scale)));
    presetBadge_->setText(stored.label);
    presetBadge_->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2; border-radius: 10px; padding: 4px 10px; "
                       "font-size: %3; font-weight: 600;")
            .arg(theme.accentSoft.name(), theme.text.name(), px(12, scale)));
    brightnessBadge_->setText(stored.isDark() ? QStringLiteral("다크") : QStringLiteral("라이트"));
    brightnessBadge_->setStyleSheet(
        QStringLiteral(
            "background-color: %1; color: %2; border: 1px solid %3; border-radius: 10px; "
            "padding: 3px 10px; font-size: %4; font-weight: 600;")
            .arg(theme.surfaceMuted.name(), theme.textMuted.name(), theme.border.name(),
                 px(12, scale)));

    // The scale has to be set before the size hint is read, and the tallest card is known only
    // after the whole pass, so fixing the sizes needs a second loop. Hints of 120, 134 and 128
    // make all three cards 134 high. The fixed size is also what WrapLayout then sees as each
    // card's size hint.
    int tallest = 0;
    for (ThemeOptionCard *card : cards_) {
        card->setTextScale(scale);
        card->setSelected(card->preset().id == config.themeId, theme.accent);
        tallest = std::max(tallest, card->sizeHint().height());
    }
    // One height for all cards keeps the rows even.
    for (ThemeOptionCard *card : cards_) {
        card->setFixedSize(ThemeOptionCard::kWidth, tallest);
    }

    if (!initialThemeSelection_) {
        settingsHeading_->setStyleSheet(
            QStringLiteral("color: %1; font-size: %2; font-weight: 700;")
                .arg(theme.text.name(), px(18, scale)));
        settingsNote_->setStyleSheet(
            QStringLiteral("color: %1; font-size: %2;").arg(theme.textFaint.name(), px(12, scale)));
        defaultsNote_->setStyleSheet(QStringLiteral("color: %1; font-size: %2; font-weight: 700;")
                                         .arg(theme.textMuted.name(), px(12, scale)));
        rebuildFields();
    }
}

void AppearanceSettingsPanel::pickTheme(const QString &presetId) {
    if (!initialThemeSelection_) {
        // The panel does no more after this call: the selected card and the badges change when the
        // controller's signal reaches refresh().
        guardedCall(this, [this, presetId] { controller_.updateThemeId(presetId); });
        return;
    }
    const QPointer<AppearanceSettingsPanel> self(this);
    // Set only after the controller call returns, so an exception leaves it false and the
    // first-run dialog stays open for another pick.
    bool saved = false;
    guardedCall(this, [this, presetId, &saved] {
        controller_.completeInitialThemeSelection(presetId);
        saved = true;
    });
    // The first run ends only once the choice is on disk.
    if (self && saved && onThemePicked_) {
        // Whoever supplied the callback may close the window around this panel, so it is the last
        // step. The guarded pointer is tested first, because reading onThemePicked_ needs a living
        // panel.
        onThemePicked_();
    }
}
