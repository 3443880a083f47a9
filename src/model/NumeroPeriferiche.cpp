/*
 * Describes the five peripheral counts and changes one of them. kConteggi is indexed by the
 * Conteggio value, and massimoConteggio takes each ceiling from the panel model. cambiaConteggio
 * stores a count and, only when it rises, resets the added records in whichever table matches the
 * document's model.
 */
#include "model/NumeroPeriferiche.h"

#include <algorithm>

#include "model/LimitiPeriferiche.h"
#include "model/Predefiniti.h"

namespace talven {

// Entries must stay in the enum's order, because defConteggio indexes this array by the Conteggio
// value.
const std::array<DefConteggio, 5> kConteggi = {{
    {Conteggio::EspansioniInput, &DocumentoTalven::numEspansioniInput, "numEspansioniInput",
     "Ibo / Ibra", 644, "input expansion", false},
    {Conteggio::EspansioniOutput, &DocumentoTalven::numEspansioniOutput, "numEspansioniOutput",
     "Uto / Utra", 645, "output expansion", false},
    {Conteggio::Terminali, &DocumentoTalven::numTerminali, "numTerminali", "Terminali ", 646,
     "terminal", false},
    {Conteggio::Sirene, &DocumentoTalven::numSirene, "numSirene", "Sirene", 0, "siren", true},
    {Conteggio::ModuliArc, &DocumentoTalven::numModuliArc, "numModuliArc", "Arc", 0, "Arc module",
     true},
}};

const DefConteggio& defConteggio(Conteggio c) {
    return kConteggi[size_t(c)];
}

int massimoConteggio(Conteggio c, bool vestra, bool lite) {
    switch (c) {
        case Conteggio::EspansioniInput:
        case Conteggio::EspansioniOutput:
            return espansioniDelModello(vestra, lite);
        case Conteggio::Terminali:
            return terminaliDelModello(vestra, lite);
        case Conteggio::Sirene:
            // Sirens and Arc modules, the entries marked soloKorval, have a ceiling of 0 on a
            // Vestra.
            return vestra ? 0 : sireneDelModello(lite);
        case Conteggio::ModuliArc:
            return vestra ? 0 : kModuliArcKorval;
    }
    return 0;
}

namespace {

// Records [da, a) of a table, as far as it goes, each laid by `ripristina`.
template <typename T, typename F>
void ripristinaRecord(T& tabella, size_t da, size_t a, F ripristina) {
    // The upper bound is clamped to the table's capacity: with da 250, a 300 and a capacity of
    // 256, records 250 to 255 are reset and nothing beyond.
    for (size_t i = da; i < std::min(a, tabella.capacita()); ++i) ripristina(tabella[i]);
}

}  // namespace

uint8_t presenzaScheda(uint32_t prima, bool spuntata, bool vestra) {
    if (!spuntata) return 0;
    // A stored nonzero value survives only on a Korval: prima 2 ticked gives 2, prima 0 ticked
    // gives 1, and a Vestra ticked gives 1 whatever prima is.
    return prima != 0 && !vestra ? uint8_t(prima) : 1;
}

void cambiaConteggio(DocumentoTalven& d, Conteggio c, int numero) {
    uint16_t& membro = d.*defConteggio(c).membro;
    // A negative number is taken as 0, and prima is read before the member is overwritten.
    const size_t prima = membro, dopo = size_t(std::max(numero, 0));
    membro = uint16_t(dopo);
    // Only a rise resets records; an equal or lower count returns with the member already stored.
    if (dopo <= prima) return;
    const bool vestra = d.eVestra();
    auto espansioneInput = [vestra](auto& r) { ripristinaEspansioneInput(r.dati(), vestra); };
    auto espansioneOutput = [vestra](auto& r) { ripristinaEspansioneOutput(r.dati(), vestra); };
    switch (c) {
        case Conteggio::EspansioniInput:
            if (vestra)
                ripristinaRecord(d.espansioniInputVestra, prima, dopo, espansioneInput);
            else
                ripristinaRecord(d.espansioniInputKorval, prima, dopo, espansioneInput);
            break;
        case Conteggio::EspansioniOutput:
            if (vestra)
                ripristinaRecord(d.espansioniOutputVestra, prima, dopo, espansioneOutput);
            else
                ripristinaRecord(d.espansioniOutputKorval, prima, dopo, espansioneOutput);
            break;
        case Conteggio::Terminali:
            ripristinaRecord(d.terminali, prima, dopo,
                             [](Terminale& t) { ripristinaTerminale(t); });
            break;
        case Conteggio::Sirene:
            ripristinaRecord(d.sirene, prima, dopo, [](Sirena& s) { ripristinaSirena(s); });
            break;
        case Conteggio::ModuliArc:
            ripristinaRecord(d.moduliArc, prima, dopo,
                             [](ModuloArc& m) { ripristinaModuloArc(m); });
            break;
    }
}

}  // namespace talven
