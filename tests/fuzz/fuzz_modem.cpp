// The modem link's readers on whatever the line carries: long and short answer frames with their
// checks and refusals, and the sending of a frame with the synchronisation of short frames and
// the acknowledgement scan. The first byte picks the reader and the frame kind; the rest is what
// the modem hands over.

#include <cstdint>
#include <cstdlib>

#include "LineaFinta.h"
#include "link/CollegamentoModem.h"
#include "link/Frame.h"
#include "link/PortaSeriale.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n == 0) return 0;
    const bool corti = dati[0] & 1;
    fuzz::LineaFinta linea({dati + 1, n - 1});
    fuzz::CanaleMuto canale;
    PortaSeriale porta(TempiCollegamento{}, &canale);
    porta.adotta(linea.copia());
    std::vector<uint8_t> buffer;
    if (dati[0] & 2) {
        buffer = {1, 2, 3};
        inviaFrameModemSu(porta, 7, buffer, true, 1, corti, canale);
        if (!buffer.empty()) std::abort();  // sent or not, the frame has left the buffer
        return 0;
    }
    size_t lunghezza = 0;
    if (riceviFrameModemSu(porta, buffer, lunghezza, corti, canale) &&
        (lunghezza != buffer.size() || lunghezza == 0 ||
         lunghezza > (corti ? kMaxCorto : kMaxLungo)))
        std::abort();
    return 0;
}
