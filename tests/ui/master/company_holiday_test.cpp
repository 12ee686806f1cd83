/*
 * Checks the company profile, the pay day and the holiday list by filling in their dialogs and
 * comparing the page with the store. Form answers, file choices and yes/no replies are queued
 * first, since the dialogs take them while the triggering call runs. The holiday tests clear the
 * table before they begin, so their row counts come from their own saves and fills alone.
 */
#include "master_screen_fixture.h"

#include "db/org_repository.h"
#include "db/sqlite_connection.h"
#include "db/work_repository.h"
#include "support/temp_home.h"
#include "ui/components/choice_picker.h"
#include "ui/components/date_field.h"
#include "ui/master/company_tab.h"
#include "ui/master/holiday_tab.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each call asks for a fresh directory and returns the full path of the picture. Solid colours
// give files with different bytes, so a test can tell which seal is stored.
QString writeSeal(const QString &name, const QColor &colour) {
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = QDir(testsupport::freshDir(QStringLiteral("seal"))).filePath(name);
    image.save(path, "PNG");
    return path;
}

// The raw file is compared, so the stored seal must be the picked file byte for byte, not a
// picture encoded again.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The buttons are found by object name, because the form offers accessors only for its fields and
// not for these two.
QPushButton *sealButton(MasterFormDialog &form, const char *name) {
    return form.findChild<QPushButton *>(QString::fromLatin1(name));
}

}  // namespace

using CompanyTabTest = MasterScreenTest;

TEST_F(CompanyTabTest, TheProfileAndItsSealRoundTripAndCancelKeepsTheOldSealInAScreenshot) {
    auto *tab = openTab<CompanyTab>();
    const QString red = writeSeal("red.png", Qt::red);
    // The file choice has to be queued before the form opens: clicking pickSeal inside the answer
    // uses it up.
    prompts->files.openAnswers.push_back(red);
    answerForm([](MasterFormDialog &form) {
        form.text(CompanyField::name)->setText("  한빛상사 ");
        form.text(CompanyField::nameEn)->setText("");
        form.text(CompanyField::representative)->setText("");
        form.text(CompanyField::businessType)->setText("도소매");
        form.text(CompanyField::businessItem)->setText("");
        sealButton(form, "pickSeal")->click();
        // isVisibleTo() asks whether the button would show if the form did, so the check does not
        // depend on the form being on screen.
        EXPECT_TRUE(sealButton(form, "clearSeal")->isVisibleTo(&form));
    });
    tab->editCompany();
    settle();
    const CompanyProfile stored = hr.store().org().company();
    EXPECT_EQ(stored.name, "한빛상사");
    ASSERT_TRUE(stored.sealPng);
    EXPECT_EQ(*stored.sealPng, bytesOf(red));
    EXPECT_EQ(prompts->files.openRequests.last().extensions,
              (QStringList{"png", "jpg", "jpeg", "gif"}));
    // The empty English name still leaves its separator behind, whereas an empty business item,
    // two checks below, leaves none.
    EXPECT_EQ(tab->lines()[0], "상호  ·  한빛상사 | ");
    EXPECT_EQ(tab->lines()[1], "대표자  ·  (없음)");
    EXPECT_EQ(tab->lines()[3], "업태/종목  ·  도소매");
    ASSERT_NE(tab->sealImage(), nullptr);
    EXPECT_FALSE(tab->sealImage()->pixmap().isNull());
    screenshot("master_company_tab.png");
    testsupport::expectVisibleText(stack, QStringLiteral("업태/종목  ·  도소매"));

    // Picked and then cancelled: the stored seal stays.
    prompts->files.openAnswers.push_back(writeSeal("blue.png", Qt::blue));
    // The picture is picked inside the dialog, but false dismisses the form, so the blue seal must
    // not reach the store.
    answerForm([](MasterFormDialog &form) { sealButton(form, "pickSeal")->click(); }, false);
    tab->editCompany();
    settle();
    EXPECT_EQ(*hr.store().org().company().sealPng, bytesOf(red));

    // Cleared and saved: gone from the store and from the page.
    answerForm([](MasterFormDialog &form) { sealButton(form, "clearSeal")->click(); });
    tab->editCompany();
    settle();
    EXPECT_FALSE(hr.store().org().company().sealPng);
    // Without a seal the page has no image label at all, rather than one with an empty picture.
    EXPECT_EQ(tab->sealImage(), nullptr);
}

