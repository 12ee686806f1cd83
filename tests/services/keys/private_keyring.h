#pragma once

#include <QProcess>
#include <QString>

#include <memory>

// A session bus and a GNOME Keyring of the test's own, with their own home and runtime folders,
// so no test ever touches the real user's keyring. The keyring's login collection is created
// unlocked with a throwaway password.
class PrivateKeyring {
public:
    ~PrivateKeyring();

    // Starts only the bus; empty on success, else why it could not start.
    QString startBus();
    // Starts the bus and the keyring on it.
    QString start();
    // Starts the bus and claims the Secret Service's name on it without ever answering a call.
    QString startSilentService();
    void stop();

    const QString &address() const { return address_; }

private:
    bool secretServiceOnBus() const;

    std::unique_ptr<QProcess> bus_;
    struct _GDBusConnection *silent_ = nullptr;
    std::unique_ptr<QProcess> keyring_;
    QString address_;
};

// Points the program's session bus at an address for one scope.
class SessionBusAddress {
public:
    explicit SessionBusAddress(const QString &address);
    ~SessionBusAddress();

private:
    QByteArray saved_;
    bool had_;
};
