// The network stream scan and the user-code encoding on arbitrary bytes: no read outside the
// buffer, and a frame found is always a well-formed one.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Bytes.h"
#include "link/Frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace talven;
    size_t da = 0;
    while (da < size) {
        EsitoScansione e = cercaFrameRete(data + da, size - da);
        if (e.tipo != EsitoScansione::Trovato) break;
        const uint8_t* f = data + da + e.inizio;
        size_t n = leggiBE16(f + 2);
        if (f[0] != kInizioFrame || n > kMaxPayloadRete || e.fine - e.inizio != n + 6 ||
            e.fine > size - da || data[da + e.fine - 1] != kFineFrameRete)
            std::abort();
        da += e.fine;
    }
    auto codice = codificaCodiceUtente(
        std::string(reinterpret_cast<const char*>(data), std::min<size_t>(size, 12)));
    if (codice && size > 8) std::abort();
    return 0;
}
