// Listening to the communicator's voice messages on a Korval, the panel's answers built from the
// fuzz input: the login's answer, then one answer per entry played, on the network link, the
// serial link or a modem; the link stays open from one entry to the next. The first byte picks the
// line, the next ones the entries.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "text/VociComunicatore.h"
#include "transfer/AscoltoMessaggi.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n < 4) return 0;
    const fuzz::Vettore vettori[] = {fuzz::Vettore::Rete, fuzz::Vettore::Seriale,
                                     fuzz::Vettore::Modem, fuzz::Vettore::Rete};
    fuzz::Conversazione c(vettori[dati[0] & 3], false, {dati + 4, n - 4});
    AscoltoMessaggi a(c.imp, c.opzioni);
    const int voci = int(vociComunicatore().size());
    for (int k = 1; k < 4; ++k)
        // Entry -1 is "none chosen": only said, nothing sent.
        a.ascolta(c.canale, "40271593", int(dati[k]) % (voci + 1) - 1);
    a.chiudi(c.canale);
    if (a.collegamentoAperto()) std::abort();
    return 0;
}
