#include "ui/components/refreshing_page.h"

#include "state/hr_controller.h"
#include "ui/components/guarded_call.h"

RefreshingPage::RefreshingPage(HrController &hr, QWidget *parent) : QWidget(parent), hr_(hr) {
    // Tied to this page: a page already deleted is never called.
    connect(&hr_, &HrController::changed, this, &RefreshingPage::refreshNow);
}

void RefreshingPage::refreshNow() {
    guardedCall(this, [this] { refresh(); });
}

void RefreshingPage::run(const std::function<void()> &handler) { guardedCall(this, handler); }
