/*
 * Checks the organisation chart as a tree built from departments and people, as a scene of boxes
 * and bars, and as a tab with zoom, a list and a form for new departments. The tree and scene
 * tests use hand-made records and need no store. The tab tests run on the master fixture: the
 * answers to a form are queued before the call that opens it, and pending events are settled
 * before the results are read.
 */
#include "master_screen_fixture.h"

#include "db/org_repository.h"
#include "ui/master/org_chart_scene.h"
#include "ui/master/org_chart_tab.h"
#include "ui/master/org_unit.h"

#include <algorithm>

#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QListView>
#include <QStandardItemModel>

namespace {

Employee person(const QString &name, qint64 departmentId) {
    Employee e;
    e.name = name;
    e.departmentId = departmentId;
    return e;
}

// The name doubles as the code. A department given no order sorts at 0, ahead of those given 1 or
// 2.
Department dept(qint64 id, const QString &name, std::optional<qint64> parent = std::nullopt,
                bool active = true, qint64 sort = 0) {
    return Department{.id = id,
                      .code = name,
                      .name = name,
                      .parentId = parent,
                      .sortOrder = sort,
                      .isActive = active};
}

}  // namespace

TEST(OrgTreeTest, UnitsFollowTheirActiveParentsAndPeopleAreCutAtThree) {
    // Departments 6 and 7 name each other as parent, so neither can be reached from the company.
    // The three children checked below show that such a loop is left out and does not make the
    // build run forever.
    const std::vector<Department> departments{dept(1, "본부", std::nullopt, true, 2),
                                              dept(2, "개발팀", 1),
                                              dept(3, "휴면팀", std::nullopt, false),
                                              dept(4, "고아팀", 3),
                                              dept(5, "영업팀", std::nullopt, true, 1),
                                              dept(6, "고리A", 7),
                                              dept(7, "고리B", 6)};
    std::vector<Employee> people;
    for (const char *name : {"가", "나", "다", "라", "마"}) people.push_back(person(name, 2));
    people.push_back(person("휴", 3));
    // The company name holds only blanks here, and the root falls back to 회사.
    const OrgUnit root = OrgTree::build(departments, people, "  ");
    EXPECT_EQ(root.name, "회사");
    ASSERT_EQ(root.children.size(), 3u);
    // By sort order; 고아팀's parent is switched off, so it stands under the company.
    EXPECT_EQ(root.children[0].name, "고아팀");
    EXPECT_EQ(root.children[1].name, "영업팀");
    EXPECT_EQ(root.children[2].name, "본부");
    ASSERT_EQ(root.children[2].children.size(), 1u);
    // Five people give three names and a remainder of 5 - 3 = 2. Exactly three people, in the next
    // check, give no remainder line.
    EXPECT_EQ(OrgTree::peopleLabel(root.children[2].children[0].people), "가\n나\n다\n외 2명");
    EXPECT_EQ(OrgTree::peopleLabel({people.begin(), people.begin() + 3}), "가\n나\n다");

    const auto lines = OrgTree::lines(root);
    // The lines run depth first: the company, 고아팀, 영업팀, 본부, then 개발팀 at depth 2 under 본부. The list
    // names all five people, where the box label stops at three.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], (std::pair<int, QString>{1, "고아팀"}));
    EXPECT_EQ(lines[4], (std::pair<int, QString>{2, "개발팀  ·  가, 나, 다, 라, 마"}));
}

