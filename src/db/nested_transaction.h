#pragma once

#include <functional>

class SqliteConnection;

// `runInTransaction` for a step that callers may also run inside a transaction of their own:
// there (SQLite refuses a nested BEGIN) the step becomes a savepoint, so a failure undoes the
// step alone and the caller decides about the rest. The failure passes on unchanged.
void runNestedTransaction(SqliteConnection &db, const std::function<void()> &action);
