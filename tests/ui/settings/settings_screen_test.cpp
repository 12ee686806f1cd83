/*
 * Drives the settings screen as an operator would: file answers and a handler for the coming
 * dialog are queued, a button is clicked, and then the message bar, the holders and the files on
 * disk are checked. That order is required because a click runs its modal dialogs before it
 * returns. SettingsScreenTest puts the bare screen in the fixture's window, RestoreDialogTest
 * works on the confirmation dialog alone, and the last test reaches the screen through the home
 * shell. Some tests also save pictures of what they show.
 */
#include "settings_fixture.h"

#include "support/screen_picture.h"

#include "../scoped_theme.h"

#include "db/db_utils.h"
#include "db/sqlite_connection.h"
#include "db/vault_database.h"
#include "db/vault_passphrase.h"
#include "services/backup/backup_archive.h"
#include "state/backup_reminder.h"
#include "services/files/synced_file.h"
#include "services/keys/vault_key_export.h"
#include "services/keys/vault_key_service.h"
#include "ui/settings/appearance_settings_panel.h"
#include "ui/settings/access_lock_panel.h"
#include "ui/settings/backup_age_line.h"
#include "ui/settings/confirm_dialog.h"
#include "ui/settings/feature_switch_panel.h"
#include "ui/settings/my_signature_panel.h"
#include "ui/settings/restore_confirm_dialog.h"
#include "ui/settings/sample_data_panel.h"
#include "ui/settings/session_actor_panel.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/sidebar_ratio_panel.h"
#include "ui/settings/storage_panel.h"
#include "ui/settings/switch_row.h"
#include "ui/components/toggle_switch.h"
#include "ui/shell/home_shell.h"
#include "ui/components/section_pages.h"
#include "ui/shell/shell_sections.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <filesystem>

namespace {

// Written in lower case, the form in which the dialog's plan and VaultKeyExport::decode hand a key
// back. The key file test writes it in upper case to check that conversion.
const QString kLegacyHex =
    QStringLiteral("4b1d7e0c9a2f3e5d6c8b7a9f0e1d2c3b4a5f6e7d8c9b0a1f2e3d4c5b6a7f8e9d");
// The reason a failed restore puts in brackets when the vault in the archive cannot be opened.
const QString kCannotOpen =
    QStringLiteral("백업을 열 수 없습니다. 예전 백업이면 그때 받아 둔 키 파일을 지정하세요.");

// The mask keeps the nine read, write and execute bits, and the comparison is exact: 0600 passes,
// while 0644, 0700 and 0400 all fail.
bool ownerOnly(const QString &path) {
    const auto perms = std::filesystem::status(path.toStdString()).permissions();
    return (perms & std::filesystem::perms::all) ==
           (std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// ASSERT_TRUE needs a function returning void and leaves just this helper, so a caller goes on
// after a failed open. The file is closed when the helper returns, so the bytes are there for the
// next reader.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A signature picture as the pad makes it, with a stroke when asked.
QByteArray signaturePng(bool stroke) {
    QImage picture(520, 180, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The block ends the painter before the picture is encoded. Without a stroke the result is a
    // plain white picture, enough for a test that needs some saved signature.
    if (stroke) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 4));
        painter.drawPolyline(QPolygon({QPoint(40, 120), QPoint(200, 60), QPoint(300, 130)}));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Keeps the order of the list, so comparing the result also checks the order of the employees.
QStringList names(const std::vector<Employee> &employees) {
    QStringList out;
    for (const Employee &e : employees) out << e.name;
    return out;
}

class SettingsScreenTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The window owns the screen. It is a fixture member while the holders belong to a base
        // class, so the screen is destroyed before the holders it refers to.
        screen = new SettingsScreen(hr, appearance, &window);
        screen->resize(window.size());
        screen->show();
    }

    StoragePanel *storage() { return screen->storagePanel(); }
    // "복구" through its dialogs: the archive chosen, then the confirmation ticked and pressed.
    void restoreFrom(const QString &archive) {
        // The answer and the handler go in first, since the click at the end does not return until
        // the restore flow is over. Ticking the box comes before pressing the button because the
        // button is disabled until then.
        dialogs->openAnswers.push_back(archive);
        whenModal<RestoreConfirmDialog>([](RestoreConfirmDialog *dialog) {
            dialog->overwriteBox()->click();
            dialog->restoreButton()->click();
        });
        storage()->restoreButton()->click();
    }
    // Only queues the answer: the handler polls every 10 ms, for about three seconds, until a
    // ConfirmDialog is the active modal. It serves one dialog, so a test calls this again before
    // each click that asks. A list passed in texts must live until then; it gets the window title
    // first, then the label texts.
    void answerConfirm(bool yes, QStringList *texts = nullptr) {
        whenModal<ConfirmDialog>([yes, texts](ConfirmDialog *dialog) {
            if (texts) {
                texts->append(dialog->windowTitle());
                for (QLabel *label : dialog->findChildren<QLabel *>()) texts->append(label->text());
            }
            if (yes) {
                dialog->confirmButton()->click();
            } else {
                dialog->reject();
            }
        });
    }

    SettingsScreen *screen = nullptr;
};

// ---- Backup -------------------------------------------------------------------------------------

TEST_F(SettingsScreenTest, BackupWritesAnOwnerOnlyArchiveWhoseVaultNeedsThePassphrase) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    const QString chosen = outputPath(QStringLiteral("월말백업"));
    dialogs->saveAnswers.push_back(chosen);
    storage()->backupButton()->click();

