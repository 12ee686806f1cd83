#pragma once

#include "db/sql_row.h"

#include <vector>

// Maps every row of a query to a record, in the query's order.
template <typename Record, typename Map>
std::vector<Record> mapRows(const SqlRows &rows, Map map) {
    std::vector<Record> records;
    records.reserve(rows.size());
    for (const SqlRow &row : rows) records.push_back(map(row));
    return records;
}
