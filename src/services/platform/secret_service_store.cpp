// libsecret pulls in GLib, whose headers must come before Qt's.
#include <libsecret/secret.h>

#include "services/platform/secret_service_store.h"

#include <algorithm>

namespace {

const SecretSchema &storeSchema() {
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = "org.pelmora.ProtectedStore";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"entry", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return schema;
}

// Grace after cancelling before a call that ignores its cancellation is given up.
constexpr guint kAbandonGraceMs = 2000;

struct StepState {
    GAsyncResult *result = nullptr;
    GObject *source = nullptr;
    bool done = false;
    bool timedOut = false;
    bool abandoned = false;
    GCancellable *cancellable = nullptr;
};

QString takeMessage(GError *error) {
    if (error == nullptr) {
        return QString();
    }
    g_dbus_error_strip_remote_error(error);
    const QString text = QString::fromUtf8(error->message);
    g_error_free(error);
    return text;
}

// One operation on the Secret Service: the session bus, the service proxy on it, and a private
// main context on which every callback of the operation runs, so Qt's event loop never sees
// them and no other code of the program runs in between.
class ServiceCall {
public:
    explicit ServiceCall(std::chrono::milliseconds timeout)
        : context_(g_main_context_new()), state_(new StepState) {
        state_->cancellable = g_cancellable_new();
        g_main_context_push_thread_default(context_);
        const auto ms = static_cast<guint>(std::max<qint64>(1, timeout.count()));
        deadline_ = attachTimeout(ms, &ServiceCall::onDeadline);
        abandon_ = attachTimeout(ms + kAbandonGraceMs, &ServiceCall::onAbandon);
    }

    ~ServiceCall() {
        // Nothing is cached between calls: the next one connects afresh, to the bus the
        // environment names then, and a vanished bus or keyring is found again.
        if (service_ != nullptr) {
            g_object_unref(service_);
        }
        secret_service_disconnect();
        if (connection_ != nullptr) {
            g_object_unref(connection_);
        }
        g_source_destroy(deadline_);
        g_source_unref(deadline_);
        g_source_destroy(abandon_);
        g_source_unref(abandon_);
        // Let the proxy's signal subscriptions release their data on this context.
        while (!state_->abandoned && g_main_context_iteration(context_, FALSE)) {
        }
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
        // A step that was given up may still call back one day: its state must stay valid.
        if (!state_->abandoned) {
            g_object_unref(state_->cancellable);
            delete state_;
        }
    }

    ServiceCall(const ServiceCall &) = delete;
    ServiceCall &operator=(const ServiceCall &) = delete;

    // Takes the session bus and opens the Secret Service on it with a session for secrets.
    bool open() {
        g_bus_get(G_BUS_TYPE_SESSION, cancellable(), &ServiceCall::onReady, state_);
        GAsyncResult *result = wait();
        if (result == nullptr) {
            return false;
        }
        GError *error = nullptr;
        connection_ = g_bus_get_finish(result, &error);
        g_object_unref(result);
        if (connection_ == nullptr) {
            fail(error, QString());
            return false;
        }
        // A session bus that goes away must not end the program.
        g_dbus_connection_set_exit_on_close(connection_, FALSE);
        secret_service_get(SECRET_SERVICE_OPEN_SESSION, cancellable(), &ServiceCall::onReady,
                           state_);
        result = wait();
        if (result == nullptr) {
            return false;
        }
        service_ = secret_service_get_finish(result, &error);
        g_object_unref(result);
        if (service_ == nullptr) {
            fail(error, QString());
            return false;
        }
        return true;
    }

    SecretService *service() const { return service_; }
    GCancellable *cancellable() const { return state_->cancellable; }
    gpointer callbackData() const { return state_; }
    const QString &reason() const { return reason_; }

    // Records why a finished step failed; a step cut short by the deadline says so instead.
    void fail(GError *error, const QString &fallback) {
        const QString message = takeMessage(error);
        if (state_->timedOut) {
            reason_ = timeoutText();
        } else {
            reason_ = message.isEmpty() ? fallback : message;
        }
    }

    // Waits for the step just started; its result, or nullptr when it had to be given up.
    GAsyncResult *wait(GObject **source = nullptr) {
        while (!state_->done && !state_->abandoned) {
            g_main_context_iteration(context_, TRUE);
        }
        if (!state_->done) {
            reason_ = timeoutText();
            return nullptr;
        }
        GAsyncResult *result = state_->result;
        if (source != nullptr) {
            *source = state_->source;
        } else if (state_->source != nullptr) {
            g_object_unref(state_->source);
        }
        state_->result = nullptr;
        state_->source = nullptr;
        state_->done = false;
        return result;
    }

