/*
 * Tests the evaluation tab: setting up a cycle, scoring employees, confirming with a signature and
 * adding criteria. The fixture inserts two employees and fixes today at 2 March 2026, so default
 * years and names are predictable. Dialog scripts are queued before the action that opens the
 * dialog, and the results are then read from the cards, the message bar and the store. Sliders
 * work in half points from 1.0, and the total is the weighted mean of the criteria, from which the
 * grade follows.
 */
#include "work_screen_fixture.h"

#include "db/hr_store.h"
#include "db/work_repository.h"
#include "ui/components/choice_picker.h"
#include "ui/components/empty_state.h"
#include "support/scripted_prompts.h"
#include "ui/scoped_theme.h"
#include "ui/components/work_card_model.h"
#include "ui/work_docs/evaluation_criterion_dialog.h"
#include "ui/work_docs/evaluation_cycle_dialog.h"
#include "ui/work_docs/evaluation_dialog.h"
#include "ui/work_docs/evaluation_tab.h"
#include "db/ops_database.h"

#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace {

class EvaluationTabTest : public WorkScreenTest {
protected:
    // Runs after the base fixture is constructed, so the employees exist before a test adds a
    // cycle or opens the tab.
    EvaluationTabTest() {
        kim = insertEmployee(QStringLiteral("E001"), QStringLiteral("김민준"));
        lee = insertEmployee(QStringLiteral("E002"), QStringLiteral("이서연"));
    }
    EvaluationTab *showTab() {
        auto *tab = show(new EvaluationTab(hr));
        // Replaces the real date, on which the proposed cycle year, name and period depend.
        tab->setToday([] { return QDate(2026, 3, 2); });
        return tab;
    }
    qint64 addCycle() {
        return hr.saveEvaluationCycle(std::nullopt, 2026, QStringLiteral("2026 상반기"),
                                      QStringLiteral("2026-01-01"), QStringLiteral("2026-06-30"),
                                      QStringLiteral("OPEN"));
    }
    // Scores the seeded criteria (업무성과 40, 협업 20, 성실/태도 20, 성장가능성 20) as given.
    void answerScores(std::vector<double> scores, const QString &status,
                      const QString &comment = QString()) {
        // This just queues the answer, so a call that opens the dialog has to follow. The values
        // are captured by copy because the script runs after this method has returned.
        answerDialog<EvaluationDialog>([scores, status, comment](EvaluationDialog &dialog) {
            for (std::size_t i = 0; i < scores.size(); ++i) {
                // Slider positions are half points above 1.0: a score of 3.0 becomes (3 - 1) * 2 =
                // 4, and 5.0 becomes 8. Scores go in the order of the criteria.
                dialog.slider(static_cast<int>(i))
                    ->setValue(static_cast<int>((scores[i] - 1.0) * 2.0));
            }
            dialog.statusField()->setCurrentIndex(dialog.statusField()->findData(status));
            dialog.commentField()->setPlainText(comment);
        });
    }

    qint64 kim = 0;
    qint64 lee = 0;
};

TEST_F(EvaluationTabTest, WithoutACycleOnlyTheNoticeShowsAndTheFirstSavedCycleIsSelected) {
    auto *tab = showTab();
    EXPECT_FALSE(tab->noCycle()->isHidden());
    EXPECT_EQ(tab->noCycle()->title(), "평가 주기가 없습니다.");

    answerDialog<EvaluationCycleDialog>([](EvaluationCycleDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "평가 주기");
        EXPECT_EQ(dialog.nameField()->text(), "2026 평가");
        EXPECT_EQ(dialog.startDate(), "2026-01-01");
        EXPECT_EQ(dialog.endDate(), "2026-12-31");
        dialog.yearField()->setText(QStringLiteral("올해"));  // not a number: the current year
        dialog.nameField()->setText(QStringLiteral("   "));
    });
    tab->createCycleButton()->click();
    EXPECT_EQ(message(), "주기 이름을 넣으세요.");
    EXPECT_TRUE(hr.store().work().cycles().empty());

    // Here the name is left as proposed, so the unreadable year alone is tested: it falls back to
    // 2026 and does not block saving.
    answerDialog<EvaluationCycleDialog>(
        [](EvaluationCycleDialog &dialog) { dialog.yearField()->setText(QStringLiteral("올해")); });
    tab->createCycleButton()->click();
    settle();
    const std::vector<EvaluationCycle> cycles = hr.store().work().cycles();
    ASSERT_EQ(cycles.size(), 1u);
    EXPECT_EQ(cycles[0].year, 2026);
    EXPECT_EQ(cycles[0].name, "2026 평가");
    // The new cycle is selected without the test picking it.
    EXPECT_EQ(tab->selectedCycle(), cycles[0].id);
    EXPECT_EQ(tab->cyclePicker()->currentText(), "2026 평가 (진행)");
    EXPECT_TRUE(tab->noCycle()->isHidden() || !tab->noCycle()->isVisible());
}

