// The direct serial link's readers on whatever the line carries: the panel's identification, the
// acknowledgement scan after the user code and after a request frame, and the answer-frame reader
// with its checks and refusals. The first byte picks the reader and the model; the rest is what
// the panel sends.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "link/CollegamentoSeriale.h"
#include "link/PortaSeriale.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0) return 0;
    const uint8_t scelta = dati[0];
    const uint8_t tipo = scelta & 1 ? kTipoVestra : kTipoKorval;
    fuzz::LineaFinta linea({dati + 1, n - 1});
    fuzz::CanaleMuto canale;
    PortaSeriale porta(TempiCollegamento{}, &canale);
    porta.adotta(linea.copia());
    switch (scelta >> 1 & 3) {
        case 0:
            identifyPanel(porta, tipo, canale);
            break;
        case 1:
            sendUserCode(porta, 0x4027FFFF, tipo, canale);
            break;
        case 2: {
            const uint8_t richiesta[] = {7, 1, 2};
            inviaFrameSeriale(porta, richiesta, sizeof richiesta, tipo, 1);
            break;
        }
        default: {
            std::vector<uint8_t> buffer;
            size_t lunghezza = 0;
            // An answer taken is one whole frame's payload.
            if (receiveBlockSeriale(porta, buffer, lunghezza, tipo) &&
                (lunghezza != buffer.size() || lunghezza > n))
                std::abort();
        }
    }
    return 0;
}