TEST(OrgTreeTest, ALongNameIsCutInsideItsBoxAndToldWholeInItsTooltip) {
    const QString longName = QStringLiteral("경영지원본부 인사총무 및 급여복리후생 담당팀");
    const OrgUnit root{
        "회사",
        {},
        {OrgUnit{longName, {person(QStringLiteral("아주긴이름을가진사람의이름입니다"), 1)}, {}},
         OrgUnit{QStringLiteral("영업팀"), {}, {}}}};
    OrgChartScene scene(root);
    const QRectF box = scene.boxes().at(1).second;
    // Everything below measures against this box, so the test stops here if the order of boxes()
    // differs.
    ASSERT_EQ(scene.boxes().at(1).first, longName);
    int inBox = 0;
    for (QGraphicsItem *item : scene.items()) {
        auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
        // A text belongs to the box that holds its centre. One that spills over the edge is
        // therefore still picked up here and then fails the containment check, instead of being
        // skipped.
        if (text == nullptr || !box.contains(text->sceneBoundingRect().center())) continue;
        ++inBox;
        // Never drawn over the neighbours: the text stays within its box.
        EXPECT_TRUE(box.contains(text->sceneBoundingRect())) << text->text().toStdString();
        // The text for the people carries the unit's whole name at the start of its tooltip too,
        // not only the text for the name.
        EXPECT_TRUE(text->toolTip().startsWith(longName));
    }
    // One text for the name and one for the people. The count also keeps the loop from passing
    // without having checked anything.
    EXPECT_EQ(inBox, 2);
    const auto texts = scene.items();
    const bool cut = std::any_of(texts.begin(), texts.end(), [](QGraphicsItem *item) {
        auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
        // U+2026 is the single ellipsis character, not three points.
        return text && text->text().endsWith(QChar(0x2026));
    });
    EXPECT_TRUE(cut);
    // A short name is shown as it is.
    for (QGraphicsItem *item : scene.items()) {
        // The tooltip picks out the text, because the drawn text is the very thing that might have
        // been shortened. This unit has no people, so its tooltip is the name alone.
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item);
            text && text->toolTip() == QStringLiteral("영업팀"))
            EXPECT_EQ(text->text(), QStringLiteral("영업팀"));
    }
}

TEST(OrgTreeTest, BranchBarsJoinTheMiddlesOfTheFirstAndLastChildren) {
    const OrgUnit single{"회사", {}, {OrgUnit{"하나", {}, {}}}};
    // With one child the first and last middles are the same point, so there is nothing to join.
    EXPECT_TRUE(OrgChartScene(single).bars().empty());

    // The first child has two sub-units, so its column is 400 wide.
    const OrgUnit wide{
        "회사",
        {},
        {OrgUnit{"A", {}, {OrgUnit{"A1", {}, {}}, OrgUnit{"A2", {}, {}}}}, OrgUnit{"B", {}, {}}}};
    // A unit without sub-units takes a column of 200. A1 and A2 make 400 for A, and B adds 200,
    // which gives 600.
    EXPECT_EQ(OrgChartScene::subtreeWidth(wide), 600);
    OrgChartScene scene(wide);
    ASSERT_EQ(scene.bars().size(), 2u);
    // A's own bar is drawn first, the company's last.
    const QLineF inner = scene.bars().front();
    // Past the margin, A1's column runs from 0 to 200 and A2's from 200 to 400, so their middles
    // lie at 100 and 300.
    EXPECT_DOUBLE_EQ(inner.x1(), OrgChartScene::kMargin + 100);
    EXPECT_DOUBLE_EQ(inner.x2(), OrgChartScene::kMargin + 300);
    const QLineF top = scene.bars().back();
    // A stands in the middle of its 400, at 200. B's column runs from 400 to 600, so its middle is
    // 500.
    EXPECT_DOUBLE_EQ(top.x1(), OrgChartScene::kMargin + 200);
    EXPECT_DOUBLE_EQ(top.x2(), OrgChartScene::kMargin + 500);
    EXPECT_DOUBLE_EQ(scene.chartRect().width(), 600 + 2 * OrgChartScene::kMargin);
    for (const auto &[name, box] : scene.boxes())
        EXPECT_DOUBLE_EQ(box.width(), OrgChartScene::kBoxWidth) << name.toStdString();
}

using OrgChartTabTest = MasterScreenTest;

