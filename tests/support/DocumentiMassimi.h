#pragma once
// Configuration documents for the reports' tests and benchmarks: every peripheral of a panel
// model at its maximum, and every byte of every block drawn from a seeded generator, so that no
// item shows factory values.

#include <cstdint>
#include <memory>
#include <random>
#include <span>

#include "common/TipoCentrale.h"
#include "model/DocumentoTalven.h"
#include "model/LimitiPeriferiche.h"

namespace talven::test {

// A new document of the model with every peripheral count at the most the model takes.
inline std::unique_ptr<DocumentoTalven> documentoMassimo(bool vestra) {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    d->tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    const uint16_t espansioni = uint16_t(espansioniDelModello(vestra, false));
    d->numEspansioniInput = espansioni;
    d->numEspansioniOutput = espansioni;
    d->numTerminali = uint16_t(terminaliDelModello(vestra, false));
    if (vestra) {
        d->presenzaTelmod = 1;
        d->presenzaComunicatore = 1;
    } else {
        d->numSirene = uint16_t(sireneDelModello(false));
        d->numModuliArc = uint16_t(kModuliArcKorval);
        d->presenzaComunicatore = kComunicatorePluralis;
    }
    return d;
}

// Every byte of every block of the document from a generator seeded with `seme`.
inline void riempiACaso(DocumentoTalven& d, uint32_t seme) {
    std::mt19937 g(seme);
    auto riempi = [&](std::span<uint8_t> b) {
        for (uint8_t& x : b) x = uint8_t(g());
    };
    auto tabella = [&](auto& t) {
        for (auto& r : t) riempi(r.byte);
    };
    riempi(d.progKorval.byte);
    riempi(d.progVestra.byte);
    tabella(d.espansioniInputKorval);
    tabella(d.espansioniInputVestra);
    tabella(d.espansioniOutputKorval);
    tabella(d.espansioniOutputVestra);
    tabella(d.terminali);
    riempi(d.progTelmod.byte);
    riempi(d.comunicatore.byte);
    riempi(d.radioVolan.byte);
    tabella(d.sirene);
    tabella(d.moduliArc);
    tabella(d.terminaliOrizzonte);
}

}  // namespace talven::test
