#pragma once

#include <QString>
#include <QStringList>

// The screens the access lock can close, and their Korean labels.
class AccessLock {
public:
    AccessLock() = delete;

    // The seven section ids of the home shell, then the approval of leave requests.
    static const QStringList &capabilities();
    // The label of a capability; any other text unchanged.
    static QString label(const QString &capability);
};