    // Stops here if no request came, since front() on an empty list is undefined.
    ASSERT_EQ(dialogs->saveRequests.size(), 1);
    const SaveFileRequest &request = dialogs->saveRequests.front();
    EXPECT_EQ(request.typeLabel, QStringLiteral("ZIP"));
    EXPECT_EQ(request.extensions, QStringList{QStringLiteral("zip")});
    EXPECT_TRUE(request.suggestedName.startsWith(QStringLiteral("PELMORA_BACKUP_")));
    // The chosen name has no extension, so the action adds one: "월말백업" is written as "월말백업.zip",
    // and the message names the completed path.
    const QString written = chosen + QStringLiteral(".zip");
    EXPECT_EQ(message(), QStringLiteral("백업했습니다. ") + written);
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_TRUE(ownerOnly(written));
    EXPECT_TRUE(BackupReminder::lastBackupAt(ops()).has_value());

    // The vault travels as bytes inside the archive, so it is written to a file of its own before
    // a database connection can be tried on it.
    const BackupBundle bundle = BackupArchive::decode(SyncedFile::read(written));
    const QString vaultCopy = outputPath(QStringLiteral("vault_copy.db"));
    writeFile(vaultCopy, bundle.vaultBytes);
    // Without a key the file is not a database at all; with the passphrase it opens.
    EXPECT_THROW(
        {
            SqliteConnection plain(vaultCopy);
            scalarInt(plain, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        },
        SqliteError);
    OpenedVault opened =
        VaultDatabase::openEncrypted(vaultCopy, VaultPassphrase::current(), std::nullopt);
    EXPECT_GT(scalarInt(*opened.db, QStringLiteral("SELECT count(*) FROM sqlite_master")), 0);
    opened.db->close();
}

TEST_F(SettingsScreenTest, BackupKeepsAnExistingFileUnlessTheOperatorConfirms) {
    const QString existing = outputPath(QStringLiteral("backup.zip"));
    // These bytes serve as a marker: as long as they can be read back, the backup has not touched
    // the file.
    writeFile(existing, QByteArrayLiteral("earlier"));

    // The save dialog's own question, declined.
    dialogs->confirmOverwrite = false;
    dialogs->saveAnswers.push_back(existing);
    storage()->backupButton()->click();
    // The question came from the scripted save dialog, which then returned no path, so the action
    // ends as if cancelled.
    EXPECT_EQ(dialogs->overwriteQuestions, QStringList{existing});
    EXPECT_EQ(SyncedFile::read(existing), QByteArrayLiteral("earlier"));
    EXPECT_EQ(message(), QString());

    // A name the action completes with ".zip" is asked about by the action itself.
    dialogs->confirmOverwrite = true;
    QStringList asked;
    // No file is called "backup", so the save dialog finds nothing to ask about. The clash with
    // backup.zip appears once the extension is added, and the action has to ask in its own
    // ConfirmDialog.
    dialogs->saveAnswers.push_back(outputPath(QStringLiteral("backup")));
    answerConfirm(false, &asked);
    storage()->backupButton()->click();
    ASSERT_FALSE(asked.isEmpty());
    // The window title is collected before the labels, so it is the first entry.
    EXPECT_EQ(asked.front(), QStringLiteral("파일 덮어쓰기"));
    EXPECT_EQ(SyncedFile::read(existing), QByteArrayLiteral("earlier"));
    EXPECT_EQ(message(), QString());

    dialogs->saveAnswers.push_back(outputPath(QStringLiteral("backup")));
    answerConfirm(true);
    storage()->backupButton()->click();
    EXPECT_EQ(message(), QStringLiteral("백업했습니다. ") + existing);
    // The file now decodes as an archive, so the marker bytes really were replaced.
    EXPECT_NO_THROW(BackupArchive::decode(SyncedFile::read(existing)));
    // writeFile created this file with default permissions, so the backup must also narrow the
    // rights of a file it overwrites.
    EXPECT_TRUE(ownerOnly(existing));
}

TEST_F(SettingsScreenTest, AnUpperCaseZipNameIsUsedAsChosenAndACancelSaysNothing) {
    // The extension is compared without regard to case, so the name must not grow into
    // "BACKUP.ZIP.zip".
    const QString chosen = outputPath(QStringLiteral("BACKUP.ZIP"));
    dialogs->saveAnswers.push_back(chosen);
    storage()->backupButton()->click();
    EXPECT_EQ(message(), QStringLiteral("백업했습니다. ") + chosen);

    // message() gives the bar's text while the bar is showing, so the success message is hidden
    // first. Otherwise it would be taken for a message about the cancelled backup.
    MessageBar::of(&window)->hide();
    storage()->backupButton()->click();  // no answer queued: cancelled
    // The second request proves that the dialog was opened, so the silence comes from the cancel
    // and not from a click that did nothing.
    EXPECT_EQ(dialogs->saveRequests.size(), 2);
    EXPECT_EQ(message(), QString());
}

TEST_F(SettingsScreenTest, AFailedBackupSaysWhy) {
    // A plain file stands where a folder is needed, so the path below it cannot be created
    // whatever rights the test runs with.
    const QString blocker = outputPath(QStringLiteral("not_a_folder"));
    writeFile(blocker, QByteArrayLiteral("x"));
    dialogs->saveAnswers.push_back(blocker + QStringLiteral("/backup.zip"));
    storage()->backupButton()->click();
    // The wording of the reason is left open; the test fixes the sentence before it and the
    // closing bracket.
    EXPECT_TRUE(message().startsWith(QStringLiteral("백업에 실패했습니다. (")))
        << message().toStdString();
    EXPECT_TRUE(message().endsWith(QLatin1Char(')')));
}

// ---- Restore ------------------------------------------------------------------------------------

TEST_F(SettingsScreenTest, ARestoreBringsBackTheBackupAndLocksTheScreensAgain) {
    // The order sets up the outcome. The lock and the first employee exist before the backup, so
    // they are in the archive; the second employee and the unlocking come after it and must be
    // gone once the restore is done.
    hr.enableAccessLock(QStringLiteral("관리1234"));
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    const QString archive = outputPath(QStringLiteral("before.zip"));
    hr.backupData(archive);

    addEmployee(QStringLiteral("E002"), QStringLiteral("이둘"));
    // Something has to be unlocked beforehand, or the empty list of unlocked capabilities at the
    // end would prove nothing.
    ASSERT_TRUE(hr.tryUnlock(QStringLiteral("payroll"), QStringLiteral("관리1234")));
    std::vector<bool> busyTrail;
    // Records the busy state at each notification, since the restore is finished by the time the
    // click returns.
    QObject::connect(&hr, &HrController::changed, &window, [&] { busyTrail.push_back(hr.busy()); });

    restoreFrom(archive);

    EXPECT_EQ(names(hr.employees()), QStringList{QStringLiteral("김하나")});
    EXPECT_EQ(message(), QStringLiteral("복구했습니다. 사원 1명."));
    // Unlocking lasts for the session and must not outlive the data it was given for, so the
    // password is needed again after a restore.
    EXPECT_TRUE(hr.unlockedCapabilities().isEmpty());
    EXPECT_FALSE(hr.isCapabilityOpen(QStringLiteral("payroll")));
    EXPECT_FALSE(hr.isCapabilityOpen(QStringLiteral("settings")));
    EXPECT_FALSE(hr.busy());
    EXPECT_FALSE(hr.error().has_value());
    // The loading page covered the restore: the holder was busy at its first notification.
    ASSERT_FALSE(busyTrail.empty());
    EXPECT_TRUE(busyTrail.front());
    EXPECT_FALSE(busyTrail.back());
    // The archive's appearance file is read back and the sample-data choice kept in it.
    EXPECT_FALSE(appearance.loading());
    EXPECT_TRUE(appearance.config().sampleDataPrefSaved);
}

TEST_F(SettingsScreenTest, AFailedRestoreKeepsTheDataInUseAndSaysWhy) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    const QString good = outputPath(QStringLiteral("good.zip"));
    hr.backupData(good);
    // A good archive is taken apart, its vault replaced and the whole encoded again. It still
    // decodes and reaches the confirmation, so the failure comes from opening the vault and not
    // from reading the ZIP.
    BackupBundle bundle = BackupArchive::decode(SyncedFile::read(good));
    bundle.vaultBytes = QByteArray(8192, '\x5a');  // a vault no key opens
    const QString broken = outputPath(QStringLiteral("broken.zip"));
    writeFile(broken, BackupArchive::encode(bundle));
    // Added after the good backup, so the list tells the outcomes apart: two names mean the data
    // in use was kept, one would mean the archive had been taken over.
    addEmployee(QStringLiteral("E002"), QStringLiteral("이둘"));

