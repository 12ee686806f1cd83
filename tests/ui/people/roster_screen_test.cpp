/*
 * Drives the roster screen through its own buttons and reads the outcome back from the table
 * model, the footer, the message, the saved workbook and the printed bytes. People get in either
 * by pasted import lines or by being stored before the screen opens. Answers to dialogs are queued
 * on the shared prompts before the click that raises the dialog, and settle() runs after a click,
 * before its result is read. The column numbers used here are the model's own, counted from zero.
 */
#include "people_screen_fixture.h"

#include "services/platform/platform_services.h"
#include "support/scripted_system_printer.h"
#include "support/record_builders.h"
#include "ui/components/cell_button_delegate.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "ui/people/employee_cards_tab.h"
#include "ui/people/roster_import_dialog.h"
#include "ui/people/roster_screen.h"
#include "ui/people/roster_table_model.h"
#include "ui/work_docs/certificate_screen.h"
#include "ui/scoped_theme.h"
#include "ui/components/hub_page.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

using testsupport::koreanIdentity;
using testsupport::monthlyTerm;

class RosterScreenTest : public PeopleScreenTest {
protected:
    // The tab is chosen before the section opens, so the body that comes up is the roster. The
    // cast gives null for any other body; the first test asserts on that, and the others use the
    // pointer directly.
    RosterScreen *openRoster() {
        hr.syncTab(QStringLiteral("employees"), 1);
        return qobject_cast<RosterScreen *>(openSection()->currentBody());
    }
    // The import dialog answered with the text, as the operator would paste it.
    void paste(const QString &text) {
        // Only queued here, so paste() has to come before the click on the import button. The text
        // is captured by value because the handler runs after paste() has returned. The cast to a
        // reference throws if another kind of dialog appears, and returning true accepts the
        // dialog, where false cancels it.
        prompts->dialogs.push_back([text](QDialog &dialog) {
            auto &import = dynamic_cast<RosterImportDialog &>(dialog);
            // The example is only shown: nothing of it is pasted with the lines.
            EXPECT_EQ(import.field()->toPlainText(), QString());
            EXPECT_EQ(import.field()->placeholderText(), RosterImportDialog::kExampleLine);
            import.field()->setPlainText(text);
            return true;
        });
    }
    // Builds one tab-separated import line of seven fields. The codes come from the first
    // department and the first position, so hr must hold at least one of each. The values go in
    // with a single arg() call, so a percent sign inside a name is not taken for a later
    // placeholder.
    QString line(const QString &number, const QString &name,
                 const QString &hireDate = QStringLiteral("2025-03-02")) {
        return QStringLiteral("%1\t%2\t%3\t%4\tREGULAR\t%5\t총무\n")
            .arg(number, name, hr.departments().front().code, hr.positions().front().code,
                 hireDate);
    }
    // Collects the cells from the top row down, so comparing the list checks the number of rows
    // and their order together with the texts.
    QStringList column(RosterScreen *screen, int col) {
        QStringList cells;
        for (int row = 0; row < screen->model()->rowCount(); ++row)
            cells << screen->model()->cell(row, col);
        return cells;
    }
    // Stores one person and returns the new id. Without a contact the mobile number and both
    // address parts stay empty, while the birth date is set for everyone.
    qint64 savePerson(const QString &number, const QString &name, bool withContact) {
        const Employee e = testsupport::employee({.employeeNo = number,
                                                  .name = name,
                                                  .departmentId = hr.departments().front().id,
                                                  .positionId = hr.positions().front().id,
                                                  .hireDate = QStringLiteral("2024-05-01")});
        PiiIdentity identity = koreanIdentity();
        identity.birthDate = QStringLiteral("1990-04-05");
        PiiContact contact;
        if (withContact) {
            contact.mobile = QStringLiteral("010-1234-5678");
            contact.address1 = QStringLiteral("서울시 중구 세종대로 1");
            // The outer spaces matter to the masking test: the address cell is expected to keep
            // the space in front, giving two spaces between the parts, and to lose the one at the
            // end.
            contact.address2 = QStringLiteral(" 3층 ");
        }
        return hr
            .saveEmployee(e, contact, identity, BankAccount{},
                          monthlyTerm(0, QStringLiteral("2024-05-01"), 2500000), {}, {})
            .employeeId;
    }
};

