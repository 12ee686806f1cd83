/*
 * Runs functions in forked children and reduces how each ended to one int. The run functions wait
 * for their children, while a Holder's child stays alive after its preparation until release
 * closes the pipe it is blocked on.
 */
#include "support/forked_child.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>

namespace forkedchild {

namespace {

// A signal maps as in a shell: SIGKILL, number 9, gives 137.
int codeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

int waitFor(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return codeOf(status);
}

pid_t start(const std::function<int()> &body) {
    const pid_t pid = fork();
    if (pid == 0) {
        // Remains the exit code when the body throws.
        int code = 126;
        try {
            code = body();
        } catch (...) {
        }
        // No destructor or exit handler of the parent's objects may run here.
        _exit(code);
    }
    return pid;
}

}  // namespace

int run(const std::function<int()> &body) {
    const pid_t pid = start(body);
    return pid < 0 ? -1 : waitFor(pid);
}

// Codes follow the order of the bodies, whichever child ends first.
std::vector<int> runAll(const std::vector<std::function<int()>> &bodies, int parallel) {
    std::vector<int> codes(bodies.size(), -1);
    std::vector<std::pair<pid_t, std::size_t>> running;
    std::size_t next = 0;
    while (next < bodies.size() || !running.empty()) {
        while (next < bodies.size() && int(running.size()) < parallel) {
            running.emplace_back(start(bodies[next]), next);
            ++next;
        }
        int status = 0;
        const pid_t done = wait(&status);
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->first == done) {
                codes[it->second] = codeOf(status);
                running.erase(it);
                break;
            }
        }
        if (done < 0) break;
    }
    return codes;
}

Holder::Holder(const std::function<void()> &prepare) {
    int ready[2];
    int go[2];
    if (pipe(ready) != 0 || pipe(go) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        // While the child held its own write end, its read below would never see end of file.
        close(go[1]);
        try {
            prepare();
        } catch (...) {
            _exit(126);
        }
        const char yes = 1;
        if (write(ready[1], &yes, 1) != 1) _exit(125);
        char ignored = 0;
        while (read(go[0], &ignored, 1) < 0) {
        }
        _exit(0);
    }
    // With this copy closed, the read below returns 0 if the child dies before reporting.
    close(ready[1]);
    close(go[0]);
    toChild_ = go[1];
    char yes = 0;
    ready_ = pid_ > 0 && read(ready[0], &yes, 1) == 1 && yes == 1;
    close(ready[0]);
}

Holder::~Holder() { release(); }

int Holder::release() {
    // Closing must precede the wait, since it is what lets the child exit. A repeated call returns
    // the stored status.
    if (toChild_ >= 0) {
        close(toChild_);
        toChild_ = -1;
    }
    if (pid_ > 0) {
        status_ = waitFor(pid_);
        pid_ = -1;
    }
    return status_;
}

long long peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this value in kilobytes.
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

}  // namespace forkedchild
