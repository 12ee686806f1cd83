#pragma once

#include <QString>

// Placeholder mail addresses for accounts that have no real mailbox. The
// ".invalid" top-level domain is reserved, so these can never reach anyone.

// The address the first administrator account was seeded with.
inline const QString legacyAdminEmail = QStringLiteral("admin@pelmora.invalid");

// Domain used when addresses were filled in for accounts that had none.
inline const QString backfillMailDomain = QStringLiteral("pelmora.invalid");

// Domain of internally generated account addresses.
inline const QString accountMailDomain = QStringLiteral("accounts.pelmora.invalid");
