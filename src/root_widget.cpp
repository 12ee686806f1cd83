#include "root_widget.h"

#include "module_api.h"
#include "services/appearance/appearance_config_service.h"
#include "db/hr_store.h"
#include "ui/components/locked_capability_page.h"
#include "ui/components/access_password_dialog.h"
#include "ui/shell/pelmora_app.h"

#include <memory>

QWidget *createRootWidget(const PelmoraHostContext &context) {
    // Locked pages ask with the same prompt as the access-lock panel.
    LockedCapabilityPage::setPasswordPrompt(
        [](QWidget *screen, const QString &title, const QString &message) {
            return promptAccessPassword(screen, title, false, message);
        });
    // The program's protected store holds the legacy vault key; without one the desktop's is used.
    std::unique_ptr<HrStore> store = context.protectedStore != nullptr
                                         ? std::make_unique<HrStore>(*context.protectedStore)
                                         : std::make_unique<HrStore>();
    return new PelmoraApp(std::move(store), AppearanceConfigService());
}
