/*
 * Picks the sentence shown for an exception by its runtime type, so any AppError subclass keeps
 * its own.
 */
#include "utils/app_error.h"

#include <QDebug>

QString errorText(const std::exception &e) {
    if (const auto *app = dynamic_cast<const AppError *>(&e)) {
        return app->message();
    }
    qWarning().noquote() << "pelmora: unexpected failure:" << QString::fromUtf8(e.what());
    return QStringLiteral("예상하지 못한 오류로 작업을 마치지 못했습니다. 다시 해 보세요.");
}
