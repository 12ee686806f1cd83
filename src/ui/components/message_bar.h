#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QFrame>

class ProgressCircle;
class QLabel;

// The floating bar at the foot of the main window that reports what an action did. It belongs to
// the window, so a message raised by a screen stays up after that screen has gone.
class MessageBar : public QFrame {
    Q_OBJECT

public:
    static constexpr int kShownMs = 4000;
    static constexpr int kNoticeShownMs = 10000;

    // Plain is the theme's muted surface; the others fill the bar with that colour of the preset.
    enum class Tone { Plain, Success, Warning, Danger };

    // Makes the window's bar the one every screen reaches; call once for the main window.
    static MessageBar *install(QWidget *mainWindow);
    // The bar of the main window, or of the outermost window above the context, made when missing.
    static MessageBar *of(QWidget *context);
    // Shows the text (plain) on the bar that of(context) gives; the main window's bar when context
    // is null.
    static void show(QWidget *context, const QString &text, Tone tone = Tone::Plain,
                     int shownMs = kShownMs);
    static void show(const QString &text) { show(nullptr, text); }
    // Something the clerk has to act on by hand: warning colours, and longer to read.
    static void showNotice(QWidget *context, const QString &text) {
        show(context, text, Tone::Warning, kNoticeShownMs);
    }
    using QFrame::show;

    // Replaces whatever is shown and starts the time again.
    void showMessage(const QString &text, Tone tone, int shownMs);
    // A plain bar with a turning circle before the text, for work the window waits for; the
    // next message replaces it.
    void showBusy(const QString &text, int shownMs);
    bool isBusy() const;
    QString text() const;
    bool isShowing() const;
    Tone tone() const { return tone_; }
    int shownMs() const { return hideTimer_.interval(); }
    // The fill of the bar in the current preset.
    QColor fillColor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit MessageBar(QWidget *window);
    // The bar of this window, made on first use.
    static MessageBar *ownOf(QWidget *window);
    void place();

    ProgressCircle *spinner_;
    QLabel *label_;
    QTimer hideTimer_;
    Tone tone_ = Tone::Plain;
    static QPointer<MessageBar> main_;
};
