/*
 * Writes audit entries, opens the audit log screen over them and compares the listed entries,
 * their text lines and the screen's controls. Entries come newest first, and nearly every expected
 * list here depends on that order. The kind chips and the search field narrow the entries, and an
 * empty result also switches off the export. The texts of a card come from static functions of
 * AuditLogModel, so they can be checked on entries built by hand. Entries are written before the
 * screen is opened, so no test has to refresh it.
 */
#include "people_screen_fixture.h"

#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "ui/components/empty_state.h"
#include "ui/people/audit_log_model.h"
#include "ui/people/audit_log_screen.h"
#include "ui/people/chip_row.h"
#include "ui/scoped_theme.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

class AuditLogScreenTest : public PeopleScreenTest {
protected:
    // An entry may be about no single record and carry no detail, so both are optional and are
    // passed on as given.
    void write(const QString &action, const QString &entity,
               std::optional<qint64> id = std::nullopt,
               std::optional<QString> detail = std::nullopt) {
        ops().writeAudit(action, entity, id, detail);
    }
    // Collects the stored action codes, not the labels shown on the cards, in the order of the
    // model's entries.
    static QStringList titles(AuditLogScreen *screen) {
        QStringList out;
        for (const AuditLog &entry : screen->model()->entries()) out << entry.action;
        return out;
    }
};

TEST_F(AuditLogScreenTest, TheLimitOf200AppliesAfterTheKindFilter) {
    // These five are older than all 250 employee entries, so the newest 200 entries do not contain
    // them. If the limit were applied before the kind filter, the payroll chip would find nothing.
    for (int i = 0; i < 5; ++i)
        write(QStringLiteral("PAYROLL_CONFIRM"), QStringLiteral("payroll_period"), i + 1);
    for (int i = 0; i < 250; ++i)
        write(QStringLiteral("EMPLOYEE_UPDATE"), QStringLiteral("employee"), i + 1);
    AuditLogScreen *screen = openAudit();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->model()->rowCount(), 200);
    EXPECT_EQ(screen->countLabel()->text(), QStringLiteral("200건 · 민감값은 남기지 않습니다."));
    // The ids count upwards with the writing, so the newest entry has id 250. The 200 entries
    // shown are therefore 250 down to 51.
    EXPECT_EQ(screen->model()->entries().front().entityId, 250);
    EXPECT_TRUE(screen->findChild<QWidget *>(QStringLiteral("auditHeading")));
    EXPECT_EQ(screen->kindChips()->selected(), QString());

    screen->kindChips()->chip(QStringLiteral("payroll_period"))->click();
    settle();
    // All five come back although none was among the 200 shown before: choosing a kind has to
    // query again and not just hide listed rows.
    EXPECT_EQ(screen->model()->rowCount(), 5);
    EXPECT_EQ(screen->model()->entries().front().entityId, 5);
    // Picking the selected chip again keeps it.
    screen->kindChips()->chip(QStringLiteral("payroll_period"))->click();
    settle();
    EXPECT_TRUE(screen->kindChips()->chip(QStringLiteral("payroll_period"))->isChecked());
    EXPECT_EQ(screen->model()->rowCount(), 5);
}

TEST_F(AuditLogScreenTest, OpenedOverAPayMonthItStartsOnPayMonthsWithAWayBack) {
    write(QStringLiteral("PAYROLL_CONFIRM"), QStringLiteral("payroll_period"), 1);
    write(QStringLiteral("EMPLOYEE_CREATE"), QStringLiteral("employee"), 1);
    AuditLogScreen *screen = openAudit(QStringLiteral("payroll_period"));
    ASSERT_NE(screen, nullptr);
    // Opened for one kind, the screen has a page title and a back button in place of the heading
    // it shows when opened without one.
    EXPECT_FALSE(screen->findChild<QWidget *>(QStringLiteral("auditHeading")));
    EXPECT_EQ(screen->findChild<QLabel *>(QStringLiteral("pageTitle"))->text(),
              QStringLiteral("감사 로그"));
    EXPECT_TRUE(screen->kindChips()->chip(QStringLiteral("payroll_period"))->isChecked());
    EXPECT_EQ(titles(screen), QStringList{QStringLiteral("PAYROLL_CONFIRM")});

    // This chip lifts the kind the screen was opened with. Both entries are listed, the later one
    // first.
    screen->kindChips()->chip(QString())->click();
    settle();
    EXPECT_EQ(titles(screen),
              (QStringList{QStringLiteral("EMPLOYEE_CREATE"), QStringLiteral("PAYROLL_CONFIRM")}));

    screen->findChild<QWidget *>(QStringLiteral("backButton"))->setFocus();
    // The button is looked up as a plain QWidget, so the cast relies on the widget named
    // backButton being a QAbstractButton.
    QTest::mouseClick(
        static_cast<QAbstractButton *>(screen->findChild<QWidget *>(QStringLiteral("backButton"))),
        Qt::LeftButton);
    settle();
    // Going back must leave another page on the stack, since top() is used without a null check.
    // Comparing the name avoids touching the screen that was left.
    EXPECT_NE(stack.top()->objectName(), QStringLiteral("auditLogScreen"));
}