    static void onReady(GObject *source, GAsyncResult *result, gpointer data) {
        auto *state = static_cast<StepState *>(data);
        state->source = source != nullptr ? G_OBJECT(g_object_ref(source)) : nullptr;
        state->result = G_ASYNC_RESULT(g_object_ref(result));
        state->done = true;
    }

private:
    static QString timeoutText() { return QStringLiteral("보호 저장소가 제때 답하지 않았습니다."); }

    GSource *attachTimeout(guint ms, GSourceFunc callback) {
        GSource *source = g_timeout_source_new(ms);
        g_source_set_callback(source, callback, state_, nullptr);
        g_source_attach(source, context_);
        return source;
    }

    static gboolean onDeadline(gpointer data) {
        auto *state = static_cast<StepState *>(data);
        state->timedOut = true;
        g_cancellable_cancel(state->cancellable);
        return G_SOURCE_REMOVE;
    }

    static gboolean onAbandon(gpointer data) {
        static_cast<StepState *>(data)->abandoned = true;
        return G_SOURCE_REMOVE;
    }

    GMainContext *context_;
    StepState *state_;
    GSource *deadline_ = nullptr;
    GSource *abandon_ = nullptr;
    GDBusConnection *connection_ = nullptr;
    SecretService *service_ = nullptr;
    QString reason_;
};

GHashTable *attributesFor(const QString &entry) {
    const QByteArray name = entry.toUtf8();
    return secret_attributes_build(&storeSchema(), "entry", name.constData(), nullptr);
}

}  // namespace

SecretServiceStore::SecretServiceStore(std::chrono::milliseconds timeout) : timeout_(timeout) {}

std::optional<QString> SecretServiceStore::read(const QString &entry) {
    ServiceCall call(timeout_);
    if (!call.open()) {
        return std::nullopt;
    }
    GHashTable *attributes = attributesFor(entry);
    secret_service_lookup(call.service(), &storeSchema(), attributes, call.cancellable(),
                          &ServiceCall::onReady, call.callbackData());
    GAsyncResult *result = call.wait();
    g_hash_table_unref(attributes);
    if (result == nullptr) {
        return std::nullopt;
    }
    GError *error = nullptr;
    SecretValue *value = secret_service_lookup_finish(call.service(), result, &error);
    g_object_unref(result);
    if (value == nullptr) {
        if (error != nullptr) {
            g_error_free(error);
        }
        return std::nullopt;
    }
    gsize length = 0;
    const gchar *bytes = secret_value_get(value, &length);
    const QString text = QString::fromUtf8(bytes, static_cast<qsizetype>(length));
    secret_value_unref(value);
    return text;
}

void SecretServiceStore::write(const QString &entry, const QString &value) {
    ServiceCall call(timeout_);
    if (!call.open()) {
        throw writeFailed(call.reason());
    }
    GHashTable *attributes = attributesFor(entry);
    const QByteArray bytes = value.toUtf8();
    SecretValue *secret = secret_value_new(bytes.constData(), bytes.size(), "text/plain");
    const QByteArray label = QStringLiteral("Pelmora %1").arg(entry).toUtf8();
    secret_service_store(call.service(), &storeSchema(), attributes, SECRET_COLLECTION_DEFAULT,
                         label.constData(), secret, call.cancellable(), &ServiceCall::onReady,
                         call.callbackData());
    GAsyncResult *result = call.wait();
    g_hash_table_unref(attributes);
    secret_value_unref(secret);
    if (result == nullptr) {
        throw writeFailed(call.reason());
    }
    GError *error = nullptr;
    const bool stored = secret_service_store_finish(call.service(), result, &error);
    g_object_unref(result);
    if (!stored) {
        call.fail(error, QStringLiteral("보호 저장소가 저장을 거절했습니다."));
        throw writeFailed(call.reason());
    }
}

void SecretServiceStore::remove(const QString &entry) {
    ServiceCall call(timeout_);
    if (!call.open()) {
        throw removeFailed(call.reason());
    }
    GHashTable *attributes = attributesFor(entry);
    secret_service_clear(call.service(), &storeSchema(), attributes, call.cancellable(),
                         &ServiceCall::onReady, call.callbackData());
    GAsyncResult *result = call.wait();
    g_hash_table_unref(attributes);
    if (result == nullptr) {
        throw removeFailed(call.reason());
    }
    GError *error = nullptr;
    // FALSE without an error only means there was nothing to delete.
    secret_service_clear_finish(call.service(), result, &error);
    g_object_unref(result);
    if (error != nullptr) {
        call.fail(error, QString());
        throw removeFailed(call.reason());
    }
}
