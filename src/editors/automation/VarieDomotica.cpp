/*
 * Builds a Korval editor with two check boxes on bits 0x20 and 0x01 of one option byte, each in
 * its own box. apriVarieDomotica opens a model over the document's image with `segna` as its
 * modify function. The editor is registered as the "automation-misc" section for Korval panels.
 */
#include "editors/automation/VarieDomotica.h"

#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

DefEditore definizioneVarieDomotica() {
    // Bits 5 and 0 of the option byte; the others are kept.
    Posizione opzioni = at(korval::kOpzioni, 1);
    DefEditore e;
    e.titolo = kTitoloVarieDomotica;
    inRiquadro(e.campi, "Uscite comandate",
               {bit("disattivaUsciteComandate", opzioni, 0x20,
                    "Disattiva le uscite comandate all'attivazione dei gruppi abbinati", 0)});
    inRiquadro(
        e.campi, "Frequenza chiamata IBO",
        {bit("frequenzaChiamateIbo", opzioni, 0x01, "Aumenta frequenza chiamate alle IBO", 0)});
    // These titles repeat the box names given to inRiquadro above, in the same order.
    e.riquadri = {{"Uscite comandate", 0, "", 0}, {"Frequenza chiamata IBO", 0, "", 0}};
    return e;
}

std::unique_ptr<ModelloEditore> apriVarieDomotica(DocumentoTalven& doc,
                                                  std::function<void()> segna) {
    return apriModello(definizioneVarieDomotica(), Immagine(doc), 0, std::move(segna));
}

void aggiungiSezioniVarieDomotica(std::vector<Sezione>& sezioni) {
    sezioni.push_back(
        sezioneSingola("automation-misc", kTitoloVarieDomotica, Korval, apriVarieDomotica));
}

}  // namespace talven::editors
