// The system test's lists from any answer: the first bytes set the expansion count and whether
// the document has Volan channels, the rest is the panel's answer.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "transfer/TestSistemaRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    static auto doc = [] {
        auto d = std::make_unique<talven::DocumentoTalven>();
        d->ripristina();
        return d;
    }();
    if (n < 3) return 0;
    doc->progKorval.scrivi8(talven::korval::kNumEspansioniInput, dati[0]);
    doc->presenzaVolan = dati[1] & 1;
    const uint8_t espansione = dati[2];
    std::vector<uint8_t> risposta(dati + 3, dati + n);
    auto a = talven::elencoAperture(*doc, risposta);
    auto t = talven::elencoTensioni(*doc, espansione, risposta);
    // A full record lists without the short-record line; a short one always ends with it.
    if (a.corto() != (risposta.size() < talven::dimensioneAperture(*doc))) __builtin_trap();
    if (t.righe.empty()) __builtin_trap();
    return 0;
}
