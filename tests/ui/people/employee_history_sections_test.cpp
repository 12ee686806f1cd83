/*
 * Drives the wage and career sections of one employee through the screen and checks what reaches
 * the record store, the card models and the message. Each screen test inserts an employee, reloads
 * hr, opens the sections on the page stack and settles before it reads a result. File and dialog
 * questions are answered from queues in prompts, so an answer has to be pushed before the click
 * that asks for it. The wording of wage cards is checked directly on HistoryCardModel, with no
 * sections opened.
 */
#include "people_screen_fixture.h"

#include "db/vault_database.h"
#include "support/record_builders.h"
#include "ui/components/date_field.h"
#include "ui/components/empty_state.h"
#include "ui/people/career_dialog.h"
#include "ui/people/employee_history_sections.h"
#include "ui/people/history_card_model.h"
#include "utils/format.h"
#include "db/hr_store.h"
#include "db/org_repository.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::monthlyTerm;

class EmployeeHistorySectionsTest : public PeopleScreenTest {
protected:
    // The sections are a child of the page, so the returned pointer is valid only as long as that
    // page lives. The employee has to be in hr before this call.
    EmployeeHistorySections *openSections(qint64 employeeId) {
        auto *page = new QWidget;
        auto *sections = new EmployeeHistorySections(hr, employeeId, page);
        page->resize(900, 700);
        stack.push(page);
        settle();
        return sections;
    }
    QStringList titles(const QAbstractItemModel &model) { return cardTitles(model); }
};

TEST_F(EmployeeHistorySectionsTest, WageTermsNewestFirstWithTheNoticeForAChange) {
    const qint64 id = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.reload();
    EmployeeHistorySections *sections = openSections(id);
    EXPECT_TRUE(sections->noTerms()->isVisible());
    EXPECT_FALSE(sections->noticeButton()->isVisible());

    // These writes go straight to the vault, past the screen, so the open sections show them only
    // after the reload and settle below. The second term closes the first: its card then reads
    // "2024-01-01 ~ " followed by more text, while the newer one stays open as "2025-03-01 ~".
    store.vault().replaceCurrentSalary(monthlyTerm(id, QStringLiteral("2024-01-01"), 3000000));
    store.vault().replaceCurrentSalary(monthlyTerm(id, QStringLiteral("2025-03-01"), 3300000));
    hr.reload();
    settle();
    ASSERT_EQ(sections->termModel()->rowCount(), 2);
    EXPECT_EQ(titles(*sections->termModel()).front(), QStringLiteral("2025-03-01 ~"));
    EXPECT_TRUE(sections->termModel()->index(1, 0).data().toString().startsWith(
        QStringLiteral("2024-01-01 ~ ")));
    // One term is a starting wage, two make a change. This test checks the button hidden with no
    // terms and visible with two; it does not cover exactly one.
    EXPECT_TRUE(sections->noticeButton()->isVisible());

    const QString path = QDir(documents).filePath(QStringLiteral("notice.pdf"));
    prompts->files.saveAnswers.push_back(path);
    sections->noticeButton()->click();
    settle();
    ASSERT_EQ(prompts->files.saveRequests.size(), 1);
    // The suggested name joins employee number, name and the start of the newest term, here
    // 2025-03-01 and not 2024-01-01.
    EXPECT_EQ(prompts->files.saveRequests.front().suggestedName,
              QStringLiteral("임금변경통보_E001_김민준_2025-03-01.pdf"));
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Checks only the PDF signature at the start of the file, not the contents of the notice.
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

TEST_F(EmployeeHistorySectionsTest, TermLines) {
    // The employee id 1 needs no record, because the line and title are built from the term alone.
    SalaryTerm term = monthlyTerm(1, QStringLiteral("2025-01-01"), 2500000);
    EXPECT_EQ(HistoryCardModel::termLine(term),
              QStringLiteral("기본급 ") + won(2500000) + QStringLiteral("  ·  월급"));
    // The same term turned hourly: with the base at 0, the rate of 10030 becomes the amount shown,
    // and both the label and the cycle read 시급.
    term.baseSalary = 0;
    term.hourlyRate = 10030;
    term.payCycle = QStringLiteral("HOURLY");
    EXPECT_EQ(HistoryCardModel::termLine(term),
              QStringLiteral("시급 ") + won(10030) + QStringLiteral("  ·  시급"));
    // An end date fills the space after the tilde, which stays empty for a term still running.
    term.effectiveTo = QStringLiteral("2025-06-30");
    EXPECT_EQ(HistoryCardModel::termTitle(term), QStringLiteral("2025-01-01 ~ 2025-06-30"));
}

TEST_F(EmployeeHistorySectionsTest, CareersAreSavedAndDeletedAtOnceThroughTheirDialog) {
    const qint64 id = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.reload();
    EmployeeHistorySections *sections = openSections(id);
    EXPECT_TRUE(sections->noCareers()->isVisible());

    // Without 근무처 nothing is stored.
    prompts->dialogs.push_back([](QDialog &dialog) {
        // A cast to a reference throws std::bad_cast when another kind of dialog opens, so a wrong
        // dialog cannot pass unnoticed.
        auto &career = dynamic_cast<CareerDialog &>(dialog);
        career.dateField(CareerDialog::Field::startDate)->setText(QStringLiteral("2019-03-01"));
        return true;
    });
    sections->addCareerButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("근무처와 시작일을 넣으세요."));
    EXPECT_TRUE(hr.store().org().careers(id).empty());

    prompts->dialogs.push_back([](QDialog &dialog) {
        auto &career = dynamic_cast<CareerDialog &>(dialog);
        EXPECT_EQ(career.windowTitle(), QStringLiteral("경력 추가"));
        // The spaces around the name are deliberate: the stored name and the card title are both
        // expected without them.
        career.textField(CareerDialog::Field::orgName)->setText(QStringLiteral(" 한빛상사 "));
        career.textField(CareerDialog::Field::department)->setText(QStringLiteral("영업부"));
        career.dateField(CareerDialog::Field::startDate)->setText(QStringLiteral("2019-03-01"));
        career.dateField(CareerDialog::Field::endDate)->setText(QStringLiteral("2021-02-28"));
        return true;
    });
    sections->addCareerButton()->click();
    settle();
    ASSERT_EQ(hr.store().org().careers(id).size(), 1u);
    EXPECT_EQ(hr.store().org().careers(id).front().orgName, QStringLiteral("한빛상사"));
    EXPECT_EQ(titles(*sections->careerModel()), QStringList{QStringLiteral("한빛상사")});
    EXPECT_EQ(HistoryCardModel::careerLine(hr.store().org().careers(id).front()),
              QStringLiteral("2019-03-01 ~ 2021-02-28  ·  영업부"));

    // Deleting goes through the edit dialog of card 0, the only career left by the step above. The
    // store must be empty afterwards without a further save from the test.
    prompts->dialogs.push_back([](QDialog &dialog) {
        auto &career = dynamic_cast<CareerDialog &>(dialog);
        EXPECT_EQ(career.windowTitle(), QStringLiteral("경력 수정"));
        career.deleteButton()->click();
        return true;
    });
    sections->editCareer(0);
    settle();
    EXPECT_TRUE(hr.store().org().careers(id).empty());
    EXPECT_TRUE(sections->noCareers()->isVisible());
}

