/*
 * Seeds named employees, evaluation criteria and cycles with direct SQL on conn, returning each
 * new id so that column can later read a single cell of that row.
 */
#include "personnel_docs_fixture.h"

#include "db/db_utils.h"

qint64 PersonnelDocsTest::addPerson(const QString &employeeNo, const QString &name) {
    // addEmployee is given no name, so a second statement sets it on the new row.
    const qint64 id = addEmployee(employeeNo);
    conn->exec(QStringLiteral("UPDATE employees SET name = ? WHERE id = ?"), {name, id});
    return id;
}

qint64 PersonnelDocsTest::addCriterion(const QString &code, qint64 weight, qint64 sortOrder,
                                       bool active) {
    conn->exec(QStringLiteral("INSERT INTO evaluation_criteria (code, name, weight, max_score, "
                              "sort_order, is_active) VALUES (?, ?, ?, 5, ?, ?)"),
               {code, code + QStringLiteral(" 기준"), weight, sortOrder, active});
    // Read the id straight after the insert; another insert on conn would replace it.
    return conn->lastInsertId();
}

qint64 PersonnelDocsTest::addCycle(qint64 year) {
    // Year 2026 gives an open cycle from 2026-01-01 to 2026-06-30.
    conn->exec(QStringLiteral("INSERT INTO evaluation_cycles (year, name, start_date, end_date, "
                              "status, created_at) VALUES (?, '상반기', ?, ?, 'OPEN', "
                              "'2024-01-01')"),
               {year, QString::number(year) + QStringLiteral("-01-01"),
                QString::number(year) + QStringLiteral("-06-30")});
    return conn->lastInsertId();
}

SqlValue PersonnelDocsTest::column(const QString &table, const QString &column, qint64 id) {
    // Only fixed table and column names of the schema are passed in.
    const auto row = conn->queryOne(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") +
                                        table + QStringLiteral(" WHERE id = ?"),
                                    {id});
    // An id with no row yields a default SqlValue, not an error.
    return row ? row->at(0) : SqlValue();
}
