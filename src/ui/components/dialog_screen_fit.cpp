#include "ui/components/dialog_screen_fit.h"

#include "ui/components/application_filter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const kScrolls = "dialogBodyScrolls";
const char *const kFitQueued = "dialogFitQueued";

bool holdsButton(QLayoutItem *item) {
    if (QWidget *widget = item->widget()) {
        return qobject_cast<QAbstractButton *>(widget) != nullptr ||
               widget->findChild<QAbstractButton *>() != nullptr;
    }
    if (QLayout *layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (holdsButton(layout->itemAt(i))) return true;
        }
    }
    return false;
}

int neededHeight(QLayout *layout, int width) {
    const int natural = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                    : layout->totalSizeHint().height();
    return std::max(natural, layout->totalMinimumSize().height());
}

// The dialog's layout goes into a scrolling body; its last row of buttons, and what follows it,
// stays below the body.
void scrollBody(QDialog *dialog) {
    QLayout *old = dialog->layout();
    int footFrom = old->count();
    for (int i = old->count() - 1; i >= 0; --i) {
        if (holdsButton(old->itemAt(i))) {
            footFrom = i;
            break;
        }
    }
    const QMargins margins = old->contentsMargins();
    const int spacing = std::max(0, old->spacing());

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("dialogBody"));
    body->setLayout(old);  // takes the layout and its widgets from the dialog
    QList<QLayoutItem *> foot;
    while (old->count() > footFrom) foot.append(old->takeAt(footFrom));
    old->setContentsMargins(margins.left(), margins.top(), margins.right(), spacing);

    auto *area = new QScrollArea(dialog);
    area->setObjectName(QStringLiteral("dialogScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(body);
    // The body keeps the dialog's own background; a scroll area would fill it with the window's.
    body->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);

    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, foot.isEmpty() ? margins.bottom() : 0);
    column->setSpacing(0);
    column->addWidget(area, 1);
    if (!foot.isEmpty()) {
        // A rule between the scrolling body and the buttons that stay.
        auto *rule = new QFrame(dialog);
        rule->setProperty("frameRole", QStringLiteral("divider"));
        column->addWidget(rule);
        auto *footBox = new QWidget(dialog);
        footBox->setObjectName(QStringLiteral("dialogFoot"));
        auto *footColumn = new QVBoxLayout(footBox);
        footColumn->setContentsMargins(margins.left(), spacing, margins.right(), margins.bottom());
        footColumn->setSpacing(spacing);
        for (QLayoutItem *item : foot) {
            if (QWidget *widget = item->widget()) {
                footColumn->addWidget(widget);
                delete item;
            } else if (QLayout *layout = item->layout()) {
                footColumn->addLayout(layout);
            } else {
                footColumn->addItem(item);
            }
        }
        column->addWidget(footBox);
    }
    dialog->setProperty(kScrolls, true);
}

}  // namespace

void DialogScreenFit::install() {
    static QObject *installed = nullptr;
    installOnApplication(installed,
                         [](QObject *application) { return new DialogScreenFit(application); });
}

QRect DialogScreenFit::areaFor(const QDialog *dialog) {
    const QWidget *parent = dialog->parentWidget();
    QScreen *screen = parent != nullptr ? parent->screen() : dialog->screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void DialogScreenFit::fit(QDialog *dialog, const QRect &area) {
    QLayout *layout = dialog->layout();
    if (layout == nullptr || area.isEmpty() || dialog->minimumHeight() == dialog->maximumHeight()) {
        return;
    }
    const int room = area.height() - kFrameRoom;
    if (dialog->property(kScrolls).toBool()) {
        // The body scrolls already; the dialog only has to stay within the screen.
        if (dialog->height() > room) dialog->resize(dialog->width(), room);
        return;
    }
    layout->activate();
    const int width = dialog->width();
    const int needed = neededHeight(layout, width);
    if (needed <= room) {
        // A window is first sized to at most two thirds of the screen, which cuts wrapped texts.
        if (dialog->height() < needed) dialog->resize(width, needed);
        return;
    }
    scrollBody(dialog);
    dialog->layout()->activate();
    const int bar = dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dialog);
    dialog->resize(std::min(width + bar, dialog->maximumWidth()), room);
    if (dialog->isVisible()) {
        // Grown while open: moved back onto the screen; a dialog about to open is placed by
        // itself.
        const QRect frame = dialog->frameGeometry();
        int shift = std::min(0, area.bottom() - frame.bottom());
        if (frame.top() + shift < area.top()) shift = area.top() - frame.top();
        if (shift != 0) dialog->move(dialog->x(), dialog->y() + shift);
    }
}

bool DialogScreenFit::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::LayoutRequest) {
        return false;
    }
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (dialog == nullptr || !dialog->isWindow()) {
        return false;
    }
    if (type == QEvent::Show) {
        // Before the dialog places itself over its parent, so it is centred at its fitted size.
        fit(dialog, areaFor(dialog));
        return false;
    }
    // A dialog that grows while it is open (a picture added, a row shown) is fitted again once
    // its layout has settled.
    if (dialog->isVisible() && !dialog->property(kFitQueued).toBool()) {
        dialog->setProperty(kFitQueued, true);
        const QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [guard] {
            if (!guard) return;
            guard->setProperty(kFitQueued, false);
            fit(guard, areaFor(guard));
        });
    }
    return false;
}
