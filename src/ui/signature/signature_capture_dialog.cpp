/*
 * Builds a modal dialog whose pad collects strokes in a controller, and closes with a PNG that is
 * either encoded from those strokes or taken unchanged from the saved signature. The controller
 * belongs to the dialog and outlives each pad, so a redraw can swap the pad widget while the
 * notice stays connected to the same controller. Both accepting paths fill png_ before accept(),
 * so a caller that sees Accepted finds the picture there.
 */
#include "ui/signature/signature_capture_dialog.h"

#include "ui/signature/signature_pad.h"
#include "ui/signature/signature_pad_controller.h"
#include "ui/signature/signature_png.h"
#include "theme/app_colors.h"
#include "utils/app_error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SignatureCaptureDialog::SignatureCaptureDialog(const QString &title, const QString &message,
                                               std::optional<QByteArray> savedSignature,
                                               QWidget *parent)
    : QDialog(parent), saved_(std::move(savedSignature)),
      controller_(new SignaturePadController(this)) {
    setWindowTitle(title);
    setModal(true);
    auto *column = new QVBoxLayout(this);
    // Ties the dialog to its layout's size hint, so it grows when the notice appears and shrinks
    // when it is hidden.
    column->setSizeConstraint(QLayout::SetFixedSize);

    auto *text = new QLabel(message, this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFixedWidth(kBodyWidth);
    column->addWidget(text);

    padSlot_ = new QVBoxLayout;
    padSlot_->setContentsMargins(0, 0, 0, 0);
    pad_ = new SignaturePad(controller_, this);
    pad_->setFixedWidth(kBodyWidth);
    padSlot_->addWidget(pad_);
    column->addLayout(padSlot_);

    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("signatureNotice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setFixedWidth(kBodyWidth);
    // A sheet of its own outlives a theme change, as the components' text colours do; the pad
    // lies below the components and so cannot use theirs.
    notice_->setStyleSheet(
        QStringLiteral("color: %1;").arg(AppColors::current().danger.name(QColor::HexArgb)));
    notice_->hide();
    column->addWidget(notice_);
    // Drawing answers the notice.
    connect(controller_, &SignaturePadController::changed, this, [this] {
        // clear() emits changed too, but with no points left; the check lets a notice survive that
        // and removes it only once something has been drawn.
        if (!controller_->isEmpty()) say(QString());
    });

    auto *tools = new QHBoxLayout;
    redraw_ = new QPushButton(QStringLiteral("다시 쓰기"), this);
    redraw_->setProperty("variant", QStringLiteral("text"));
    tools->addWidget(redraw_);
    // The button depends on whether a signature was passed, not on its bytes. Without one
    // useSaved_ stays null, and useSavedButton() returns null.
    if (saved_) {
        useSaved_ = new QPushButton(QStringLiteral("내 서명 사용"), this);
        useSaved_->setProperty("variant", QStringLiteral("text"));
        tools->addWidget(useSaved_);
        connect(useSaved_, &QPushButton::clicked, this, &SignatureCaptureDialog::useSaved);
    }
    tools->addStretch(1);
    column->addLayout(tools);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new QPushButton(QStringLiteral("취소"), this);
    cancel_->setProperty("variant", QStringLiteral("text"));
    cancel_->setAutoDefault(false);
    save_ = new QPushButton(QStringLiteral("서명 저장"), this);
    save_->setProperty("variant", QStringLiteral("filled"));
    save_->setAutoDefault(false);
    actions->addWidget(cancel_);
    actions->addWidget(save_);
    column->addLayout(actions);

    redraw_->setAutoDefault(false);
    connect(redraw_, &QPushButton::clicked, this, &SignatureCaptureDialog::redraw);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &SignatureCaptureDialog::saveDrawing);
}

void SignatureCaptureDialog::redraw() {
    controller_->clear();
    // A fresh pad, so nothing of the old drawing lingers on screen.
    auto *fresh = new SignaturePad(controller_, this);
    fresh->setFixedWidth(kBodyWidth);
    // replaceWidget() returns the layout item that held the old pad and gives up its ownership,
    // hence the delete. That frees the item only, not the pad widget.
    delete padSlot_->replaceWidget(pad_, fresh);
    // The old pad remains a child of the dialog until the event loop deletes it, so pad_ has to
    // move to the fresh one at once.
    pad_->deleteLater();
    pad_ = fresh;
}

void SignatureCaptureDialog::saveDrawing() {
    // Refused before encoding, because an empty stroke list would still encode to a valid, plain
    // white picture.
    if (controller_->isEmpty()) {
        say(QStringLiteral("서명란이 비어 있습니다. 서명란에 서명을 그린 뒤 「서명 저장」을 "
                           "누르세요."));
        return;
    }
    try {
        png_ = encodeSignaturePng(controller_->strokes());
    } catch (const std::exception &e) {
        // The drawing stays, and the operator may try again.
        png_.reset();
        say(errorText(e));
        return;
    }
    accept();
}

QString SignatureCaptureDialog::notice() const { return notice_->text(); }

void SignatureCaptureDialog::say(const QString &notice) {
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
}

void SignatureCaptureDialog::useSaved() {
    // The saved bytes are copied without re-encoding, and strokes on the pad are ignored. This
    // slot is connected only when saved_ holds a value, so png_ holds one too.
    png_ = saved_;
    accept();
}
