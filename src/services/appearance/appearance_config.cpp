/*
 * Converts the appearance record to and from its JSON object. Reading starts from a default record
 * and overwrites a field only when its key is present and usable, so one bad value does not cost
 * the others. Optional keys are left out on writing, which lets an unset choice stay unset after a
 * round trip.
 */
#include "services/appearance/appearance_config.h"

#include "theme/app_theme.h"

namespace {

// A string as it stands; any other JSON value in its text form (120 reads as "120").
QString valueText(const nlohmann::json &value) {
    // dump() would keep the JSON quotes around a string.
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    return QString::fromStdString(value.dump());
}

}  // namespace

AppearanceConfig AppearanceConfig::fileDefault() { return AppearanceConfig{}; }

AppearanceConfig AppearanceConfig::holderInitial() {
    AppearanceConfig config;
    config.hasCompletedThemeSelection = true;
    return config;
}

nlohmann::ordered_json AppearanceConfig::toJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["themeId"] = themeId.toStdString();
    out["hasCompletedThemeSelection"] = hasCompletedThemeSelection;
    if (screenFontId) {
        out["screenFontId"] = screenFontId->toStdString();
    }
    if (textScaleId) {
        out["textScaleId"] = textScaleId->toStdString();
    }
    if (sidebarRatio) {
        out["sidebarRatio"] = *sidebarRatio;
    }
    // Reading takes the key's mere presence as a saved preference, so writing it unconditionally
    // would turn the default into a choice.
    if (sampleDataPrefSaved) {
        out["showSampleData"] = showSampleData;
    }
    return out;
}

AppearanceConfig AppearanceConfig::fromJson(const nlohmann::json &object) {
    AppearanceConfig config;
    if (!object.is_object()) {
        return config;
    }
    if (const auto it = object.find("themeId"); it != object.end()) {
        const QString id = valueText(*it);
        if (AppTheme::isSupportedThemeId(id)) {
            config.themeId = AppTheme::normalizeThemeId(id);
        }
    }
    // Files written before the first-run dialog existed lack the key: treat them as done.
    const auto done = object.find("hasCompletedThemeSelection");
    // A value that is not a boolean also counts as done; only an explicit false keeps the
    // selection open.
    config.hasCompletedThemeSelection =
        done != object.end() && done->is_boolean() ? done->get<bool>() : true;
    if (const auto it = object.find("screenFontId"); it != object.end()) {
        config.screenFontId = AppTheme::screenFontIdForStorage(valueText(*it));
    }
    if (const auto it = object.find("textScaleId"); it != object.end()) {
        config.textScaleId = AppTheme::textScaleIdForStorage(valueText(*it));
    }
    if (const auto it = object.find("sidebarRatio"); it != object.end() && it->is_number()) {
        const double ratio = it->get<double>();
        // Both bounds are accepted; 0.6 is dropped rather than clamped to 0.5, leaving the ratio
        // unset.
        if (ratio >= kMinSidebarRatio && ratio <= kMaxSidebarRatio) {
            config.sidebarRatio = ratio;
        }
    }
    if (const auto it = object.find("showSampleData"); it != object.end()) {
        config.sampleDataPrefSaved = true;
        // A value of another type reads as false, yet still counts as saved.
        config.showSampleData = it->is_boolean() && it->get<bool>();
    }
    return config;
}
