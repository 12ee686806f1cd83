// Every form dialog of the program opened on a laptop's 1366 x 768 screen, as the running program
// fits it: the dialog lies on the screen and the buttons that close it are in view.
#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "db/work_repository.h"
#include "state/hr_controller.h"
#include "support/state_holders.h"
#include "support/screen_picture.h"
#include "ui/components/dialog_screen_fit.h"
#include "support/scripted_prompts.h"
#include "ui/master/company_tab.h"
#include "ui/master/department_tab.h"
#include "ui/master/employment_type_tab.h"
#include "ui/master/holiday_tab.h"
#include "ui/master/pay_code_tab.h"
#include "ui/master/position_tab.h"
#include "ui/master/work_rule_tab.h"
#include "ui/payroll/pay_adjustment_dialog.h"
#include "ui/payroll/payroll_create_dialog.h"
#include "ui/payroll_costs/payroll_rates_dialog.h"
#include "ui/people/career_dialog.h"
#include "ui/people/roster_import_dialog.h"
#include "ui/screen_stack.h"
#include "ui/work/attendance_entry_dialog.h"
#include "ui/work/leave_grant_dialog.h"
#include "ui/work/leave_request_dialog.h"
#include "ui/work_docs/approval_request_dialog.h"
#include "ui/work_docs/contract_dialog.h"
#include "ui/work_docs/evaluation_criterion_dialog.h"
#include "ui/work_docs/evaluation_cycle_dialog.h"
#include "ui/work_docs/evaluation_dialog.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDialog>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Walks the ancestors from the direct parent up to, but not including, the dialog. One scroll area
// on that path makes the result true; a button laid straight into the dialog gives false. The
// widget itself is not tested, since the walk starts at its parent.
bool scrolledAway(const QWidget *widget, const QWidget *dialog) {
    for (const QWidget *at = widget->parentWidget(); at != nullptr && at != dialog;
         at = at->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(at) != nullptr) return true;
    }
    return false;
}

// Fixture for the cases below. One way in is expectFits on a dialog the test built itself; the
// other is checkNext, which queues the same check for a dialog that a screen opens on its own.
class DialogScreenFitTest : public ::testing::Test,
                            protected testsupport::StateHolders,
                            protected ScreenStack {
protected:
    DialogScreenFitTest() { open(); }
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no dialog is judged on a store
        // that did not open.
        ASSERT_FALSE(hr.error().has_value());
        // Installed before a dialog is shown, because the checks measure dialogs as they come out
        // with the fitting in place.
        DialogScreenFit::install();
        openStack();
        insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
        // Reloaded after both inserts, so that the employee list the entry dialogs are built from
        // is not empty; one of them reads people.front().
        hr.reload();
    }
    void TearDown() override { closeStack(); }

    // Shows the dialog as its exec would and checks it against the screen; `accept` is the label
    // of the button that saves.
    void expectFits(QDialog &dialog, const QString &name, const QString &accept) {
        // The dialog is shown without blocking and settled first, since its place and the sizes of
        // its buttons are final only after layout. Everything below reads that state, and the
        // dialog is hidden again at the end.
        dialog.show();
        settle();
        const QRect screen = dialog.screen()->availableGeometry();
        // The sizes checked below mean something only on a screen of this size. The assertion
        // leaves just this helper when it fails; the calling test goes on.
        ASSERT_EQ(screen.size(), QSize(1366, 768)) << "the tests' screen is a laptop's";
        // frameGeometry includes the title bar and borders, so a title bar pushed above the screen
        // fails even if the contents fit.
        EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
            << name.toStdString() << " lies at " << dialog.frameGeometry().top() << ".."
            << dialog.frameGeometry().bottom();
        bool acceptShown = false;
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            // Buttons inside a scrolling body are reached by scrolling.
            if (!button->isVisibleTo(&dialog) || scrolledAway(button, &dialog)) continue;
            // Mapped to global coordinates, which the screen's rectangle and the geometry of a
            // top-level window also use. Testing both catches a button that is on the screen but
            // cut off by the dialog's own edge.
            const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(screen.contains(at) && dialog.geometry().contains(at))
                << name.toStdString() << ": " << button->text().toStdString() << " at " << at.top()
                << ".." << at.bottom();
            // The label must match exactly. Scrolled buttons were skipped above, so an accept
            // button that sits inside the scrolling body leaves acceptShown false and fails the
            // check after the loop.
            if (button->text() == accept) acceptShown = true;
        }
        EXPECT_TRUE(acceptShown) << name.toStdString() << ": no " << accept.toStdString();
        dialog.hide();
    }

    // The next dialog the screen opens is checked and then cancelled.
    void checkNext(const QString &name, const QString &accept) {
        // Name and label are captured by value because the handler runs later, when checkNext has
        // already returned. Returning false is the cancel, so nothing is saved by these forms.
        prompts->dialogs.push_back([this, name, accept](QDialog &dialog) {
            expectFits(dialog, name, accept);
            return false;
        });
    }
};

