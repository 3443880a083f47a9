/*
 * Formats weekly times, clock times and day-month dates for the listings, and parses short dates
 * typed as day/month/year. hhmm renders minutes as two-digit hours and minutes, and cifre checks
 * each date field.
 */
#include "text/Orari.h"

#include <array>
#include <cstdio>

namespace talven {

namespace {

constexpr const char* kNonProgrammato = "non programmato";
constexpr unsigned kMinutiGiorno = 1440;

// As the listings align them: eight characters, "Settembre" excepted.
constexpr std::array<const char*, 12> kMesi = {
    "Gennaio ", "Febbraio", "Marzo   ",  "Aprile  ", "Maggio  ", "Giugno  ",
    "Luglio  ", "Agosto  ", "Settembre", "Ottobre ", "Novembre", "Dicembre",
};

std::string hhmm(unsigned minuti) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u:%02u", minuti / 60, minuti % 60);
    return buf;
}

}  // namespace

std::string testoOrarioSettimana(uint16_t orario) {
    if (orario == kOrarioNonProgrammato) return kNonProgrammato;
    // With the every-day flag set, the flag bits are masked off and only the time within one day
    // is kept.
    if (orario & kOrarioTuttiIGiorni) {
        return std::string("tutti i giorni   ") + hhmm((orario & 0x7FFFu) % kMinutiGiorno);
    }
    // Otherwise the value is the day index times 1440 plus the minutes: 2970 gives day 2 at 01:30.
    const unsigned giorno = orario / kMinutiGiorno;
    if (giorno >= kNomiGiorni.size()) return kNonProgrammato;
    return std::string(kNomiGiorni[giorno]) + "   " + hhmm(orario % kMinutiGiorno);
}

std::string testoOra(unsigned minuti) {
    // Exactly 1440 is kept and shows as "24:00"; larger values wrap into the day.
    return hhmm(minuti > kMinutiGiorno ? minuti % kMinutiGiorno : minuti);
}

std::string testoData(unsigned giorno, unsigned mese, std::string_view separatore) {
    // Day 0 passes this check and shows as "00".
    if (giorno > 31 || mese < 1 || mese > 12) return kNonProgrammato;
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02u", giorno);
    return std::string(buf) + std::string(separatore) + kMesi[mese - 1];
}

namespace {

// Decimal digits only, at most ten, within minimo..massimo.
std::optional<unsigned> cifre(std::string_view s, unsigned minimo, unsigned massimo) {
    // Ten digits stay below 2^64, so v cannot overflow.
    if (s.empty() || s.size() > 10) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + unsigned(c - '0');
    }
    if (v < minimo || v > massimo) return std::nullopt;
    return unsigned(v);
}

}  // namespace

std::optional<DataBreve> dataDaTesto(std::string_view s) {
    const size_t a = s.find('/');
    if (a == std::string_view::npos) return std::nullopt;
    const size_t b = s.find('/', a + 1);
    if (b == std::string_view::npos) return std::nullopt;
    auto g = cifre(s.substr(0, a), 1, 31), m = cifre(s.substr(a + 1, b - a - 1), 1, 12),
         y = cifre(s.substr(b + 1), 0, 99);
    if (!g || !m || !y) return std::nullopt;
    return DataBreve{uint8_t(*g), uint8_t(*m), uint8_t(*y)};
}

}  // namespace talven
