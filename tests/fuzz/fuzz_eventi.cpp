// Reading the event memory, the panel's answers built from the fuzz input (whole frames: a Korval
// over the network link, a Vestra over the serial link): the version answer, the counted blocks
// of events and the name tables. The first byte picks the model and the options; the rest gives
// the answers' payloads after the accepted code.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "LineaFinta.h"
#include "events/LetturaEventi.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0) return 0;
    const uint8_t s = dati[0];
    const bool vestra = s & 1;
    fuzz::Conversazione c(vestra, {dati + 1, n - 1});
    static const DocumentoEventi nuovo;
    static auto doc = std::make_unique<DocumentoEventi>();
    *doc = nuovo;
    doc->tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    OpzioniLetturaEventi o;
    o.codiceUtente = "40271593";
    o.soloPeriodo = s & 2;
    o.nomiIngressiEGruppi = s & 4;
    o.nomiUtenti = s & 8;
    leggiMemoriaStorica(*doc, o, c.canale, c.imp, c.opzioni);
    // Whatever the panel announced, the document's counts stay within its buffers.
    if (doc->numeroEventi > kMassimoEventi && doc->numeroEventi != kEventiDocumentoNuovo)
        std::abort();
    if (doc->numeroNomiIngressi > kMassimoNomiIngressi ||
        doc->numeroNomiUtenti > kMassimoNomiUtenti)
        std::abort();
    return 0;
}
