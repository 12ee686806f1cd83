#pragma once

#include <QString>
#include <QStringView>

// The Korean names of the stored tables and of the columns a user fills in, so that a refusal
// of the database names what the user typed or chose ("사번", "부서 코드") instead of a column.
class FieldLabels {
public:
    FieldLabels() = delete;

    // The label of a column of a table ("employees", "employee_no" reads "사번"); empty when the
    // column is none a user fills in.
    static QString column(QStringView table, QStringView column);
    // What a row of the table is ("attendance_records" reads "근태 기록"); empty for an unknown
    // table.
    static QString table(QStringView table);
};
