#pragma once

#include "models/inbox_document.h"

#include <QtGlobal>

#include <optional>
#include <vector>

class HrStore;

// Every document that concerns one employee, what waits for them first. All kinds are gathered
// whatever the feature switches say; the screen drops the kinds that are off
// (`FeatureFlags::inboxKindOn`). Year-end settlements are looked up for the current year
// (default: the system date's) and every year that has a pay month.
std::vector<InboxDocument> collectInbox(const HrStore &store, qint64 employeeId,
                                        std::optional<int> currentYear = std::nullopt);

// The inbox order: "ACTION" before "SIGNED" before anything else, then the later sort date
// (compared as text) first.
bool inboxEntryBefore(const InboxDocument &a, const InboxDocument &b);
void sortInbox(std::vector<InboxDocument> &entries);
