// The panel clock: request 21 answers 1 and then serves the 8-byte record on request 7; request
// 20 answers 1 and takes the next frame as the new record. The clock runs from the moment it is
// set (from the computer's local time at start).

#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "sim/Centrale.h"
#include "sim/MemoriaProgrammazione.h"
#include "sim/TabellaGestori.h"

namespace talven::sim {

namespace {

constexpr uint8_t kLeggiOrologio = 21;
constexpr uint8_t kImpostaOrologio = 20;

// The panel's time: a calendar time plus its own weekday counter, and when it was set.
struct Orologio {
    std::time_t impostato = std::time(nullptr);
    std::tm ora = [] {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        return tm;
    }();
    int giornoSettimana = (ora.tm_wday + 6) % 7;  // 0 = Monday
};

Orologio& orologio() {
    static Orologio o;
    return o;
}

std::vector<uint8_t> recordOrologio() {
    const Orologio& o = orologio();
    std::tm t = o.ora;
    t.tm_isdst = -1;
    long trascorsi = long(std::time(nullptr) - o.impostato);
    std::tm base = t;
    std::time_t inizio = std::mktime(&base);
    t.tm_sec += int(trascorsi);
    std::mktime(&t);
    long giorni = (std::mktime(&t) - inizio + 43200) / 86400;  // days passed since it was set
    uint8_t gs = uint8_t((o.giornoSettimana + giorni) % 7);
    return {uint8_t(t.tm_hour),
            uint8_t(t.tm_min),
            uint8_t(t.tm_sec),
            gs,
            uint8_t(t.tm_mday),
            uint8_t(t.tm_mon + 1),
            uint8_t((t.tm_year + 1900) % 100),
            uint8_t(o.ora.tm_isdst > 0 ? 1 : 0)};
}

void imposta(const std::vector<uint8_t>& r) {
    Orologio& o = orologio();
    std::tm t{};
    t.tm_hour = r[0];
    t.tm_min = r[1];
    t.tm_sec = r[2];
    t.tm_mday = r[4];
    t.tm_mon = r[5] - 1;
    t.tm_year = 100 + r[6];
    t.tm_isdst = r[7] ? 1 : 0;
    o.ora = t;
    o.giornoSettimana = r[3] % 7;
    o.impostato = std::time(nullptr);
}

const bool kGestoriOrologioRegistrati = [] {
    tabellaGestori().push_back(
        {kLeggiOrologio, kTutteLeLinee, kTuttiIModelli,
         [](StatoCentrale& s, const Richiesta&, std::vector<uint8_t>& out) {
             out = {aperturaSezione("clock")};
             if (out[0] != 1) return Esito::Risposta;
             auto servito = std::make_shared<bool>(false);
             s.inCorso = [servito](StatoCentrale&, const Richiesta& r, std::vector<uint8_t>& o) {
                 if (*servito || r.payload.size() != 1 || r.payload[0] != kRichiestaProssimo)
                     return Esito::NonGestita;
                 *servito = true;
                 o = recordOrologio();
                 return Esito::Risposta;
             };
             return Esito::Risposta;
         }});
    tabellaGestori().push_back(
        {kImpostaOrologio, kTutteLeLinee, kTuttiIModelli,
         [](StatoCentrale& s, const Richiesta&, std::vector<uint8_t>& out) {
             out = {aperturaSezione("clock")};
             if (out[0] != 1) return Esito::Risposta;
             auto preso = std::make_shared<bool>(false);
             s.inCorso = [preso](StatoCentrale&, const Richiesta& r, std::vector<uint8_t>& o) {
                 if (*preso || r.payload.size() != 8) return Esito::NonGestita;
                 // A record out of range is refused and the clock keeps its time.
                 const auto& p = r.payload;
                 bool valido = p[0] <= 23 && p[1] <= 59 && p[2] <= 59 && p[3] <= 6 && p[4] >= 1 &&
                               p[4] <= 31 && p[5] >= 1 && p[5] <= 12 && p[6] <= 99 && p[7] <= 1;
                 *preso = true;
                 if (valido) imposta(p);
                 o = {uint8_t(valido ? 1 : 0)};
                 return Esito::Risposta;
             };
             return Esito::Risposta;
         }});
    return true;
}();

}  // namespace

}  // namespace talven::sim