    restoreFrom(broken);

    EXPECT_EQ(message(), QStringLiteral("복구에 실패했습니다. (") + kCannotOpen + QLatin1Char(')'));
    EXPECT_EQ(names(hr.employees()),
              QStringList({QStringLiteral("김하나"), QStringLiteral("이둘")}));
    EXPECT_FALSE(hr.busy());
    EXPECT_FALSE(hr.error().has_value());
    EXPECT_EQ(ops().employees().size(), 2u);  // the store still answers
}

TEST_F(SettingsScreenTest, AnArchiveThatDoesNotDecodeNeverReachesTheConfirmation) {
    const QString empty = outputPath(QStringLiteral("empty.zip"));
    // Four signature bytes and 18 zeros make the 22-byte end record of a ZIP. Alone it is a
    // complete archive without entries, so reading gets as far as the search for the manifest.
    QByteArray endOfDirectory("PK\x05\x06", 4);
    endOfDirectory.append(QByteArray(18, '\0'));
    writeFile(empty, endOfDirectory);
    dialogs->openAnswers.push_back(empty);
    QStringList unexpected;
    // A confirmation that did open would hold the click in its own loop. It is rejected and its
    // title recorded, so the test can go on and report it.
    refuseModals(unexpected);
    storage()->restoreButton()->click();
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(',').toStdString();
    EXPECT_EQ(
        message(),
        QStringLiteral("백업 파일을 읽지 못했습니다. (백업에 manifest.json 이(가) 없습니다.)"));
    ASSERT_EQ(dialogs->openRequests.size(), 1);
    EXPECT_EQ(dialogs->openRequests.front().typeLabel, QStringLiteral("ZIP"));
}

