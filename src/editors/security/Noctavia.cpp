/*
 * Defines the Noctavia editor and the editor of one of its pairs. The Noctavia editor has a list
 * of 16 output/seconds pairs, taken from the arrays at the panel's memory-map offsets, plus an
 * "only with the system on" byte, a groups field shown only on Korval, and the window's start and
 * end. ModelloNoctavia rewrites the window after loading, and after storing it wipes every pair
 * when no pair is complete. The pair editor always writes into a Noctavia model's working image.
 * When it is opened on its own, it is handed a freshly loaded Noctavia model as its parent, so its
 * OK changes only that model's copy.
 */
#include "editors/security/Noctavia.h"

#include "editors/pattern/Righe.h"
#include "editors/security/MappaPannello.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "text/Lingua.h"
#include "text/Riferimenti.h"

namespace talven::editors {

namespace {

// 255 in the start or end byte means "no time". dopoCarica turns it into 0 for display, and
// dopoMemorizzato writes it back when no pair is complete.
constexpr uint8_t kNessunaOra = 255;
// Used as the bit mask of the window's fourth byte, so the checkbox covers all eight bits of that
// byte.
constexpr uint8_t kSoloSistemaAttivo = 255;

// The offset comes from the panel's map, so Korval and Vestra each find their own array. The pair
// index passed to leggi/scrivi selects the element.
Posizione uscite(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).noctaviaUscite), 2, 2);
}
Posizione secondi(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).noctaviaSecondi), 2, 2);
}
// The window: start, end, a byte no editor uses, "only with the system on".
Posizione finestra(const Pannello& p, uint32_t k) {
    // k selects the byte of the window: 0 is the start, 1 is the end and 3 is "only with the
    // system on".
    return at(uint32_t(mappaPannello(p).noctaviaFinestra) + k, 1);
}

}  // namespace

// coppia is 1-based and appears only in the header. The element the editor edits is the record
// index its model is given.
DefEditore definizioneOutputNoctavia(const Pannello& p, int coppia, bool soloCopia) {
    DefEditore e;
    e.titolo = kTitoloOutputNoctavia;
    e.idTitolo = 681;
    e.intestazioni = {{"Sequenziale evento", 682, std::to_string(coppia)}};
    e.campi = {numero("secondi", secondi(p), "Secondi attivazione", 683, 0, 65535),
               output("uscita", uscite(p), "Uscita da attivare", 684, 0x803F)};
    e.okSenzaModifica = soloCopia;
    return e;
}

DefEditore definizioneNoctavia(const Pannello& p) {
    DefEditore e;
    e.titolo = kTitoloNoctavia;
    e.idTitolo = 98;
    auto& c = e.campi;

    // Both positions are computed once and captured by value, so the rows, the actions and the
    // list's areas all use the same arrays.
    const Posizione out = uscite(p), sec = secondi(p);
    DefRighe r;
    r.numero = [](const ModelloEditore&) { return kNumeroCoppieNoctavia; };
    // Row index i is 0-based and shown as i + 1. For example, row 0 holding 30 seconds gives "1",
    // a tab, then "30 secondi su output" followed by that output's reference text.
    r.riga = [out, sec](const ModelloEditore& m, int i) {
        const Immagine& img = m.immagineLavoro();
        return std::to_string(i + 1) + "\t" + std::to_string(img.leggi(sec, i)) +
               " secondi su output " + testoRiferimentoOutput(uint16_t(img.leggi(out, i)));
    };
    auto azzera = [out, sec](const Immagine& img, int i) {
        img.scrivi(out, i, 0);
        img.scrivi(sec, i, 0);
    };
    r.azioni = {
        {"Programma",
         38,
         true,
         "",
         {},
         [](ModelloEditore& m, int i) {
             // The pair editor gets the list model's working image, record i and no mark callback.
             // Its OK therefore changes only the list's copy, and the document is marked when the
             // Noctavia dialog itself stores.
             auto pari = std::make_unique<ModelloEditore>(
                 definizioneOutputNoctavia(m.pannello(), i + 1, true), m.immagineLavoro(), i,
                 nullptr);
             pari->carica();
             return pari;
         }},
        {"Default",
         0,
         true,
         "",
         [azzera](ModelloEditore& m, int i, UserChannel&) {
             // Clears only the chosen pair's output and seconds.
             azzera(m.immagineLavoro(), i);
             return true;
         },
         {}},
        {"Default tutto",
         0,
         false,
         "Richiesta reinizializzazione totale uscite e tempi. Proseguo?",
         [azzera](ModelloEditore& m, int, UserChannel&) {
             // The index is ignored. All 16 pairs are zeroed, whatever is selected.
             for (int i = 0; i < kNumeroCoppieNoctavia; ++i) azzera(m.immagineLavoro(), i);
             return true;
         },
         {}},
    };
    r.nessunaSelezione = "Nessun abbinamento tempo-uscita è stato selezionato";
    r.suCopia = true;
    // The list's areas are the two arrays its rows and actions read and write.
    r.aree = {out, sec};
    c.push_back(righe("coppie", "Tempi ed output abbinati", 0, std::move(r)));
    c.push_back(bit("soloSistemaAttivo", finestra(p, 3), kSoloSistemaAttivo,
                    "In funzione solo a sistema attivo", 0));
    // The groups field is at a fixed Korval offset, not through the panel map, and only Korval
    // panels show it.
    c.push_back(gruppi("gruppi", at(korval::kGruppiNoctavia, 4), "Gruppi", 387).solo(Korval));
    c.push_back(oraDieciMinuti("inizio", finestra(p, 0), "Inizio ore", 0));
    c.push_back(oraDieciMinuti("fine", finestra(p, 1), "Fine ore", 0));
    return e;
}

