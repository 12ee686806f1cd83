#include "services/documents/ops_export.h"

#include "models/code_labels.h"
#include "services/documents/excel_paint.h"

namespace {

const QStringList kAttendanceHeaders{
    QStringLiteral("근무일"),   QStringLiteral("사번"),     QStringLiteral("성명"),     QStringLiteral("부서"),
    QStringLiteral("상태"),     QStringLiteral("출근"),     QStringLiteral("퇴근"),     QStringLiteral("근무(분)"),
    QStringLiteral("연장(분)"), QStringLiteral("야간(분)"), QStringLiteral("지각(분)"), QStringLiteral("비고"),
};

}  // namespace

QByteArray OpsExport::attendanceExcel(const QString &companyName, int year, int month,
                                      const std::vector<AttendanceRecord> &records) {
    ExcelWorkbook workbook = ExcelPaint::sheetNamed(QStringLiteral("월근태"));
    ExcelSheet &sheet = workbook.sheets.front();
    ExcelPaint::title(sheet, companyName + QStringLiteral("  %1년 %2월 근태").arg(year).arg(month),
                      static_cast<int>(kAttendanceHeaders.size()));
    ExcelPaint::headers(sheet, 1, kAttendanceHeaders);
    int row = 2;
    for (const AttendanceRecord &r : records) {
        const QList<ExcelValue> values{
            r.workDate,          r.employeeNo.value_or(QString()), r.employeeName.value_or(QString()),
            r.departmentName.value_or(QString()), attendanceStatusLabel(r.status), r.clockIn.value_or(QString()),
            r.clockOut.value_or(QString()), r.workMinutes, r.overtimeMinutes, r.nightMinutes, r.lateMinutes,
            r.note.value_or(QString()),
        };
        // Every second record is striped: the sheet's odd rows.
        const bool striped = row % 2 == 1;
        for (int column = 0; column < values.size(); ++column) {
            ExcelPaint::put(sheet, column, row, values[column], ExcelRole::text, striped);
        }
        ++row;
    }
    return ExcelPaint::bytes(workbook);
}
