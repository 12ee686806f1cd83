#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The operator's appearance choices as kept in the appearance file. A change makes a new
// record; the holder never edits the current one in place.
struct AppearanceConfig {
    QString themeId = QStringLiteral("black");  // a supported preset id, normalised
    bool hasCompletedThemeSelection = false;
    std::optional<QString> screenFontId;  // stored form: never "default"
    std::optional<QString> textScaleId;   // stored form: never "default"
    std::optional<double> sidebarRatio;   // 0.1 to 0.5
    bool showSampleData = false;
    bool sampleDataPrefSaved = false;

    bool operator==(const AppearanceConfig &) const = default;

    // What a new or replaced appearance file holds.
    static AppearanceConfig fileDefault();
    // What the holder shows until the file has been read: no first-run dialog yet.
    static AppearanceConfig holderInitial();

    // The file object, keys in file order, optional keys only when set.
    nlohmann::ordered_json toJson() const;
    // Reads any JSON object; wrong types and unknown ids fall back field by field.
    static AppearanceConfig fromJson(const nlohmann::json &object);

    static constexpr double kMinSidebarRatio = 0.1;
    static constexpr double kMaxSidebarRatio = 0.5;
};
