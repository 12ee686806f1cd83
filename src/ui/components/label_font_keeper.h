#pragma once

#include <QObject>

// Keeps the font a screen gave a label through the style sheet's repolish. The style sheet keeps
// the font a label had when it was first polished and puts it back whenever the label is polished
// again (moved into a page, a theme switched): a label made bold after it was first shown would
// lose its weight. Installed once on the application with the style sheet.
class LabelFontKeeper : public QObject {
    Q_OBJECT

public:
    // Idempotent; the keeper lives as long as the application.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
