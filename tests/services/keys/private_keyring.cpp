/*
 * Runs a D-Bus session bus as a child process and puts on it either a real GNOME Keyring or a
 * connection that owns the Secret Service's name and stays mute. The bus always comes first,
 * because the address it prints is needed for the keyring's environment and for each connection
 * made here. Whatever a start method has launched stays in the members, even after a failure,
 * until stop() ends it. SessionBusAddress then points the test process at that address and later
 * puts the old value back. gio.h precedes the Qt headers because Qt's signals macro clashes with a
 * field name in GIO.
 */
#include <gio/gio.h>

#include "private_keyring.h"

#include "support/temp_home.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// Asks the process to end, waits up to 5 s, then kills it and waits up to 5 s more. The pointer is
// null afterwards, so a second call returns at once.
void finish(std::unique_ptr<QProcess> &process) {
    if (!process) {
        return;
    }
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

// Opens a connection of its own rather than GLib's shared one, so closing it disturbs nobody else.
// The message-bus flag makes GDBus register with the daemon, without which the bus routes no
// calls. Null means failure; otherwise the caller owns the reference.
GDBusConnection *connectTo(const QString &address) {
    return g_dbus_connection_new_for_address_sync(
        address.toUtf8().constData(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
}

// Swallows every call that comes in, so the caller waits for a reply that never comes.
GDBusMessage *dropIncomingCalls(GDBusConnection *, GDBusMessage *message, gboolean incoming,
                                gpointer) {
    if (incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL) {
        // A filter owns the message it is given, so a dropped one must be released here. Returning
        // null also keeps GDBus from sending its usual error reply for an unknown object, which
        // would count as an answer.
        g_object_unref(message);
        return nullptr;
    }
    return message;
}

}  // namespace

PrivateKeyring::~PrivateKeyring() { stop(); }

QString PrivateKeyring::startBus() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        return QStringLiteral("dbus-daemon is not installed");
    }
    const QString dir = testsupport::freshDir(QStringLiteral("bus"));
    // No service folders: nothing may be started on this bus but what the test starts itself.
    const QString config = dir + QStringLiteral("/session.conf");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("cannot write the bus configuration");
    }
    // With unix:dir the daemon picks the socket's name inside the folder, so the address is known
    // only once the daemon prints it. The own rule lets the keyring or the silent connection claim
    // a name.
    file.write(
        QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <listen>unix:dir=%1</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n"
            "</busconfig>\n")
            .arg(dir)
            .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    file.close();

    bus_ = std::make_unique<QProcess>();
    // Keeps error output out of standard output, where the address line is expected.
    bus_->setProcessChannelMode(QProcess::SeparateChannels);
    // Without --nofork the daemon would detach and the QProcess would no longer stand for it. The
    // 1 is standard output's descriptor.
    bus_->start(program, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                          QStringLiteral("--print-address=1")});
    if (!bus_->waitForStarted(5000)) {
        return QStringLiteral("dbus-daemon did not start: ") + bus_->errorString();
    }
    QDeadlineTimer deadline(10000);
    // Waits in 200 ms slices for a whole line, so a half-written address is not taken; a daemon
    // that exits ends the wait before the 10 s are over.
    while (!bus_->canReadLine() && !deadline.hasExpired() && bus_->state() == QProcess::Running) {
        bus_->waitForReadyRead(200);
    }
    address_ = QString::fromUtf8(bus_->readLine()).trimmed();
    if (address_.isEmpty()) {
        return QStringLiteral("dbus-daemon printed no address: ") +
               QString::fromUtf8(bus_->readAllStandardError());
    }
    return QString();
}

