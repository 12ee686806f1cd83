#pragma once

#include <QMessageBox>
#include <QString>

// The window that tells the operator, in Korean, why the program cannot start (the application
// module is missing, damaged or refuses to start), so that a start from the desktop does not
// end without a word.
class StartFailureDialog : public QMessageBox {
    Q_OBJECT

public:
    static QString heading();

    // `reason` is the module's or the loader's sentence.
    explicit StartFailureDialog(const QString &reason, QWidget *parent = nullptr);
};
