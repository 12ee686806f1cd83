/*
 * Follows the holder from construction and bootstrap through reloads, filtering, navigation,
 * settings and sessions to its disposal. The start-up tests build their own holder to watch its
 * first notifications, while the rest use the fixture's one, already started. Data is often
 * written straight to the database behind the holder, and comparing its answers before and after a
 * reload shows which ones are cached and which are read anew. The notification count separates
 * calls that change something from those that are ignored or refused.
 */
#include "controller_fixture.h"

#include "db/sqlite_connection.h"
#include "services/features/feature_flags.h"
#include "state/appearance_controller.h"
#include "support/temp_home.h"
#include "utils/app_error.h"
#include "db/hr_store.h"
#include "db/ops_database.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// Keeps the order of the list, so comparing the names also checks the sorting.
std::vector<QString> names(const std::vector<Employee> &employees) {
    std::vector<QString> out;
    for (const Employee &e : employees) out.push_back(e.name);
    return out;
}

// Searches by code because a new store already holds departments, so a count or position would say
// little.
bool hasDepartment(const std::vector<Department> &departments, const QString &code) {
    for (const Department &d : departments) {
        if (d.code == code) return true;
    }
    return false;
}

// Records `busy` at every notification, to see the order the window would see.
std::vector<bool> busyTrail(HrController &holder) {
    // Shared with the slot, because the connection lasts as long as the holder and so outlives
    // this function. A reference to a local vector would dangle at the next notification.
    auto trail = std::make_shared<std::vector<bool>>();
    QObject::connect(&holder, &HrController::changed, &holder,
                     [trail, &holder] { trail->push_back(holder.busy()); });
    // The trail is copied out right after this call, so bootstrap has to send its notifications
    // before it returns.
    holder.bootstrap();
    return *trail;
}

}  // namespace

