#pragma once

#include <QObject>

class QComboBox;

// Opens every drop-down list with all its entries in view, up to a screenful, each entry whole;
// a list longer than the screen starts at the chosen entry. Installed once on the application.
class DropdownPopupFit : public QObject {
    Q_OBJECT

public:
    // Idempotent; the fit lives as long as the application.
    static void install();
    // Sizes and places the open list of the drop-down; nothing while it is closed.
    static void fit(QComboBox *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
