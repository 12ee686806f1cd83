#pragma once

// Placeholder mail addresses for accounts that have no real mailbox. The
// ".invalid" top-level domain is reserved, so these can never reach anyone.
// Plain character constants, so they are usable during static initialisation.

// The address the first administrator account was seeded with.
inline constexpr char legacyAdminEmail[] = "admin@pelmora.invalid";

// Domain used when addresses were filled in for accounts that had none.
inline constexpr char backfillMailDomain[] = "pelmora.invalid";

// Domain of internally generated account addresses.
inline constexpr char accountMailDomain[] = "accounts.pelmora.invalid";
