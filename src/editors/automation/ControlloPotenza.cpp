/*
 * Declares the power-control editor as data: one DefEditore whose fields each point at a position
 * in the document image, grouped into three boxes, and registers it as a section.
 * definizioneControlloPotenza builds the description, apriControlloPotenza binds it to an Immagine
 * of the whole document through apriModello, and aggiungiSezioniControlloPotenza hands that opener
 * to the section list. Three switches share the single option byte at kOpzioniPotenza and differ
 * only by bit: 0x01, 0x02 and 0x04.
 */
#include "editors/automation/ControlloPotenza.h"

#include <string>

#include "editors/pattern/Riferimenti.h"
#include "editors/security/ScelteValori.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

namespace k = korval;
constexpr uint32_t kOpzioniPotenza = 15543;
constexpr uint32_t kPotenzaMassima = 15544;
constexpr uint32_t kRitardoIntervento = 15545;
constexpr uint32_t kUsciteCarico = k::kUsciteCarico;                  // 8 × u16
constexpr uint32_t kUsciteAllarmePotenza = k::kUsciteAllarmePotenza;  // 2 × u16
constexpr uint32_t kNomiCarico = k::kNomiCarico;                      // 8 × 16 characters
constexpr uint32_t kTerminaliSegnalazione = 15694;                    // 32 terminals, bit t = t + 1
constexpr uint32_t kPotenzeCarico = k::kPotenzaCarico;                // 8 × u8

// Loads may not be sirens; the alarm outputs may.
constexpr uint16_t kMascheraCarichi = 0xB03F;
constexpr uint16_t kMascheraAllarmiPotenza = 0xF03F;
constexpr Didascalia kVaria{"Varia", 0};

// Loads and alarm outputs are built the same way: a 2-byte output reference in panel format with
// the "Varia" caption. Only the mask differs, which limits which outputs may be chosen.
DefCampo uscitaConVaria(std::string chiave, uint32_t offset, std::string didascalia,
                        uint16_t maschera) {
    return output(std::move(chiave), at(offset, 2), std::move(didascalia), 0, maschera,
                  FormatoRiferimento::OutputPanel, kVaria);
}

}  // namespace

DefEditore definizioneControlloPotenza() {
    DefEditore e;
    e.titolo = kTitoloControlloPotenza.italiano;
    e.idTitolo = kTitoloControlloPotenza.id;
    auto& c = e.campi;
    c.push_back(
        bit("controlloAttivo", at(kOpzioniPotenza, 1), 0x01, "Controllo potenza attivo", 0));
    c.push_back(bit("registraEInvia", at(kOpzioniPotenza, 1), 0x02,
                    "Registra in memoria ed invia al comunicatore", 0));
    c.push_back(
        numero("potenzaMassima", at(kPotenzaMassima, 1), "Potenza massima ammessa", 0, 5, 100)
            .conUnita("x100 Watt"));
    c.push_back(
        numero("ritardoIntervento", at(kRitardoIntervento, 1), "Ritardo d'intervento", 0, 5, 240)
            .conUnita("secondi"));
    // "Segnalazioni su Prisma": the terminals that show the event, picked in the terminal chooser.
    DefScelta terminali = sceltaTerminali();
    // The newline splits the button caption over two lines.
    terminali.pulsante = "Segnalazioni\nsu Prisma";
    terminali.idPulsante = 0;
    c.push_back(scelta("terminaliSegnalazione", at(kTerminaliSegnalazione, 4),
                       "Segnalazioni su Prisma", 0, terminali));
    // This is the same option byte the three bit fields write.
    e.ricostruiti = {at(kOpzioniPotenza, 1)};

    std::vector<DefCampo> carichi, autoriarmo;
    autoriarmo.push_back(bit("autoriarmo", at(kOpzioniPotenza, 1), 0x04, "Attivo", 0));
    // Each load's values lie at base plus width times its index. For example, load 3 (i = 2) has
    // its output at kUsciteCarico + 4, its name at kNomiCarico + 32 and its power at
    // kPotenzeCarico + 2. Keys and captions use the 1-based number.
    for (int i = 0; i < kNumeroCarichi; ++i) {
        const std::string n = std::to_string(i + 1);
        const uint32_t u = uint32_t(i);
        carichi.push_back(uscitaConVaria("uscitaCarico" + n, kUsciteCarico + 2 * u, "Carico " + n,
                                         kMascheraCarichi));
        carichi.push_back(nome("nomeCarico" + n, byteA(kNomiCarico + 16 * u, 16), "Nome", 430));
        autoriarmo.push_back(
            numero("potenzaCarico" + n, at(kPotenzeCarico + u, 1), "POTENZA CARICO " + n, 0, 0, 100)
                .conUnita("x100 Watt"));
    }
    // The vectors are moved into their boxes, so carichi and autoriarmo must not be used after
    // these calls.
    inRiquadro(c, "Carichi", std::move(carichi));
    inRiquadro(c, "Allarmi",
               {uscitaConVaria("uscitaAllarme1", kUsciteAllarmePotenza, "Allarme 1",
                               kMascheraAllarmiPotenza),
                uscitaConVaria("uscitaAllarme2", kUsciteAllarmePotenza + 2, "Allarme 2",
                               kMascheraAllarmiPotenza)});
    inRiquadro(c, "Autoriarmo", std::move(autoriarmo));
    // Each entry refers, by the exact title passed to inRiquadro above, to a box already holding
    // its fields.
    e.riquadri = {{"Carichi", 0, "", 1, 2}, {"Allarmi", 0, "", 1, 1}, {"Autoriarmo", 0, "", 2, 1}};
    return e;
}

std::unique_ptr<ModelloEditore> apriControlloPotenza(DocumentoTalven& doc,
                                                     std::function<void()> segnaModificato) {
    // The third argument is 0 here. The valve editor in the irrigation file passes its valve index
    // in that place.
    return apriModello(definizioneControlloPotenza(), Immagine(doc), 0, std::move(segnaModificato));
}

void aggiungiSezioniControlloPotenza(std::vector<Sezione>& sezioni) {
    // Registered for the Korval model only, as one unnumbered section whose opener just forwards
    // to apriControlloPotenza.
    sezioni.push_back(sezioneSingola("power-control", kTitoloControlloPotenza.italiano, Korval,
                                     [](DocumentoTalven& d, std::function<void()> segna) {
                                         return apriControlloPotenza(d, std::move(segna));
                                     }));
}

}  // namespace talven::editors
