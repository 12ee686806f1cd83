#pragma once

#include "services/backup/backup_bundle.h"

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// What the operator decided in the restore confirmation.
struct RestorePlan {
    // The vault key of an old key file, in normal form; none when no file was named.
    std::optional<QString> keyText;
};

// "백업 복구 확인": shows what the chosen backup holds and restores only once the overwrite is
// ticked. A backup without a key of its own may be given the key file of an old installation.
class RestoreConfirmDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kContentWidth = 460;
    static constexpr int kMaxContentHeight = 420;

    explicit RestoreConfirmDialog(const BackupBundle &bundle, QWidget *parent = nullptr);

    // The plan once "복구" was pressed.
    RestorePlan plan() const { return RestorePlan{keyText_}; }

    QCheckBox *overwriteBox() const { return overwrite_; }
    QPushButton *restoreButton() const { return restore_; }
    QPushButton *cancelButton() const { return cancel_; }
    QPushButton *keyButton() const { return keyButton_; }  // null for a backup that carries a key
    QString keyError() const;

    // The key-file button: asks for a file and reads it; a file that cannot be read drops any key
    // read before and shows why.
    void pickKey();

    // None when cancelled, dismissed, or when the calling screen went away meanwhile.
    static std::optional<RestorePlan> ask(QWidget *context, const BackupBundle &bundle);

private:
    void buildHeading(QVBoxLayout *outer);
    // The notes on the backup, the key picker when it carries no key, and the overwrite tick.
    QWidget *buildContent(const BackupBundle &bundle);
    void buildKeyPicker(QWidget *content, QVBoxLayout *column);
    void buildScroll(QVBoxLayout *outer, QWidget *content);
    void buildButtons(QVBoxLayout *outer);
    void showKeyState();

    QScrollArea *scroll_ = nullptr;
    QCheckBox *overwrite_ = nullptr;
    QPushButton *restore_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QPushButton *keyButton_ = nullptr;
    QLabel *keyError_ = nullptr;
    std::optional<QString> keyFileName_;
    std::optional<QString> keyText_;
    std::optional<QString> keyErrorText_;
};
