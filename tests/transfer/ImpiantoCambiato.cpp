/*
 * Builds the starting point for the preview tests: a reset document of either model, and a copy of
 * it standing for the panel, with the customer's keypad changes applied and saved to a state file.
 * Both documents first get their peripheral counts written into the image, so they look like a
 * document read back from the simulated panel. Every change goes through the same section editors
 * that talven-cli set uses: the section is found by name, its item is parsed, an editor is opened
 * on that item and one field is set. The copy is taken only after the shared user-7 change, so the
 * two documents differ exactly by kCambiTastiera.
 */
#include "ImpiantoCambiato.h"

#include <stdexcept>

#include "Paths.h"
#include "RecordingChannel.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "model/FileKv.h"
#include "model/MappaImmagine.h"

namespace talven::test {

// User 7's code here ("918273") differs from the "123456" given to the document in
// impiantoCambiato, so that field disagrees between document and panel.
const std::vector<Cambio> kCambiTastiera = {
    {"codes", "3", "nome", "Mario Rossi"},
    {"codes", "7", "codice", "918273"},
    {"timer-events", "2", "orario", "lunedì 07:30"},
    {"inputs", "5", "ritardoIngresso", "45"},
};

// Scans the sections for the first one whose name matches. It parses the item text against that
// document's panel and edits only the first item parsed. An unparsable item, a refused value or an
// unknown section each throws with the reason.
void applicaCambio(DocumentoTalven& d, const Cambio& c) {
    for (const editors::Sezione& s : editors::sezioni()) {
        if (s.nome != c.sezione) continue;
        std::string errore;
        auto voci = editors::leggiVoci(s, editors::pannelloDi(d), c.voce, errore);
        if (!voci) throw std::runtime_error(errore);
        auto m = s.apri(d, voci->front(), {});
        if (auto e = editors::impostaCampi(*m, {{c.campo, c.valore}}, false, nullptr))
            throw std::runtime_error(c.sezione + " " + c.campo + ": " + *e);
        return;
    }
    throw std::runtime_error("no section " + c.sezione);
}

void comeDichiaratoDalPannello(DocumentoTalven& d) {
    // The order of conteggi matches the dove offsets below. Vestra uses only the first three
    // (input and output expansions, terminals), so its sirens and Arc modules are never written.
    const uint16_t conteggi[] = {d.numEspansioniInput, d.numEspansioniOutput, d.numTerminali,
                                 d.numSirene, d.numModuliArc};
    if (d.eKorval()) {
        const size_t dove[] = {korval::kNumEspansioniInput, korval::kNumEspansioniOutput,
                               korval::kNumTerminali, korval::kNumSirene, korval::kNumModuliArc};
        // Korval keeps each count as a single byte, so only the low 8 bits of each uint16_t count
        // reach the image.
        for (size_t k = 0; k < 5; ++k) d.progKorval.scrivi8(dove[k], uint8_t(conteggi[k]));
        // Korval stores the communicator type as it is, while Vestra below keeps only whether
        // Telmod and the communicator are present, as 0 or 1.
        d.progKorval.scrivi8(korval::kTipoComunicatore, d.presenzaComunicatore);
    } else {
        const size_t dove[] = {vestra::kNumEspansioniInput, vestra::kNumEspansioniOutput,
                               vestra::kNumTerminali};
        for (size_t k = 0; k < 3; ++k) d.progVestra.scrivi16(dove[k], conteggi[k]);
        d.progVestra.scrivi8(vestra::kPresenzaTelmod, d.presenzaTelmod != 0);
        d.progVestra.scrivi8(vestra::kPresenzaComunicatore, d.presenzaComunicatore != 0);
    }
}

Impianto impiantoCambiato(bool vestra) {
    Impianto i;
    i.documento = std::make_unique<DocumentoTalven>();
    // The document is reset to its defaults before the model is chosen and the counts are written,
    // so nothing earlier survives into either document.
    i.documento->ripristina();
    i.documento->tipoCentrale = vestra ? kCentraleVestra : kCentraleKorval;
    comeDichiaratoDalPannello(*i.documento);
    // The installer gave user 7 a code; the customer changed it at the keypad.
    applicaCambio(*i.documento, {"codes", "7", "codice", "123456"});
    // The panel copy is taken after the user-7 change, so both documents start with it; the keypad
    // changes below then touch only the panel.
    i.pannello = std::make_unique<DocumentoTalven>(*i.documento);
    for (const Cambio& c : kCambiTastiera) applicaCambio(*i.pannello, c);
    i.stato = cartellaTemporanea() + "/pannello.kv";
    RecordingChannel canale;
    // The panel document is saved as the state file under a fresh temporary folder; a failed save
    // throws with its path.
    if (!salvaDocumento(i.stato, *i.pannello, canale)) throw std::runtime_error(i.stato);
    return i;
}

// Parses a --sections list and throws the parser's message instead of returning an empty result.
SceltaProgrammazioni scelta(const char* testo) {
    std::string errore;
    auto s = sceltaDaTesto(testo, errore);
    if (!s) throw std::runtime_error(errore);
    return *s;
}

SceltaProgrammazioni sezioniCambiate(bool vestra) {
    // The Vestra list covers every keypad change: codes 3 and 7 fall inside 1-10, timer event 2
    // inside 1-5, and input 5 falls under inputs. On Korval, "central" covers them all, since
    // those changes are held in the Korval image ("central").
    return scelta(vestra ? "inputs,codes=1-10,timer-events=1-5" : "central");
}

}  // namespace talven::test