TEST(HrControllerStart, NewHolderIsBusyWithEmptyStateUntilBootstrapped) {
    // Declared before the holder, so it is destroyed after the holder and its store.
    MemoryProtectedStore keyring;
    HrController holder(std::make_unique<HrStore>(keyring, testsupport::freshDir()));
    // Busy from the start, so a window shown before bootstrap can tell an unfinished load from a
    // company without data.
    EXPECT_TRUE(holder.busy());
    EXPECT_FALSE(holder.error());
    EXPECT_EQ(holder.query(), "");
    EXPECT_EQ(holder.status(), "ALL");
    EXPECT_TRUE(holder.employees().empty());
    EXPECT_FALSE(holder.dashboard());
    EXPECT_FALSE(holder.pendingNav());
    EXPECT_EQ(holder.navSerial(), 0);

    const std::vector<bool> trail = busyTrail(holder);
    // Start, the first reload, the end.
    EXPECT_EQ(trail, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(holder.error());
    EXPECT_FALSE(holder.departments().empty());
    ASSERT_TRUE(holder.dashboard());
    ASSERT_TRUE(holder.vaultStatus());
    EXPECT_TRUE(holder.vaultStatus()->opsPath.endsWith(QStringLiteral("pelmora/hr_ops.db")));
}

TEST(HrControllerStart, StoreThatCannotOpenBecomesTheErrorText) {
    const QString documents = testsupport::freshDir();
    // A plain file takes the name of the folder the store wants to create, so opening fails
    // without any change of file permissions.
    QFile blocker(QDir(documents).filePath(QStringLiteral("pelmora")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    MemoryProtectedStore keyring;
    HrController holder(std::make_unique<HrStore>(keyring, documents));
    std::vector<bool> trail;
    // Bootstrap has to catch the failure itself; the caller sees it only through the error text.
    EXPECT_NO_THROW(trail = busyTrail(holder));
    // Start and end only: the notification of the first reload is missing, yet the holder does not
    // stay busy.
    EXPECT_EQ(trail, (std::vector<bool>{true, false}));
    ASSERT_TRUE(holder.error());
    EXPECT_FALSE(holder.error()->isEmpty());
    EXPECT_TRUE(holder.departments().empty());
    EXPECT_FALSE(holder.dashboard());
    EXPECT_FALSE(holder.vaultStatus());
}

TEST_F(ControllerTest, ReloadRefreshesEveryCachedListWithOneNotification) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    addDepartment(QStringLiteral("NEW"), QStringLiteral("신설부"));
    // Written straight to the database like the two lines above, so the holder is told of none of
    // them.
    ops().payroll().insertPayrollPeriod(2025, 3, QStringLiteral("2025-03-01"),
                                        QStringLiteral("2025-03-31"), QStringLiteral("2025-04-10"),
                                        std::nullopt);
    // Proves that the list is cached; without this the checks after the reload could pass on a
    // list read anew each time.
    EXPECT_TRUE(controller->employees().empty());

    controller->reload();
    // One notification for all the lists together, so a listener does not see a half-refreshed
    // state.
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(names(controller->employees()), std::vector<QString>{QStringLiteral("김하나")});
    EXPECT_TRUE(hasDepartment(controller->departments(), QStringLiteral("NEW")));
    ASSERT_EQ(controller->payrollPeriods().size(), 1u);
    EXPECT_EQ(controller->payrollPeriods().front().month, 3);
    EXPECT_EQ(controller->dashboard()->activeCount, 1);
    // The month in the label is padded to two digits.
    EXPECT_EQ(controller->dashboard()->latestPeriodLabel, "2025-03");
}

// In a filter call an unset value means keep the current one, while an empty string means clear
// it. The test goes through both, for the query and the status.
TEST_F(ControllerTest, EmployeeFilterKeepsTheOtherValueAndRereadsOnlyEmployees) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    addEmployee(QStringLiteral("E002"), QStringLiteral("김둘"), QStringLiteral("RESIGNED"));
    addEmployee(QStringLiteral("E003"), QStringLiteral("박셋"));
    addDepartment(QStringLiteral("LATE"), QStringLiteral("늦은부"));

    // The query matches two of the three names, and the status is still ALL, so the resigned
    // employee is listed too.
    controller->setEmployeeFilter(QStringLiteral("김"));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(names(controller->employees()),
              (std::vector<QString>{QStringLiteral("김하나"), QStringLiteral("김둘")}));
    // The other lists wait for the next reload.
    EXPECT_FALSE(hasDepartment(controller->departments(), QStringLiteral("LATE")));
    // Two active employees are stored by now, but the dashboard still shows the count from before
    // they were added.
    EXPECT_EQ(controller->dashboard()->activeCount, 0);

    // Keeps the query and narrows the status: of the two names found before, only the resigned one
    // is left.
    controller->setEmployeeFilter(std::nullopt, QStringLiteral("RESIGNED"));
    EXPECT_EQ(controller->query(), "김");
    EXPECT_EQ(names(controller->employees()), std::vector<QString>{QStringLiteral("김둘")});

    // Clears the query and leaves the status out. The list stays the same because only one
    // employee has resigned, so the status check above carries the proof.
    controller->setEmployeeFilter(QString());
    EXPECT_EQ(controller->status(), "RESIGNED");
    EXPECT_EQ(names(controller->employees()), std::vector<QString>{QStringLiteral("김둘")});

    // The filter also holds for the next reload.
    controller->reload();
    EXPECT_EQ(names(controller->employees()), std::vector<QString>{QStringLiteral("김둘")});
}

TEST_F(ControllerTest, OpenNavStoresTheTabOfHubsAndCountsEveryRequest) {
    // Pairs a section name with the getter of its tab. A pointer to a member function fits the
    // std::function, which then takes the holder as its argument.
    struct Hub {
        const char *section;
        std::function<int(const HrController &)> tab;
    };
    const std::vector<Hub> hubs{
        {"employees", &HrController::employeesTab},
        {"work", &HrController::workTab},
        {"payroll", &HrController::payrollTab},
        {"master", &HrController::masterTab},
    };
    // Mirrors the holder's own counter and is 4 after the loop, one for each hub.
    int serial = 0;
    for (const Hub &hub : hubs) {
        SCOPED_TRACE(hub.section);
        // Tab 3 differs from the default of 0, so a request that failed to store its tab would
        // show.
        controller->openNav(QString::fromLatin1(hub.section), 3);
        EXPECT_EQ(controller->pendingNav(), QString::fromLatin1(hub.section));
        EXPECT_EQ(hub.tab(*controller), 3);
        EXPECT_EQ(controller->navSerial(), ++serial);
    }

    // Without a tab the hub goes back to its first one, here from 3 to 0.
    controller->openNav(QStringLiteral("work"));
    EXPECT_EQ(controller->workTab(), 0);

    spy->clear();
    // The dashboard is not a hub, so tab 5 is stored nowhere. Repeating the very same request
    // still notifies and counts, so a window can react to it again.
    controller->openNav(QStringLiteral("dashboard"), 5);
    controller->openNav(QStringLiteral("dashboard"), 5);
    EXPECT_EQ(spy->count(), 2);
    // One request for work and two for the dashboard since the loop: 4 + 3 = 7.
    EXPECT_EQ(controller->navSerial(), serial + 3);
    EXPECT_EQ(controller->pendingNav(), "dashboard");
    // The dashboard requests must not have leaked their 5 into a hub: three keep their 3 and work
    // keeps its 0.
    for (const Hub &hub : hubs) {
        if (QLatin1String(hub.section) != QLatin1String("work")) EXPECT_EQ(hub.tab(*controller), 3);
    }
    EXPECT_EQ(controller->workTab(), 0);

    controller->clearPendingNav();
    EXPECT_FALSE(controller->pendingNav());
}

TEST_F(ControllerTest, SyncTabNotifiesOnlyWhenAHubTabChanges) {
    // Reports a tab the user has already moved to: the tab is stored, but no navigation is
    // requested, so the serial stays 0 and nothing is pending.
    controller->syncTab(QStringLiteral("payroll"), 2);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(controller->payrollTab(), 2);
    EXPECT_EQ(controller->navSerial(), 0);
    EXPECT_FALSE(controller->pendingNav());

    // Three calls without effect: the tab is already 2, and the other two sections have no tab to
    // store. The count stays at 1.
    controller->syncTab(QStringLiteral("payroll"), 2);
    controller->syncTab(QStringLiteral("audit"), 1);
    controller->syncTab(QStringLiteral("nowhere"), 4);
    EXPECT_EQ(spy->count(), 1);

    // Leaves a request pending, so the next line can show that syncing a tab neither clears it nor
    // counts as another one.
    controller->openNav(QStringLiteral("settings"));
    controller->syncTab(QStringLiteral("master"), 8);
    EXPECT_EQ(controller->masterTab(), 8);
    EXPECT_EQ(controller->pendingNav(), "settings");
    EXPECT_EQ(controller->navSerial(), 1);
}

TEST_F(ControllerTest, FeatureSwitchesStoreSortedGroupsAndHideTheirFeatures) {
    // Switched off in reverse alphabetical order on purpose for the check: the stored text has to
    // come out sorted, whatever the order of the calls.
    controller->setFeatureGroupEnabled(QStringLiteral("settlement"), false);
    EXPECT_EQ(spy->count(), 1);
    controller->setFeatureGroupEnabled(QStringLiteral("audit"), false);
    EXPECT_EQ(ops().settingValue(QStringLiteral("disabled_features")), "audit,settlement");
    EXPECT_EQ(controller->store().ops().disabledFeatureGroups(),
              (QSet<QString>{QStringLiteral("audit"), QStringLiteral("settlement")}));
    // Severance has no switch of its own here; it goes off with the settlement group.
    EXPECT_FALSE(controller->isFeatureEnabled(QStringLiteral("severance")));
    EXPECT_FALSE(controller->isFeatureEnabled(QStringLiteral("audit")));
    EXPECT_TRUE(controller->isFeatureEnabled(QStringLiteral("stats")));
    EXPECT_TRUE(controller->isFeatureEnabled(QStringLiteral("payroll")));

    const QSet<QString> off = controller->store().ops().disabledFeatureGroups();
    // The inbox follows the same groups: year-end and leave-allowance entries disappear with
    // settlement, while payslips and contracts stay.
    EXPECT_FALSE(FeatureFlags::inboxKindOn(off, QStringLiteral("YEAR_END")));
    EXPECT_FALSE(FeatureFlags::inboxKindOn(off, QStringLiteral("LEAVE_ALLOWANCE")));
    EXPECT_TRUE(FeatureFlags::inboxKindOn(off, QStringLiteral("PAYSLIP")));
    EXPECT_TRUE(FeatureFlags::inboxKindOn(off, QStringLiteral("CONTRACT")));

    // Removes one group from the stored set and leaves the other switched off.
    controller->setFeatureGroupEnabled(QStringLiteral("settlement"), true);
    EXPECT_EQ(ops().settingValue(QStringLiteral("disabled_features")), "audit");
    EXPECT_TRUE(controller->isFeatureEnabled(QStringLiteral("severance")));

    // Switching on a group that is on stores the same set and still reloads.
    spy->clear();
    controller->setFeatureGroupEnabled(QStringLiteral("leave"), true);
    EXPECT_EQ(ops().settingValue(QStringLiteral("disabled_features")), "audit");
    EXPECT_EQ(spy->count(), 1);
}

TEST_F(ControllerTest, SessionActorByNameOrAccount) {
    EXPECT_FALSE(controller->sessionActorName());
    controller->setSessionActorName(QStringLiteral("홍길동"));
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(controller->sessionActorName(), "홍길동");
    // Naming an actor has created an account, and its id is kept so the test can come back to it
    // below.
    const std::optional<qint64> first = ops().sessionActorUserId();
    ASSERT_TRUE(first);

    controller->setSessionActorName(QStringLiteral("이순신"));
    EXPECT_EQ(controller->sessionActorName(), "이순신");
    // Goes back by id after another name took over, which shows that the first account and its
    // name were kept.
    controller->setSessionActorUser(*first);
    EXPECT_EQ(controller->sessionActorName(), "홍길동");

    spy->clear();
    // A name of blanks only and an unknown id are both refused, and the current actor stays as it
    // was.
    EXPECT_THROW(controller->setSessionActorName(QStringLiteral("   ")), StateError);
    EXPECT_THROW(controller->setSessionActorUser(999999), StateError);
    EXPECT_EQ(spy->count(), 0);
    EXPECT_EQ(controller->sessionActorName(), "홍길동");
}

TEST_F(ControllerTest, ApprovalProxyReadsOnlyADecimalId) {
    EXPECT_FALSE(controller->approvalProxyEmployeeId());
    controller->saveApprovalProxy(42);
    EXPECT_EQ(spy->count(), 1);
    EXPECT_EQ(controller->approvalProxyEmployeeId(), 42);

    controller->saveApprovalProxy(std::nullopt);
    // The fallback text would come back if the setting were missing, so the empty result shows
    // that clearing stores an empty text rather than deleting the row.
    EXPECT_EQ(ops().settingValue(QStringLiteral("approval_proxy_employee_id"), QStringLiteral("x")),
              "");
    EXPECT_FALSE(controller->approvalProxyEmployeeId());

    // The whole text has to be a number: the leading 12 must not be taken as an id.
    ops().putSetting(QStringLiteral("approval_proxy_employee_id"), QStringLiteral("12ab"));
    EXPECT_FALSE(controller->approvalProxyEmployeeId());
}

TEST_F(ControllerTest, SavedSignatureBelongsToTheLowestAccount) {
    EXPECT_FALSE(controller->savedSignaturePng());
    controller->setSessionActorName(QStringLiteral("첫째"));
    const qint64 first = *ops().sessionActorUserId();
    // The second account is now the session's actor, so the session and the lowest account differ
    // for the checks below.
    controller->setSessionActorName(QStringLiteral("둘째"));
    EXPECT_FALSE(controller->savedSignaturePng());

    ops().saveUserSignature(*ops().sessionActorUserId(), QByteArray("second"));
    // The acting account has a signature by now, but the answer still comes from the lowest
    // account, which has none.
    EXPECT_FALSE(controller->savedSignaturePng());
    // Written past the holder and seen without a reload, so the signature is read from the
    // database on each request.
    ops().saveUserSignature(first, QByteArray("first"));
    EXPECT_EQ(controller->savedSignaturePng(), QByteArray("first"));
}

// Start-up and restore share this: a saved choice is applied, and without one (the first start)
// whatever the files hold stays and becomes the choice.
TEST_F(ControllerTest, SampleDataPreferenceIsTheSavedChoiceElseWhatTheFilesHold) {
    // Gives each holder a settings file in a new folder, so loading finds no saved choice.
    const auto freshAppearance = [] {
        auto holder = std::make_unique<AppearanceController>(
            AppearanceConfigService(QDir(testsupport::freshDir(QStringLiteral("look")))
                                        .filePath(QStringLiteral("app_settings.json"))));
        holder->load();
        return holder;
    };
    struct Step {
        const char *name;
        bool freshFile;                 // no choice saved yet
        std::optional<bool> savedShow;  // the choice saved before applying
        bool expectedShown;
    };
    // The order matters, as all steps share one controller: the third starts with the sample
    // company that the second switched on, and the first has to create the settings, since none
    // exist before it.
    const Step steps[] = {
        {"first start without the sample company", true, std::nullopt, false},
        {"saved on", false, true, true},
        {"first start with the sample company", true, std::nullopt, true},
        {"saved off", false, false, false},
    };
    std::unique_ptr<AppearanceController> appearance;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        // Other steps go on with the settings of the step before.
        if (step.freshFile) appearance = freshAppearance();
        // For a step that reuses the settings this also checks the step before: applying the
        // preference must have saved a choice, even where none had been made.
        ASSERT_EQ(appearance->config().sampleDataPrefSaved, step.savedShow.has_value());
        // Replaces the choice left by the step before, so applying it has to change what is shown.
        if (step.savedShow) appearance->rememberSampleDataPref(*step.savedShow);
        controller->applySampleDataPreference(*appearance);
        EXPECT_EQ(controller->hasSampleData(), step.expectedShown);
        EXPECT_TRUE(appearance->config().sampleDataPrefSaved);
        EXPECT_EQ(appearance->config().showSampleData, step.expectedShown);
    }
}

TEST_F(ControllerTest, DisposeClosesTheStoreAndDropsListeners) {
    controller->dispose();
    // Still accepted after disposal, but the spy hears nothing because its connection is gone.
    controller->openNav(QStringLiteral("work"));
    EXPECT_EQ(spy->count(), 0);
    // A reload needs the store, which is closed by now. The type of the exception is left open.
    EXPECT_ANY_THROW(controller->reload());
}
