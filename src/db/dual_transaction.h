#pragma once

#include <functional>

class SqliteConnection;

// Runs writes that span the operations database and the vault so that both keep them or
// neither does: the vault's transaction is opened first and committed only after the
// operations transaction has committed, so any failure up to and including the operations
// commit rolls both back. Neither connection may be inside a transaction already.
//
// Two files cannot commit as one: should the vault's own commit fail after the operations
// commit, the operations changes stay and the vault's failure passes on.
void runInDualTransaction(SqliteConnection &ops, SqliteConnection &vault,
                          const std::function<void()> &writes);
