// talven-cli's parsers of what the installer types: the --sections list, the DD/MM/YY dates of
// --from and --to, and the "HH:MM:SS DD/MM/YY" of clock set. Nothing may crash; a list either
// parses to a choice the dialog would accept or gives a message; a date or a time that parses
// shows back as what parses to it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/Orari.h"
#include "transfer/OrologioCentrale.h"
#include "transfer/SceltaProgrammazioni.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const std::string testo(reinterpret_cast<const char*>(dati), n);

    std::string errore;
    if (auto s = sceltaDaTesto(testo, errore)) {
        if (verificaScelta(*s)) std::abort();  // a parsed list is within the dialog's ranges
    } else if (errore.empty()) {
        std::abort();
    }

    if (auto d = dataDaTesto(testo)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02u/%02u/%02u", d->giorno, d->mese, d->anno);
        auto ancora = dataDaTesto(buf);
        if (!ancora || ancora->giorno != d->giorno || ancora->mese != d->mese ||
            ancora->anno != d->anno)
            std::abort();
    }

    const uint8_t giorno = n > 0 ? dati[0] % 7 : 0;
    if (auto o = orarioDaTesto(testo, giorno, n > 1 && dati[1] & 1)) {
        const std::string mostrato = testoOrario(*o);
        auto ancora =
            orarioDaTesto(mostrato.substr(0, mostrato.find(',')), giorno, n > 1 && dati[1] & 1);
        if (!ancora || !(*ancora == *o)) std::abort();
    }
    return 0;
}
