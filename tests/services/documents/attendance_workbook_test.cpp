/*
 * Exports two attendance records to an Excel workbook and reads the result back through xlsxprobe
 * as JSON. The checks then cover the sheet title, the merged heading, chosen cells, a cell type
 * and a column width. A failure to read the book stops the test early, since the later lookups
 * would have nothing to work on.
 */
#include "xlsx_probe.h"

#include "models/attendance_record.h"
#include "services/documents/excel_paint.h"
#include "services/documents/ops_export.h"
#include "theme/app_theme.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

// Sets the fields both records share; clock times, minutes and note keep their defaults until a
// test fills them.
AttendanceRecord day(const QString &date, const QString &number, const QString &name, const QString &status) {
    AttendanceRecord r;
    r.workDate = date;
    r.employeeNo = number;
    r.employeeName = name;
    r.departmentName = QStringLiteral("개발팀");
    r.status = status;
    return r;
}

struct CellCase {
    const char *cell;
    QVariant value;
};

TEST(AttendanceWorkbookTest, OneSheetOfTheMonthWithARowPerRecordInTheGivenOrder) {
    // The palette and font are bound before the export is built.
    ExcelPaint::bind(AppTheme::presetById(QStringLiteral("velmit")), QStringLiteral("Noto Sans KR"));
    AttendanceRecord worked = day(QStringLiteral("2025-03-12"), QStringLiteral("E001"), QStringLiteral("김민준"), QStringLiteral("LATE"));
    worked.clockIn = QStringLiteral("09:20");
    worked.clockOut = QStringLiteral("20:00");
    // The minutes are given, not worked out by the export: 09:20 to 20:00 spans 640 minutes, yet
    // H3 must show 580.
    worked.workMinutes = 580;
    worked.overtimeMinutes = 120;
    worked.lateMinutes = 15;
    worked.note = QStringLiteral("외근");
    const AttendanceRecord absent = day(QStringLiteral("2025-03-11"), QStringLiteral("E002"), QStringLiteral("이서연"), QStringLiteral("ABSENT"));
    // The later day is passed first and must land in row 3, with 2025-03-11 below it in row 4.
    // Sorting by date would swap them.
    const QJsonObject book = xlsxprobe::read(OpsExport::attendanceExcel(QStringLiteral("벨밋"), 2025, 3, {worked, absent}),
                                             QStringLiteral("attendance_month.xlsx"));
    ASSERT_FALSE(book.contains(QStringLiteral("error"))) << book.value(QStringLiteral("error")).toString().toStdString();
    const QJsonArray sheets = book.value(QStringLiteral("sheets")).toArray();
    // Must stop the test on failure, because the next line takes the first sheet.
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject sheet = sheets.at(0).toObject();
    EXPECT_EQ(sheet.value(QStringLiteral("title")).toString(), "월근태");
    EXPECT_TRUE(sheet.value(QStringLiteral("merges")).toArray().contains(QStringLiteral("A1:L1")));
    const CellCase cells[] = {
        {"A1", QStringLiteral("벨밋  2025년 3월 근태")},
        {"A2", QStringLiteral("근무일")},
        {"L2", QStringLiteral("비고")},
        {"A3", QStringLiteral("2025-03-12")},
        {"E3", QStringLiteral("지각")},
        {"F3", QStringLiteral("09:20")},
        {"H3", 580},
        {"I3", 120},
        {"K3", 15},
        {"L3", QStringLiteral("외근")},
        {"C4", QStringLiteral("이서연")},
        {"E4", QStringLiteral("결근")},
        {"H4", 0},
    };
    for (const CellCase &c : cells) {
        const QJsonObject cell = xlsxprobe::cell(sheet, QString::fromLatin1(c.cell));
        // Both sides are compared as text, so a number stored as text would pass here. The type
        // check on H3 below rules that out.
        EXPECT_EQ(cell.value(QStringLiteral("value")).toVariant().toString(), c.value.toString()) << c.cell;
    }
    // Absent texts are empty cells, not blanks.
    EXPECT_TRUE(xlsxprobe::cell(sheet, QStringLiteral("F4")).value(QStringLiteral("value")).isNull());
    EXPECT_EQ(xlsxprobe::cell(sheet, QStringLiteral("H3")).value(QStringLiteral("type")).toString(), "n");
    // A missing width reads as 0 and fails as well.
    EXPECT_GT(sheet.value(QStringLiteral("widths")).toObject().value(QStringLiteral("A")).toDouble(), 8.0);
}

}  // namespace
