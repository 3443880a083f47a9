// A Vestra read over the serial link, the panel's answers built from the fuzz input (whole,
// checked frames, each after the acknowledgement of its request): the section opening answers,
// the chunks of the fixed sections and the counted chunks of the range sections. The first byte
// picks the sections; the rest gives the answers' payloads after the accepted code.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "transfer/Orchestrazione.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0) return 0;
    const uint8_t s = dati[0];
    fuzz::Conversazione c(true, {dati + 1, n - 1});
    DocumentoTalven& doc = fuzz::documentoDiFabbrica(true);
    SceltaProgrammazioni scelta = SceltaProgrammazioni::nessuna();
    scelta.generali = s & 1;
    scelta.linee = s & 2;
    // Short ranges, so that a run asks for a few records and then meets the end of the line.
    const uint32_t da = 1 + (s >> 5), a = da + 3;
    for (IntervalloSezione* i : {&scelta.codici, &scelta.eventiTimer, &scelta.variazioniTimer,
                                 &scelta.eventiTimerUscite, &scelta.variazioniTimerUscite})
        *i = {bool(s & 4), da, a};
    scelta.telmod = s & 8;
    scelta.comunicatore = s & 16;
    const EsitoProcedura e =
        leggiDallaCentrale(doc, scelta, "40271593", c.canale, c.imp, c.opzioni);
    if (e.completata && !e.loginRiuscito) std::abort();
    if (!doc.eVestra()) std::abort();
    return 0;
}
