#pragma once

#include "services/appearance/appearance_config_service.h"

#include <QWidget>

#include <memory>

class AppearanceController;
class BootstrapPage;
class HrController;
class HrStore;
class PageStack;
class ThemeApplier;

// The root of the window: owns the two state holders (and through the main one the record
// store) for the whole run, dresses the application in the appearance holder's theme, and
// holds the page stack with the bootstrap page at its bottom. The data is opened only once
// the loading view has been painted.
class PelmoraApp : public QWidget {
    Q_OBJECT

public:
    PelmoraApp(std::unique_ptr<HrStore> store, AppearanceConfigService appearanceFile,
               QWidget *parent = nullptr);
    ~PelmoraApp() override;

    HrController &hr() const { return *hr_; }
    AppearanceController &appearance() const { return *appearance_; }
    PageStack *pages() const { return pages_; }
    BootstrapPage *bootstrapPage() const { return bootstrap_; }
    // True once the start sequence has run (whatever its outcome).
    bool started() const { return started_; }

protected:
    bool event(QEvent *event) override;

private:
    // Opens the data and applies the sample-data preference; the appearance file was read when
    // the window was made.
    void start();

    std::unique_ptr<AppearanceController> appearance_;
    std::unique_ptr<HrController> hr_;
    std::unique_ptr<ThemeApplier> themeApplier_;
    PageStack *pages_ = nullptr;
    BootstrapPage *bootstrap_ = nullptr;
    bool startScheduled_ = false;
    bool started_ = false;
};
