/*
 * Opens the record store on construction and the page stack in SetUp(), then gives tests helpers
 * that push a page, settle and hand back the typed screen.
 */
#include "people_screen_fixture.h"

#include "ui/components/message_bar.h"
#include "ui/people/audit_log_screen.h"
#include "ui/people/employee_cards_tab.h"
#include "ui/components/hub_page.h"
#include "ui/components/section_pages.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QEvent>

PeopleScreenTest::PeopleScreenTest() { open(); }

void PeopleScreenTest::SetUp() {
    // A fatal failure here leaves SetUp() before the stack is opened, and the test body is
    // skipped.
    ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
    openStack();
}

void PeopleScreenTest::TearDown() { closeStack(); }

HubPage *PeopleScreenTest::openSection() {
    auto *page = static_cast<HubPage *>(createSectionPage(context(), QStringLiteral("employees")));
    stack.push(page);
    settle();
    return page;
}

EmployeeCardsTab *PeopleScreenTest::openCards() {
    // Gives nullptr when the current body is another type.
    return qobject_cast<EmployeeCardsTab *>(openSection()->currentBody());
}

AuditLogScreen *PeopleScreenTest::openAudit(const std::optional<QString> &entityType) {
    // Tests whether a value is present, so an empty string still selects the filtered page.
    QWidget *page = entityType ? createAuditLogPage(context(), *entityType)
                               : createSectionPage(context(), QStringLiteral("audit"));
    stack.push(page);
    settle();
    return qobject_cast<AuditLogScreen *>(page);
}

QStringList PeopleScreenTest::cardTitles(const QAbstractItemModel &model) {
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.index(row, 0).data().toString();
    return titles;
}

void PeopleScreenTest::saveShot(const QString &name) {
    stack.resize(1280, 720);
    settle();
    // Ends only this helper on failure; the calling test runs on.
    ASSERT_FALSE(screenshot(name).isEmpty()) << name.toStdString();
}
