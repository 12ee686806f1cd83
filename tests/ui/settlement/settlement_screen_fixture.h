#pragma once

#include "db/ops_database.h"
#include "state/hr_controller.h"
#include "support/state_holders.h"
#include "ui/screen_stack.h"
#include "ui/components/list_row.h"
#include "support/scripted_prompts.h"
#include "ui/components/page_stack.h"
#include "ui/components/shell_context.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &texts, std::ostream *out) {
    *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

// The settlement screens over a real record store in a shown 1280 x 720 page stack, every
// question answered by scripted prompts. Employees are hired 2024-01-02 on 3,000,000 won a month.
class SettlementScreenTest : public ::testing::Test,
                             protected testsupport::StateHolders,
                             protected ScreenStack {
protected:
    SettlementScreenTest();
    void SetUp() override;
    void TearDown() override;

    ShellContext context() { return ShellContext{hr, appearance}; }
    qint64 addEmployee(const QString &number, const QString &name, qint64 baseSalary = 3'000'000);
    void resign(qint64 employeeId, const QString &date);
    // A calculated pay month; the attendance month is closed first.
    qint64 payMonth(int year, int month);
    template <typename Screen, typename... Args>
    Screen *push(Args &&...args) {
        auto *screen = new Screen(context(), std::forward<Args>(args)...);
        stack.push(screen);
        settle();
        return screen;
    }
    template <typename Screen>
    Screen *top() {
        return qobject_cast<Screen *>(stack.top());
    }
    qint64 signatureCount(const QString &documentType);
    void screenshot(const QString &name);
};
