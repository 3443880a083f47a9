// The desktop's keyring through libsecret.

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "registro/Segreti.h"

namespace talven {

namespace {

// Every lookup, store and clear uses this schema. A secret is matched by two string attributes:
// the installation's uid and which secret it is. The entry with a null name ends the attribute
// list. The static is built on first use and its address stays valid for the whole program.
const SecretSchema* schema() {
    static const SecretSchema s = {"org.talven.Impianto",
                                   SECRET_SCHEMA_NONE,
                                   {
                                       {"impianto", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"segreto", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                   },
                                   0,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr};
    return &s;
}

// How long one keyring call may block before Scadenza cancels it.
constexpr auto kAttesa = std::chrono::seconds(5);

// Cancels `c` when `attesa` passes before the object goes: a keyring that never answers (or
// waits for a password prompt nobody sees) does not hold the program.
class Scadenza {
  public:
    // The watcher thread starts in the initializer list. Members initialize in declaration order,
    // and guardia_ is declared last, so c_, m_, cv_ and finito_ already exist when sorveglia runs.
    explicit Scadenza(GCancellable* c) : c_(c), guardia_([this] { sorveglia(); }) {}
    // finito_ is set under the lock before the notify, so the watcher cannot miss it. The join
    // means c_ is never cancelled after the call has returned and the object has gone.
    ~Scadenza() {
        {
            std::lock_guard l(m_);
            finito_ = true;
        }
        cv_.notify_one();
        guardia_.join();
    }

  private:
    void sorveglia() {
        std::unique_lock l(m_);
        // With a predicate, wait_for returns false only when the five seconds ran out with finito_
        // still false. Only then is the cancellable cancelled, which makes the blocking libsecret
        // call return with an error.
        if (!cv_.wait_for(l, kAttesa, [this] { return finito_; })) g_cancellable_cancel(c_);
    }
    GCancellable* c_;
    std::mutex m_;
    std::condition_variable cv_;
    bool finito_ = false;
    std::thread guardia_;
};

// A call to the keyring with its own cancellable and the time limit.
template <typename F>
auto chiamata(F&& f) {
    // Each call gets a fresh cancellable, because one that has been cancelled stays cancelled and
    // would fail every later call that shared it.
    GCancellable* c = g_cancellable_new();
    GError* errore = nullptr;
    // The lambda gives Scadenza its own scope. Its destructor therefore stops and joins the
    // watcher as soon as f returns, before the error and the cancellable are freed.
    auto r = [&] {
        Scadenza s(c);
        return f(c, &errore);
    }();
    // The error is dropped. Callers see only a null or false result, whether the keyring refused,
    // timed out or had no such item.
    if (errore) g_error_free(errore);
    g_object_unref(c);
    return r;
}

// Whether the session bus has, or would start, a Secret Service. Without a bus address the
// library would try to launch a bus of its own: that is not a keyring the person has.
bool servizioPresente() {
    if (const char* s = std::getenv("TALVEN_SEGRETI"); s && std::string(s) == "registro")
        return false;
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The per-user socket $XDG_RUNTIME_DIR/bus counts as a session bus even without
    // DBUS_SESSION_BUS_ADDRESS. With neither, the function returns before g_bus_get_sync could
    // start a bus of its own.
    const bool socketUtente =
        runtime && *runtime &&
        g_file_test((std::string(runtime) + "/bus").c_str(), G_FILE_TEST_EXISTS);
    if ((!bus || !*bus) && !socketUtente) return false;
    GError* errore = nullptr;
    GDBusConnection* connessione = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &errore);
    if (!connessione) {
        if (errore) g_error_free(errore);
        return false;
    }
    // Each question to the bus daemon waits at most 2000 ms. An error yields null, which the
    // caller treats as "no service".
    auto chiedi = [&](const char* metodo, GVariant* argomenti) -> GVariant* {
        GError* e = nullptr;
        GVariant* r = g_dbus_connection_call_sync(
            connessione, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            metodo, argomenti, nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &e);
        if (e) g_error_free(e);
        return r;
    };
    bool presente = false;
    if (GVariant* r = chiedi("NameHasOwner", g_variant_new("(s)", "org.freedesktop.secrets"))) {
        gboolean ha = false;
        g_variant_get(r, "(b)", &ha);
        presente = ha;
        g_variant_unref(r);
    }
    // A running owner of org.freedesktop.secrets is enough. Failing that, the service counts as
    // present only if the bus lists it as activatable on demand.
    if (!presente)
        if (GVariant* r = chiedi("ListActivatableNames", nullptr)) {
            GVariantIter* nomi = nullptr;
            g_variant_get(r, "(as)", &nomi);
            const gchar* nome = nullptr;
            while (g_variant_iter_loop(nomi, "&s", &nome))
                if (std::string(nome) == "org.freedesktop.secrets") presente = true;
            g_variant_iter_free(nomi);
            g_variant_unref(r);
        }
    g_object_unref(connessione);
    return presente;
}

class ServizioLibsecret final : public ServizioSegreti {
  public:
    bool disponibile() override {
        // The bus is probed once per object, even across threads. A keyring started after the
        // first check is not seen by this object.
        std::call_once(verificato_, [this] { disponibile_ = servizioPresente(); });
        return disponibile_;
    }

    // A null from the lookup covers no item, a locked keyring, a timeout and an error alike. All
    // of them give nullopt, so Segreti falls back to the register.
    std::optional<std::string> leggi(const std::string& uid, TipoSegreto tipo) override {
        if (!disponibile()) return std::nullopt;
        gchar* v = chiamata([&](GCancellable* c, GError** e) {
            return secret_password_lookup_sync(schema(), c, e, "impianto", uid.c_str(), "segreto",
                                               chiave(tipo), nullptr);
        });
        if (!v) return std::nullopt;
        // The text is copied before secret_password_free releases libsecret's buffer.
        std::string valore = v;
        secret_password_free(v);
        return valore;
    }

    bool salva(const std::string& uid, TipoSegreto tipo, const std::string& valore,
               const std::string& etichetta) override {
        if (!disponibile()) return false;
        return chiamata([&](GCancellable* c, GError** e) {
            return secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT,
                                              etichetta.c_str(), valore.c_str(), c, e, "impianto",
                                              uid.c_str(), "segreto", chiave(tipo), nullptr);
        });
    }

    void elimina(const std::string& uid, TipoSegreto tipo) override {
        if (!disponibile()) return;
        // The result is ignored. A failed clear leaves the keyring item in place, while
        // Segreti::elimina still removes the register's copy.
        chiamata([&](GCancellable* c, GError** e) {
            return secret_password_clear_sync(schema(), c, e, "impianto", uid.c_str(), "segreto",
                                              chiave(tipo), nullptr);
        });
    }

  private:
    std::once_flag verificato_;
    bool disponibile_ = false;
};

}  // namespace

std::unique_ptr<ServizioSegreti> servizioSegretiSessione() {
    return std::make_unique<ServizioLibsecret>();
}

}  // namespace talven
