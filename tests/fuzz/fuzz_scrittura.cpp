// A write of the programming, the panel's answers built from the fuzz input (whole, checked
// frames): the opening answers of each section (accepted, refused for the code, absent from the
// version, or anything else) and the confirmation of every block sent. A Korval over the network
// link, the serial link or a modem, a Vestra over the serial link. The first byte picks the model,
// the line and the sections; the rest gives the answers' payloads after the accepted code.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "transfer/Orchestrazione.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n < 2) return 0;
    const uint8_t s = dati[0], t = dati[1];
    const bool vestra = s & 1;
    const fuzz::Vettore vettori[] = {fuzz::Vettore::Rete, fuzz::Vettore::Seriale,
                                     fuzz::Vettore::Modem, fuzz::Vettore::Rete};
    const fuzz::Vettore v = vestra ? fuzz::Vettore::Seriale : vettori[t & 3];
    fuzz::Conversazione c(v, vestra, {dati + 2, n - 2});
    DocumentoTalven& doc = fuzz::documentoDiFabbrica(vestra);
    SceltaProgrammazioni scelta = SceltaProgrammazioni::nessuna();
    scelta.centrale = s & 2;
    scelta.volan = s & 4;
    scelta.generali = s & 2;
    scelta.linee = s & 4;
    // Short ranges, so that a run sends a few records and then meets the end of the line.
    const uint32_t da = 1 + (t >> 5), a = da + 2;
    for (IntervalloSezione* i : {&scelta.codici, &scelta.eventiTimer, &scelta.variazioniTimer,
                                 &scelta.eventiTimerUscite, &scelta.variazioniTimerUscite})
        *i = {bool(s & 8), da, a};
    scelta.telmod = vestra && (s & 16);
    scelta.comunicatore = s & 32;
    if (s & 64) scelta.espansioniInput = scelta.terminali = {ModoPeriferiche::Scelta, 1, 2};
    if (s & 128) scelta.sirene = scelta.arc = {ModoPeriferiche::Scelta, 1, 2};
    const EsitoProcedura e = inviaAllaCentrale(doc, scelta, "40271593", c.canale, c.imp, c.opzioni);
    if (e.completata && !e.loginRiuscito) std::abort();
    // A write changes nothing of the document it sends.
    if (e.documentoModificato) std::abort();
    return 0;
}
