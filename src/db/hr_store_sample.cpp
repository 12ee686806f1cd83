/*
 * Hands sample-data checks and visibility changes to SampleSeed, which gets both databases for a
 * change.
 */
#include "db/hr_store.h"

#include "db/ops_database.h"
#include "db/sample_seed.h"
#include "db/vault_database.h"

bool HrStore::hasSampleData() const { return SampleSeed::hasSampleData(ops()); }

void HrStore::setSampleDataVisible(bool visible) {
    SampleSeed::applyVisibility(ops(), vault(), visible);
}
