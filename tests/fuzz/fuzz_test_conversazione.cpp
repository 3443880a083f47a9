// The system test's conversation with a Korval, the panel's answers built from the fuzz input
// (whole, checked frames, each after the identification byte on the serial link or after the
// greeting on the network link, where every request connects anew): the open inputs polled
// again and again, the voltages, the output command and the communicator's test event. The first
// byte picks the line and the order of the requests.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "link/Frame.h"
#include "transfer/TestSistema.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n < 2) return 0;
    const uint8_t s = dati[0];
    const fuzz::Vettore v = s & 1 ? fuzz::Vettore::Rete : fuzz::Vettore::Seriale;
    fuzz::LineaFinta linea(fuzz::conversazioneSenzaLogin(v, fuzz::risposte({dati + 2, n - 2})));
    Impostazioni imp;
    imp.modoCollegamento = v == fuzz::Vettore::Rete ? Rete : Seriale;
    OpzioniSessione opzioni;
    opzioni.linea = linea.fd();
    statoRete() = StatoRete{};
    fuzz::CanaleMuto canale;
    const DocumentoTalven& doc = fuzz::documentoDiFabbrica(false);
    TestSistema t(doc, *codificaCodiceUtente("40271593"), canale, imp, opzioni);
    // Four requests in an order the second byte gives, two bits each.
    for (int k = 0; k < 4; ++k) {
        switch (dati[1] >> (2 * k) & 3) {
            case 0:
                t.checkAperture();
                break;
            case 1:
                // The voltages always list their lines, whatever the panel sent.
                if (auto e = t.letturaTensioni(uint8_t(s >> 1 & 15)); e && e->righe.empty())
                    std::abort();
                break;
            case 2:
                t.comandoUscita(uint16_t(s >> 5), s & 16);
                break;
            default:
                t.startComunicatore();
        }
    }
    t.chiudi();
    return 0;
}
