/*
 * Checks the backup archive in both directions: encode turns a bundle into ZIP bytes, and decode
 * turns such bytes back into a bundle or throws a FormatError whose message is compared word for
 * word. Archives that encode would not produce are put together with the ziptest helpers, and some
 * then have their bytes or declared sizes patched. Several cases depend on the order of decode's
 * checks, since the first problem met is the one reported. One test lets Python's zipfile read the
 * result, so that encode is not judged by this project's reader alone.
 */
#include "support/zip_test_kit.h"

#include "services/backup/backup_archive.h"
#include "support/temp_home.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

using ziptest::Entry;

namespace {

// Says that no key is included; the key test below relies on this to show that the flag is not
// taken from here.
const QByteArray kManifest = R"({
  "app": "pelmora",
  "createdAt": "2025-07-31T18:05:09.000",
  "opsSchemaVersion": 21,
  "vaultSchemaVersion": 2,
  "includesKey": false
})";
const QByteArray kOps = "ops bytes", kVault = "vault bytes";
constexpr int kDeflate = 8;  // ZIP compression method

// The fixed seed gives the same bytes in each run, so a failure can be repeated. Leaving the array
// uninitialised is fine because the loop sets every byte.
QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &c : bytes) {
        c = char(generator.bounded(256));
    }
    return bytes;
}

BackupBundle sampleBundle() {
    BackupBundle bundle;
    // Filled by position: creation time, ops schema version, vault schema version, key flag. The
    // flag is false and keyHex stays unset, so the two agree.
    bundle.manifest = {QStringLiteral("2025-07-31T18:05:09.000"), 21, 2, false};
    // Large and partly random, so the entries really go through DEFLATE in several reads.
    bundle.opsBytes = randomBytes(300000) + QByteArray(200000, 'o');
    bundle.vaultBytes = randomBytes(1000);
    bundle.settingsBytes = QByteArray("{\n  \"themeId\": \"black\"\n}");
    return bundle;
}

std::vector<Entry> entriesWithManifest(const QByteArray &manifest) {
    // The order matters to the damage test, which replaces the vault through index 2.
    return {{"manifest.json", manifest}, {"hr_ops.db", kOps}, {"pii_vault.db", kVault}};
}

// Turns the outcome into text for the case tables. "(decoded)" equals none of the expected
// messages, so an archive that is wrongly accepted fails its case. Exceptions of another type are
// not caught and fail the test.
QString decodeFailure(const QByteArray &zip) {
    try {
        BackupArchive::decode(zip);
    } catch (const FormatError &e) {
        return e.message();
    }
    return QStringLiteral("(decoded)");
}

std::vector<QString> names(const QByteArray &zip) {
    std::vector<QString> result;
    for (const auto &entry : ziptest::listZip(zip)) {
        result.push_back(entry.name);
    }
    return result;
}

}  // namespace

TEST(BackupArchive, RoundTripsABundle) {
    const BackupBundle bundle = sampleBundle();
    const BackupBundle back = BackupArchive::decode(BackupArchive::encode(bundle));
    EXPECT_EQ(back.manifest, bundle.manifest);
    EXPECT_EQ(back.opsBytes, bundle.opsBytes);
    EXPECT_EQ(back.vaultBytes, bundle.vaultBytes);
    EXPECT_EQ(back.settingsBytes, bundle.settingsBytes);
    EXPECT_FALSE(back.keyHex.has_value());

    BackupBundle withKey = bundle;
    // Flag and key have to be set together: encode refuses a flag without a key and leaves out a
    // key without the flag.
    withKey.manifest.includesKey = true;
    withKey.keyHex = QString(64, u'e');
    const BackupBundle keyBack = BackupArchive::decode(BackupArchive::encode(withKey));
    EXPECT_TRUE(keyBack.manifest.includesKey);
    EXPECT_EQ(keyBack.keyHex, withKey.keyHex);
}

TEST(BackupArchive, WritesTheEntriesInOrderWithDeflate) {
    BackupBundle bundle = sampleBundle();
    bundle.manifest.includesKey = true;
    bundle.keyHex = QString(64, u'A');
    const auto listed = ziptest::listZip(BackupArchive::encode(bundle));
    const std::vector<QString> expected = {"manifest.json", "hr_ops.db", "pii_vault.db",
                                           "vault_key.hex", "app_settings.json"};
    // Has to be an ASSERT, because the loop uses the positions of one list to index the other.
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].name, expected[i]);
        EXPECT_EQ(listed[i].method, kDeflate) << listed[i].name.toStdString();
    }
    // Compares the bytes, so key order, the two-space indent and the missing final line end are
    // all part of the format.
    EXPECT_EQ(listed[0].bytes, QByteArray(R"({
  "app": "pelmora",
  "createdAt": "2025-07-31T18:05:09.000",
  "opsSchemaVersion": 21,
  "vaultSchemaVersion": 2,
  "includesKey": true
})"));
    EXPECT_EQ(listed[3].bytes, QByteArray(64, 'A'));  // the key as given, unchanged
    EXPECT_EQ(listed[4].bytes, *bundle.settingsBytes);
}

