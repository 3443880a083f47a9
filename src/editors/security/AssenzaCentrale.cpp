/*
 * Defines the panel-absence settings of the input and output expansions: an alarm output and a
 * number of minutes, both stored in each expansion's own record. Each definition places its two
 * fields at fixed offsets in that expansion's area. Each apri* pairs the definition with the
 * expansion's record image. aggiungiSezioniAssenzaCentrale registers one section per expansion
 * kind, taking the expansion number from the item's single dimension.
 */
#include "editors/security/AssenzaCentrale.h"

#include "editors/pattern/Riferimenti.h"
#include "editors/security/Periferiche.h"
#include "editors/security/Uscite.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {

namespace {
// Input expansion: the alarm outputs of its own (a byte of outputs 1..8), then the minutes.
constexpr uint32_t kOutputIbra = 1415, kMinutiIbra = 1416;
// Output expansion: one of its sixteen outputs by number, then the minutes.
constexpr uint32_t kOutputUtra = 416, kMinutiUtra = 417;
}  // namespace

DefEditore definizioneAssenzaCentraleIbra(int espansione) {
    DefEditore e;
    e.titolo = kTitoloAssenzaCentraleIbra;
    e.idTitolo = 84;
    e.intestazioni = {{"Ibo / Ibra", 637, std::to_string(espansione)}};
    // The input expansion stores the alarm output as a byte of bits for its outputs 1..8 (mask
    // kBitIbra), shown in the expansion's own output numbering.
    e.campi = {output("outputAllarme", at(kOutputIbra, 1).in(Area::EspansioneInput),
                      "Output allarme", 87, kBitIbra, FormatoRiferimento::UsciteEspansione),
               numero("minutiAssenza", at(kMinutiIbra, 1).in(Area::EspansioneInput),
                      "Minuti assenza", 86, 5, 255)};
    return e;
}

DefEditore definizioneAssenzaCentraleUtra(int espansione) {
    DefEditore e;
    e.titolo = kTitoloAssenzaCentraleUtra;
    e.idTitolo = 88;
    e.intestazioni = {{kEtichettaUtra, 103, std::to_string(espansione)}};
    // The output expansion stores a single output number instead, from 0 to kNumeroUsciteUtra,
    // under the same key and caption as the input expansion's bit field.
    e.campi = {numero("outputAllarme", at(kOutputUtra, 1).in(Area::EspansioneOutput),
                      "Output allarme", 87, 0, kNumeroUsciteUtra),
               numero("minutiAssenza", at(kMinutiUtra, 1).in(Area::EspansioneOutput),
                      "Minuti assenza", 86, 5, 255)};
    return e;
}

std::unique_ptr<ModelloEditore> apriAssenzaCentraleIbra(DocumentoTalven& doc, int espansione,
                                                        std::function<void()> segnaModificato) {
    // The expansion number selects the record image edited; the header only repeats it for
    // display.
    return apriModello(definizioneAssenzaCentraleIbra(espansione),
                       immagineEspansioneInput(doc, espansione), 0, std::move(segnaModificato));
}

std::unique_ptr<ModelloEditore> apriAssenzaCentraleUtra(DocumentoTalven& doc, int espansione,
                                                        std::function<void()> segnaModificato) {
    return apriModello(definizioneAssenzaCentraleUtra(espansione),
                       immagineEspansioneOutput(doc, espansione), 0, std::move(segnaModificato));
}

void aggiungiSezioniAssenzaCentrale(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"expansion-panel-absence",
                       kTitoloAssenzaCentraleIbra,
                       84,
                       Entrambi,
                       {{"Ibo / Ibra", espansioniDi}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           // v[0] is the item's value along the section's only dimension, used as
                           // the expansion number.
                           return apriAssenzaCentraleIbra(d, v[0], std::move(segna));
                       }});
    sezioni.push_back({"output-expansion-panel-absence",
                       kTitoloAssenzaCentraleUtra,
                       88,
                       Entrambi,
                       {{kEtichettaUtra, espansioniDi}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           // The output-expansion section lists its items with the same
                           // espansioniDi as the input one, labelled kEtichettaUtra, and opens the
                           // output expansion's record.
                           return apriAssenzaCentraleUtra(d, v[0], std::move(segna));
                       }});
}

}  // namespace talven::editors
