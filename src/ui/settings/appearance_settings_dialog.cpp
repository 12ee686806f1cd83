/*
 * Wraps the appearance panel in a modal window with a title, a scroll area and, outside first-run
 * mode, a close button. openModal() builds the dialog and blocks in exec(); a pick goes from the
 * panel straight to the controller, whose changed signal brings restyle() to recolour the frame.
 * In first-run mode reject() and closeEvent() refuse to end the dialog, and the way out is the
 * callback handed to the panel, which calls accept(). Size and position are worked out from the
 * owner's window at show time.
 */
#include "ui/settings/appearance_settings_dialog.h"

#include "state/appearance_controller.h"
#include "ui/settings/appearance_settings_panel.h"
#include "ui/components/component_icons.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

AppearanceSettingsDialog::AppearanceSettingsDialog(AppearanceController &controller,
                                                   bool initialThemeSelection, QWidget *parent)
    : QDialog(parent), controller_(controller), initialThemeSelection_(initialThemeSelection) {
    const QString title =
        initialThemeSelection_ ? QStringLiteral("초기 화면 설정") : QStringLiteral("화면 스타일");
    setWindowTitle(title);
    setModal(true);
    setMaximumSize(kMaxWidth, kMaxHeight);
    if (initialThemeSelection_) {
        // No close button on the frame either: a preset must be picked.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 12, 20);
    column->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 12, 0);
    title_ = new QLabel(title, this);
    title_->setTextFormat(Qt::PlainText);
    header->addWidget(title_, 1);
    if (!initialThemeSelection_) {
        closeButton_ = new QToolButton(this);
        closeButton_->setObjectName(QStringLiteral("closeButton"));
        closeButton_->setToolTip(QStringLiteral("닫기"));
        closeButton_->setAccessibleName(QStringLiteral("닫기"));
        closeButton_->setIconSize(QSize(20, 20));
        connect(closeButton_, &QToolButton::clicked, this, &QDialog::reject);
        header->addWidget(closeButton_, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    column->addLayout(header);

    // The guarded pointer makes the callback do nothing once the dialog is gone, and the
    // visibility test keeps it from accepting a dialog that has already closed.
    const QPointer<AppearanceSettingsDialog> self(this);
    panel_ = new AppearanceSettingsPanel(controller_, initialThemeSelection_, [self] {
        if (self && self->isVisible()) {
            self->accept();
        }
    });
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *holder = new QWidget;
    auto *holderLayout = new QVBoxLayout(holder);
    // These 12 px and the column's right margin of 12 add up to the 24 px of the left side, the
    // same sum the header uses.
    holderLayout->setContentsMargins(0, 0, 12, 0);
    holderLayout->addWidget(panel_);
    scroll->setWidget(holder);
    // The panel sits on the dialog's own surface, not on the window background.
    scroll->viewport()->setAutoFillBackground(false);
    // This has to come after setWidget(), which switches the background fill of the widget it
    // receives back on.
    holder->setAutoFillBackground(false);
    column->addWidget(scroll, 1);

    connect(&controller_, &AppearanceController::changed, this, &AppearanceSettingsDialog::restyle);
    restyle();
}

void AppearanceSettingsDialog::openModal(QWidget *parent, AppearanceController &controller,
                                         bool initialThemeSelection) {
    AppearanceSettingsDialog dialog(controller, initialThemeSelection, parent);
    // exec() runs its own event loop, so the dialog on the stack lives until it is closed. Its
    // result code is dropped because a pick has already reached the controller by then.
    dialog.exec();
}

void AppearanceSettingsDialog::restyle() {
    const AppColors &theme = controller_.themeColors();
    // The title is 20 px at scale 1.0 and 25 px at 1.25, and never falls below 1 px.
    const int size = std::max(1, qRound(20 * controller_.textScale()));
    title_->setStyleSheet(QStringLiteral("color: %1; font-size: %2px; font-weight: 700;")
                              .arg(theme.text.name())
                              .arg(size));
    if (closeButton_) {
        closeButton_->setIcon(QIcon(ComponentIcons::tinted(ComponentIcons::clear(), 20,
                                                           theme.textMuted, devicePixelRatioF())));
    }
}

void AppearanceSettingsDialog::reject() {
    // Escape and every other dismissal are refused until the first-run choice is made.
    if (initialThemeSelection_) {
        return;
    }
    QDialog::reject();
}

void AppearanceSettingsDialog::closeEvent(QCloseEvent *event) {
    // accept() sets the result to Accepted, so a close that follows a pick passes while an earlier
    // one is ignored.
    if (initialThemeSelection_ && result() != QDialog::Accepted) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void AppearanceSettingsDialog::showEvent(QShowEvent *event) {
    // Placing the dialog before the base handler matters: QDialog centres a dialog by itself only
    // if nothing has moved it yet.
    fitToWindow();
    QDialog::showEvent(event);
}

void AppearanceSettingsDialog::fitToWindow() {
    QRect area;
    if (QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr) {
        area = owner->geometry();
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isEmpty()) {
        resize(kMaxWidth, kMaxHeight);
        return;
    }
    // An 800 by 600 owner gives 752 by 552, a gap of 24 px on each side. The lower bound of 1
    // catches owners narrower than both gaps, where the difference would turn negative.
    const int width = std::clamp(area.width() - 2 * kEdgeGap, 1, kMaxWidth);
    const int height = std::clamp(area.height() - 2 * kEdgeGap, 1, kMaxHeight);
    resize(width, height);
    move(area.center() - QPoint(width / 2, height / 2));
}
