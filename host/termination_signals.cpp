#include "termination_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

// [0] is read on the event loop, [1] is written by the handler.
int wakeFds[2] = {-1, -1};

void onSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full socket already holds a request; losing this one changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

void TerminationSignals::install() {
    if (wakeFds[0] >= 0) {
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) {
        // Without a channel the signals keep their default meaning.
        wakeFds[0] = wakeFds[1] = -1;
        return;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t handled;
    sigemptyset(&handled);
    for (const int number : {SIGTERM, SIGINT}) {
        ::sigaction(number, &action, nullptr);
        sigaddset(&handled, number);
    }
    ::sigprocmask(SIG_UNBLOCK, &handled, nullptr);
}

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent),
      notifier_(wakeFds[0] >= 0 ? new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this)
                                : nullptr) {
    if (notifier_ != nullptr) {
        connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    }
}

void TerminationSignals::drain() {
    char bytes[16];
    bool requested = false;
    while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
        requested = true;
    }
    if (requested) {
        Q_EMIT closeRequested();
    }
}