TEST_F(SettingsScreenTest, ACancelledConfirmationChangesNothing) {
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    const QString archive = outputPath(QStringLiteral("b.zip"));
    hr.backupData(archive);
    addEmployee(QStringLiteral("E002"), QStringLiteral("이둘"));
    dialogs->openAnswers.push_back(archive);
    whenModal<RestoreConfirmDialog>(
        [](RestoreConfirmDialog *dialog) { dialog->cancelButton()->click(); });
    storage()->restoreButton()->click();
    // The archive holds one employee, so a count of two shows that the restore did not run.
    EXPECT_EQ(hr.employees().size(), 2u);
    EXPECT_EQ(message(), QString());
}

// Opens the dialog with show() instead of running it as a modal loop, so a test can press its
// buttons one after another and look at it in between.
class RestoreDialogTest : public SettingsTest {
protected:
    QString keyFile(const QString &name, const QByteArray &bytes) {
        const QString path = outputPath(name);
        writeFile(path, bytes);
        return path;
    }
    QStringList texts(QWidget &dialog) {
        QStringList out;
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            // Leaves out labels that are hidden inside the dialog, so the texts are those an
            // operator would read.
            if (label->isVisibleTo(&dialog)) out.append(label->text());
        }
        return out;
    }
};

TEST_F(RestoreDialogTest, RestoreIsEnabledOnlyWhileTheOverwriteIsTicked) {
    // An empty bundle has no creation time, and the dialog says so instead of showing a blank.
    BackupBundle bundle;
    RestoreConfirmDialog dialog(bundle, &window);
    dialog.show();
    EXPECT_TRUE(texts(dialog).contains(QStringLiteral("만든 시각: (없음)")));
    EXPECT_FALSE(dialog.restoreButton()->isEnabled());
    dialog.overwriteBox()->click();
    EXPECT_TRUE(dialog.restoreButton()->isEnabled());
    // The second click takes the tick away again: the button has to follow the box in both
    // directions, not just the first time.
    dialog.overwriteBox()->click();
    EXPECT_FALSE(dialog.restoreButton()->isEnabled());
}