TEST_F(EvaluationTabTest, AnEvaluationIsScoredGradedAndConfirmedWithTheEvaluatorsSignature) {
    addCycle();
    auto *tab = showTab();
    ASSERT_EQ(tab->cards()->rowCount(), 2);
    EXPECT_EQ(tab->cards()->card(0).title, "김민준  ·  E001");
    // An employee without an evaluation still gets a card, with the same chip as a draft.
    EXPECT_EQ(tab->cards()->card(0).subtitle, "미작성");
    EXPECT_EQ(tab->cards()->card(0).chip, "작성중");

    answerDialog<EvaluationDialog>([this](EvaluationDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "김민준 평가");
        EXPECT_EQ(dialog.scoreLine(0)->text(), "업무성과 (가중 40)  3.0점");
        EXPECT_EQ(dialog.evaluator(), kim);
        EXPECT_EQ(dialog.status(), "DRAFT");
        // Position 8 means 1 + 8 / 2 = 5.0. The next slider goes to 6, which is 4.0, and the last
        // two stay at their default of 3.0.
        dialog.slider(0)->setValue(8);
        EXPECT_EQ(dialog.scoreLine(0)->text(), "업무성과 (가중 40)  5.0점");
        dialog.slider(1)->setValue(6);
        dialog.evaluatorField()->pick(lee);
        dialog.commentField()->setPlainText(QStringLiteral("  성과 우수  "));
        dialog.statusField()->setCurrentIndex(
            dialog.statusField()->findData(QStringLiteral("CONFIRMED")));
    });
    // Confirming asks for a signature while the edit is being saved, so the answer must be queued
    // before edit() is called.
    prompts->signatures.push_back(ScriptedPrompts::drawnSignature());
    tab->edit(0);
    settle();

    const std::vector<Evaluation> stored = hr.store().work().evaluations(*tab->selectedCycle());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].evaluatorEmployeeId, lee);
    EXPECT_EQ(stored[0].status, "CONFIRMED");
    EXPECT_TRUE(stored[0].confirmedAt.has_value());
    EXPECT_EQ(tab->cards()->card(0).subtitle,
              "점수 4.00  /  A  /  성과 우수");  // (200 + 80 + 60 + 60) / 100
    EXPECT_EQ(tab->cards()->card(0).chip, "확정");
    EXPECT_EQ(prompts->signatureTitles, QStringList({"평가 확정 전자서명"}));
    const auto signature = hr.store().ops().signatureOf(QStringLiteral("EVALUATION"), stored[0].id,
                                                        QStringLiteral("EVALUATOR"));
    ASSERT_TRUE(signature.has_value());

    // Reopened: the stored scores come back; back to draft clears the confirmation and asks
    // nothing.
    answerDialog<EvaluationDialog>([](EvaluationDialog &dialog) {
        EXPECT_EQ(dialog.scoreLine(0)->text(), "업무성과 (가중 40)  5.0점");
        EXPECT_EQ(dialog.status(), "CONFIRMED");
        // Position 7 is 4.5 on all four criteria, so the mean is 4.50 whatever their weights are.
        for (int i = 0; i < 4; ++i) dialog.slider(i)->setValue(7);
        // The first entry is the draft status.
        dialog.statusField()->setCurrentIndex(0);
        dialog.commentField()->clear();
    });
    tab->edit(0);
    settle();
    EXPECT_EQ(tab->cards()->card(0).subtitle, "점수 4.50  /  S  /  ");
    EXPECT_FALSE(hr.store().work().evaluations(*tab->selectedCycle())[0].confirmedAt.has_value());
    // Still one title, from the first confirmation: going back to draft opened no pad.
    EXPECT_EQ(prompts->signatureTitles.size(), 1);
}

TEST_F(EvaluationTabTest, CriteriaGetTheirDefaultsAndANegativeWeightIsRefused) {
    addCycle();
    auto *tab = showTab();
    // The count is taken before the attempt, so the check does not depend on how many criteria are
    // seeded.
    const std::size_t seeded = hr.store().work().criteria().size();
    answerDialog<EvaluationCriterionDialog>([](EvaluationCriterionDialog &dialog) {
        dialog.nameField()->setText(QStringLiteral("책임감"));
        dialog.weightField()->setText(QStringLiteral("-10"));
    });
    tab->editCriterion();
    EXPECT_EQ(message(), "가중치는 0 이상이어야 합니다.");
    EXPECT_EQ(hr.store().work().criteria().size(), seeded);

    // Removes the refusal, so the empty message below proves that the second try went through.
    clearMessage();
    answerDialog<EvaluationCriterionDialog>([](EvaluationCriterionDialog &dialog) {
        dialog.nameField()->setText(QStringLiteral(" 리더십 "));
        // A weight that is not a number falls back to 20, while a negative number is refused.
        dialog.weightField()->setText(QStringLiteral("많이"));
    });
    tab->editCriterion();
    EXPECT_EQ(message(), QString());
    const EvaluationCriterion added =
        hr.store().work().criteria().front();  // sort order 0 comes first
    EXPECT_EQ(added.name, "리더십");
    EXPECT_EQ(added.weight, 20);
    // "C" and thirteen digits of milliseconds.
    EXPECT_EQ(
        count(
            QStringLiteral("SELECT COUNT(*) FROM evaluation_criteria WHERE id = ? AND code GLOB ?"),
            {added.id, QStringLiteral("C") + QString(QStringLiteral("[0-9]")).repeated(13)}),
        1);
}

TEST_F(EvaluationTabTest, Screenshot) {
    // Created before the tab and kept in a named variable, so the theme holds until the picture
    // has been taken.
    ScopedTheme light{QStringLiteral("white")};
    addCycle();
    auto *tab = showTab();
    // Gives (200 + 80 + 60 + 60) / 100 = 4.00. A submitted evaluation is not confirmed, and no
    // signature is queued for it.
    answerScores({5, 4, 3, 3}, QStringLiteral("SUBMITTED"), QStringLiteral("목표 초과 달성"));
    tab->edit(1);
    settle();
    EXPECT_EQ(tab->cards()->card(1).chip, "제출");
    EXPECT_EQ(QImage(screenshot(QStringLiteral("work/evaluations.png"))).size(), QSize(1280, 720));
    testsupport::expectVisibleText(stack, tab->cards()->card(1).title);
}

}  // namespace
