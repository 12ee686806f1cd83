/*
 * Asks for confirmation before a backup overwrites the current data, and turns the answer into a
 * RestorePlan. ask() creates the dialog, runs it modally, copies the plan out and deletes it. The
 * key picker exists only for a bundle without a key; pickKey() stores either a key with its file
 * name or an error text, and showKeyState() draws whichever is set.
 */
#include "ui/settings/restore_confirm_dialog.h"

#include "utils/format.h"

#include "services/platform/platform_services.h"
#include "services/files/synced_file.h"
#include "services/keys/vault_key_export.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/settings_icons.h"
#include "utils/app_error.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Plain text format shows markup characters as they are, which matters for the error label, whose
// text is set later from an exception.
QLabel *paragraph(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

RestoreConfirmDialog::RestoreConfirmDialog(const BackupBundle &bundle, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("백업 복구 확인"));
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 20);
    outer->setSpacing(12);
    // The order is binding: buildContent() creates overwrite_, which buildButtons() connects to,
    // and buildScroll() sets scroll_, which showKeyState() reads.
    buildHeading(outer);
    buildScroll(outer, buildContent(bundle));
    buildButtons(outer);

    showKeyState();
}

void RestoreConfirmDialog::buildHeading(QVBoxLayout *outer) {
    auto *heading = paragraph(QStringLiteral("백업 복구 확인"), this);
    heading->setProperty("textRole", QStringLiteral("dialogTitle"));
    outer->addWidget(heading);
}

