#include "ui/master/master_save.h"

#include "ui/components/message_bar.h"
#include "utils/app_error.h"

#include <QPointer>
#include <QWidget>

void saveShowingError(QWidget *context, const std::function<void()> &change) {
    // The change reloads the holder, which may rebuild or remove the calling tab.
    const QPointer<QWidget> guard(context);
    try {
        change();
    } catch (const std::exception &e) {
        MessageBar::show(guard.data(), errorText(e));
    }
}
