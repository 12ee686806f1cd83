/*
 * Shows short timed messages in a bar laid over the foot of a window, outside that window's
 * layout. The static show() finds a bar through of() and hands the text to showMessage(), which
 * sets the tone, places and raises the bar and starts the hide timer. A modal dialog that is not
 * the bar's window gets a bar of its own with the same message. While a bar is up, its application
 * event filter also passes the message on to modal dialogs that open later. main_ is the shared
 * state that sends callers to the main window's bar.
 */
#include "ui/components/message_bar.h"

#include "theme/app_colors.h"
#include "theme/app_theme.h"
#include "ui/components/progress_circle.h"
#include "ui/components/ui_fonts.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>

#include <optional>

// Becomes null when the bar is destroyed with its window, after which of() goes by the context
// again.
QPointer<MessageBar> MessageBar::main_;

namespace {

// window() stops at a dialog, which is a window itself, so the loop climbs on through the dialog's
// parent until a window has none.
QWidget *outermostWindow(QWidget *context) {
    QWidget *window = context->window();
    while (window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    return window;
}

constexpr int kMargin = 16;
constexpr int kGap = 8;

// The top of the lowest row of buttons of a dialog (its 취소 and 저장), none without buttons.
std::optional<int> buttonRowTop(QWidget *dialog) {
    // The first pass finds the button that reaches lowest; the second takes the highest top among
    // those that overlap it vertically. With one button at 300 to 332 and another at 296 to 330,
    // the lowest is the first, yet the row's top is 296.
    std::optional<QRect> lowest;
    QList<QRect> buttons;
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(dialog)) continue;
        const QRect at(button->mapTo(dialog, QPoint(0, 0)), button->size());
        // A button of a scrolled form may lie outside the dialog's rectangle.
        if (!dialog->rect().contains(at)) continue;
        buttons << at;
        if (!lowest || at.bottom() > lowest->bottom()) lowest = at;
    }
    if (!lowest) return std::nullopt;
    int top = lowest->top();
    for (const QRect &at : buttons) {
        if (at.bottom() >= lowest->top() && at.top() <= lowest->bottom()) {
            top = std::min(top, at.top());
        }
    }
    return top;
}
constexpr int kMaxWidth = 640;

// These names are the values of the "tone" property, so the style sheet's selectors must use the
// same words.
const char *toneName(MessageBar::Tone tone) {
    switch (tone) {
    case MessageBar::Tone::Success:
        return "success";
    case MessageBar::Tone::Warning:
        return "warning";
    case MessageBar::Tone::Danger:
        return "danger";
    case MessageBar::Tone::Plain:
        break;
    }
    return "plain";
}

}  // namespace

MessageBar::MessageBar(QWidget *window)
    : QFrame(window), spinner_(new ProgressCircle(AppColors::current().accent, 18, this)),
      label_(new QLabel(this)) {
    // paintEvent draws the rounded bar; the theme's style sheet only colours the text by the tone.
    setProperty("frameRole", QStringLiteral("messageBar"));
    setProperty("tone", QStringLiteral("plain"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setFont(UiFonts::sized(13.5, QFont::DemiBold));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);
    layout->addWidget(spinner_, 0, Qt::AlignVCenter);
    layout->addWidget(label_, 1);
    spinner_->hide();
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    // The bar is in no layout of the window, so it has to watch the window's resizes and move
    // itself.
    window->installEventFilter(this);
    hide();
}

// While a main bar exists, of() returns it at once, so a further call with another window changes
// nothing.
MessageBar *MessageBar::install(QWidget *mainWindow) {
    main_ = of(mainWindow);
    return main_;
}

// Once the main bar is installed the context plays no part. Returns null only for a null context
// without a main bar.
MessageBar *MessageBar::of(QWidget *context) {
    if (!context) {
        return main_;
    }
    if (main_) {
        return main_;
    }
    return ownOf(outermostWindow(context));
}

// Only direct children count: a dialog owned by the window may carry a bar of its own deeper in
// the tree, and that one must not be taken for the window's.
MessageBar *MessageBar::ownOf(QWidget *window) {
    if (auto *bar = window->findChild<MessageBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        return bar;
    }
    return new MessageBar(window);
}

void MessageBar::show(QWidget *context, const QString &text, Tone tone, int shownMs) {
    MessageBar *bar = of(context);
    if (bar) {
        bar->showMessage(text, tone, shownMs);
    }
    // A modal dialog over the window would hide the bar: the dialog shows the message too.
    QWidget *modal = QApplication::activeModalWidget();
    // With no bar at all, the modal dialog is the one place left to show the message; without a
    // dialog either, it is dropped.
    if (modal != nullptr && (bar == nullptr || modal != bar->window())) {
        ownOf(modal)->showMessage(text, tone, shownMs);
    }
}

void MessageBar::showMessage(const QString &text, Tone tone, int shownMs) {
    if (tone != tone_) {
        tone_ = tone;
        // The theme's style sheet picks the text colour by this property.
        setProperty("tone", QString::fromLatin1(toneName(tone)));
        for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(label_)}) {
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
        }
    }
    // Each message starts without the circle, which is why showBusy() turns it on after calling
    // showMessage().
    spinner_->hide();
    label_->setText(text);
    QPalette palette = label_->palette();
    // fillColor() reads tone_, so the tone has to be stored before this. The filled tones take a
    // text colour that goes with their fill.
    palette.setColor(QPalette::WindowText, tone == Tone::Plain
                                               ? AppColors::current().text
                                               : AppTheme::foregroundFor(fillColor()));
    label_->setPalette(palette);
    place();
    raise();
    QWidget::show();
    update();
    hideTimer_.start(shownMs);
    // While the message is up, a dialog that opens over the window shows it too.
    qApp->installEventFilter(this);
}

