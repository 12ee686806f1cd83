/*
 * Checks the statistics report at its three stages: the snapshot computed from stored rows, the
 * choice of an output folder, and the HTML page written there. The snapshot test fills the
 * database through the fixture and compares the totals. The page test passes a fixed clock and its
 * own candidate folders, so file names can be compared in full. Blocked folders are made with an
 * ordinary file placed where a parent folder would have to be, which fails whatever rights the
 * test runs with.
 */
#include "document_store_fixture.h"

#include "db/ops_database.h"
#include "db/work_repository.h"
#include "db/hr_statistics_report_service.h"
#include "services/platform/report_folder.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "theme/app_theme.h"
#include "models/code_labels.h"
#include "utils/app_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class HrStatisticsReportTest : public DocumentStoreTest {
protected:
    // The attendance window counts back from this date, and the file name carries the moment as
    // 20260305_141502.
    const QDateTime now{QDate(2026, 3, 5), QTime(14, 15, 2)};
};

TEST_F(HrStatisticsReportTest, RealSnapshotRunsOverEveryYearWithPayMonths) {
    const qint64 first = addEmployee(QStringLiteral("E001"), QStringLiteral("홍길동"));
    // Both employees land in the fixture's department, which gives the count of 2 expected for it
    // below.
    addEmployee(QStringLiteral("E002"), QStringLiteral("김철수"));
    // 90 days back is inside the window, 91 days back is not.
    for (const auto &[daysBack, status] :
         {std::pair{90, "LATE"}, std::pair{91, "ABSENT"}, std::pair{0, "NORMAL"}}) {
        // From 2026-03-05 the offsets give 2025-12-05 (LATE), 2025-12-04 (ABSENT) and the day
        // itself (NORMAL).
        db().exec(
            QStringLiteral("INSERT INTO attendance_records (employee_id, work_date, work_minutes, "
                           "overtime_minutes, "
                           "night_minutes, late_minutes, status) VALUES (?, ?, 0, 0, 0, 0, ?)"),
            {first, now.date().addDays(-daysBack).toString(Qt::ISODate),
             QString::fromLatin1(status)});
    }
    const qint64 sales =
        testsupport::insertDepartment(db(), QStringLiteral("T-SALES"), QStringLiteral("영업팀"));
    // The sales department's sole member has resigned, so it must be missing from the department
    // list, while the person still counts in the total: 3 employees = 2 active + 1 resigned.
    testsupport::insertEmployee(db(), {.employeeNo = QStringLiteral("E003"),
                                       .name = QStringLiteral("이퇴사"),
                                       .departmentId = sales,
                                       .positionId = testsupport::insertPosition(
                                           db(), QStringLiteral("T-STAFF"), QStringLiteral("사원")),
                                       .hireDate = QStringLiteral("2020-01-01"),
                                       .resignDate = QStringLiteral("2024-01-31"),
                                       .status = QStringLiteral("RESIGNED"),
                                       .isActive = false});
    // Inserted out of calendar order and with mixed statuses: the ascending list below must come
    // from the snapshot's own sorting, and an open month counts like a confirmed one.
    testsupport::insertPayMonth(db(), 2024, 11, QStringLiteral("OPEN"));
    testsupport::insertPayMonth(db(), 2023, 5, QStringLiteral("CONFIRMED"));
    testsupport::insertPayMonth(db(), 2026, 2, QStringLiteral("OPEN"));

    const HrStatsSnapshot s =
        HrStatisticsReportService::buildRealSnapshot(now, store->ops(), store->work());
    // An assertion rather than an expectation, because the indexing below would run past a shorter
    // list.
    ASSERT_EQ(s.months.size(), 3);
    EXPECT_EQ(s.months[0].month, QStringLiteral("2023-05"));
    EXPECT_EQ(s.months[1].month, QStringLiteral("2024-11"));
    EXPECT_EQ(s.months[2].month, QStringLiteral("2026-02"));
    // The test inserts no payroll, so the month reports 0 although two employees are active.
    EXPECT_EQ(s.months[2].headcount, 0);
    EXPECT_EQ(s.departments, (QList<HrNamedValue>{{QStringLiteral("인사팀"), 2, 0}}));
    EXPECT_EQ(s.kpis.employeeCount, 3);
    EXPECT_EQ(s.kpis.active, 2);
    EXPECT_EQ(s.kpis.resigned, 1);
    EXPECT_EQ(s.kpis.monthCount, 3);
    EXPECT_TRUE(s.departmentPay.isEmpty());
    // The 90-day row and the same-day row remain. Their counts are summed, so the order of the two
    // buckets does not matter.
    ASSERT_EQ(s.attendance.size(), 2);
    EXPECT_EQ(s.attendance[0].count + s.attendance[1].count, 2);
    for (const HrNamedValue &bucket : s.attendance)
        EXPECT_NE(bucket.name, attendanceStatusLabel(QStringLiteral("ABSENT")));
}