TEST_F(DialogScreenFitTest, TheCompanyDialogScrollsItsFieldsAndKeepsSaveInViewInAScreenshot) {
    // The plain profile goes first, since the pass with the seal stores a seal that later reads of
    // the company would find.
    for (const bool withSeal : {false, true}) {
        CompanyProfile company = hr.store().org().company();
        if (withSeal) company.sealPng = ScriptedPrompts::drawnSignature();
        store.org().saveCompany(company);
        auto *tab = pushed(new CompanyTab(hr));
        // Stays false if the dialog never opens, so the expectation after editCompany also catches
        // a handler that was not run.
        bool scrolls = false;
        // Captures by reference, which holds because editCompany is called within the same pass,
        // while company, scrolls and withSeal are alive.
        prompts->dialogs.push_back([&](QDialog &dialog) {
            expectFits(dialog,
                       withSeal ? QStringLiteral("회사정보 (직인)") : QStringLiteral("회사정보"),
                       QStringLiteral("저장"));
            // Shown a second time because expectFits hid it; the scroll bar's range is read from a
            // laid-out, visible dialog.
            dialog.show();
            settle();
            // Ten fields and a seal do not fit 768 pixels: the fields scroll, the buttons stay.
            auto *body = dialog.findChild<QScrollArea *>(QStringLiteral("dialogScroll"));
            // A maximum above zero means the fields are taller than the viewport. With everything
            // in view the range would be 0 to 0.
            scrolls = body != nullptr && body->verticalScrollBar()->maximum() > 0;
            if (withSeal) {
                // The dialog is painted onto a black picture the size of the whole screen, so the
                // screenshot shows where it lies and how much room is left around it.
                QImage picture(QSize(1366, 768), QImage::Format_RGB32);
                picture.fill(Qt::black);
                QPainter painter(&picture);
                painter.drawPixmap(dialog.frameGeometry().topLeft(), dialog.grab());
                painter.end();
                testsupport::savePicture(picture, QStringLiteral("company-dialog-1366x768.png"),
                                         QSize(1366, 768));
                testsupport::expectVisibleText(dialog, QStringLiteral("저장"));
                // height() leaves out the window frame, so the limit is 768 less the room kept for
                // the frame.
                EXPECT_LE(dialog.height(), 768 - DialogScreenFit::kFrameRoom);
            }
            dialog.hide();
            return false;
        });
        tab->editCompany();
        settle();
        EXPECT_TRUE(scrolls) << (withSeal ? "with" : "without") << " a seal";
        // Popped so that the next pass starts without the old tab on the stack.
        stack.pop(tab);
        settle();
    }
}

