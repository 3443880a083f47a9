// The peripheral transfers of a read: the opening answers with the ranges the panel accepts, the
// Korval terminal types, and the records of every kind, from answers built out of the fuzz input
// (whole frames: a Korval over the network link, a Vestra over the serial link). The first byte
// picks the model and which kinds are asked for; the rest gives the answers' payloads.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "transfer/Orchestrazione.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0) return 0;
    const uint8_t s = dati[0];
    const bool vestra = s & 1;
    fuzz::Conversazione c(vestra, {dati + 1, n - 1});
    DocumentoTalven& doc = fuzz::documentoDiFabbrica(vestra);
    SceltaProgrammazioni scelta = SceltaProgrammazioni::nessuna();
    const GammaPeriferiche tutte{ModoPeriferiche::Tutte};
    if (s & 2) scelta.espansioniInput = tutte;
    if (s & 4) scelta.espansioniOutput = tutte;
    if (s & 8) scelta.terminali = tutte;
    if (s & 16) scelta.comunicatore = true;
    if (s & 32) scelta.telmod = vestra;
    if (s & 64) scelta.sirene = scelta.arc = tutte;
    leggiDallaCentrale(doc, scelta, "40271593", c.canale, c.imp, c.opzioni);
    // Whatever the panel announced, the document's counts stay within its tables.
    if (doc.numEspansioniInput > kMaxEspansioniVestra ||
        doc.numEspansioniOutput > kMaxEspansioniVestra || doc.numTerminali > kMaxTerminali ||
        doc.numSirene > kMaxSirene || doc.numModuliArc > kMaxModuliArc)
        std::abort();
    return 0;
}