TEST_F(HrStatisticsReportTest, ReportLandsInTheFirstUsableFolderClosedToOthersAndNeverReplacesOne) {
    const QDir base(testsupport::freshDir(QStringLiteral("graph")));
    // The first candidate lies under a file, so it cannot be made.
    QFile blocker(base.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Order matters: the first entry must be tried, fail, and give way to the second, whose
    // missing parents have to be created.
    const QStringList candidates{base.filePath(QStringLiteral("blocker/GRAPH")),
                                 base.filePath(QStringLiteral("data/Pelmora/GRAPH"))};
    const AppColors &colours = AppTheme::presetById(QStringLiteral("velmit"));

    const HrStatisticsReport first = HrStatisticsReportService::generate(
        true, colours, store->ops(), store->work(), candidates, now);
    // The same clock gives the same base name, so this call must step aside with the suffix _2 and
    // leave the first page in place.
    const HrStatisticsReport second = HrStatisticsReportService::generate(
        true, colours, store->ops(), store->work(), candidates, now);
    EXPECT_TRUE(first.isSample);
    const QFileInfo one(first.file);
    EXPECT_EQ(one.absolutePath(), QDir(candidates[1]).absolutePath());
    EXPECT_EQ(one.fileName(),
              QStringLiteral("PELMORA_인사급여통계_HR-PAYROLL-STATISTICS_20260305_141502.html"));
    EXPECT_EQ(QFileInfo(second.file).fileName(),
              QStringLiteral("PELMORA_인사급여통계_HR-PAYROLL-STATISTICS_20260305_141502_2.html"));
    // Masking with the group and other bits and comparing with no permissions fails if one of the
    // six is set.
    EXPECT_EQ(QFileInfo(candidates[1]).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther |
                   QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
    // The file used to probe whether the folder can be written must be gone afterwards.
    EXPECT_FALSE(QFile::exists(QDir(candidates[1]).filePath(QStringLiteral(".write_test"))));
    QFile page(first.file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("\"allowSampleData\":true"));

    // With false the page is built from the store, which has no pay months here; that must still
    // give a report.
    const HrStatisticsReport real = HrStatisticsReportService::generate(
        false, colours, store->ops(), store->work(), candidates, now);
    EXPECT_FALSE(real.isSample);
}

TEST_F(HrStatisticsReportTest, NoUsableFolderIsOneSentenceWithTheLastFailure) {
    const QDir base(testsupport::freshDir(QStringLiteral("graph-none")));
    QFile blocker(base.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        ReportFolder::resolve({base.filePath(QStringLiteral("blocker/GRAPH"))});
        FAIL() << "a folder under a file was accepted";
    } catch (const FileSystemError &error) {
        // Just the start and the closing bracket are compared, since the reason between them
        // depends on the failure.
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("GRAPH 폴더를 만들 수 없습니다. (")))
            << error.message().toStdString();
        EXPECT_TRUE(error.message().endsWith(QLatin1Char(')')));
    }
    try {
        // With no candidates there is no last failure to quote, so the bracket holds the fallback
        // for an unknown error.
        ReportFolder::resolve({});
        FAIL();
    } catch (const FileSystemError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("GRAPH 폴더를 만들 수 없습니다. (알 수 없는 오류)"));
    }
    // The user's own data folder first; never the program's folder.
    const QStringList standard = ReportFolder::standardCandidates();
    ASSERT_FALSE(standard.isEmpty());
    EXPECT_EQ(standard.front(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                  .filePath(QStringLiteral("Pelmora/GRAPH")));
    for (const QString &candidate : standard) {
        EXPECT_FALSE(candidate.startsWith(QCoreApplication::applicationDirPath()))
            << candidate.toStdString();
    }
}

}  // namespace
