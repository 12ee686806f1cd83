#include "ui/shell/pelmora_app.h"

#include "db/hr_store.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "ui/components/dialog_screen_fit.h"
#include "ui/components/dropdown_popup_fit.h"
#include "ui/components/guarded_call.h"
#include "ui/components/message_bar.h"
#include "ui/components/wheel_guard.h"
#include "ui/shell/bootstrap_page.h"
#include "ui/components/page_stack.h"
#include "ui/settings/theme_applier.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

PelmoraApp::PelmoraApp(std::unique_ptr<HrStore> store, AppearanceConfigService appearanceFile,
                       QWidget *parent)
    : QWidget(parent),
      appearance_(std::make_unique<AppearanceController>(std::move(appearanceFile))),
      hr_(std::make_unique<HrController>(std::move(store))) {
    setObjectName(QStringLiteral("pelmoraApp"));
    // Before any screen: the screens read the current preset while they are built.
    themeApplier_ = std::make_unique<ThemeApplier>(*appearance_);
    // The saved look is read before anything is painted, so the loading page already wears it:
    // a light-theme operator sees no dark frame first.
    guardedCall(this, [this] { appearance_->load(); });
    WheelGuard::install();
    DialogScreenFit::install();
    DropdownPopupFit::install();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pages_ = new PageStack(this);
    bootstrap_ = new BootstrapPage(ShellContext{*hr_, *appearance_}, pages_);
    pages_->push(bootstrap_);
    column->addWidget(pages_);
}

PelmoraApp::~PelmoraApp() {
    // The screens refer to the holders: they go first, then the store closes.
    delete pages_;
    pages_ = nullptr;
    try {
        hr_->dispose();
    } catch (...) {
        // Every change was committed as it was made; nothing is lost by a failed close.
    }
}

bool PelmoraApp::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !startScheduled_) {
        // The loading view has been painted; the synchronous open may hold the window now.
        startScheduled_ = true;
        QTimer::singleShot(0, this, [this] { start(); });
    }
    return handled;
}

void PelmoraApp::start() {
    if (window() != this) {
        MessageBar::install(window());
    }
    guardedCall(this, [this] {
        hr_->bootstrap();
        if (!hr_->error()) {
            hr_->applySampleDataPreference(*appearance_);
        }
    });
    started_ = true;
}
