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
    if (orario & kOrarioTuttiIGiorni) {
        return std::string("tutti i giorni   ") + hhmm((orario & 0x7FFFu) % kMinutiGiorno);
    }
    const unsigned giorno = orario / kMinutiGiorno;
    if (giorno >= kNomiGiorni.size()) return kNonProgrammato;
    return std::string(kNomiGiorni[giorno]) + "   " + hhmm(orario % kMinutiGiorno);
}

std::string testoOra(unsigned minuti) {
    return hhmm(minuti > kMinutiGiorno ? minuti % kMinutiGiorno : minuti);
}

std::string testoData(unsigned giorno, unsigned mese) {
    if (giorno > 31 || mese < 1 || mese > 12) return kNonProgrammato;
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02u", giorno);
    return std::string(buf) + kMesi[mese - 1];
}

}  // namespace talven