TEST_F(RestoreDialogTest, ABackupWithItsOwnKeyOffersNoKeyFile) {
    BackupBundle bundle;
    // The time is shown to the minute, so 2026-07-31T18:05:00.000 becomes "2026-07-31 18:05".
    bundle.manifest.createdAt = QStringLiteral("2026-07-31T18:05:00.000");
    bundle.keyHex = kLegacyHex;
    RestoreConfirmDialog dialog(bundle, &window);
    dialog.show();
    // The button is absent and not merely disabled, so code using keyButton() must expect null for
    // such a backup.
    EXPECT_EQ(dialog.keyButton(), nullptr);
    const QStringList shown = texts(dialog);
    EXPECT_TRUE(shown.contains(QStringLiteral("만든 시각: 2026-07-31 18:05")));
    EXPECT_TRUE(shown.contains(
        QStringLiteral("이 백업은 예전 형식입니다. 복구하면 이 PC에서 다시 저장됩니다.")));
}

TEST_F(RestoreDialogTest, AKeyFileReadLastDecidesThePlan) {
    RestoreConfirmDialog dialog(BackupBundle{}, &window);
    dialog.show();
    ASSERT_NE(dialog.keyButton(), nullptr);
    EXPECT_EQ(dialog.keyButton()->text(), QStringLiteral("예전 키 파일 지정"));

    // Upper case and a line end are both accepted in a .hex file; the plan holds the key in lower
    // case without the line end.
    dialogs->openAnswers.push_back(
        keyFile(QStringLiteral("old.hex"), kLegacyHex.toUpper().toUtf8() + "\n"));
    dialog.keyButton()->click();
    EXPECT_EQ(dialog.keyButton()->text(), QStringLiteral("키 파일: old.hex"));
    EXPECT_EQ(dialog.plan().keyText, std::optional<QString>(kLegacyHex));
    ASSERT_EQ(dialogs->openRequests.size(), 1);
    EXPECT_EQ(dialogs->openRequests.front().typeLabel, QStringLiteral("키 파일"));
    EXPECT_EQ(dialogs->openRequests.front().extensions,
              QStringList({QStringLiteral("json"), QStringLiteral("hex")}));

    dialogs->openAnswers.push_back(
        keyFile(QStringLiteral("wrong.json"),
                QByteArrayLiteral(R"({"app":"pelmora","kind":"vault-key","key":""})")));
    // A refused file also drops the key read before it. The plan goes back to no key and the
    // button to its first text, so a restore cannot run with a key the operator tried to replace.
    dialog.keyButton()->click();
    EXPECT_EQ(dialog.keyError(), QStringLiteral("키 파일이 아닙니다."));
    EXPECT_TRUE(texts(dialog).contains(QStringLiteral("키 파일이 아닙니다.")));
    EXPECT_EQ(dialog.keyButton()->text(), QStringLiteral("예전 키 파일 지정"));
    EXPECT_EQ(dialog.plan().keyText, std::nullopt);

    // A cancelled pick changes nothing.
    dialog.keyButton()->click();
    // With no answer queued the dialog counts as cancelled, and the error of the previous pick
    // stays in view.
    EXPECT_EQ(dialog.keyError(), QStringLiteral("키 파일이 아닙니다."));
}

// ---- The old vault key --------------------------------------------------------------------------

TEST_F(SettingsScreenTest, WithoutALegacyKeyTheExportOnlyExplains) {
    QStringList shown;
    // Even a confirmed dialog must lead nowhere here, which is why the answer is yes: no save
    // dialog follows.
    answerConfirm(true, &shown);
    storage()->exportKeyButton()->click();
    EXPECT_TRUE(shown.contains(QStringLiteral("이 PC에서는 따로 내보낼 예전 키가 없습니다. 아주 "
                                              "예전 백업을 복구할 때만 키 파일이 필요합니다.")));
    EXPECT_TRUE(dialogs->saveRequests.isEmpty());
    EXPECT_EQ(message(), QString());
}

TEST_F(SettingsScreenTest, ALegacyKeyIsSavedAsAnOwnerOnlyKeyFile) {
    // Goes straight into the in-memory keyring, where the export looks for a key. Without this
    // entry the click would show the explanation tested above.
    keyring.write(VaultKeyService::entryName(), kLegacyHex);
    const QString target = outputPath(QStringLiteral("vault.key.json"));

    // Declined first: nothing is asked or written.
    answerConfirm(false);
    storage()->exportKeyButton()->click();
    EXPECT_TRUE(dialogs->saveRequests.isEmpty());

    dialogs->saveAnswers.push_back(target);
    answerConfirm(true);
    storage()->exportKeyButton()->click();
    ASSERT_EQ(dialogs->saveRequests.size(), 1);
    EXPECT_TRUE(dialogs->saveRequests.front().suggestedName.startsWith(
        QStringLiteral("PELMORA_VAULT-KEY_")));
    EXPECT_EQ(dialogs->saveRequests.front().typeLabel, QStringLiteral("키 파일"));
    EXPECT_EQ(message(), QStringLiteral("키를 저장했습니다. ") + target);
    EXPECT_EQ(VaultKeyExport::decode(SyncedFile::read(target)), kLegacyHex);
    EXPECT_TRUE(ownerOnly(target));
    // The export copies the key, so the entry in the keyring has to stay.
    EXPECT_EQ(keyring.read(VaultKeyService::entryName()), std::optional<QString>(kLegacyHex));

    // A cancelled save dialog writes nothing and says nothing.
    MessageBar::of(&window)->hide();
    // The file of the successful save is removed, so finding one afterwards could only mean that
    // the cancelled export wrote it.
    QFile::remove(target);
    answerConfirm(true);
    storage()->exportKeyButton()->click();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(message(), QString());
}

