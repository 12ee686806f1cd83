#pragma once

#include <QString>

class QDialog;
class QPushButton;
class QVBoxLayout;

// The foot of a work dialog: the cancelling button, then the confirming one that is the default.
// Returns the confirming button.
QPushButton *addWorkDialogButtons(QDialog *dialog, QVBoxLayout *column, const QString &noLabel,
                                  const QString &yesLabel);