QWidget *RestoreConfirmDialog::buildContent(const BackupBundle &bundle) {
    // Has no parent yet; the scroll area takes ownership when buildScroll() calls setWidget().
    auto *content = new QWidget;
    content->setFixedWidth(kContentWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(paragraph(QStringLiteral("복구하기 전에 지금 데이터를 한 번 더 백업하는 것을 "
                                               "권합니다. 덮어쓰면 되돌릴 수 없습니다."),
                                content));
    // An empty creation time gets a placeholder and is not handed to minuteText().
    const QString createdAt = bundle.manifest.createdAt.isEmpty()
                                  ? QStringLiteral("(없음)")
                                  : minuteText(bundle.manifest.createdAt);
    column->addWidget(paragraph(QStringLiteral("만든 시각: ") + createdAt, content));
    column->addWidget(paragraph(
        bundle.hasKey()
            ? QStringLiteral("이 백업은 예전 형식입니다. 복구하면 이 PC에서 다시 저장됩니다.")
            : QStringLiteral("아주 예전 백업이면 그때의 키 파일을 지정하세요."),
        content));
    column->addWidget(
        paragraph(QStringLiteral("지금 있는 사원·급여 데이터가 이 백업으로 바뀝니다."), content));
    // For a bundle with its own key, keyButton_ and keyError_ stay null, so code that touches them
    // has to test first, as showKeyState() does.
    if (!bundle.hasKey()) {
        buildKeyPicker(content, column);
    }
    overwrite_ = new QCheckBox(QStringLiteral("덮어쓰기를 확인합니다"), content);
    overwrite_->setObjectName(QStringLiteral("overwriteBox"));
    column->addWidget(overwrite_, 0, Qt::AlignLeft);
    column->addStretch(1);
    return content;
}

void RestoreConfirmDialog::buildKeyPicker(QWidget *content, QVBoxLayout *column) {
    const AppColors &colors = AppColors::current();
    keyButton_ = new QPushButton(content);
    keyButton_->setObjectName(QStringLiteral("keyFileButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one. All three buttons of this dialog switch that off.
    keyButton_->setAutoDefault(false);
    keyButton_->setIcon(
        SettingsIcons::icon(SettingsIcon::key, colors.text, 18, devicePixelRatioF()));
    connect(keyButton_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { pickKey(); }); });
    column->addWidget(keyButton_, 0, Qt::AlignLeft);
    keyError_ = paragraph(QString(), content);
    keyError_->setObjectName(QStringLiteral("keyFileError"));
    keyError_->setStyleSheet(QStringLiteral("color: %1;").arg(colors.danger.name()));
    column->addWidget(keyError_);
}

void RestoreConfirmDialog::buildScroll(QVBoxLayout *outer, QWidget *content) {
    scroll_ = new QScrollArea(this);
    QScrollArea *scroll = scroll_;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // Leaves 12 pixels beside the content, 460 + 12 = 472 in all, since the content's width is
    // fixed and there is no horizontal bar.
    scroll->setFixedWidth(kContentWidth + 12);
    // The dialog's own background shows through; a scroll area would paint its own.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
}

void RestoreConfirmDialog::buildButtons(QVBoxLayout *outer) {
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new QPushButton(QStringLiteral("취소"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setProperty("variant", QStringLiteral("text"));
    cancel_->setAutoDefault(false);
    restore_ = new QPushButton(QStringLiteral("복구"), this);
    restore_->setObjectName(QStringLiteral("restoreButton"));
    restore_->setProperty("variant", QStringLiteral("filled"));
    restore_->setAutoDefault(false);
    // Matches the tick box, which starts unticked. After that the toggled signal carries the state
    // both ways, so removing the tick disables the button again.
    restore_->setEnabled(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(restore_, &QPushButton::clicked, this, &QDialog::accept);
    connect(overwrite_, &QCheckBox::toggled, restore_, &QPushButton::setEnabled);
    buttons->addWidget(cancel_);
    buttons->addWidget(restore_);
    outer->addLayout(buttons);
}

QString RestoreConfirmDialog::keyError() const { return keyErrorText_.value_or(QString()); }

void RestoreConfirmDialog::pickKey() {
    const QPointer<RestoreConfirmDialog> self(this);
    const std::optional<QString> path = PlatformServices::fileDialogs().openFile(
        OpenFileRequest{QStringLiteral("예전 키 파일 지정"),
                        QStringLiteral("키 파일"),
                        {QStringLiteral("json"), QStringLiteral("hex")}});
    // The dialog may have been destroyed while the file dialog was open, so no member is touched
    // before this test. A cancelled choice keeps the key or the error from an earlier pick.
    if (!path || !self) return;
    try {
        // Reading and decoding come first, so the members change only once both have succeeded.
        keyText_ = VaultKeyExport::decode(SyncedFile::read(*path));
        keyFileName_ = QFileInfo(*path).fileName();
        keyErrorText_.reset();
    } catch (const std::exception &e) {
        // Drops a key from an earlier pick, so that plan() agrees with what is shown. Picking a
        // good file and then a bad one leaves no key, the button's first label and a visible
        // error.
        keyText_.reset();
        keyFileName_.reset();
        keyErrorText_ = errorText(e);
    }
    showKeyState();
}

void RestoreConfirmDialog::showKeyState() {
    if (keyButton_) {
        keyButton_->setText(keyFileName_ ? QStringLiteral("키 파일: ") + *keyFileName_
                                         : QStringLiteral("예전 키 파일 지정"));
        keyError_->setText(keyError());
        keyError_->setVisible(keyErrorText_.has_value());
    }
    // Tall enough for the whole content up to a point; beyond it the content scrolls.
    QWidget *content = scroll_->widget();
    // Measured again on each call, because the wrapped error line changes the height when it
    // appears or goes. Content 300 pixels high sets a minimum of 300; content of 600 is held at
    // 420 and scrolls.
    scroll_->setMinimumHeight(
        std::min(content->layout()->totalHeightForWidth(kContentWidth), kMaxContentHeight));
}

// The dialog lives on the heap because its parent, context, may delete it while exec() runs its
// own event loop. Both guarded pointers are therefore tested before the dialog is used again. A
// null context is allowed and leaves only the dialog to test.
std::optional<RestorePlan> RestoreConfirmDialog::ask(QWidget *context, const BackupBundle &bundle) {
    const QPointer<QWidget> screen(context);
    const QPointer<RestoreConfirmDialog> dialog(new RestoreConfirmDialog(bundle, context));
    const int result = dialog->exec();
    if (!dialog || (context && !screen)) {
        return std::nullopt;
    }
    // An accepted dialog without a key file gives a plan whose keyText is empty, which is
    // different from no plan at all. The plan must be copied before the dialog is deleted.
    std::optional<RestorePlan> plan;
    if (result == QDialog::Accepted) plan = dialog->plan();
    delete dialog.data();
    return plan;
}