// ---- Small panels -------------------------------------------------------------------------------

TEST_F(SettingsScreenTest, FeatureSwitchesStoreTheSortedListOfGroupsSwitchedOff) {
    const auto flip = [&](const char *key) {
        auto *row =
            screen->findChild<SwitchRow *>(QStringLiteral("feature_") + QString::fromLatin1(key));
        // An EXPECT lets the lambda go on after a missing row, so the next line checks for null
        // before it clicks.
        EXPECT_NE(row, nullptr);
        if (row) QTest::mouseClick(row->toggle(), Qt::LeftButton);
    };
    auto *attendance = screen->findChild<SwitchRow *>(QStringLiteral("feature_attendance"));
    ASSERT_NE(attendance, nullptr);
    EXPECT_EQ(attendance->title(), QStringLiteral("출퇴근·근태"));
    EXPECT_EQ(attendance->subtitle(), QStringLiteral("출퇴근과 근태 마감을 함께 끕니다."));
    EXPECT_TRUE(attendance->toggle()->isChecked());

    flip("attendance");
    flip("approval");
    // The groups were switched off in the order attendance, approval, yet are stored as
    // "approval,attendance". The stored text thus does not depend on the order of the clicks.
    EXPECT_EQ(ops().settingValue(QStringLiteral("disabled_features")),
              QStringLiteral("approval,attendance"));
    EXPECT_FALSE(
        screen->findChild<SwitchRow *>(QStringLiteral("feature_approval"))->toggle()->isChecked());
    flip("approval");
    EXPECT_EQ(ops().settingValue(QStringLiteral("disabled_features")),
              QStringLiteral("attendance"));
}

TEST_F(SettingsScreenTest, TheSideRailRatioShowsTheStoredShareWithinItsLimits) {
    SidebarRatioPanel *panel = screen->sidebarRatioPanel();
    // Nothing is saved yet, so the default share of 18% is shown and there is nothing for the
    // default button to remove.
    EXPECT_EQ(panel->ratioLabel()->text(), QStringLiteral("좌측 메뉴 18%  :  메인 화면 82%"));
    EXPECT_FALSE(panel->defaultButton()->isEnabled());
    EXPECT_EQ(panel->slider()->value(), 18);

    // A saved half exceeds the upper limit and is shown as 45%, which leaves 55% for the main
    // area.
    appearance.saveSidebarRatio(0.5);
    EXPECT_EQ(panel->ratioLabel()->text(), QStringLiteral("좌측 메뉴 45%  :  메인 화면 55%"));
    EXPECT_EQ(panel->slider()->value(), 45);
    EXPECT_TRUE(panel->defaultButton()->isEnabled());
    // 12.5% comes out as 13, not cut down to 12.
    EXPECT_EQ(SidebarRatioPanel::percent(SidebarRatioPanel::shownRatio(0.125)), 13);

    // A step of the keyboard is a finished change and is written; "기본 비율" removes it.
    panel->slider()->setFocus();
    QTest::keyClick(panel->slider(), Qt::Key_Left);
    // One step left from 45 gives 44, saved as 0.44. value_or turns a missing ratio into a plain
    // failed comparison.
    EXPECT_DOUBLE_EQ(appearance.config().sidebarRatio.value_or(0), 0.44);
    panel->defaultButton()->click();
    EXPECT_FALSE(appearance.config().sidebarRatio.has_value());
    EXPECT_EQ(panel->slider()->value(), 18);
}

TEST_F(SettingsScreenTest, WithoutASessionActorThePanelSaysSo) {
    EXPECT_EQ(screen->sessionActorPanel()->shownName(), QStringLiteral("(미지정)"));
    hr.setSessionActorName(QStringLiteral("정담당"));
    // The panel was built before the name was set, so it has to follow the holder without being
    // built again.
    EXPECT_EQ(screen->sessionActorPanel()->shownName(), QStringLiteral("정담당"));
}

