#pragma once

class SqliteConnection;

// Operations files as older versions of the program left them: each table in the shape it had
// at that version (added columns at the end, the old checks), with rows in every table.
namespace legacyops {

// Tables and indexes of `version` (1 to 20; below 1 gives the first shape), and its user version.
void writeSchema(SqliteConnection &db, int version);
// A few rows in every table of that version; employee 3 and payroll line 5 are written and
// deleted again, so the id counters stand above the largest ids.
void writeRows(SqliteConnection &db, int version);

}  // namespace legacyops
