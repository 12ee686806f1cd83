#pragma once

#include "db/hr_store.h"
#include "support/memory_protected_store.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

namespace testsupport {

// A record store opened on a Documents folder of its own, with the keyring held in memory.
class StoreFixture : public ::testing::Test {
protected:
    // Opens the store on `documentsFolder`, which the test made fresh.
    void openStore(const QString &documentsFolder);

    MemoryProtectedStore keys;
    QString documents;
    std::unique_ptr<HrStore> store;
};

}  // namespace testsupport
