#pragma once

#include "db/ops_database.h"
#include "models/employee.h"
#include "services/appearance/appearance_config_service.h"
#include "db/hr_store.h"
#include "support/memory_protected_store.h"
#include "services/platform/platform_services.h"
#include "support/scripted_file_dialogs.h"
#include "state/appearance_controller.h"
#include "state/hr_controller.h"
#include "support/state_holders.h"
#include "support/temp_home.h"
#include "ui/components/message_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <ostream>

// Readable failures of text comparisons.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

// The scripted dialogs, with the save dialog's question about a file that is already there: the
// operator either confirms it or declines, which ends the dialog without a path.
class OverwriteAskingDialogs : public ScriptedFileDialogs {
public:
    bool confirmOverwrite = true;
    QStringList overwriteQuestions;

    std::optional<QString> saveFile(const SaveFileRequest &request) override {
        std::optional<QString> answer = ScriptedFileDialogs::saveFile(request);
        if (answer && QFileInfo::exists(*answer)) {
            overwriteQuestions.append(*answer);
            if (!confirmOverwrite) return std::nullopt;
        }
        return answer;
    }
};

// Both holders over a fresh Documents folder with the keyring in memory, opened as at start, the
// scripted dialogs installed and a 1280 x 720 main window with its message bar.
class SettingsTest : public ::testing::Test, protected testsupport::StateHolders {
protected:
    void SetUp() override {
        open();
        ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
        PlatformServices::setFileDialogs(dialogs);
        window.resize(1280, 720);
        window.show();
        MessageBar::install(&window);
    }
    void TearDown() override { PlatformServices::reset(); }

    QString message() {
        return MessageBar::of(&window)->isShowing() ? MessageBar::of(&window)->text() : QString();
    }
    QString outputPath(const QString &name) { return QDir(folder).filePath(name); }

    qint64 addEmployee(const QString &number, const QString &name,
                       const QString &status = QStringLiteral("ACTIVE")) {
        const qint64 id = insertEmployee(number, name, status);
        hr.reload();
        return id;
    }

    // Runs `act` on the next modal dialog of type T once its own loop runs; the polling ends with
    // the fixture's window, so it never reaches into a later test.
    template <typename T>
    void whenModal(std::function<void(T *)> act, int triesLeft = 300) {
        QTimer::singleShot(10, &window, [this, act = std::move(act), triesLeft]() mutable {
            if (auto *modal = dynamic_cast<T *>(QApplication::activeModalWidget())) {
                act(modal);
            } else if (triesLeft > 0) {
                whenModal<T>(std::move(act), triesLeft - 1);
            }
        });
    }
    // A dialog that should not come: it is recorded and closed, so the test goes on and fails.
    void refuseModals(QStringList &seen) {
        whenModal<QDialog>([this, &seen](QDialog *dialog) {
            seen.append(dialog->windowTitle());
            dialog->reject();
            refuseModals(seen);
        });
    }

    static void type(QLineEdit *field, const QString &text) {
        field->clear();
        field->insert(text);
    }

    QString folder = testsupport::freshDir(QStringLiteral("files"));
    std::shared_ptr<OverwriteAskingDialogs> dialogs = std::make_shared<OverwriteAskingDialogs>();
    QWidget window;
};
