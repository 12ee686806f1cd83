#pragma once

class QWidget;

// Opens the HTML manual and says on the message bar what became of it.
void openUserManual(QWidget *context);
