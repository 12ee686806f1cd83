#pragma once

#include "support/state_holders.h"
#include "ui/screen_stack.h"
#include "support/scripted_prompts.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_context.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>

// Readable Korean in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *out) {
    *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

class AuditLogScreen;
class EmployeeCardsTab;
class HubPage;

// The people screens over a record store on a fresh Documents folder, in a shown page stack of
// 1280 x 720, every question answered by scripted prompts.
class PeopleScreenTest : public ::testing::Test,
                         protected testsupport::StateHolders,
                         protected ScreenStack {
protected:
    PeopleScreenTest();
    void SetUp() override;
    void TearDown() override;

    ShellContext context() { return ShellContext{hr, appearance}; }

    // The section page as the shell makes it, pushed on the stack.
    HubPage *openSection();
    // The cards tab of a freshly opened section.
    EmployeeCardsTab *openCards();
    AuditLogScreen *openAudit(const std::optional<QString> &entityType = std::nullopt);

    QStringList cardTitles(const class QAbstractItemModel &model);
    void saveShot(const QString &name);
};