TEST(BackupArchive, WritesOptionalEntriesOnlyWhenTheyCarrySomething) {
    BackupBundle bundle = sampleBundle();
    bundle.keyHex = QString(64, u'a');  // not announced by the manifest: not written
    // Present but empty settings are left out on writing, just like the unset ones tested after
    // this; both give three entries.
    bundle.settingsBytes = QByteArray();
    EXPECT_EQ(names(BackupArchive::encode(bundle)),
              (std::vector<QString>{"manifest.json", "hr_ops.db", "pii_vault.db"}));
    bundle.settingsBytes.reset();
    EXPECT_EQ(names(BackupArchive::encode(bundle)).size(), 3u);
}

TEST(BackupArchive, RefusesToWriteAnAnnouncedKeyThatIsMissing) {
    // An unset key and an empty one must be refused alike, as either would give a backup that
    // promises a key it does not hold.
    for (const std::optional<QString> &key :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        BackupBundle bundle = sampleBundle();
        bundle.manifest.includesKey = true;
        bundle.keyHex = key;
        try {
            BackupArchive::encode(bundle);
            // Reached only when encode did not throw; without it the test would pass in that case.
            ADD_FAILURE() << "encoded";
        } catch (const FormatError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("백업에 필요한 키가 없습니다."));
        }
    }
}

