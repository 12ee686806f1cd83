/*
 * Builds a card from the signature bytes held by `hr_` and offers a button that asks for new ones.
 * `build` reads and `capture` writes, both through the controller; `capture_` and
 * `showsSignature_` describe the latest build and are replaced by the next.
 */
#include "ui/settings/my_signature_panel.h"

#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/settings/settings_parts.h"
#include "ui/components/shell_icons.h"
#include "ui/signature/signature_capture.h"
#include "ui/signature/signature_image.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

MySignaturePanel::MySignaturePanel(HrController &hr, QWidget *parent)
    : RebuiltPanel(parent), hr_(hr) {
    setObjectName(QStringLiteral("mySignaturePanel"));
    follow(hr_);
    refresh();
}

QWidget *MySignaturePanel::build() {
    QVBoxLayout *column = nullptr;
    QWidget *body = newBody(QStringLiteral("내 전자서명"), &column);
    column->addWidget(SettingsParts::text(
        QStringLiteral("계약서·증명서·급여 확정 등에서 「내 서명 사용」으로 불러옵니다."), body));

    QVBoxLayout *rows = nullptr;
    QFrame *card = SettingsParts::card(body, &rows);
    rows->setContentsMargins(16, 12, 16, 12);
    rows->setSpacing(10);
    const std::optional<QByteArray> png = hr_.savedSignaturePng();
    // Stored bytes alone do not count as a signature shown: they must also yield an image, or the
    // panel says there is none.
    auto *picture = png ? new SignatureImage(*png, 72, card) : nullptr;
    showsSignature_ = picture && picture->hasImage();
    if (showsSignature_) {
        rows->addWidget(picture);
    } else {
        // The picture is a child of the card and would stay in it outside the layout; null is fine
        // for `delete`.
        delete picture;
        QLabel *none = SettingsParts::text(QStringLiteral("저장된 서명이 없습니다."), card);
        none->setProperty("textRole", QStringLiteral("muted"));
        rows->addWidget(none);
    }
    capture_ =
        new QPushButton(png ? QStringLiteral("서명 바꾸기") : QStringLiteral("서명 등록"), card);
    capture_->setObjectName(QStringLiteral("captureSignatureButton"));
    capture_->setIcon(ShellIcons::pixmap(ShellIcon::pencil, 18, AppColors::current().accent,
                                         devicePixelRatioF()));
    connect(capture_, &QPushButton::clicked, this,
            [this] { guardedCall(this, [this] { capture(); }); });
    auto *line = new QHBoxLayout;
    line->addWidget(capture_);
    line->addStretch(1);
    rows->addLayout(line);
    column->addWidget(card);
    return body;
}

void MySignaturePanel::capture() {
    const QPointer<MySignaturePanel> self(this);
    const std::optional<QByteArray> png =
        captureElectronicSignature(this, QStringLiteral("내 전자서명 등록"));
    // The panel can be destroyed while the signature is being drawn, and `hr_` is reached through
    // it. No result leaves the stored signature as it was.
    if (!png || !self) return;
    hr_.saveMySignature(*png);
}