TEST_F(AuditLogScreenTest, TheSearchMatchesStoredCodesDetailsAndActorsNotLabels) {
    write(QStringLiteral("PAYROLL_CONFIRM"), QStringLiteral("payroll_period"), 3,
          QStringLiteral("2025-03"));
    write(QStringLiteral("EMPLOYEE_CREATE"), QStringLiteral("employee"), 7,
          QStringLiteral("신규 입사"));
    AuditLogScreen *screen = openAudit();
    // Each case pairs a typed text with the actions it must leave, newest first. "  confirm "
    // shows that blanks around the text and the case of letters do not matter, and 입사 is found in
    // a detail. 확정 occurs only in the label of PAYROLL_CONFIRM, not in anything stored, so it
    // finds nothing. Blanks alone filter nothing.
    const struct {
        QString typed;
        QStringList found;
    } cases[] = {
        {QStringLiteral("CONFIRM"), {QStringLiteral("PAYROLL_CONFIRM")}},
        {QStringLiteral("  confirm "), {QStringLiteral("PAYROLL_CONFIRM")}},
        {QStringLiteral("입사"), {QStringLiteral("EMPLOYEE_CREATE")}},
        {QStringLiteral("확정"), {}},
        {QStringLiteral("   "),
         {QStringLiteral("EMPLOYEE_CREATE"), QStringLiteral("PAYROLL_CONFIRM")}},
    };
    // The cases share one screen, so each text replaces the one before. The typed text is printed
    // on failure to tell which case it was.
    for (const auto &c : cases) {
        screen->searchField()->setText(c.typed);
        settle();
        EXPECT_EQ(titles(screen), c.found) << c.typed.toStdString();
    }
    // Typed again because the last case left both entries listed, and the checks below need an
    // empty result.
    screen->searchField()->setText(QStringLiteral("확정"));
    settle();
    // With nothing listed there is nothing to export, and the list gives way to a message that
    // suggests changing the search or the kind.
    EXPECT_FALSE(screen->exportButton()->isEnabled());
    EXPECT_FALSE(screen->list()->isVisible());
    ASSERT_TRUE(screen->emptyState()->isVisible());
    EXPECT_EQ(screen->emptyState()->title(), QStringLiteral("기록이 없습니다."));
    EXPECT_EQ(screen->emptyState()->message(), QStringLiteral("검색어나 종류를 바꿔 보세요."));
}

TEST_F(AuditLogScreenTest, CardLines) {
    AuditLog system;
    system.action = QStringLiteral("DB_BACKUP");
    system.entityType = QStringLiteral("database");
    system.detail = QString();
    system.createdAt = QStringLiteral("2025-03-01T09:10:11");
    // No actor is set, so the line names the system. The time loses its seconds and its T:
    // 2025-03-01T09:10:11 becomes 2025-03-01 09:10.
    EXPECT_EQ(AuditLogModel::actorLine(system), QStringLiteral("(시스템)  ·  2025-03-01 09:10"));
    // Without an id there must be no number sign, and without detail text no dangling separator.
    EXPECT_FALSE(AuditLogModel::subjectLine(system).contains(QLatin1Char('#')));
    EXPECT_FALSE(AuditLogModel::subjectLine(system).contains(QStringLiteral("  ·  ")));

    // Starts as a copy, so the time stays the same and only the fields set below make a
    // difference.
    AuditLog person = system;
    person.entityType = QStringLiteral("employee");
    person.entityId = 12;
    person.detail = QStringLiteral("E012");
    person.actorEmail = QStringLiteral("hr@pelmora.kr");
    person.actorRole = QStringLiteral("HR");
    EXPECT_TRUE(AuditLogModel::subjectLine(person).endsWith(QStringLiteral(" #12  ·  E012")));
    // Without a user name the e-mail address stands for the actor. The role code HR is shown by
    // its label.
    EXPECT_EQ(AuditLogModel::actorLine(person),
              QStringLiteral("hr@pelmora.kr · 인사  ·  2025-03-01 09:10"));
    person.actorUsername = QStringLiteral("박인사");
    person.actorRole = QStringLiteral("AUDITOR");
    // A user name takes precedence over the e-mail address, which is still set here. A role code
    // without a label is shown as it is.
    EXPECT_EQ(AuditLogModel::actorLine(person),
              QStringLiteral("박인사 · AUDITOR  ·  2025-03-01 09:10"));
}

