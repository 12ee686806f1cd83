/*
 * Asks where to save, builds the document, writes it and reports the result on the message bar.
 * The screen may go away during the dialog or the build, so it is checked after each, and nothing
 * is reported once it has gone.
 */
#include "ui/components/save_action.h"

#include "services/documents/payslip_export.h"
#include "ui/components/message_bar.h"
#include "ui/components/screen_prompts.h"
#include "utils/app_error.h"

#include <QPointer>
#include <QWidget>

std::optional<QString>
SaveAction::run(QWidget *screen, const std::function<QByteArray()> &build,
                const std::function<void(const std::function<void()> &)> &whileBuilding) const {
    const QPointer<QWidget> alive(screen);
    const std::optional<QString> chosen = ScreenPrompts::current().saveFile(
        screen, {QStringLiteral("다른 이름으로 저장"), suggestedName, typeLabel, {extension}});
    if (!chosen || !alive) return std::nullopt;
    const QString path = PayslipExport::ensureExtension(*chosen, extension);
    std::optional<QString> written;
    QString failure;
    const auto work = [&] {
        try {
            const QByteArray bytes = build();
            // If the screen went during the build, the finished bytes are dropped and no file is
            // written.
            if (!alive) return;
            written = PayslipExport::writeBytes(path, bytes);
        } catch (const std::exception &e) {
            failure = errorText(e);
        }
    };
    if (whileBuilding) {
        whileBuilding(work);
    } else {
        work();
    }
    if (!alive) return std::nullopt;
    // With neither a path nor a failure, as when whileBuilding does not run the work, no message
    // is shown.
    if (written) {
        MessageBar::show(screen, successLead + *written, successTone);
    } else if (!failure.isNull()) {
        MessageBar::show(screen,
                         failureAlone ? failure : failureLead + failure + QStringLiteral(")"),
                         failureTone);
    }
    return written;
}