TEST_F(EmployeeHistorySectionsTest, ACareerFrom1985IsTypedAndAMistypedDayKeepsTheDialogOpen) {
    const qint64 id = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    hr.reload();
    EmployeeHistorySections *sections = openSections(id);
    // Sends key presses instead of calling setText, so the text passes through the line edit as a
    // user's typing does. Clearing first keeps old text from mixing with the new, and Return ends
    // the entry.
    const auto type = [](DateField *field, const QString &text) {
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    };
    // Declared outside the scripts because the second dialog fills it while the click runs, and it
    // is compared only after that.
    QString refusal;
    prompts->dialogs.push_back([&](QDialog &dialog) {
        auto &career = dynamic_cast<CareerDialog &>(dialog);
        career.textField(CareerDialog::Field::orgName)->setText(QStringLiteral("옛 직장"));
        // Eight digits without dashes are accepted: 19850301 is stored as 1985-03-01. The end date
        // has the right shape but names a day that February 1990 did not have.
        type(career.dateField(CareerDialog::Field::startDate), QStringLiteral("19850301"));
        type(career.dateField(CareerDialog::Field::endDate), QStringLiteral("1990-02-30"));
        return true;
    });
    // The form comes back with the sentence under the field that holds the wrong day.
    prompts->dialogs.push_back([&](QDialog &dialog) {
        auto &career = dynamic_cast<CareerDialog &>(dialog);
        refusal = career.dateField(CareerDialog::Field::endDate)->error();
        // Only the end date is typed again. The start date checked in the store below therefore
        // comes from the first round, which shows that the refused form kept its other input.
        type(career.dateField(CareerDialog::Field::endDate), QStringLiteral("1990-02-28"));
        return true;
    });
    // One click uses up both scripts, first the refused form and then the corrected one, and
    // leaves a single career.
    sections->addCareerButton()->click();
    settle();
    EXPECT_EQ(refusal, QStringLiteral("1990년 2월 30일은 없는 날짜입니다."));
    ASSERT_EQ(hr.store().org().careers(id).size(), 1u);
    EXPECT_EQ(hr.store().org().careers(id).front().startDate, QStringLiteral("1985-03-01"));
    EXPECT_EQ(hr.store().org().careers(id).front().endDate, QStringLiteral("1990-02-28"));
}

}  // namespace