TEST_F(RosterScreenTest, PastedLinesRegisterAndShowInTheRosterAndTheCards) {
    RosterScreen *screen = openRoster();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->emptyState()->isVisible());
    // The first line carries a byte order mark and is separated by commas, while the people's
    // lines use tabs. It must be passed over as a heading, so the count is two and not three.
    paste(QStringLiteral("\uFEFF사번,성명,부서,직위,고용형태,입사일,직무\n") +
          line(QStringLiteral("R001"), QStringLiteral("김가람")) +
          line(QStringLiteral("R002"), QStringLiteral("이나래")));
    screen->importButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("2명 등록"));
    EXPECT_EQ(column(screen, 1), (QStringList{QStringLiteral("R001"), QStringLiteral("R002")}));
    EXPECT_EQ(column(screen, 7), (QStringList{QStringLiteral("현재"), QStringLiteral("현재")}));
    // Only the start is compared, since the description of the import format follows it.
    EXPECT_TRUE(screen->footer()->text().startsWith(QStringLiteral("총 2명. 일괄등록 형식: ")));
    EXPECT_EQ(hr.employees().size(), 2u);
}

TEST_F(RosterScreenTest, APasteWithABadLineStopsThereAndNamesIt) {
    RosterScreen *screen = openRoster();
    paste(line(QStringLiteral("R001"), QStringLiteral("김가람")) +
          line(QStringLiteral("R002"), QStringLiteral("이나래"), QStringLiteral("2025/03/02")) +
          line(QStringLiteral("R003"), QStringLiteral("박다온")));
    screen->importButton()->click();
    settle();
    EXPECT_EQ(
        message(),
        QStringLiteral("2번째 줄의 입사일이 YYYY-MM-DD 형식의 날짜가 아닙니다: \"2025/03/02\"."));
    // The line before it is stored and shown at once, in the roster and in the holder's list.
    EXPECT_EQ(column(screen, 1), QStringList{QStringLiteral("R001")});
    // Asserted and not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(hr.employees().size(), 1u);
    EXPECT_EQ(hr.employees().front().employeeNo, QStringLiteral("R001"));

    // Cancelled: nothing is imported.
    prompts->dialogs.push_back([](QDialog &) { return false; });
    screen->importButton()->click();
    settle();
    EXPECT_EQ(screen->model()->rowCount(), 1);
}

TEST_F(RosterScreenTest, PersonalDataStayMaskedUntilSwitchedOn) {
    // One person has contact data and the other has none, so the test can tell a masked cell from
    // an empty one.
    savePerson(QStringLiteral("P001"), QStringLiteral("정다은"), true);
    savePerson(QStringLiteral("P002"), QStringLiteral("최은호"), false);
    RosterScreen *screen = openRoster();
    // Birth date, mobile number and address. P002 shows the same asterisks as P001, so the mask
    // does not give away that nothing is stored there.
    for (int col : {9, 10, 11}) {
        EXPECT_EQ(column(screen, col), (QStringList{QStringLiteral("***"), QStringLiteral("***")}))
            << col;
    }
    // The text names the present state, not what a click would do.
    EXPECT_EQ(screen->personalSwitch()->text(), QStringLiteral("민감정보 숨김"));
    screen->personalSwitch()->click();
    settle();
    EXPECT_EQ(screen->personalSwitch()->text(), QStringLiteral("민감정보 표시"));
    EXPECT_EQ(column(screen, 9),
              (QStringList{QStringLiteral("1990-04-05"), QStringLiteral("1990-04-05")}));
    EXPECT_EQ(column(screen, 10), (QStringList{QStringLiteral("010-1234-5678"), QString()}));
    EXPECT_EQ(column(screen, 11),
              (QStringList{QStringLiteral("서울시 중구 세종대로 1  3층"), QString()}));
}

