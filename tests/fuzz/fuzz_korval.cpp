// A Korval read over the network link, the serial link or a modem, the panel's answers built from
// the fuzz input (each a whole, checked frame, so that the decoders behind the frame reader get
// them): the programming blocks with the Volan channels, or the clock. The first byte picks which
// and the line; the rest gives the answers' payloads after the greeting and the accepted code.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "transfer/Orchestrazione.h"
#include "transfer/OrologioCentrale.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0) return 0;
    const fuzz::Vettore vettori[] = {fuzz::Vettore::Rete, fuzz::Vettore::Seriale,
                                     fuzz::Vettore::Modem, fuzz::Vettore::Rete};
    fuzz::Conversazione c(vettori[dati[0] >> 2 & 3], false, {dati + 1, n - 1});
    if (dati[0] & 1) {
        auto orario = leggiOrologio(kTipoKorval, "40271593", c.canale, c.imp, c.opzioni);
        if (orario) (void)testoOrario(*orario);
        return 0;
    }
    DocumentoTalven& doc = fuzz::documentoDiFabbrica(false);
    SceltaProgrammazioni scelta = SceltaProgrammazioni::nessuna();
    scelta.centrale = true;
    scelta.volan = dati[0] & 2;
    const EsitoProcedura e =
        leggiDallaCentrale(doc, scelta, "40271593", c.canale, c.imp, c.opzioni);
    if (e.completata && !e.loginRiuscito) std::abort();
    return 0;
}
