/*
 * Exercises the employment contract list, its edit dialog and the preview screen, from a new
 * contract to the signed, printed and exported paper. Tests queue scripted answers for dialogs,
 * signature pads and file choosers before they trigger the action that asks for them, then call
 * settle() so that pending work is done before anything is checked. Results are read back from the
 * store, the cards, the message bar and the written files. Several expectations use the real
 * current date, so they are computed from WorkTime::today() and not written out.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "services/payroll/work_time.h"
#include "services/platform/platform_services.h"
#include "support/scripted_system_printer.h"
#include "support/record_builders.h"
#include "ui/components/date_field.h"
#include "ui/components/empty_state.h"
#include "support/scripted_prompts.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/contract_dialog.h"
#include "ui/work_docs/contract_preview_screen.h"
#include "ui/work_docs/contract_tab.h"
#include "db/ops_database.h"
#include "db/org_repository.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

namespace {

class ContractTabTest : public WorkScreenTest {
protected:
    // Searches by contract number and returns a copy, so a test has to call it again after an
    // action to see the new state. An unknown number gives nullopt.
    std::optional<EmploymentContract> stored(const QString &number) {
        for (const EmploymentContract &contract : hr.store().work().contracts()) {
            if (contract.contractNo == number) return contract;
        }
        return std::nullopt;
    }
    QString savePath(const QString &name) { return QDir(documents).filePath(name); }
};

TEST_F(ContractTabTest, ANewContractTakesTheDefaultsAndTheNextFreeNumberOfItsYear) {
    auto *tab = show(new ContractTab(context()));
    // No employee: nothing opens, the empty state stands under the note without the "전체" row.
    tab->addButton()->click();
    settle();
    EXPECT_TRUE(prompts->dialogs.empty());
    EXPECT_FALSE(tab->emptyState()->isHidden());
    EXPECT_TRUE(tab->allRow()->isHidden());

    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    // The employee was inserted directly into the database; the reload lets the open tab learn
    // that a contract can now be made.
    hr.reload();
    settle();
    const QString today = WorkTime::today();
    // The date is in ISO form, so its first four characters are the year used in the number:
    // 2026-03-02 leads to C-2026-0001.
    const QString year = today.left(4);
    // The second round proves that the proposal moves on once 0001 is stored. The script may
    // capture "serial" by reference because settle() finishes the dialog within the same round.
    for (const char *serial : {"0001", "0002"}) {
        answerDialog<ContractDialog>([&](ContractDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), "근로계약서 등록");
            EXPECT_EQ(dialog.numberField()->text(),
                      QStringLiteral("C-%1-%2").arg(year, QString::fromLatin1(serial)));
            EXPECT_EQ(dialog.typeField()->currentText(), "정규");
            EXPECT_EQ(dialog.startField()->text(), today);
            EXPECT_EQ(dialog.endField()->text(), QString());
            EXPECT_EQ(dialog.placeField()->text(), "서울 본사");
            EXPECT_EQ(dialog.statusField()->currentText(), "유효");
            // The spaces around the text are there to be trimmed; the stored duties are compared
            // without them below.
            dialog.dutiesField()->setPlainText(QStringLiteral("  급여 관리  "));
        });
        tab->addButton()->click();
        settle();
    }
    EXPECT_EQ(message(), QString());
    ASSERT_EQ(hr.store().work().contracts().size(), 2u);
    const QString first = QStringLiteral("C-%1-0001").arg(year);
    const EmploymentContract saved = *stored(first);
    EXPECT_EQ(saved.employeeId, kim);
    EXPECT_EQ(saved.title, "근로계약서");
    // Working days and weekly hours were not touched in the script, so these are the defaults that
    // a new contract receives.
    EXPECT_EQ(saved.workDays, "1,2,3,4,5");
    EXPECT_EQ(saved.weeklyHours, 40);
    EXPECT_EQ(saved.jobDescription, QStringLiteral("급여 관리"));
    EXPECT_EQ(saved.signedDate, today);
    EXPECT_FALSE(saved.endDate.has_value());
    ASSERT_EQ(tab->cards()->rowCount(), 2);
    // A contract without an end date shows "무기" in place of the date.
    EXPECT_TRUE(tab->cards()->card(0).subtitle.startsWith(QStringLiteral("정규  ") + today +
                                                          QStringLiteral(" ~ 무기\n")));
    EXPECT_FALSE(tab->allRow()->isHidden());

    // A start in another year proposes that year's number; one typed by hand stays.
    prompts->dialogs.push_back([](QDialog &dialog) {
        auto &form = static_cast<ContractDialog &>(dialog);
        form.startField()->pick(QDate(2025, 5, 1));
        EXPECT_EQ(form.numberField()->text(), "C-2025-0001");
        form.numberField()->setText(QStringLiteral("HR-7"));
        form.startField()->pick(QDate(2024, 5, 1));
        EXPECT_EQ(form.numberField()->text(), "HR-7");
        return false;
    });
    tab->addButton()->click();
    settle();
    // The cancelled form leaves the two contracts from the loop as they were.
    EXPECT_EQ(hr.store().work().contracts().size(), 2u);
}

TEST_F(ContractTabTest, ARefusedNumberIsNamedAndTheDialogComesBackAsTyped) {
    insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    const qint64 lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    hr.reload();
    // This stored contract owns the number that the dialog will try to use again.
    hr.saveContract(testsupport::weekdayContract(lee, QStringLiteral("C-2026-0001"),
                                                 QStringLiteral("2026-01-02"),
                                                 QStringLiteral("ACTIVE")));
    auto *tab = show(new ContractTab(context()));
    // Makes a script that fills in a number and the duties and then accepts. The number is
    // captured by value because the script runs later, when the dialog opens.
    const auto typeNumber = [](const QString &number) {
        return [number](QDialog &dialog) {
            auto &form = static_cast<ContractDialog &>(dialog);
            form.numberField()->setText(number);
            form.dutiesField()->setPlainText(QStringLiteral("매장 관리"));
            return true;
        };
    };
    QStringList seen;
    // Makes a script for the dialog that comes back after a refusal. It changes nothing, notes
    // number and duties in "seen", and then accepts or cancels as told.
    const auto look = [&seen](bool accept) {
        return [&seen, accept](QDialog &dialog) {
            auto &form = static_cast<ContractDialog &>(dialog);
            seen << form.numberField()->text() + QLatin1Char('|') +
                        form.dutiesField()->toPlainText();
            return accept;
        };
    };
    // One click uses both scripts: the first is refused as a duplicate, the second meets the
    // reopened dialog and cancels it. The spaces show that the number is trimmed before the
    // comparison.
    prompts->dialogs.push_back(typeNumber(QStringLiteral(" C-2026-0001 ")));
    prompts->dialogs.push_back(look(false));
    tab->addButton()->click();
    settle();
    EXPECT_EQ(message(), "계약번호 C-2026-0001인 계약서가 이미 있습니다. 다른 번호를 넣으세요.");
    EXPECT_EQ(messageTone(), MessageBar::Tone::Danger);
    // The database's own constraint text must not reach the user.
    EXPECT_FALSE(message().contains(QStringLiteral("UNIQUE")));

    prompts->dialogs.push_back(typeNumber(QStringLiteral("   ")));
    prompts->dialogs.push_back(look(true));
    tab->addButton()->click();
    settle();
    EXPECT_EQ(message(), "계약번호를 넣으세요.");
    // The raw input comes back, spaces included, although the message names the trimmed number.
    // Duties typed before the refusal are kept too.
    EXPECT_EQ(seen, QStringList({" C-2026-0001 |매장 관리", "   |매장 관리"}));
    // The second try was accepted unchanged, so it was refused again and nothing was added.
    EXPECT_EQ(hr.store().work().contracts().size(), 1u);
}

TEST_F(ContractTabTest, EditingKeepsWhatTheFormDoesNotShow) {
    const qint64 lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    // Part-time hours, working days and the note all differ from a new contract's defaults, so an
    // edit that rebuilt the record from the form alone would be noticed below.
    EmploymentContract part = testsupport::weekdayContract(
        lee, QStringLiteral("C-2025-0007"), QStringLiteral("2025-03-01"), QStringLiteral("DRAFT"));
    part.contractType = QStringLiteral("PART_TIME");
    part.weeklyHours = 24;
    part.workDays = QStringLiteral("1,3,5");
    part.note = QStringLiteral("격주 토요일 협의");
    hr.saveContract(part);
    auto *tab = show(new ContractTab(context()));
    ASSERT_EQ(tab->cards()->rowCount(), 1);
    EXPECT_EQ(tab->cards()->card(0).chip, "초안");

    answerDialog<ContractDialog>([](ContractDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "근로계약서 수정");
        // No signed date yet: the start date is proposed.
        EXPECT_EQ(dialog.signedField()->text(), "2025-03-01");
        EXPECT_EQ(dialog.typeField()->currentText(), "단시간");
        dialog.dutiesField()->setPlainText(QStringLiteral("매장 관리"));
        // The entry is found by its stored code, so the script does not depend on the label shown.
        dialog.statusField()->setCurrentIndex(
            dialog.statusField()->findData(QStringLiteral("ACTIVE")));
    });
    // Runs the card's action by its visible label, so a renamed label has to be changed here as
    // well.
    tab->act(0, QStringLiteral("수정"));
    settle();
    const EmploymentContract edited = *stored(QStringLiteral("C-2025-0007"));
    EXPECT_EQ(edited.jobDescription, QStringLiteral("매장 관리"));
    EXPECT_EQ(edited.status, "ACTIVE");
    EXPECT_EQ(edited.workDays, "1,3,5");
    EXPECT_EQ(edited.weeklyHours, 24);
    EXPECT_EQ(edited.note, QStringLiteral("격주 토요일 협의"));
    // The proposed date was accepted without being touched, and saving turned it into the signed
    // date.
    EXPECT_EQ(edited.signedDate, QStringLiteral("2025-03-01"));
    EXPECT_EQ(tab->cards()->card(0).chip, "유효");
}

TEST_F(ContractTabTest, ThePreviewIsSignedTwiceBeforeTheDateIsSetThenPrintedAndSaved) {
    hr.setSessionActorName(QStringLiteral("박운영"));
    const qint64 park = insertEmployee(QStringLiteral("E003"), QStringLiteral("박지호"));
    hr.saveContract(testsupport::weekdayContract(park, QStringLiteral("C-2025-0011"),
                                                 QStringLiteral("2025-04-01"),
                                                 QStringLiteral("ACTIVE")));
    auto *tab = show(new ContractTab(context()));
    tab->act(0, QStringLiteral("미리보기"));
    settle();
    // The cast gives null if something other than the preview is on top, and the assertion then
    // ends the test before the pointer is used.
    auto *preview = qobject_cast<ContractPreviewScreen *>(stack.top());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->actionLabels(),
              QStringList({"인쇄", "PDF", "엑셀", "수정", "회사 서명", "근로자 서명"}));
    ASSERT_NE(preview->sheet(), nullptr);

    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    preview->companySignButton()->click();
    settle();
    // One signature is not enough: the signed date stays empty until both sides have signed.
    EXPECT_FALSE(stored(QStringLiteral("C-2025-0011"))->signedDate.has_value());
    prompts->signatures.push_back(std::nullopt);  // a cancelled pad saves nothing
    preview->employeeSignButton()->click();
    settle();
    EXPECT_FALSE(stored(QStringLiteral("C-2025-0011"))->signedDate.has_value());
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    preview->employeeSignButton()->click();
    settle();
    // Three pads were opened although two signatures were stored, because the cancelled one counts
    // as asked.
    EXPECT_EQ(prompts->signatureTitles,
              QStringList({"회사(갑) 전자서명", "근로자(을) 전자서명", "근로자(을) 전자서명"}));
    // The signed date is the day of the second signature, not the contract's start of 2025-04-01.
    EXPECT_EQ(stored(QStringLiteral("C-2025-0011"))->signedDate, WorkTime::today());
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM electronic_signatures WHERE document_type = 'CONTRACT'")),
              2);

    auto printer = std::make_shared<ScriptedSystemPrinter>();
    // The printer is installed for the whole process, so it must be taken out again. The test
    // keeps its own share of it and can still read the printed jobs after the reset.
    PlatformServices::setPrinter(printer);
    preview->printButton()->click();
    settle();
    EXPECT_EQ(message(), "인쇄를 프린터로 보냈습니다.");
    EXPECT_EQ(messageTone(), MessageBar::Tone::Success);
    // Comes before the assertion on purpose: a failing ASSERT leaves the test at once and would
    // skip a later reset.
    PlatformServices::reset();
    ASSERT_EQ(printer->printed.size(), 1);
    EXPECT_TRUE(printer->printedBytes.front().startsWith("%PDF"));
    EXPECT_FALSE(preview->busy());

    // The chosen name has no extension; the file is expected as one.pdf.
    prompts->files.saveAnswers.push_back(savePath(QStringLiteral("one")));
    preview->pdfButton()->click();
    settle();
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + savePath(QStringLiteral("one.pdf")));
    EXPECT_EQ(messageTone(), MessageBar::Tone::Success);
    QFile pdf(savePath(QStringLiteral("one.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_TRUE(prompts->files.saveRequests.back().suggestedName.endsWith(QStringLiteral(".pdf")));

    // Returns to the list, whose button exports the register of contracts and not a single one.
    stack.pop(preview);
    settle();
    prompts->files.saveAnswers.push_back(savePath(QStringLiteral("all.xlsx")));
    tab->excelAllButton()->click();
    settle();
    EXPECT_EQ(prompts->files.saveRequests.back().suggestedName, "근로계약대장.xlsx");
    EXPECT_EQ(message(), QStringLiteral("저장했습니다. ") + savePath(QStringLiteral("all.xlsx")));
    EXPECT_TRUE(QFile::exists(savePath(QStringLiteral("all.xlsx"))));
}

TEST_F(ContractTabTest, BothSidesAreSignedAndPrintedUnderTheirRealNames) {
    hr.setSessionActorName(QStringLiteral("박운영"));
    CompanyProfile company = hr.store().org().company();
    company.name = QStringLiteral("펠모라상사");
    company.representative.clear();  // the operator's name stands in on the paper
    hr.saveCompany(company);
    const qint64 park = insertEmployee(QStringLiteral("E003"), QStringLiteral("박지호"));
    hr.saveContract(testsupport::weekdayContract(park, QStringLiteral("C-2025-0011"),
                                                 QStringLiteral("2025-04-01"),
                                                 QStringLiteral("ACTIVE")));
    const qint64 id = stored(QStringLiteral("C-2025-0011"))->id;
    // Opens the preview by contract id, without going through the list.
    auto *preview = show(new ContractPreviewScreen(context(), id));
    for (QPushButton *side : {preview->companySignButton(), preview->employeeSignButton()}) {
        // A pad takes one queued signature, so one is added just before each click.
        prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
        side->click();
        settle();
    }
    EXPECT_EQ(message(), QString());
    // Looks up the stored signer for a role. A missing signature yields an empty name, so the
    // comparison fails cleanly instead of reading an empty optional.
    const auto signer = [this, id](const char *role) {
        return hr.store()
            .ops()
            .signatureOf(QStringLiteral("CONTRACT"), id, QString::fromLatin1(role))
            .value_or(ElectronicSignature{})
            .signerName;
    };
    EXPECT_EQ(signer("COMPANY"), "박운영");
    EXPECT_EQ(signer("EMPLOYEE"), "박지호");

    prompts->files.saveAnswers.push_back(savePath(QStringLiteral("signed.pdf")));
    preview->pdfButton()->click();
    settle();
    QProcess pdftotext;
    // Needs the pdftotext program on the search path; "-" sends the text to standard output. If it
    // cannot start or takes longer than 30 seconds, the wait returns false and the test stops.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {savePath(QStringLiteral("signed.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    // simplified() turns line breaks and runs of spaces into single spaces, so the phrases below
    // match however the page is laid out.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    const QString day = WorkTime::today();
    EXPECT_TRUE(text.contains(QStringLiteral("대표자: 박운영 (전자서명 ") + day))
        << text.toStdString();
    // The worker is named once: the signer is the worker.
    EXPECT_TRUE(text.contains(QStringLiteral("성명: 박지호 (전자서명 ") + day))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("서명자"))) << text.toStdString();
}

TEST_F(ContractTabTest, ScreenshotOfAContractPreview) {
    const qint64 kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
    EmploymentContract contract = testsupport::weekdayContract(
        kim, QStringLiteral("C-2025-0001"), QStringLiteral("2025-01-02"), QStringLiteral("ACTIVE"));
    contract.jobDescription = QStringLiteral("인사·급여 업무");
    hr.saveContract(contract);
    // The contract is saved first because the signature refers to its id. Only the company's side
    // is signed, so the picture shows one signed and one open side.
    hr.saveElectronicSignature({.documentId = hr.store().work().contracts().front().id,
                                .documentType = QStringLiteral("CONTRACT"),
                                .png = ScriptedPrompts::drawnSignature(),
                                .signerName = QStringLiteral("김대표"),
                                .signerRole = QStringLiteral("COMPANY")});
    show(new ContractPreviewScreen(context(), hr.store().work().contracts().front().id));
    // An image that could not be loaded has size 0 x 0 and would fail here too.
    EXPECT_EQ(QImage(screenshot(QStringLiteral("work/contract-preview.png"))).size(),
              QSize(1280, 720));
    testsupport::expectVisibleText(stack, QStringLiteral("근로계약서"));
}

}  // namespace