TEST_F(SettingsScreenTest, TheSignatureButtonFollowsTheSavedSignature) {
    EXPECT_EQ(screen->signaturePanel()->captureButton()->text(), QStringLiteral("서명 등록"));
    EXPECT_FALSE(screen->signaturePanel()->showsSignature());
    // A picture without a stroke is enough, since the panel asks whether a signature is saved and
    // not what it shows.
    hr.saveMySignature(signaturePng(false));
    EXPECT_EQ(screen->signaturePanel()->captureButton()->text(), QStringLiteral("서명 바꾸기"));
    EXPECT_TRUE(screen->signaturePanel()->showsSignature());
}

TEST_F(SettingsScreenTest, SwitchingTheSampleDataOffAsksFirst) {
    // The sample rows live in the store and the choice in the appearance settings, so both are set
    // to start from a consistent "on".
    hr.applySampleDataVisibility(true);
    appearance.rememberSampleDataPref(true);
    ToggleSwitch *toggle = screen->sampleDataPanel()->sampleSwitch();
    // If the switch were off, the click would turn it on, and the removal question under test
    // would not be reached.
    ASSERT_TRUE(toggle->isChecked());

    answerConfirm(false);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(screen->sampleDataPanel()->sampleSwitch()->isChecked());
    EXPECT_TRUE(hr.hasSampleData());

    answerConfirm(true);
    QTest::mouseClick(screen->sampleDataPanel()->sampleSwitch(), Qt::LeftButton);
    EXPECT_FALSE(hr.hasSampleData());
    EXPECT_FALSE(appearance.config().showSampleData);
    EXPECT_FALSE(screen->sampleDataPanel()->sampleSwitch()->isChecked());
}

// An approval document the operator filed names a sample employee: the removal is refused, and
// the switch must not say "off" while the sample company and the saved choice are still on.
TEST_F(SettingsScreenTest, ARefusedRemovalLeavesTheSwitchOnAndNamesTheBlockingRecordInAScreenshot) {
    window.resize(1366, 768);
    screen->resize(window.size());
    hr.applySampleDataVisibility(true);
    appearance.rememberSampleDataPref(true);
    // Zero stands for "not found"; the assertion after the loop stops the test before a document
    // could be filed for nobody.
    qint64 doyun = 0;
    for (const Employee &e : hr.employees()) {
        if (e.name == QStringLiteral("김도윤")) doyun = e.id;
    }
    ASSERT_NE(doyun, 0);
    // Writes the row directly into the database. The employee is both author and approver, so
    // removing the sample company would break references to that person.
    ops().db().exec(QStringLiteral("INSERT INTO approvals (doc_no, doc_type, title, "
                                   "author_employee_id, approver_employee_id, created_at) "
                                   "VALUES ('A-1', 'GENERAL', '출장 품의', ?, ?, ?)"),
                    {doyun, doyun, QStringLiteral("2026-07-01T09:00:00.000")});

    // The operator agrees this time, so what stops the removal is the document and not the answer.
    answerConfirm(true);
    QTest::mouseClick(screen->sampleDataPanel()->sampleSwitch(), Qt::LeftButton);
    EXPECT_TRUE(hr.hasSampleData());
    EXPECT_TRUE(appearance.config().showSampleData);
    EXPECT_TRUE(screen->sampleDataPanel()->sampleSwitch()->isChecked());
    EXPECT_EQ(
        message(),
        QStringLiteral("결재 문서 「출장 품의」가 예시 사원 김도윤을 쓰고 있어 지울 수 없습니다."));
    testsupport::savePicture(window.grab().toImage(), QStringLiteral("sample-removal-refused.png"),
                             QSize(1366, 768));

    // Once the document is gone the same switch removes the company.
    ops().db().exec(QStringLiteral("DELETE FROM approvals"));
    // The earlier answer was used up by the refused attempt, so a new one is queued.
    answerConfirm(true);
    QTest::mouseClick(screen->sampleDataPanel()->sampleSwitch(), Qt::LeftButton);
    EXPECT_FALSE(hr.hasSampleData());
    EXPECT_FALSE(appearance.config().showSampleData);
    EXPECT_FALSE(screen->sampleDataPanel()->sampleSwitch()->isChecked());
}

TEST(BackupAgeLineText, NoneOrTheTimeToTheMinute) {
    EXPECT_EQ(BackupAgeLine::textFor(std::nullopt), QStringLiteral("마지막 백업: 없음"));
    // The 42 seconds are cut off and not rounded: 18:05:42 stays 18:05.
    EXPECT_EQ(BackupAgeLine::textFor(QDateTime(QDate(2026, 7, 31), QTime(18, 5, 42, 120))),
              QStringLiteral("마지막 백업: 2026-07-31 18:05"));
}