QString PrivateKeyring::start() {
    if (const QString reason = startBus(); !reason.isEmpty()) {
        return reason;
    }
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (program.isEmpty()) {
        return QStringLiteral("gnome-keyring-daemon is not installed");
    }
    const QString home = testsupport::freshDir(QStringLiteral("keyring-home"));
    const QString runtime = testsupport::freshDir(QStringLiteral("keyring-run"));
    // A runtime directory is expected to be open to its owner alone.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Starts from the real environment so that PATH and the like survive; the entries below then
    // replace whatever leads to the user's own folders and bus.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    // With no display to reach, the keyring cannot put a prompt on the user's screen.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));

    keyring_ = std::make_unique<QProcess>();
    keyring_->setProcessEnvironment(env);
    keyring_->setProcessChannelMode(QProcess::MergedChannels);
    // --foreground keeps the daemon our direct child, and --unlock makes it read the password from
    // standard input.
    keyring_->start(program, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                              QStringLiteral("--components=secrets")});
    if (!keyring_->waitForStarted(5000)) {
        return QStringLiteral("gnome-keyring-daemon did not start: ") + keyring_->errorString();
    }
    // The login collection is made with the password read here; an empty one makes none.
    keyring_->write("pelmora-test");
    keyring_->waitForBytesWritten(5000);  // no event loop runs here to flush it later
    // End of input marks the end of the password.
    keyring_->closeWriteChannel();

    // A started process has not yet claimed its name, so the bus is asked every 50 ms for up to 15
    // s.
    QDeadlineTimer deadline(15000);
    while (!secretServiceOnBus()) {
        if (deadline.hasExpired() || keyring_->state() != QProcess::Running) {
            return QStringLiteral("gnome-keyring-daemon did not come onto the bus: ") +
                   QString::fromUtf8(keyring_->readAll());
        }
        QThread::msleep(50);
    }
    return QString();
}

QString PrivateKeyring::startSilentService() {
    if (const QString reason = startBus(); !reason.isEmpty()) {
        return reason;
    }
    // Kept open in the member, because the bus takes the name back as soon as its owner
    // disconnects.
    silent_ = connectTo(address_);
    if (silent_ == nullptr) {
        return QStringLiteral("cannot connect to the private bus");
    }
    GVariant *reply = g_dbus_connection_call_sync(
        silent_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", "org.freedesktop.secrets", 0u), G_VARIANT_TYPE("(u)"),
        G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    if (reply == nullptr) {
        return QStringLiteral("cannot claim the Secret Service's name");
    }
    g_variant_unref(reply);
    // Filters run on GDBus's own thread, so calls are swallowed even while the test thread is
    // blocked waiting for the answer.
    g_dbus_connection_add_filter(silent_, &dropIncomingCalls, nullptr, nullptr);
    return QString();
}

// Ends the clients before the bus they depend on. Each part is cleared once ended, so the
// destructor may run this again after an explicit call.
void PrivateKeyring::stop() {
    if (silent_ != nullptr) {
        g_dbus_connection_close_sync(silent_, nullptr, nullptr);
        g_object_unref(silent_);
        silent_ = nullptr;
    }
    finish(keyring_);
    finish(bus_);
}

// Asks the bus itself who owns the name instead of calling the service. A failed connection or
// call counts as not owned, which lets start() simply try again.
bool PrivateKeyring::secretServiceOnBus() const {
    GDBusConnection *connection = connectTo(address_);
    if (connection == nullptr) {
        return false;
    }
    GError *error = nullptr;
    GVariant *reply = g_dbus_connection_call_sync(
        connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "NameHasOwner", g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
        G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
    // GVariant writes a gboolean, which is as wide as an int, so a C++ bool would be too small
    // here.
    gboolean owned = FALSE;
    if (reply != nullptr) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    g_clear_error(&error);
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
    return owned;
}

// Both members are read before the body overwrites the variable. had_ tells an unset variable from
// one set to an empty value, so the destructor can restore either state.
SessionBusAddress::SessionBusAddress(const QString &address)
    : saved_(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
      had_(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
}

SessionBusAddress::~SessionBusAddress() {
    if (had_) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved_);
    } else {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
}