// Readable days are held to 1 through 31, so 0 and -5 become 1 and 45 becomes 31. Text that is not
// a number keeps the stored day, but the month chosen next to it is still saved.
TEST_F(CompanyTabTest, PayDayIsClampedAndUnreadableDaysKeepTheStoredOne) {
    auto *tab = openTab<CompanyTab>();
    EXPECT_EQ(tab->payDaySentence(),
              "지금 지급일은 익월 10일입니다. 31일은 그 달의 마지막 날로 맞춥니다.");
    struct Case {
        QString typed;
        QString month;
        int day;
        bool nextMonth;
    };
    // The order of the cases matters: "abc" and the empty text expect 25 only because the case
    // before them stored it. The last value is too large for a 32-bit int and must still count as
    // a large day, giving 31, not as unreadable text.
    const Case cases[] = {{"0", "당월", 1, false},
                          {"-5", "익월", 1, true},
                          {"45", "당월", 31, false},
                          {"25", "익월", 25, true},
                          {"abc", "당월", 25, false},
                          {"", "익월", 25, true},
                          {"99999999999999", "당월", 31, false}};
    for (const Case &c : cases) {
        answerForm([&](MasterFormDialog &form) {
            form.text(PayDayField::day)->setText(c.typed);
            form.choice(PayDayField::month)->setCurrentText(c.month);
        });
        tab->editPayDay();
        settle();
        const PaySchedule stored = ops().paySchedule();
        EXPECT_EQ(stored.payDay, c.day) << c.typed.toStdString();
        EXPECT_EQ(stored.nextMonth, c.nextMonth) << c.typed.toStdString();
    }
    // The last case stored 31 in the current month, which the sentence words as the month's last
    // day.
    EXPECT_EQ(tab->payDaySentence(),
              "지금 지급일은 당월 말일입니다. 31일은 그 달의 마지막 날로 맞춥니다.");
}

// The seeding at start fills this year's holidays; these cases start from none.
class HolidayTabTest : public MasterScreenTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the delete uses the database that ops()
        // returns.
        MasterScreenTest::SetUp();
        ops().db().exec(QStringLiteral("DELETE FROM holidays"));
    }
};

