#pragma once

#include <QWidget>

#include <functional>

class HrController;

// A screen that draws itself from the record store and draws again on every notification of
// the main state holder, so a change made anywhere shows at once. Its handlers run through
// `run`, which reports any failure on the message bar instead of letting it leave the slot.
class RefreshingPage : public QWidget {
    Q_OBJECT

public:
    explicit RefreshingPage(HrController &hr, QWidget *parent = nullptr);

    // Reads and draws again now; a failure to read is reported, the page stays as it was.
    void refreshNow();

protected:
    // Reads the store and updates the models and labels; called by `refreshNow`.
    virtual void refresh() = 0;
    HrController &hr() const { return hr_; }
    void run(const std::function<void()> &handler);

private:
    HrController &hr_;
};
