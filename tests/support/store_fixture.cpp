/*
 * Builds the store over the fixture's in-memory keyring and opens it at once.
 */
#include "support/store_fixture.h"

namespace testsupport {

void StoreFixture::openStore(const QString &documentsFolder) {
    documents = documentsFolder;
    store = std::make_unique<HrStore>(keys, documents);
    store->open();
}

}  // namespace testsupport
