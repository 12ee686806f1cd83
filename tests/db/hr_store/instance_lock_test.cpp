#include "db/hr_store.h"
#include "db/ops_database.h"
#include "support/memory_protected_store.h"
#include "support/file_bytes.h"
#include "support/store_kit.h"
#include "support/temp_home.h"
#include "utils/app_error.h"
#include "support/forked_child.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

namespace {

const QString kOpenElsewhere =
    QStringLiteral("자료가 다른 창에서 이미 열려 있습니다. 그 창을 닫은 뒤 다시 시작하세요.");

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        documents = testsupport::freshDir(QStringLiteral("documents"));
        // The files exist before the second program starts, as on any day but the first.
        HrStore first(keys, documents);
        first.open();
        first.close();
    }
    QString dataFile(const QString &name) const {
        return QDir(documents).filePath(QStringLiteral("pelmora/") + name);
    }

    MemoryProtectedStore keys;
    QString documents;
};

// A second program on the same data folder is refused before it opens either file, while the
// first keeps saving; once the first has ended the folder opens again.
TEST_F(InstanceLockTest, SecondProgramOnTheDataFolderIsRefusedUntilTheFirstEnds) {
    forkedchild::Holder running([this] {
        static HrStore store(keys, documents);
        store.open();
        store.ops().insertEmployee(
            testsupport::employee({.employeeNo = QStringLiteral("E001"),
                                   .name = QStringLiteral("김하늘"),
                                   .departmentId = store.ops().departments().front().id,
                                   .positionId = store.ops().positions().front().id,
                                   .hireDate = QStringLiteral("2024-01-02")}));
    });
    ASSERT_TRUE(running.ready());
    const QByteArray opsBefore = testsupport::fileBytes(dataFile(QStringLiteral("hr_ops.db")));

    HrStore second(keys, documents);
    try {
        second.open();
        ADD_FAILURE() << "the second program opened the data folder";
    } catch (const StateError &e) {
        EXPECT_EQ(e.message(), kOpenElsewhere);
    }
    EXPECT_THROW(second.ops(), StateError);
    EXPECT_EQ(testsupport::fileBytes(dataFile(QStringLiteral("hr_ops.db"))), opsBefore);

    EXPECT_EQ(running.release(), 0);
    second.open();
    EXPECT_EQ(second.ops().employees().size(), 1u);
}

// Within one program: the folder is held from open to close, and a failed open lets go of it.
TEST_F(InstanceLockTest, FolderIsHeldFromOpenToCloseAndNotAfterAFailedOpen) {
    auto first = std::make_unique<HrStore>(keys, documents);
    first->open();
    HrStore second(keys, documents);
    EXPECT_THROW(second.open(), StateError);
    first->close();
    second.open();
    second.close();

    {
        QFile garbage(dataFile(QStringLiteral("hr_ops.db")));
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, 'x'));
    }
    EXPECT_THROW(first->open(), SqliteError);
    // The failed program holds nothing, so a corrected start is not told the data is open.
    ASSERT_TRUE(QFile::remove(dataFile(QStringLiteral("hr_ops.db"))));
    second.open();
}

}  // namespace
