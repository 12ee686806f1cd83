/*
 * Opens a locked capability by asking for its password, and pushes a page only once that
 * succeeded. Both functions watch their widgets, because the prompt and the unlock can run code
 * that destroys them.
 */
#include "ui/components/capability_gate.h"

#include "services/access/access_lock.h"
#include "state/hr_controller.h"
#include "ui/components/message_bar.h"
#include "ui/components/locked_capability_page.h"
#include "ui/components/page_stack.h"

#include <QPointer>
#include <QWidget>

namespace CapabilityGate {

bool pass(QWidget *context, HrController &hr, const QString &capability, const QString &label) {
    if (hr.isCapabilityOpen(capability)) {
        return true;
    }
    const QPointer<QWidget> guard(context);
    const std::optional<QString> password = LockedCapabilityPage::passwordPrompt()(
        context, QStringLiteral("비밀번호로 열기"), label + QStringLiteral(" 화면을 엽니다."));
    // An empty result means no password was given; it ends quietly, without the message a wrong
    // one gets.
    if (!password || !guard) {
        return false;
    }
    if (hr.tryUnlock(capability, *password)) {
        return true;
    }
    if (guard) {
        MessageBar::show(guard.data(),
                         hr.lockError().value_or(QStringLiteral("비밀번호가 올바르지 않습니다.")));
    }
    return false;
}

void pushPage(QWidget *context, HrController &hr, const QString &capability,
              const std::function<QWidget *()> &make) {
    // Looked up first: the unlock notifies, and the screen holding `context` may be rebuilt.
    const QPointer<PageStack> stack(PageStack::of(context));
    // The order matters: the first test avoids a prompt with nowhere to push, the second catches a
    // stack destroyed during pass.
    if (!stack || !pass(context, hr, capability, AccessLock::label(capability)) || !stack) {
        return;
    }
    stack->push(make());
}

}  // namespace CapabilityGate
