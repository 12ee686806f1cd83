#pragma once

#include "db/sql_value.h"
#include "db/sqlite_connection.h"
#include "state/hr_controller.h"
#include "support/state_holders.h"
#include "ui/screen_stack.h"
#include "ui/components/shell_context.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <memory>
#include <ostream>

// Readable Korean in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *out) {
    *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

class QDialog;

// The work tabs over a record store on a fresh Documents folder, each shown alone in a page stack
// of 1280 x 720, every question answered by scripted prompts.
class WorkScreenTest : public ::testing::Test,
                       protected testsupport::StateHolders,
                       protected ScreenStack {
protected:
    WorkScreenTest();
    void SetUp() override;
    void TearDown() override;

    ShellContext context() { return ShellContext{hr, appearance}; }
    // Shows the tab in the stack and lets it settle; the stack owns it.
    template <typename Tab>
    Tab *show(Tab *tab) {
        return pushed(tab);
    }

    // A dialog script that fills the dialog as `fill` does and presses its confirming button.
    template <typename Dialog, typename Fill>
    void answerDialog(Fill fill) {
        prompts->dialogs.push_back([fill](QDialog &dialog) {
            fill(static_cast<Dialog &>(dialog));
            return true;
        });
    }
    // A hand entry through the holder, as the attendance tab saves one.
    void enterDay(qint64 employeeId, const QString &workDate, const QString &status,
                  const std::optional<QString> &note,
                  const std::optional<QString> &clockIn = std::nullopt,
                  const std::optional<QString> &clockOut = std::nullopt);
    qint64 count(const QString &sql, const SqlParams &values = {});
};