// For each form the check is queued before the edit call, because the dialog opens during that
// call and takes the handler waiting then.
TEST_F(DialogScreenFitTest, EveryMasterFormFitsTheScreen) {
    auto *departments = pushed(new DepartmentTab(hr));
    checkNext(QStringLiteral("부서"), QStringLiteral("저장"));
    departments->edit(std::nullopt);
    auto *positions = pushed(new PositionTab(hr));
    checkNext(QStringLiteral("직위"), QStringLiteral("저장"));
    positions->edit(std::nullopt);
    auto *types = pushed(new EmploymentTypeTab(hr));
    checkNext(QStringLiteral("고용형태"), QStringLiteral("저장"));
    types->edit(std::nullopt);
    auto *holidays = pushed(new HolidayTab(hr));
    checkNext(QStringLiteral("공휴일"), QStringLiteral("저장"));
    holidays->edit(std::nullopt);
    auto *rules = pushed(new WorkRuleTab(hr));
    checkNext(QStringLiteral("근무시간"), QStringLiteral("저장"));
    rules->edit(WorkRepository::builtInWorkRule());
    // One tab opens three forms here, so three checks are queued in turn, each just ahead of its
    // own call.
    auto *codes = pushed(new PayCodeTab(hr));
    checkNext(QStringLiteral("수당"), QStringLiteral("저장"));
    codes->editAllowance(std::nullopt);
    checkNext(QStringLiteral("공제"), QStringLiteral("저장"));
    codes->editDeduction(std::nullopt);
    checkNext(QStringLiteral("휴가"), QStringLiteral("저장"));
    codes->editLeave(std::nullopt);
    settle();
    // The fit checks live inside the handlers, so a form that never opened would pass unnoticed.
    // Its handler would still be in the queue, which this line catches.
    EXPECT_TRUE(prompts->dialogs.empty()) << "a form did not open";
}

TEST_F(DialogScreenFitTest, EveryEntryDialogFitsTheScreen) {
    const std::vector<Employee> people = hr.employees();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Each case holds a maker instead of a dialog, so one dialog exists at a time. The makers
    // refer to people and today, which outlive the loop.
    const struct {
        const char *name;
        const char *accept;
        std::function<QDialog *(QWidget *)> make;
    } cases[] = {
        {"경력", "저장", [](QWidget *p) { return new CareerDialog(std::nullopt, p); }},
        {"근로계약", "저장",
         [&](QWidget *p) { return new ContractDialog(people, std::nullopt, today, {}, p); }},
        {"평가 기간", "저장",
         [](QWidget *p) { return new EvaluationCycleDialog(std::nullopt, 2026, p); }},
        {"평가 항목", "저장", [](QWidget *p) { return new EvaluationCriterionDialog(p); }},
        {"평가", "저장",
         [&](QWidget *p) {
             return new EvaluationDialog(people.front().name, people, hr.store().work().criteria(),
                                         {}, std::nullopt, p);
         }},
        {"결재 요청", "요청",
         [&](QWidget *p) { return new ApprovalRequestDialog(people, std::nullopt, p); }},
        {"휴가 신청", "신청",
         [&](QWidget *p) {
             return new LeaveRequestDialog(
                 people, ops().leaveTypes(), today,
                 [](qint64, const QString &, const QString &) { return std::optional(1.0); }, p);
         }},
        {"연차 부여", "저장", [&](QWidget *p) { return new LeaveGrantDialog(people, 2026, p); }},
        {"출퇴근", "저장",
         [&](QWidget *p) { return new AttendanceEntryDialog(people, std::nullopt, today, {}, p); }},
        {"수당·공제 추가", "추가", [](QWidget *p) { return new PayAdjustmentDialog(p); }},
        {"급여 계산", "계산",
         [](QWidget *p) { return new PayrollCreateDialog({}, QDate(2026, 3, 5), {}, p); }},
        {"보험·세율", "저장",
         [&](QWidget *p) { return new PayrollRatesDialog(ops().payrollRates(), p); }},
        {"일괄등록", "등록", [](QWidget *p) { return new RosterImportDialog(p); }},
    };
    for (const auto &c : cases) {
        // The dialog gets the top screen as parent, yet the unique_ptr deletes it at the end of
        // the pass. Qt takes a destroyed child off its parent, so it is not deleted twice.
        std::unique_ptr<QDialog> dialog(c.make(stack.top()));
        expectFits(*dialog, QString::fromUtf8(c.name), QString::fromUtf8(c.accept));
    }
}

}  // namespace
