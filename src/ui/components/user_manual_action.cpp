/*
 * Opens the manual through the service and reports on the message bar either the path opened or
 * the error caught.
 */
#include "ui/components/user_manual_action.h"

#include "services/manual/user_manual_service.h"
#include "ui/components/message_bar.h"
#include "utils/app_error.h"

#include <QPointer>
#include <QWidget>

void openUserManual(QWidget *context) {
    // Turns null if the widget is destroyed while the manual is being opened, so no dangling
    // pointer is passed on.
    const QPointer<QWidget> guard(context);
    try {
        const QString path = UserManualService::openManual();
        MessageBar::show(guard.data(),
                         QStringLiteral("사용설명서를 열었습니다. (") + path + QStringLiteral(")"),
                         MessageBar::Tone::Success, 5000);
    } catch (const std::exception &e) {
        MessageBar::show(guard.data(),
                         QStringLiteral("사용설명서를 열지 못했습니다. ") + errorText(e),
                         MessageBar::Tone::Danger, 7000);
    }
}
