#pragma once

#include <functional>

class QWidget;

// Runs a change of the master data; a failure shows its own sentence (or the database's own
// text) on the message bar, unwrapped, as these tabs report it.
void saveShowingError(QWidget *context, const std::function<void()> &change);
