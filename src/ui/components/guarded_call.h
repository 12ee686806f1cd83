#pragma once

#include <functional>

class QWidget;

// Runs a screen's handler from a component's event; a failure escaping it is reported on the
// message bar instead of ending the program.
void guardedCall(QWidget *context, const std::function<void()> &handler);
