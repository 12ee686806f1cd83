/*
 * Gives shell tests the program's state over a data folder of their own, and a way to answer a
 * dialog that blocks the test. OpenHolders hands its controllers to the widgets through context(),
 * while tests add employees and find the settings file through the same object. Call whenModalOf
 * before the code that opens the dialog, because its timer has to fire inside that dialog's event
 * loop.
 */
#pragma once

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "models/employee.h"
#include "services/appearance/appearance_config_service.h"
#include "db/hr_store.h"
#include "support/memory_protected_store.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "support/state_holders.h"
#include "support/temp_home.h"
#include "ui/components/shell_context.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Both holders over a fresh data folder, opened as the program opens them at start.
class OpenHolders : public testsupport::StateHolders {
public:
    explicit OpenHolders(bool open = true) {
        if (open) StateHolders::open();
    }

    ShellContext context() { return ShellContext{hr, appearance}; }
    QString settingsFile() const {
        return QDir(dataDir).filePath(QStringLiteral("app_settings.json"));
    }

    qint64 addEmployee(const QString &name, const QString &number,
                       const QString &status = QStringLiteral("ACTIVE"),
                       const std::optional<QString> &nameEn = std::nullopt) {
        return insertEmployee(number, name, status, nameEn);
    }

    // Set before the constructor body runs, so the path is ready when open() is called.
    QString dataDir = QDir(documents).filePath(QStringLiteral("pelmora"));
};

// Runs `act` on the next modal dialog of type T once its own event loop runs.
template <typename T>
void whenModalOf(std::function<void(T *)> act, int triesLeft = 500) {
    // Looks again every 10 ms, so 500 retries wait about five seconds; after that it gives up
    // silently and `act` never runs.
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        QWidget *top = QApplication::activePopupWidget();
        if (!dynamic_cast<T *>(top)) {
            top = QApplication::activeModalWidget();
        }
        if (auto *modal = dynamic_cast<T *>(top)) {
            act(modal);
        } else if (triesLeft > 0) {
            whenModalOf<T>(std::move(act), triesLeft - 1);
        }
    });
}