TEST_F(AuditLogScreenTest, EntriesNameWhatTheyAreAboutWhileItExists) {
    addPayMonth(2026, 11, QStringLiteral("OPEN"));
    // The id is needed to write entries about this month. The table holds just the one row added
    // above, so the query needs no condition.
    const qint64 month =
        ops().db().queryOne(QStringLiteral("SELECT id FROM payroll_periods"))->at(0).toInt();
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    const Employee kim = ops().employees().front();
    write(QStringLiteral("PAYROLL_CONFIRM"), QStringLiteral("payroll_period"), month);
    // No pay month has this id. The entry must still be listed, with the kind and the number in
    // place of the month's name.
    write(QStringLiteral("PAYROLL_CONFIRM"), QStringLiteral("payroll_period"), month + 100);
    write(QStringLiteral("EMPLOYEE_UPDATE"), QStringLiteral("employee"), kim.id, kim.employeeNo);
    write(QStringLiteral("REVIEW_APPROVAL"), QStringLiteral("approval"), 9999,
          QStringLiteral("APPROVED"));
    write(QStringLiteral("LEAVE_REVIEW"), QStringLiteral("leave_request"), 5,
          QStringLiteral("REJECTED"));
    // Gives all entries the same moment, which makes the time text predictable. It also means that
    // the expected order, last written first, cannot come from the time alone.
    ops().db().exec(QStringLiteral("UPDATE audit_logs SET created_at = '2026-12-19T04:05:12.345'"));
    AuditLogScreen *screen = openAudit();
    QStringList subjects;
    QStringList actions;
    for (int row = 0; row < screen->model()->rowCount(); ++row) {
        const QModelIndex index = screen->model()->index(row);
        // The label of the action is read through the model's display role, as a view would read
        // it, while the subject line is built from the entry itself.
        actions << index.data(Qt::DisplayRole).toString();
        subjects << AuditLogModel::subjectLine(screen->model()->entries()[std::size_t(row)]);
    }
    // Runs backwards through the writes above. The leave request and the approval are shown by
    // number with their detail codes turned into words. The employee is named, and its number
    // appears twice because it was also written as the detail. The pay month that exists is named
    // without a number.
    EXPECT_EQ(subjects, (QStringList{
                            QStringLiteral("휴가 신청 #5  ·  반려"),
                            QStringLiteral("결재 #9999  ·  승인됨"),
                            QStringLiteral("사원 ") + kim.name + QStringLiteral(" (") +
                                kim.employeeNo + QStringLiteral(")  ·  ") + kim.employeeNo,
                            QStringLiteral("급여월 #%1").arg(month + 100),
                            QStringLiteral("2026년 11월 급여"),
                        }));
    EXPECT_EQ(actions,
              (QStringList{"휴가 허락", "결재 처리", "사원 수정", "급여 확정", "급여 확정"}));
    // Just the end is compared, which leaves open who the actor is. 04:05:12.345 is cut to 04:05.
    EXPECT_TRUE(AuditLogModel::actorLine(screen->model()->entries().front())
                    .endsWith(QStringLiteral("  ·  2026-12-19 04:05")));
}

TEST_F(AuditLogScreenTest, TheExportAsksForTheWorkbookAndReportsWhatHappened) {
    // One entry is enough to enable the export button, which is disabled while the list is empty.
    write(QStringLiteral("EMPLOYEE_CREATE"), QStringLiteral("employee"), 1,
          QStringLiteral("=HYPERLINK(\"x\")"));
    AuditLogScreen *screen = openAudit();
    ASSERT_TRUE(screen->exportButton()->isEnabled());

    // Cancelled: nothing asked beyond the dialog, nothing written.
    prompts->files.saveAnswers.push_back(std::nullopt);
    screen->exportButton()->click();
    settle();
    // A fatal check, because front() on an empty list of requests would be undefined.
    ASSERT_EQ(prompts->files.saveRequests.size(), 1);
    EXPECT_EQ(prompts->files.saveRequests.front().suggestedName, QStringLiteral("감사로그.xlsx"));
    EXPECT_EQ(prompts->files.saveRequests.front().extensions, QStringList{QStringLiteral("xlsx")});
    EXPECT_EQ(message(), QString());

    // Chosen: the workbook is written there and the path reported.
    const QString path = QDir(documents).filePath(QStringLiteral("감사로그.xlsx"));
    prompts->files.saveAnswers.push_back(path);
    screen->exportButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An xlsx workbook is a zip archive, and those begin with the letters PK. This shows that a
    // real container was written without reading its sheets.
    EXPECT_TRUE(written.readAll().startsWith("PK"));
}

TEST_F(AuditLogScreenTest, Screenshot) {
    ScopedTheme theme(QStringLiteral("black"));
    hr.applySampleDataVisibility(true);
    // Written after the sample data, so that it is the newest entry and stands in the part of the
    // list that the picture shows.
    write(QStringLiteral("PAYROLL_CONFIRM"), QStringLiteral("payroll_period"), 3,
          QStringLiteral("2025-03"));
    openAudit();
    saveShot(QStringLiteral("audit-log-1280x720.png"));
    // The row just written heads the list.
    testsupport::expectVisibleText(stack, QStringLiteral("급여 확정"));
}

}  // namespace
