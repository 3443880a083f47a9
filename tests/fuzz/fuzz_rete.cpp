// The network link's readers on whatever the connection carries: the stream scan, the greeting
// answer (as a client and as the GPRS server), and the blocks gathered with request 18, counted or
// of a given size. The first byte picks the reader; the rest is what the panel sends.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "link/CollegamentoRete.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n < 2) return 0;
    statoRete() = StatoRete{};
    fuzz::LineaFinta linea({dati + 2, n - 2});
    fuzz::CanaleMuto canale;
    Impostazioni imp;
    CollegamentoRete rete(imp, TempiCollegamento{}, &canale);
    rete.adotta(linea.copia());
    std::vector<uint8_t> b;
    switch (dati[0] % 5) {
        case 0:
        case 1:
            if (rete.saluta(true, dati[0] % 5 == 1)) {
                const auto v = statoRete().versioneRete;
                if (v != 1 && v != 2) std::abort();
                if (statoRete().chiaveSessione != derivaChiave(statoRete().nonce)) std::abort();
            }
            break;
        case 2:
            while (rete.riceviStream(b))
                if (b.size() > kMaxPayloadRete) std::abort();
            break;
        case 3: {
            const size_t voluti = size_t(dati[1]) * 16;
            if (rete.riceviBlocco(b, voluti) && b.size() < voluti) std::abort();
            break;
        }
        default:
            if (rete.riceviBloccoContato(b) && (b.empty() || b.size() < size_t(b[0]) * 12 + 1))
                std::abort();
    }
    return 0;
}