// ---- The whole screen ---------------------------------------------------------------------------

TEST_F(SettingsScreenTest, TheScreenShowsEveryPanelInOrderInAScreenshot) {
    // Dressed as the program dresses itself, and built again in that look.
    const ScopedTheme look(appearance.config().themeId);
    // The first screen was built before the theme was applied. It is deleted so that a single
    // screen remains in the window, and the member is set again because storage() and the checks
    // below go through it.
    delete screen;
    screen = new SettingsScreen(hr, appearance, &window);
    screen->resize(window.size());
    screen->show();
    hr.enableAccessLock(QStringLiteral("관리1234"));
    addEmployee(QStringLiteral("E001"), QStringLiteral("김하나"));
    hr.setSessionActorName(QStringLiteral("정담당"));
    hr.saveMySignature(signaturePng(true));
    // Lets pending layout work finish, since the positions are read next.
    QApplication::processEvents();

    const QList<QWidget *> panels = {
        screen->appearancePanel(), screen->sidebarRatioPanel(), screen->featurePanel(),
        screen->manualButton(),    screen->sessionActorPanel(), screen->signaturePanel(),
        screen->accessLockPanel(), screen->sampleDataPanel(),   screen->storagePanel()};
    int previous = -1;
    for (QWidget *panel : panels) {
        ASSERT_NE(panel, nullptr);
        // Positions are mapped into the content widget so that panels at different nesting depths
        // can be compared. Starting from -1 allows a first panel at 0, and the strict comparison
        // rejects two panels at the same height.
        const int top = panel->mapTo(screen->content(), QPoint(0, 0)).y();
        EXPECT_GT(top, previous);
        previous = top;
    }
    ASSERT_NE(screen->storagePanel()->findChild<QWidget *>(QStringLiteral("storageCard")), nullptr);
    // This local name hides the fixture's folder for output files; the label is about the
    // program's data folder under Documents.
    const QLabel *folder =
        screen->storagePanel()->findChild<QLabel *>(QStringLiteral("dataFolder"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->text(), QDir(documents).filePath(QStringLiteral("pelmora")));

    // The whole column at the window's width, however tall it is.
    QWidget *content = screen->content();
    // heightForWidth() gives -1 when a widget's height does not depend on its width, and the size
    // hint is used then. The content is never shrunk: at 720 pixels tall, a needed 1500 makes it
    // 1500, while a needed 600 leaves it at 720.
    const int height = content->heightForWidth(content->width()) > 0
                           ? content->heightForWidth(content->width())
                           : content->sizeHint().height();
    content->resize(content->width(), std::max(height, content->height()));
    QApplication::processEvents();
    const QImage shot = content->grab().toImage();
    EXPECT_EQ(shot.width(), screen->viewport()->width());
    // A taller picture than the window shows that the column was captured beyond what is visible
    // without scrolling.
    EXPECT_GT(shot.height(), 720);
    EXPECT_FALSE(
        testsupport::savePicture(shot, QStringLiteral("settings.png"), content->size()).isEmpty());
    // And what the window shows at first.
    EXPECT_FALSE(
        testsupport::savePicture(*screen, QStringLiteral("settings-window.png"), screen->size())
            .isEmpty());
}

TEST_F(SettingsTest, TheHomeShellShowsTheSettingsScreenForItsSectionInAScreenshot) {
    const ScopedTheme look(appearance.config().themeId);
    hr.setSessionActorName(QStringLiteral("정담당"));  // else the shell asks for one first
    // The shell creates its own settings screen, so this test uses the plain fixture, which does
    // not put one in the window.
    auto *shell = new HomeShell(ShellContext{hr, appearance}, &window);
    shell->resize(window.size());
    shell->show();
    const std::vector<ShellSection> &sections = shell->visibleSections();
    const auto settings = std::find_if(sections.begin(), sections.end(), [](const ShellSection &s) {
        return s.id == QLatin1String("settings");
    });
    // Without a match the distance below would be an index past the last section.
    ASSERT_NE(settings, sections.end());
    // The distance from the start is the section's index: a match three places after the first
    // selects section 3.
    shell->selectSection(int(settings - sections.begin()));
    QApplication::processEvents();
    // The cast gives null for a page of another type, so this fails if the shell stayed on a
    // different section.
    EXPECT_NE(qobject_cast<SettingsScreen *>(shell->currentPage()), nullptr);
    EXPECT_FALSE(
        testsupport::savePicture(window, QStringLiteral("settings-shell.png"), QSize(1280, 720))
            .isEmpty());
}

}  // namespace
