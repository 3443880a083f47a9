/*
 * Declares the editor of one Arc module record: its fields over the module area, the rule that
 * enables the motor-only controls, and four input rows with a chooser action. The editor opens on
 * the record picked by a 1-based module number and is registered as a numbered section that lite
 * panels leave empty.
 */
#include "editors/security/ModuliArc.h"

#include <array>
#include <string>

#include "editors/pattern/Righe.h"
#include "model/DocumentoTalven.h"
#include "model/LimitiPeriferiche.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// Offsets in the module record.
constexpr uint32_t kTempoAttivazioneArc = 2, kRitardoAttivazione = 4, kRitardoDisattivazione = 6,
                   kTempoOnBlinkArc = 8, kTempoOffBlinkArc = 9, kOpzioniArc = 10, kGruppiArc = 12,
                   kFunzioneArc = 16, kIngressiArc = 18, kRitardoInversione = 26;

// Offsets are relative to the module record; the position is tied to Area::ModuloArc, so it is
// read in whichever record the image is set to.
Posizione campoArc(uint32_t offset, uint32_t larghezza) {
    return at(offset, larghezza).in(Area::ModuloArc);
}

constexpr std::array<VoceLista, 3> kFunzioni{{
    {0, "generica", kStessoTesto},
    {kFunzioneComandoMotore, "comando motore", kStessoTesto},
    {2, "comando uscita", kStessoTesto},
}};

constexpr CasellaOpzione kCaselleOpzioniArc[] = {
    {"ritardiMaster", 0x01, "Applica ritardi relè MASTER"},
    {"ritardiSlave", 0x02, "Applica ritardi relè SLAVE"},
    {"bloccoMasterSlave", 0x04, "Sicurezza - Blocco MASTER + SLAVE"},
    {"bloccoSlave", 0x08, "Sicurezza - Blocco solo SLAVE"},
    {"ritornoMaster", 0x10, "Sicurezza - Ritorno MASTER"},
};

constexpr const char* kRiquadroIngressi = "Abbinato agli ingressi";

}  // namespace

DefEditore definizioneArc(int modulo) {
    DefEditore e;
    e.titolo = kTitoloArc;
    e.italiano = true;  // only the message of the inputs' list is translated
    e.intestazioni = {{"Numero modulo", 0, std::to_string(modulo)}};
    auto& c = e.campi;
    c.push_back(lista("funzioneArc", campoArc(kFunzioneArc, 1), "Funzione", 0, kFunzioni));
    c.push_back(gruppi("gruppi", campoArc(kGruppiArc, 4), "Abbinato ai gruppi", 157));
    c.push_back(numero("tempoAttivazione", campoArc(kTempoAttivazioneArc, 2), "Tempo attivazione",
                       0, 0, 65535)
                    .conUnita("secondi"));
    c.push_back(
        numero("ritardoAttivazione", campoArc(kRitardoAttivazione, 2), "Ritardo di", 0, 0, 65535)
            .conUnita("secondi in attivazione"));
    c.push_back(numero("ritardoDisattivazione", campoArc(kRitardoDisattivazione, 2), "Ritardo di",
                       0, 0, 65535)
                    .conUnita("secondi in disattivazione"));
    c.push_back(numero("tempoOnBlink", campoArc(kTempoOnBlinkArc, 1), "Tempo ON blink", 0, 0, 255)
                    .conUnita("decimi di secondo"));
    c.push_back(
        numero("tempoOffBlink", campoArc(kTempoOffBlinkArc, 1), "Tempo OFF blink", 0, 0, 255)
            .conUnita("decimi di secondo"));

    // What only a motor command uses.
    std::vector<std::string> motore{"master", "slave", "ritardoInversione"};
    c.push_back(testoFisso("master", "MASTER:", 0, "Salita / Apertura"));
    c.push_back(testoFisso("slave", "SLAVE:", 0, "Discesa / Chiusura"));
    // Each option box becomes a field on one bit of the options byte. Its key joins `motore`, so
    // the rule below switches it together with the MASTER/SLAVE labels and the inversion delay.
    for (DefCampo& f : caselleOpzioni(campoArc(kOpzioniArc, 1), kCaselleOpzioniArc)) {
        motore.push_back(f.chiave);
        c.push_back(std::move(f));
    }
    c.push_back(numero("ritardoInversione", campoArc(kRitardoInversione, 1), "Ritardo inversione",
                       0, 0, 255)
                    .conUnita("decimi di secondo"));
    // The motor-only controls are enabled only while "funzioneArc" holds a valid value equal to
    // kFunzioneComandoMotore; an invalid value disables them as well.
    e.regole = {abilitaSe(motore, "funzioneArc", [](const Valore& v) {
        return v.valido && v.numero == kFunzioneComandoMotore;
    })};

    // The four inputs, one row each; a double click (or "Cambia") opens the input chooser.
    DefRighe ingressi;
    // Input k uses two bytes at kIngressiArc + 2k, so inputs 1..4 sit at offsets 18, 20, 22 and
    // 24, ending just before kRitardoInversione at 26.
    for (uint32_t k = 0; k < 4; ++k) {
        std::string chiave = "ingressiArc" + std::to_string(k + 1);
        inRiquadro(
            c, kRiquadroIngressi,
            {input(chiave, campoArc(kIngressiArc + 2 * k, 2), std::to_string(k + 1), 0, 0x801F)});
        ingressi.campi.push_back(chiave);
    }
    AzioneRighe cambia;
    cambia.didascalia = "Cambia";
    cambia.idCatalogo = 396;
    cambia.sceglie = true;
    ingressi.azioni = {cambia};
    ingressi.doppioClic = 0;
    ingressi.nessunaSelezione = testoLingua("Nessun input é stato selezionato", 129);
    inRiquadro(c, kRiquadroIngressi, {righe("ingressi", "", 0, std::move(ingressi))});
    // Each input row is a field of its own and is also named in `ingressi.campi`, so the same four
    // values appear as rows of the list.
    e.riquadri = {{kRiquadroIngressi, 0, "", 1}};
    // Bits 5..7 of the options are written as 0.
    e.ricostruiti = {campoArc(kOpzioniArc, 1)};
    return e;
}

std::unique_ptr<ModelloEditore> apriArc(DocumentoTalven& doc, int modulo,
                                        std::function<void()> segna) {
    // Module 1 reads record 0. The editor index is 0 because the image already points at the
    // chosen record.
    return apriModello(definizioneArc(modulo), Immagine(doc).conRecord(Area::ModuloArc, modulo - 1),
                       0, std::move(segna));
}

void aggiungiSezioniArc(std::vector<Sezione>& sezioni) {
    // A Korval lite has no Arc modules.
    DimensioneVoci moduli{"Arc", [](const Pannello& p) { return p.lite ? 0 : kModuliArcKorval; }};
    sezioni.push_back(sezioneNumerata("arc", kTitoloArc, Korval, moduli, apriArc));
}

}  // namespace talven::editors
