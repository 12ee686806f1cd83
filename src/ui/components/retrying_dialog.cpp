/*
 * Runs the same dialog object again after each refused save, so what was typed is still there;
 * success, a cancel or the loss of the screen ends the loop.
 */
#include "ui/components/retrying_dialog.h"

#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "utils/app_error.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

void RetryingDialog::run(QWidget *screen, QDialog &dialog, const std::function<void()> &save,
                         const FieldRefusal &underField) {
    const QPointer<QWidget> alive(screen);
    while (ScreenPrompts::current().exec(dialog) && alive) {
        try {
            save();
            return;
        } catch (const std::exception &e) {
            // The save itself may have taken the screen away, and then there is nowhere to show
            // the refusal.
            if (!alive) return;
            if (underField && underField(e)) continue;
            MessageBar::show(screen, errorText(e));
        }
    }
}
