#pragma once

#include <functional>
#include <vector>

// Runs a piece of a test in a forked copy of the test process, as a second program on the same
// files would: it shares nothing with the parent afterwards, may be stopped at any point with
// _exit, and its memory peak is its own.
namespace forkedchild {

// The child's exit code (0 to 125), or 126 when the body threw, or 128 + signal when it was
// killed. Nothing the child does unwinds the parent's stack.
int run(const std::function<int()> &body);
// Each body in a child of its own, at most `parallel` at a time; the codes in the bodies' order.
std::vector<int> runAll(const std::vector<std::function<int()>> &bodies, int parallel = 4);

// A forked child that holds something (an open store) for as long as the parent needs: the
// constructor returns once `prepare` has run in the child, and the child ends at `release`.
class Holder {
public:
    explicit Holder(const std::function<void()> &prepare);
    ~Holder();
    Holder(const Holder &) = delete;
    Holder &operator=(const Holder &) = delete;

    // Whether the child got as far as being ready.
    bool ready() const { return ready_; }
    // Lets the child end; returns its exit code as `run` does.
    int release();

private:
    int pid_ = -1;
    int toChild_ = -1;
    bool ready_ = false;
    int status_ = -1;
};

// The peak resident memory of the calling process, in bytes.
long long peakResidentBytes();

}  // namespace forkedchild
