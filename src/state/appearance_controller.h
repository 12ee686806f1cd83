#pragma once

#include "services/appearance/appearance_config.h"
#include "services/appearance/appearance_config_service.h"
#include "theme/app_colors.h"

#include <QObject>
#include <QString>

#include <optional>

// Holds the current appearance record for the whole run. Every change replaces the record,
// writes the whole appearance file and then emits `changed()`; a failed write propagates
// with the new record already current but unannounced.
class AppearanceController : public QObject {
    Q_OBJECT

public:
    explicit AppearanceController(AppearanceConfigService service = AppearanceConfigService(),
                                  QObject *parent = nullptr);

    const AppearanceConfig &config() const { return config_; }
    bool loading() const { return loading_; }

    // Reads the file (or writes the default). A failure leaves `loading` set.
    void load();

    void updateThemeId(const QString &id);
    // Always writes and notifies, also when the theme stays the same.
    void completeInitialThemeSelection(const QString &id);
    void updateScreenFontId(const std::optional<QString> &id);
    void updateTextScaleId(const std::optional<QString> &id);
    void rememberSampleDataPref(bool show);

    // While the side rail's border is dragged: memory only; none returns to the default width.
    void setSidebarRatioInMemory(std::optional<double> ratio);
    // At the end of a drag: as above, then the file is written even when nothing changed.
    void saveSidebarRatio(std::optional<double> ratio);

    const AppColors &themeColors() const;
    QString screenFontId() const;
    QString textScaleId() const;
    double textScale() const;

    const AppearanceConfigService &service() const { return service_; }

Q_SIGNALS:
    void changed();

private:
    void replaceSaveAndNotify(const AppearanceConfig &next);
    static QString themeIdOrDefault(const QString &id);

    AppearanceConfigService service_;
    AppearanceConfig config_ = AppearanceConfig::holderInitial();
    bool loading_ = true;
};
