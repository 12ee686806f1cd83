#pragma once

#include <QtGlobal>

#include <optional>

// Who this run records its changes as: an app user's id, or none until one is chosen or
// restored. The account repository alone changes it; the audit and everything else read it.
class SessionActor {
public:
    std::optional<qint64> userId() const { return userId_; }

private:
    friend class AccountRepository;
    std::optional<qint64> userId_;
};