TEST(BackupArchive, RefusesArchivesThatAreNotCompleteBackups) {
    struct Case {
        const char *name;
        std::vector<Entry> entries;
        QString error;
    };
    const QString notOurs = QStringLiteral("pelmora 백업 파일이 아닙니다.");
    // The cases follow the order of the checks: the manifest must exist, be readable and name this
    // program before the databases are looked for. So a wrong app without databases reports the
    // app. The app name has to match exactly, including case and type. The bytes 0xC0 0xAF are an
    // overlong form that UTF-8 forbids, and 1e300 is a valid JSON number that fits no integer
    // type.
    const Case cases[] = {
        {"another program's zip",
         {{"readme.txt", "hello"}},
         QStringLiteral("백업에 manifest.json 이(가) 없습니다.")},
        {"app in capitals", entriesWithManifest(R"({"app": "Pelmora"})"), notOurs},
        {"no app", entriesWithManifest(R"({"createdAt": "2025-07-31T18:05:09.000"})"), notOurs},
        {"app as a list", entriesWithManifest(R"({"app": ["pelmora"]})"), notOurs},
        {"wrong app checked before the databases",
         {{"manifest.json", R"({"app": "other"})"}},
         notOurs},
        {"manifest not an object", entriesWithManifest(R"(["pelmora"])"),
         QStringLiteral("백업의 manifest.json 형식이 올바르지 않습니다.")},
        {"manifest not JSON", entriesWithManifest("app=pelmora"),
         QStringLiteral("백업의 manifest.json 이(가) 올바른 JSON이 아닙니다.")},
        {"manifest not UTF-8",
         entriesWithManifest("{\"app\": \"pelmora\", \"createdAt\": \"\xC0\xAF\"}"),
         QStringLiteral("백업의 manifest.json 을(를) UTF-8 글자로 읽을 수 없습니다.")},
        {"version as a string",
         entriesWithManifest(R"({"app": "pelmora", "opsSchemaVersion": "21"})"),
         QStringLiteral(
             "백업 정보(manifest.json)의 opsSchemaVersion 값이 올바른 숫자가 아닙니다.")},
        {"version beyond any whole number",
         entriesWithManifest(R"({"app": "pelmora", "vaultSchemaVersion": 1e300})"),
         QStringLiteral(
             "백업 정보(manifest.json)의 vaultSchemaVersion 값이 올바른 숫자가 아닙니다.")},
        {"no databases",
         {{"manifest.json", kManifest}},
         QStringLiteral("백업에 hr_ops.db 이(가) 없습니다.")},
        {"no vault",
         {{"manifest.json", kManifest}, {"hr_ops.db", kOps}},
         QStringLiteral("백업에 pii_vault.db 이(가) 없습니다.")},
        {"a name that only ends like an entry",
         {{"manifest.json", kManifest}, {"old_hr_ops.db", kOps}, {"pii_vault.db", kVault}},
         QStringLiteral("백업에 hr_ops.db 이(가) 없습니다.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeFailure(ziptest::makeZip(c.entries)), c.error);
    }
}

TEST(BackupArchive, ReadsTheManifestLeniently) {
    struct Case {
        const char *name;
        QByteArray manifest;
        BackupManifest expected;
    };
    // Versions are cut towards zero, so 21.7 becomes 21 and -2.5 becomes -2, where rounding down
    // would give -3. Missing versions read as 0, and a missing or null time as empty text. The key
    // flag stays false because these archives have no key entry.
    const Case cases[] = {
        {"as written", kManifest, {"2025-07-31T18:05:09.000", 21, 2, false}},
        {"fractional versions are cut",
         R"({"app": "pelmora", "opsSchemaVersion": 21.7, "vaultSchemaVersion": -2.5})",
         {"", 21, -2, false}},
        {"no versions, null time", R"({"app": "pelmora", "createdAt": null})", {"", 0, 0, false}},
        {"a time that is not text is kept in its JSON form",
         R"({"app": "pelmora", "createdAt": 20250731})",
         {"20250731", 0, 0, false}},
        {"the key flag in the file does not count",
         R"({"app": "pelmora", "includesKey": true})",
         {"", 0, 0, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BackupArchive::decode(ziptest::makeZip(entriesWithManifest(c.manifest))).manifest,
                  c.expected);
    }
}

TEST(BackupArchive, TakesTheKeyFromWhatTheArchiveCarries) {
    struct Case {
        const char *name;
        QByteArray keyEntry;
        std::optional<QString> key;
    };
    // The entry is trimmed first, and if nothing is left there is no key. "ABC" is far from a full
    // key but is still passed on, so a decoded key may have the wrong length or form.
    const Case cases[] = {
        {"blanks and a line end", " \r\n", std::nullopt},
        {"empty", "", std::nullopt},
        {"trimmed but not checked", "  ABC\n", QStringLiteral("ABC")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto entries = entriesWithManifest(kManifest);  // says includesKey false
        entries.push_back({"vault_key.hex", c.keyEntry});
        const BackupBundle bundle = BackupArchive::decode(ziptest::makeZip(entries));
        EXPECT_EQ(bundle.keyHex, c.key);
        // The flag must follow the key entry: for "ABC" it is true although the manifest says
        // false.
        EXPECT_EQ(bundle.manifest.includesKey, c.key.has_value());
        EXPECT_EQ(bundle.hasKey(), c.key.has_value());
    }
}

TEST(BackupArchive, FindsEntriesByBaseNameTakingTheFirstInArchiveOrder) {
    // The name counts from the last slash or backslash, and a slash at the end does not hide it.
    // Two entries are called hr_ops.db, and the one in the folder wins because it comes first. Of
    // "../../pii_vault.db" only the last part is used.
    const std::vector<Entry> entries = {
        {"backup/manifest.json", kManifest}, {"backup\\inner\\hr_ops.db", "ops in a folder"},
        {"hr_ops.db", "ops at the top"},     {"../../pii_vault.db", kVault},
        {"backup/app_settings.json/", ""},   {"notes.txt", "ignored"},
    };
    const BackupBundle bundle = BackupArchive::decode(ziptest::makeZip(entries));
    EXPECT_EQ(bundle.manifest.opsSchemaVersion, 21);
    EXPECT_EQ(bundle.opsBytes, QByteArray("ops in a folder"));
    EXPECT_EQ(bundle.vaultBytes, kVault);
    // An empty settings entry is empty settings, not none.
    ASSERT_TRUE(bundle.settingsBytes.has_value());
    EXPECT_TRUE(bundle.settingsBytes->isEmpty());

    // The counterpart: with no settings entry the optional stays unset, so callers can tell
    // "empty" from "absent".
    EXPECT_FALSE(BackupArchive::decode(ziptest::makeZip(entriesWithManifest(kManifest)))
                     .settingsBytes.has_value());
}

TEST(BackupArchive, RefusesDamagedInput) {
    EXPECT_EQ(decodeFailure("this is no zip at all, just some text of a reasonable length"),
              QStringLiteral("백업 파일이 손상되었거나 ZIP 파일이 아닙니다."));
    const QByteArray good = BackupArchive::encode(sampleBundle());
    // A ZIP keeps its central directory at the end, so the first half alone has lost the list of
    // entries.
    EXPECT_EQ(decodeFailure(good.left(good.size() / 2)),
              QStringLiteral("백업 파일이 손상되었거나 ZIP 파일이 아닙니다."));

    // A stored entry whose bytes changed no longer matches its checksum.
    std::vector<Entry> entries = entriesWithManifest(kManifest);
    // Stored without compression, so the 4096 bytes appear unchanged in the archive and can be
    // found by searching for them.
    entries[2] = {"pii_vault.db", QByteArray(4096, 'v'), true};
    QByteArray zip = ziptest::makeZip(entries);
    const qsizetype at = zip.indexOf(QByteArray(4096, 'v'));
    ASSERT_GE(at, 0);
    // Changes one byte and no length, which leaves the checksum as the only thing that can reveal
    // it.
    zip[at + 100] = 'w';
    EXPECT_EQ(decodeFailure(zip),
              QStringLiteral("백업의 pii_vault.db 항목이 손상되어 읽을 수 없습니다."));

    // An entry that inflates to more than it declares.
    zip = ziptest::makeZip(entriesWithManifest(kManifest));
    // The content is 9 bytes long and is now declared as 8.
    ziptest::setDeclaredSize(zip, "hr_ops.db", quint32(kOps.size() - 1));
    EXPECT_EQ(decodeFailure(zip),
              QStringLiteral("백업의 hr_ops.db 항목이 손상되어 읽을 수 없습니다."));
}

TEST(BackupArchive, RefusesEntriesDeclaredLargerThanTheLimitsBeforeReadingThem) {
    QByteArray zip = ziptest::makeZip(entriesWithManifest(kManifest));
    ziptest::setDeclaredSize(zip, "hr_ops.db", 0xC0000000u);  // 3 GiB
    // The entry really holds 9 bytes, so reading it first would have reported damage. The "too
    // large" message shows that the declared size is checked before that.
    EXPECT_EQ(decodeFailure(zip), QStringLiteral("백업의 hr_ops.db 항목이 너무 큽니다."));

    // The manifest, a small text, has a far smaller limit: a compressed bomb is refused.
    std::vector<Entry> entries =
        entriesWithManifest(kManifest + QByteArray(BackupArchive::kMaxTextBytes, ' '));
    // The blanks alone fill the limit, so the manifest text takes the entry over it. Trailing
    // blanks are valid JSON, which leaves the size as the only reason to refuse.
    EXPECT_EQ(decodeFailure(ziptest::makeZip(entries)),
              QStringLiteral("백업의 manifest.json 항목이 너무 큽니다."));
}

TEST(BackupArchive, WritesArchivesThatAnotherZipReaderAccepts) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        GTEST_SKIP() << "python3 is not installed";
    }
    const QString path =
        testsupport::freshDir(QStringLiteral("zip")) + QStringLiteral("/backup.zip");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(BackupArchive::encode(sampleBundle()));
    // The file must be closed before Python starts, or part of the bytes could still sit in the
    // write buffer.
    file.close();
    QProcess process;
    process.start(
        python,
        {QStringLiteral("-c"),
         QStringLiteral(
             "import sys, zipfile\n"
             "z = zipfile.ZipFile(sys.argv[1])\n"
             "assert z.testzip() is None\n"
             "print(' '.join('%s:%d' % (i.filename, i.compress_type) for i in z.infolist()))\n"),
         path});
    ASSERT_TRUE(process.waitForFinished(30000));
    // testzip returns None when all checksums match. A failed assert in the script ends it with a
    // non-zero code, and its error text is shown here.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The 8 after each name is the DEFLATE method. No key entry is listed, because the sample
    // bundle has none.
    EXPECT_EQ(process.readAllStandardOutput().trimmed(),
              QByteArray("manifest.json:8 hr_ops.db:8 pii_vault.db:8 app_settings.json:8"));
}

TEST(BackupArchive, SuggestsAFileNameWithPaddedDateAndTime) {
    EXPECT_EQ(BackupArchive::suggestedFileName(QDateTime(QDate(2026, 1, 5), QTime(7, 3, 2))),
              QStringLiteral("PELMORA_BACKUP_20260105_070302.zip"));
    // The 999 milliseconds are dropped rather than rounded up, so the name ends in 180509 and not
    // 180510.
    EXPECT_EQ(BackupArchive::suggestedFileName(QDateTime(QDate(2025, 7, 31), QTime(18, 5, 9, 999))),
              QStringLiteral("PELMORA_BACKUP_20250731_180509.zip"));
}
