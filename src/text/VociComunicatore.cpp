/*
 * Builds the list of communicator entries in panel order, once and on first use, and looks entries
 * up by the panel's 1-based number. The length of the list follows lettereGruppi: one base
 * message, one sector per group letter, the 48 numbers, then the 51 words of kParole. Any change
 * in the order or the size of these parts shifts every later entry's number.
 */
#include "text/VociComunicatore.h"

#include <array>

#include "text/Gruppi.h"

namespace talven {

namespace {

constexpr int kNumeri = 48;

// The words the communicator can say, as the panel stores them.
constexpr std::array<const char*, 51> kParole = {
    "UNO",         "DUE",           "TRE",
    "QUATTRO",     "CINQUE",        "SEI",
    "SETTE",       "OTTO",          "NOVE",
    "DIECI",       "ZERO",          "ALLARME",
    "INTRUSIONE",  "MANOMISSIONE",  "RAPINA",
    "GUASTO",      "RETE",          "ASSENTE",
    "PRESENTE",    "BATTERIA",      "BASSA",
    "RIPRISTINO",  "SISTEMA",       "INSERITO",
    "DISINSERITO", "PARZIALE",      "TOTALE",
    "GRUPPO",      "SETTORE",       "INGRESSO",
    "USCITA",      "ATTIVATA",      "DISATTIVATA",
    "CODICE",      "ERRATO",        "VALIDO",
    "COMANDO",     "ESEGUITO",      "STATO",
    "CREDITO",     "SCHEDA",        "ESAURITA",
    "TEST",        "SOPRAVVIVENZA", "TELEGESTIONE",
    "PREMERE",     "TASTO",         "CANCELLETTO",
    "ASTERISCO",   "ARRIVEDERCI",   "NON_CONSENTITO",
};

}  // namespace

const std::vector<std::string>& vociComunicatore() {
    // A function-local static set by a lambda: it is built on the first call and returned as the
    // same vector afterwards, and C++ makes that first initialization thread-safe.
    static const std::vector<std::string> voci = [] {
        std::vector<std::string> v{"messaggio base"};
        for (char lettera : lettereGruppi) v.push_back(std::string("settore ") + lettera);
        for (int n = 1; n <= kNumeri; ++n) v.push_back(std::to_string(n));
        for (const char* parola : kParole) v.push_back(parola);
        return v;
    }();
    return voci;
}

std::string voceComunicatore(int numero) {
    const auto& voci = vociComunicatore();
    // Numbers 1..size map to index numero - 1; zero, negatives and numbers past the end give an
    // empty string.
    if (numero < 1 || size_t(numero) > voci.size()) return {};
    return voci[size_t(numero - 1)];
}

}  // namespace talven
