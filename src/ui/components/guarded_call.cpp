/*
 * Runs the handler inside a try block and turns an exception into a danger message, with the error
 * text when it derives from std::exception. An empty handler does nothing.
 */
#include "ui/components/guarded_call.h"

#include "ui/components/message_bar.h"
#include "utils/app_error.h"

#include <QPointer>
#include <QWidget>

void guardedCall(QWidget *context, const std::function<void()> &handler) {
    if (!handler) {
        return;
    }
    // The handler may close the screen that holds the component.
    const QPointer<QWidget> guard(context);
    try {
        handler();
    } catch (const std::exception &e) {
        // If the handler destroyed the context before throwing, guard yields null here, not a
        // dangling pointer.
        MessageBar::show(guard.data(),
                         QStringLiteral("처리에 실패했습니다. (") + errorText(e) +
                             QStringLiteral(")"),
                         MessageBar::Tone::Danger);
    } catch (...) {
        MessageBar::show(guard.data(), QStringLiteral("처리에 실패했습니다."),
                         MessageBar::Tone::Danger);
    }
}
