#pragma once

#include <QObject>
#include <QRect>

class QDialog;

// Keeps every dialog inside the screen it opens on: a dialog gets the height its wrapped texts
// need, and one taller than the screen scrolls its body while its buttons stay in view at the
// foot. Installed once on the application, so every dialog, whoever builds it, is fitted.
class DialogScreenFit : public QObject {
    Q_OBJECT

public:
    // Room kept around a dialog for the window frame and title bar.
    static constexpr int kFrameRoom = 48;

    // Idempotent; the fit lives as long as the application.
    static void install();
    // Fits the dialog into the area (the screen's free area without panels).
    static void fit(QDialog *dialog, const QRect &area);
    // The free area of the screen the dialog opens on.
    static QRect areaFor(const QDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
