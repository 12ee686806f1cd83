#pragma once

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "state/hr_controller.h"
#include "support/state_holders.h"
#include "ui/components/list_row.h"
#include "ui/screen_stack.h"
#include "ui/master/master_form_dialog.h"
#include "ui/components/shell_context.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <ostream>

// Readable Korean in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *out) {
    *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

// The master data screens over a record store on a fresh Documents folder, in a shown page
// stack of 1280 x 720; every dialog is answered by scripted prompts.
class MasterScreenTest : public ::testing::Test,
                         protected testsupport::StateHolders,
                         protected ScreenStack {
protected:
    MasterScreenTest();
    void SetUp() override;
    void TearDown() override;

    ShellContext context() { return ShellContext{hr, appearance}; }

    template <typename Tab>
    Tab *openTab() {
        return pushed(new Tab(hr));
    }

    // The next form dialog is filled by `fill` and then saved (or cancelled); the title it had is
    // kept.
    void answerForm(std::function<void(MasterFormDialog &)> fill, bool save = true);
    QStringList formTitles() const { return formTitles_; }

    // The row whose title starts with `title`; fails the test when there is none.
    static const ListRow &row(const QList<ListRow> &rows, const QString &title);
    // The catalogue row of the code (its subtitle begins "코드 " and the code); fails the test
    // when there is none.
    static const ListRow &codedRow(const QList<ListRow> &rows, const QString &code);
    static bool hasCode(const QList<ListRow> &rows, const QString &code);

    qint64 auditCount(const QString &action);

private:
    QStringList formTitles_;
};
