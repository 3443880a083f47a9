/*
 * Maps the installation enums to a stable key for storage and command lines, and to an Italian
 * label for display, through one small table per enum. voce() and daChiave() search a table in a
 * straight line. The rest formats a link description, a local date and time from milliseconds, and
 * the current time in milliseconds.
 */
#include "registro/Impianto.h"

#include <chrono>
#include <ctime>
#include <iterator>

namespace talven {

namespace {

template <typename E>
struct Nome {
    E valore;
    const char* chiave;
    const char* testo;
};

constexpr Nome<ModelloImpianto> kModelli[] = {
    {ModelloImpianto::Korval, "korval", "KORVAL"},
    {ModelloImpianto::KorvalLite, "korval-lite", "KORVAL lite"},
    {ModelloImpianto::Vestra, "vestra", "VESTRA"},
};

constexpr Nome<Vettore> kVettori[] = {
    {Vettore::Seriale, "serial", "Seriale"},  {Vettore::ModemPstn, "pstn", "Modem PSTN"},
    {Vettore::ModemGsm, "gsm", "Modem GSM"},  {Vettore::Rete, "net", "Rete LAN"},
    {Vettore::Gprs, "gprs", "GPRS (server)"},
};

constexpr Nome<TipoOperazione> kTipi[] = {
    {TipoOperazione::Lettura, "read", "Lettura"},
    {TipoOperazione::Scrittura, "write", "Scrittura"},
    {TipoOperazione::Orologio, "clock", "Orologio"},
    {TipoOperazione::Test, "test", "Test impianto"},
    {TipoOperazione::LetturaEventi, "events", "Lettura eventi"},
    {TipoOperazione::Confronto, "compare", "Confronto"},
};

constexpr Nome<EsitoOperazione> kEsiti[] = {
    {EsitoOperazione::Riuscita, "ok", "Riuscita"},
    {EsitoOperazione::Parziale, "partial", "Parziale"},
    {EsitoOperazione::Fallita, "failed", "Fallita"},
    {EsitoOperazione::Annullata, "cancelled", "Annullata"},
};

// A value missing from the table falls back to its first entry, so callers always get a valid
// string.
template <typename E, size_t N>
const Nome<E>& voce(const Nome<E> (&tabella)[N], E valore) {
    for (const auto& n : tabella)
        if (n.valore == valore) return n;
    return tabella[0];
}

// Exact, case-sensitive match on the key; an unknown key gives nullopt rather than a default.
template <typename E, size_t N>
std::optional<E> daChiave(const Nome<E> (&tabella)[N], std::string_view s) {
    for (const auto& n : tabella)
        if (s == n.chiave) return n.valore;
    return std::nullopt;
}

}  // namespace

const char* chiave(ModelloImpianto m) {
    return voce(kModelli, m).chiave;
}
const char* chiave(Vettore v) {
    return voce(kVettori, v).chiave;
}
const char* chiave(TipoOperazione t) {
    return voce(kTipi, t).chiave;
}
const char* chiave(EsitoOperazione e) {
    return voce(kEsiti, e).chiave;
}
const char* chiave(TipoSegreto s) {
    // Any value other than PasswordRete gets the user-code key.
    return s == TipoSegreto::PasswordRete ? "network-password" : "user-code";
}
const char* testo(ModelloImpianto m) {
    return voce(kModelli, m).testo;
}
const char* testo(Vettore v) {
    return voce(kVettori, v).testo;
}
const char* testo(TipoOperazione t) {
    return voce(kTipi, t).testo;
}
const char* testo(EsitoOperazione e) {
    return voce(kEsiti, e).testo;
}
std::optional<ModelloImpianto> modelloDaChiave(std::string_view s) {
    return daChiave(kModelli, s);
}
std::optional<Vettore> vettoreDaChiave(std::string_view s) {
    return daChiave(kVettori, s);
}
std::optional<TipoOperazione> tipoDaChiave(std::string_view s) {
    return daChiave(kTipi, s);
}
std::optional<EsitoOperazione> esitoDaChiave(std::string_view s) {
    return daChiave(kEsiti, s);
}

std::string descrizioneCollegamento(const CollegamentoImpianto& c) {
    // A device name, when set, replaces the COM number. Example: port 3 with no device gives
    // "seriale COM3".
    const std::string porta =
        c.dispositivo.empty() ? "COM" + std::to_string(c.portaSeriale) : c.dispositivo;
    // The phone number is appended only for the modem modes, and only when one is stored.
    const std::string telefono = c.numeroModem.empty() ? "" : " (tel. " + c.numeroModem + ")";
    switch (c.vettore) {
        case Vettore::Seriale:
            return "seriale " + porta;
        case Vettore::ModemPstn:
            return "modem PSTN " + porta + telefono;
        case Vettore::ModemGsm:
            return "modem GSM " + porta + telefono;
        case Vettore::Rete:
            return "rete " + c.host + ":" + std::to_string(c.portaRete);
        case Vettore::Gprs:
            return "GPRS porta " + std::to_string(c.portaGprs);
    }
    // Reached only for a value outside the enum's cases.
    return {};
}

std::string testoDataOra(int64_t ms) {
    // Milliseconds are truncated to whole seconds. localtime_r is the POSIX re-entrant form and
    // writes into the local struct.
    const std::time_t t = std::time_t(ms / 1000);
    std::tm locale{};
    localtime_r(&t, &locale);
    char testo[32];
    // Day/month/year hours:minutes, for example "07/03/2024 14:05"; 32 bytes leave room for any
    // year strftime prints.
    std::strftime(testo, sizeof testo, "%d/%m/%Y %H:%M", &locale);
    return testo;
}

int64_t adessoMs() {
    using namespace std::chrono;
    // Milliseconds since the system clock's epoch, the same unit testoDataOra() takes.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace talven