TEST_F(OrgChartTabTest, ZoomStepsGesturesAndTheList) {
    auto *tab = openTab<OrgChartTab>();
    EXPECT_EQ(tab->zoomText(), "100%");
    QStringList steps;
    // A press adds 25 points, and the third one stays at 150%, the highest value the button
    // reaches.
    for (int i = 0; i < 3; ++i) {
        tab->zoomIn();
        steps << tab->zoomText();
    }
    EXPECT_EQ(steps, (QStringList{"125%", "150%", "150%"}));
    EXPECT_DOUBLE_EQ(tab->view()->scale(), 1.5);

    // gestureTo is the scale the gesture asks for, shown is the label it leads to, and the last
    // two are the zoom after one press of a button from there.
    struct Case {
        double gestureTo;
        QString shown;
        double afterIn;
        double afterOut;
    };
    // Gestures reach further than the buttons, up to 200%. Zooming out from 1.8 gives 1.55, which
    // is brought down to 1.5; from 0.4 it gives 0.15, which is raised to 0.5. The request for 3.0
    // is held at 2.0, so a step out gives 1.75 and again ends at 1.5.
    for (const Case &c : {Case{1.8, "180%", 1.5, 1.5}, Case{0.4, "40%", 0.65, 0.5},
                          Case{0.625, "63%", 0.875, 0.5}, Case{3.0, "200%", 1.5, 1.5}}) {
        tab->setZoom(1.0);
        tab->view()->gesture(c.gestureTo);
        EXPECT_EQ(tab->zoomText(), c.shown) << c.gestureTo;
        // Kept so that zooming out starts from the same value as zooming in did, which for the
        // request of 3.0 is the limited 2.0.
        const double left = tab->zoom();
        tab->zoomIn();
        EXPECT_DOUBLE_EQ(tab->zoom(), c.afterIn) << c.gestureTo;
        tab->setZoom(left);
        tab->zoomOut();
        EXPECT_DOUBLE_EQ(tab->zoom(), c.afterOut) << c.gestureTo;
    }

    // Panning reaches past the chart's edges; setting the zoom goes back to its top-left corner.
    tab->setZoom(1.0);
    const QRectF room = tab->view()->sceneRect();
    EXPECT_DOUBLE_EQ(room.left(), tab->scene()->chartRect().left() - OrgChartView::kPanRoom);
    EXPECT_DOUBLE_EQ(room.bottom(), tab->scene()->chartRect().bottom() + OrgChartView::kPanRoom);

    tab->setZoom(0.75);
    tab->setListMode(true);
    EXPECT_TRUE(tab->list()->isVisibleTo(tab));
    EXPECT_FALSE(tab->view()->isVisibleTo(tab));
    EXPECT_DOUBLE_EQ(tab->zoom(), 0.75);
    tab->setListMode(false);
    EXPECT_TRUE(tab->view()->isVisibleTo(tab));
}

TEST_F(OrgChartTabTest, TheSampleCompanyAndADepartmentAddedFromTheChartInAScreenshot) {
    hr.applySampleDataVisibility(true);
    auto *tab = openTab<OrgChartTab>();
    EXPECT_EQ(tab->tree().name, hr.store().org().company().name.trimmed());
    // Only the difference from this count is checked, so the test does not depend on how many
    // departments the sample has.
    const std::size_t before = tab->tree().children.size();
    ASSERT_GT(before, 0u);
    screenshot("master_org_chart_sample.png");

    // An empty field keeps the dialog with what was typed and says what is missing.
    answerForm([](MasterFormDialog &form) { form.text(DepartmentField::name)->setText("신규팀"); });
    QString kept;
    // The refused save brings the form back within the same addDepartment call, so a second answer
    // has to be waiting. It reads the name that was kept and cancels.
    answerForm([&](MasterFormDialog &form) { kept = form.text(DepartmentField::name)->text(); },
               false);
    tab->addDepartment();
    settle();
    EXPECT_EQ(tab->tree().children.size(), before);
    EXPECT_EQ(kept, "신규팀");
    EXPECT_EQ(message(), "부서명과 부서코드를 넣으세요.");

    answerForm([](MasterFormDialog &form) {
        EXPECT_EQ(form.choice(DepartmentField::parent)->currentText(), "회사 바로 아래");
        // The blanks around the name and code are dropped on saving: the unit is found as 신규팀
        // below, and a later NEW collides with this code.
        form.text(DepartmentField::name)->setText(" 신규팀 ");
        form.text(DepartmentField::code)->setText(" NEW ");
    });
    tab->addDepartment();
    settle();
    ASSERT_EQ(tab->tree().children.size(), before + 1);
    bool shown = false;
    for (const OrgUnit &unit : tab->tree().children) shown = shown || unit.name == "신규팀";
    EXPECT_TRUE(shown);

    answerForm([](MasterFormDialog &form) {
        form.text(DepartmentField::name)->setText("또 신규팀");
        form.text(DepartmentField::code)->setText("NEW");
    });
    QString refused;
    // A taken code is reported at the code field itself, so the second answer reads the refusal
    // from the reopened form and not from the message bar.
    answerForm([&](MasterFormDialog &form) { refused = form.refusal(DepartmentField::code); },
               false);
    tab->addDepartment();
    settle();
    EXPECT_EQ(tab->tree().children.size(), before + 1);
    EXPECT_EQ(refused, "부서 코드 NEW는 이미 있습니다.");

    tab->setListMode(true);
    // The list has one row for a line of the tree, the company's own line included.
    EXPECT_EQ(tab->listModel()->rowCount(), static_cast<int>(OrgTree::lines(tab->tree()).size()));
    screenshot("master_org_chart_list.png");
}