void ModelloNoctavia::dopoCarica() {
    // If either end is none, both become 0, so the window shows as 0:00 to 0:00. For example,
    // start 255 with end 12 loads as 0 and 0.
    if (numero("inizio") == kNessunaOra || numero("fine") == kNessunaOra) {
        impostaNumero("inizio", 0);
        impostaNumero("fine", 0);
    }
}

void ModelloNoctavia::dopoMemorizzato(UserChannel*) {
    const Pannello& p = pannello();
    const Posizione out = uscite(p), sec = secondi(p);
    // A single pair with both a nonzero output and nonzero seconds is enough to keep everything as
    // stored.
    for (int i = 0; i < kNumeroCoppieNoctavia; ++i)
        if (immagine().leggi(out, i) != 0 && immagine().leggi(sec, i) != 0) return;
    // Reached only when no pair is complete. A pair with an output but 0 seconds is wiped here
    // too.
    for (int i = 0; i < kNumeroCoppieNoctavia; ++i) {
        immagine().scrivi(out, i, 0);
        immagine().scrivi(sec, i, 0);
    }
    // Start and end go back to none. Byte 3 of the window is left as the editor stored it.
    immagine().scrivi(finestra(p, 0), 0, kNessunaOra);
    immagine().scrivi(finestra(p, 1), 0, kNessunaOra);
}

std::unique_ptr<ModelloNoctavia> apriNoctavia(DocumentoTalven& doc,
                                              std::function<void()> segnaModificato) {
    auto m = std::make_unique<ModelloNoctavia>(definizioneNoctavia(pannelloDi(doc)), Immagine(doc),
                                               0, std::move(segnaModificato));
    m->carica();
    return m;
}

std::unique_ptr<ModelloEditore> apriOutputNoctavia(DocumentoTalven& doc, int coppia,
                                                   std::function<void()> segnaModificato) {
    // A pair outside 1..16 is refused before any model is built.
    if (coppia < 1 || coppia > kNumeroCoppieNoctavia)
        throw std::out_of_range("Noctavia pair " + std::to_string(coppia));
    // The pair as the Noctavia dialog edits it: on its list's copy, stored by that dialog's OK
    // (whose rule clears every pair when none has both an output and seconds).
    auto noctavia = apriNoctavia(doc, std::move(segnaModificato));
    // The pair model works on the Noctavia model's working image at record coppia − 1, with no
    // mark callback of its own.
    auto m =
        std::make_unique<ModelloEditore>(definizioneOutputNoctavia(pannelloDi(doc), coppia, true),
                                         noctavia->immagineLavoro(), coppia - 1, nullptr);
    m->carica();
    // The Noctavia model passes to the pair editor, which keeps it alive as the owner of the image
    // it edits.
    m->inGenitore(std::move(noctavia));
    return m;
}

void aggiungiSezioniNoctavia(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"noctavia",
                       kTitoloNoctavia,
                       98,
                       Entrambi,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           // apriNoctavia returns the derived model, which is converted here to
                           // the base pointer the section type needs.
                           return std::unique_ptr<ModelloEditore>(
                               apriNoctavia(d, std::move(segna)));
                       }});
    sezioni.push_back(
        {"noctavia-outputs",
         kTitoloOutputNoctavia,
         681,
         Entrambi,
         {{"Sequenziale evento", [](const Pannello&) { return kNumeroCoppieNoctavia; }}},
         [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
             // v[0] is the pair number chosen from 1..16. apriOutputNoctavia throws for any other
             // value.
             return apriOutputNoctavia(d, v[0], std::move(segna));
         }});
}

}  // namespace talven::editors
