#pragma once

#include <QString>

#include <functional>

class HrController;
class QWidget;

// The one door into a capability the access lock may close: the locked pages, the pages pushed
// over the shell and the locked tabs of a hub all open through it.
namespace CapabilityGate {

// True when the capability is open for this run, after asking for a password over `context`
// while it is locked; a wrong password is reported on the message bar and answers false.
bool pass(QWidget *context, HrController &hr, const QString &capability, const QString &label);

// Pushes the page that `make` builds onto the page stack holding `context`, once the capability
// is open; nothing is built while it stays locked.
void pushPage(QWidget *context, HrController &hr, const QString &capability,
              const std::function<QWidget *()> &make);

}  // namespace CapabilityGate
