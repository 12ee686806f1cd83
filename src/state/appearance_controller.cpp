/*
 * Keeps one appearance record in memory and passes changes on to the file through the config
 * service. An update normalizes its input, changes a copy of the current record and hands that
 * copy to `replaceSaveAndNotify`; the sidebar ratio instead has separate memory and save steps.
 * `load` has to come before any update, because an update writes the whole record and would
 * otherwise put the initial values of the other fields into the file. The readers at the end work
 * out colours, font and scale from the stored ids on each call.
 */
#include "state/appearance_controller.h"

#include "theme/app_theme.h"

#include <algorithm>
#include <cmath>
#include <utility>

AppearanceController::AppearanceController(AppearanceConfigService service, QObject *parent)
    : QObject(parent), service_(std::move(service)) {}

void AppearanceController::load() {
    // Listeners are told twice: first to show the loading state, then, with the flag already
    // cleared, to show the record just read.
    loading_ = true;
    Q_EMIT changed();
    config_ = service_.loadOrCreate();
    loading_ = false;
    Q_EMIT changed();
}

// An unsupported id falls back to the theme of the file default instead of failing, so callers can
// store the result without checking it.
QString AppearanceController::themeIdOrDefault(const QString &id) {
    return AppTheme::isSupportedThemeId(id) ? AppTheme::normalizeThemeId(id)
                                            : AppearanceConfig::fileDefault().themeId;
}

void AppearanceController::replaceSaveAndNotify(const AppearanceConfig &next) {
    config_ = next;
    service_.save(config_);
    Q_EMIT changed();
}

void AppearanceController::updateThemeId(const QString &id) {
    const QString themeId = themeIdOrDefault(id);
    // Compares the normalized id, so another spelling of the current theme neither writes the file
    // nor notifies.
    if (themeId == config_.themeId) {
        return;
    }
    AppearanceConfig next = config_;
    next.themeId = themeId;
    replaceSaveAndNotify(next);
}

void AppearanceController::completeInitialThemeSelection(const QString &id) {
    AppearanceConfig next = config_;
    next.themeId = themeIdOrDefault(id);
    // Confirming the theme already shown still has to record this flag, which is why there is no
    // early return here.
    next.hasCompletedThemeSelection = true;
    replaceSaveAndNotify(next);
}

void AppearanceController::updateScreenFontId(const std::optional<QString> &id) {
    const auto stored = AppTheme::screenFontIdForStorage(id);
    if (stored == config_.screenFontId) {
        return;
    }
    AppearanceConfig next = config_;
    next.screenFontId = stored;
    replaceSaveAndNotify(next);
}

void AppearanceController::updateTextScaleId(const std::optional<QString> &id) {
    const auto stored = AppTheme::textScaleIdForStorage(id);
    if (stored == config_.textScaleId) {
        return;
    }
    AppearanceConfig next = config_;
    next.textScaleId = stored;
    replaceSaveAndNotify(next);
}

void AppearanceController::rememberSampleDataPref(bool show) {
    AppearanceConfig next = config_;
    next.showSampleData = show;
    // Marks the choice as made, so a stored false can be told apart from no choice yet.
    next.sampleDataPrefSaved = true;
    replaceSaveAndNotify(next);
}

void AppearanceController::setSidebarRatioInMemory(std::optional<double> ratio) {
    // Stays empty for NaN as well as for no ratio. `std::clamp` would let NaN through, and since
    // NaN never equals itself, the comparison below would then report a change on each call.
    std::optional<double> clamped;
    if (ratio && !std::isnan(*ratio)) {
        clamped = std::clamp(*ratio, AppearanceConfig::kMinSidebarRatio,
                             AppearanceConfig::kMaxSidebarRatio);
    }
    if (clamped == config_.sidebarRatio) {
        return;
    }
    AppearanceConfig next = config_;
    next.sidebarRatio = clamped;
    config_ = next;
    Q_EMIT changed();
}

void AppearanceController::saveSidebarRatio(std::optional<double> ratio) {
    setSidebarRatioInMemory(ratio);
    // Saved outside the memory step, which returns early when the drag has already stored this
    // same ratio.
    service_.save(config_);
}

const AppColors &AppearanceController::themeColors() const {
    return AppTheme::presetById(config_.themeId);
}

QString AppearanceController::screenFontId() const {
    return AppTheme::normalizeScreenFontId(config_.screenFontId);
}

QString AppearanceController::textScaleId() const {
    return AppTheme::normalizeTextScaleId(config_.textScaleId);
}

double AppearanceController::textScale() const {
    return AppTheme::resolveTextScale(config_.textScaleId);
}