TEST_F(RosterScreenTest, EachRowsCertificateButtonOpensItsEmploymentCertificate) {
    savePerson(QStringLiteral("P001"), QStringLiteral("정다은"), true);
    // The second row is the one clicked, and its id is kept, so a button that opened the first
    // person for every row would fail.
    const qint64 second = savePerson(QStringLiteral("P002"), QStringLiteral("최은호"), false);
    RosterScreen *screen = openRoster();
    ASSERT_EQ(screen->model()->columnCount(), 13);
    EXPECT_EQ(screen->model()->headerData(12, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("증명서"));
    EXPECT_EQ(column(screen, 12), (QStringList{QStringLiteral("발급"), QStringLiteral("발급")}));

    QTableView *table = screen->table();
    const QModelIndex cell = screen->model()->index(1, 12);
    // The last column may lie outside the view. visualRect() answers in viewport coordinates, so
    // the scrolling has to be finished before the button's place is worked out and clicked.
    table->scrollTo(cell);
    settle();
    const QRect button =
        CellButtonDelegate::buttonBox(table->visualRect(cell), QStringLiteral("발급"));
    // Beside the button the cell is only a cell.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      QPoint(table->visualRect(cell).left() + 1, button.center().y()));
    settle();
    // The roster is still found inside the top page, so the click one pixel from the cell's left
    // edge opened nothing.
    EXPECT_EQ(stack.top()->findChild<RosterScreen *>(), screen);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, button.center());
    settle();
    auto *page = qobject_cast<CertificateScreen *>(stack.top());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->employeeId(), second);
    EXPECT_EQ(page->kind(), QStringLiteral("EMPLOYMENT"));
    EXPECT_EQ(page->purposeText(), QStringLiteral("은행 제출"));
    EXPECT_EQ(page->submitTo()->text(), QString());
    // isVisibleTo() asks whether the preview would show along with its page, whatever the state of
    // the windows above.
    EXPECT_TRUE(page->preview()->isVisibleTo(page));
}

TEST_F(RosterScreenTest, TheStatusFilterNarrowsTheRows) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"), QStringLiteral("RESIGNED"));
    hr.reload();
    RosterScreen *screen = openRoster();
    EXPECT_EQ(screen->model()->rowCount(), 2);
    // Entry 3 leaves just the resigned person; entry 2, picked below, matches neither of the two.
    screen->statusPicker()->pick(3);
    settle();
    EXPECT_EQ(column(screen, 2), QStringList{QStringLiteral("이서연")});
    EXPECT_TRUE(screen->footer()->text().startsWith(QStringLiteral("총 1명.")));
    screen->statusPicker()->pick(2);
    settle();
    EXPECT_TRUE(screen->emptyState()->isVisible());
    // The export and the print stay enabled without rows.
    EXPECT_TRUE(screen->excelButton()->isEnabled());
    EXPECT_TRUE(screen->printButton()->isEnabled());
}

TEST_F(RosterScreenTest, TheWorkbookAndThePrintHoldTheRowsOnScreen) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    // A name starting with an equals sign could be written as a formula, so it is the one that
    // tests the cell type.
    insertEmployee(QStringLiteral("E002"), QStringLiteral("=이서연"));
    hr.reload();
    RosterScreen *screen = openRoster();
    const QString path = QDir(documents).filePath(QStringLiteral("근로자명부.xlsx"));
    prompts->files.saveAnswers.push_back(path);
    screen->excelButton()->click();
    settle();
    ASSERT_EQ(prompts->files.saveRequests.size(), 1);
    EXPECT_EQ(prompts->files.saveRequests.front().suggestedName, QStringLiteral("근로자명부.xlsx"));
    ASSERT_TRUE(QFile::exists(path)) << message().toStdString();

    // Read back as a spreadsheet program would: every name on screen, a "=" name as text.
    QProcess python;
    // Prints each text cell as its type letter, a colon and the value. openpyxl gives s for text
    // and f for a formula, so the second name must read "s:=이서연" and would read "f:=이서연" as a
    // formula. The path arrives as argv[1].
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral(
                      "import sys, openpyxl\n"
                      "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                      "for row in ws.iter_rows():\n"
                      "    for c in row:\n"
                      "        if isinstance(c.value, str): print(c.data_type + ':' + c.value)\n"),
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    const QString cells = QString::fromUtf8(python.readAllStandardOutput());
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("s:김민준"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("s:=이서연"))) << cells.toStdString();

    auto printer = std::make_shared<ScriptedSystemPrinter>();
    PlatformServices::setPrinter(printer);
    screen->printButton()->click();
    settle();
    // Reset before the assertions, since a failing ASSERT leaves the test at once and would keep
    // the scripted printer installed. The test's own shared pointer keeps the printed jobs
    // readable.
    PlatformServices::reset();
    ASSERT_EQ(printer->printed.size(), 1) << message().toStdString();
    EXPECT_TRUE(printer->printedBytes.front().startsWith("%PDF"));
}

TEST_F(RosterScreenTest, Screenshot) {
    ScopedTheme theme(QStringLiteral("black"));
    hr.applySampleDataVisibility(true);
    RosterScreen *screen = openRoster();
    ASSERT_GT(screen->model()->rowCount(), 0);
    // Saved before the text is looked for, so the picture is there to look at when that check
    // fails.
    saveShot(QStringLiteral("roster-1280x720.png"));
    testsupport::expectVisibleText(stack, hr.employees().front().name);
}

}  // namespace