void MessageBar::showBusy(const QString &text, int shownMs) {
    showMessage(text, Tone::Plain, shownMs);
    spinner_->setColor(AppColors::current().accent);
    spinner_->show();
    // The visible circle takes width from the text, which may now wrap onto more lines, so the bar
    // is measured again.
    place();
}

bool MessageBar::isBusy() const { return isVisible() && spinner_->isVisible(); }

QColor MessageBar::fillColor() const {
    const AppColors &colors = AppColors::current();
    switch (tone_) {
    case Tone::Success:
        return colors.success;
    case Tone::Warning:
        return colors.warning;
    case Tone::Danger:
        return colors.danger;
    case Tone::Plain:
        break;
    }
    return colors.surfaceMuted;
}

QString MessageBar::text() const { return label_->text(); }

bool MessageBar::isShowing() const { return isVisible(); }

void MessageBar::place() {
    QWidget *window = parentWidget();
    if (!window) {
        return;
    }
    // A window 1000 wide gives a bar of 640 at x 180; one 400 wide gives 400 - 32 = 368 at x 16.
    const int width = std::min(kMaxWidth, std::max(0, window->width() - 2 * kMargin));
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    int bottom = window->height() - kMargin;
    // In a dialog the bar stands over the row of buttons at its foot, never on it.
    if (qobject_cast<QDialog *>(window) != nullptr) {
        if (const std::optional<int> top = buttonRowTop(window)) bottom = *top - kGap;
    }
    // When the bar is taller than the space above its bottom edge, it is held at y 0 so that the
    // start of the text stays in view.
    setGeometry((window->width() - width) / 2, std::max(0, bottom - height), width, height);
}

// Receives events from two sources: the parent window, for resizes, and the whole application
// while a message is up, for dialogs being shown. It returns the base class's answer, so the
// events still reach their targets.
bool MessageBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        place();
    }
    if (event->type() == QEvent::Show && isVisible() && watched != window()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog != nullptr && dialog->isWindow() && dialog->isModal()) {
            // A refused entry dialog opens again over the message that names the refusal.
            const QPointer<QDialog> over(dialog);
            const QString text = label_->text();
            const Tone tone = tone_;
            // Carries over the time left, but at least a second: 400 ms left becomes 1000, while
            // 2500 stays 2500.
            const int left = std::max(1000, hideTimer_.remainingTime());
            // Waits for the next turn of the event loop, when the dialog's show event is done and
            // its buttons can be measured. The text and tone are copied because this bar may show
            // something else by then, and the timer is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [over, text, tone, left] {
                if (!over || !over->isVisible()) return;
                ownOf(over)->showMessage(text, tone, left);
            });
        }
    }
    return QFrame::eventFilter(watched, event);
}

void MessageBar::hideEvent(QHideEvent *event) {
    // Undoes the installation in showMessage(), so a hidden bar no longer sees every event of the
    // application.
    qApp->removeEventFilter(this);
    QFrame::hideEvent(event);
}

void MessageBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppColors &colors = AppColors::current();
    QPainterPath path;
    // The half-pixel inset puts the 1-pixel outline of the plain tone on pixel centres, so it is
    // drawn sharp and not cut off at the widget's edge.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(path, fillColor());
    if (tone_ == Tone::Plain) {
        painter.setPen(QPen(colors.borderStrong, 1));
        painter.drawPath(path);
    }
}