TEST_F(HolidayTabTest, SavesAreCheckedAndADateIsHeldOnce) {
    auto *tab = openTab<HolidayTab>();
    ASSERT_TRUE(tab->rows().isEmpty());
    // Only the name is typed. The expected message shows that a new form does not fill in a date
    // by itself.
    answerForm(
        [](MasterFormDialog &form) { form.text(HolidayField::name)->setText("창립기념일"); });
    tab->addButton()->click();
    settle();
    EXPECT_EQ(message(), "공휴일 날짜는 YYYY-MM-DD 입니다.");
    answerForm(
        [](MasterFormDialog &form) { form.date(HolidayField::date)->pick(QDate(2026, 4, 1)); });
    tab->addButton()->click();
    settle();
    EXPECT_EQ(message(), "공휴일 이름을 넣으세요.");
    for (const auto &[day, name] : {std::pair{1, "창립기념일"}, std::pair{2, "체육대회"}}) {
        answerForm([day, name](MasterFormDialog &form) {
            form.date(HolidayField::date)->pick(QDate(2026, 4, day));
            form.text(HolidayField::name)->setText(name);
        });
        tab->addButton()->click();
        settle();
    }
    EXPECT_EQ(titles(tab->rows()), (QStringList{"2026-04-01  창립기념일", "2026-04-02  체육대회"}));
    EXPECT_EQ(subtitles(tab->rows()), (QStringList{"유급", "유급"}));

    // Cleared so that the message checked below can only come from this edit.
    clearMessage();
    answerForm([](MasterFormDialog &form) {
        EXPECT_EQ(form.windowTitle(), "공휴일 수정");
        form.date(HolidayField::date)->pick(QDate(2026, 4, 1));
        // The paid switch is changed together with the clashing date. If the refused edit were
        // saved in part, the second subtitle would no longer read as paid.
        form.toggle(HolidayField::paid)->setChecked(false);
    });
    row(tab->rows(), "2026-04-02").onTap();
    settle();
    EXPECT_EQ(message(), "같은 날짜의 공휴일이 있습니다.");
    EXPECT_EQ(titles(tab->rows()), (QStringList{"2026-04-01  창립기념일", "2026-04-02  체육대회"}));
    EXPECT_EQ(subtitles(tab->rows()), (QStringList{"유급", "유급"}));

    row(tab->rows(), "2026-04-01").onTrailingTap();
    settle();
    EXPECT_EQ(titles(tab->rows()), QStringList{"2026-04-02  체육대회"});
}

// The fill is run four times for one year: declined, accepted on an empty list, accepted with
// nothing left to add, and accepted after one deletion.
TEST_F(HolidayTabTest,
       TheStatutoryFillAddsNothingTheSecondTimeAndPutsBackOneDeletedDateInAScreenshot) {
    auto *tab = openTab<HolidayTab>();
    const int year = QDate::currentDate().year();
    EXPECT_EQ(tab->year(), year);
    EXPECT_EQ(tab->yearPicker()->count(), 8);
    // The eight years offered start two before the current one.
    EXPECT_EQ(tab->yearPicker()->itemText(0), QStringLiteral("%1년").arg(year - 2));
    tab->yearPicker()->pick(2026);

    // Declining the question must leave the holidays untouched.
    prompts->answers.push_back(false);
    tab->seedYear();
    EXPECT_TRUE(hr.store().work().holidays().empty());
    EXPECT_TRUE(
        prompts->questions.last().text.startsWith("2026년 설·추석 연휴와 대체공휴일을 넣습니다."));
    EXPECT_EQ(prompts->questions.last().yesLabel, "넣기");

    prompts->answers.push_back(true);
    tab->seedYear();
    settle();
    // The list started empty, so the row count is exactly the number of days added, and the
    // message has to name the same number.
    const int filled = static_cast<int>(tab->rows().size());
    ASSERT_GT(filled, 10);
    EXPECT_EQ(message(), QStringLiteral("%1일을 넣었습니다.").arg(filled));
    // One fill writes one audit entry, however many days it adds.
    EXPECT_EQ(auditCount("HOLIDAY_SEED"), 1);
    screenshot("master_holiday_tab.png");
    testsupport::expectVisibleText(stack, QStringLiteral("%1일을 넣었습니다.").arg(filled));

    prompts->answers.push_back(true);
    tab->seedYear();
    settle();
    EXPECT_EQ(message(), "이미 모두 있습니다.");
    EXPECT_EQ(tab->rows().size(), filled);
    // Still 1: a fill that adds nothing leaves no audit entry.
    EXPECT_EQ(auditCount("HOLIDAY_SEED"), 1);

    // The title is copied before the row is deleted. Finding it at index 3 again afterwards shows
    // that a refilled date returns to its old place instead of going to the end.
    const QString removed = tab->rows().at(3).title;
    tab->rows().at(3).onTrailingTap();
    settle();
    prompts->answers.push_back(true);
    tab->seedYear();
    settle();
    EXPECT_EQ(message(), "1일을 넣었습니다.");
    EXPECT_EQ(tab->rows().at(3).title, removed);
}
