/*
 * Builds output editors and summaries for three layouts: the main board, an input-expansion record
 * and an output-expansion record. `RiassuntoUscite` takes its row count, layout and copy setting
 * from the `Uscite` kind. It reads every row through the definition of one representative output
 * and, off `vestra`, appends the document's annotation for that output. The `apri...` factories
 * check the 1-based output number with `indiceUscita` before opening an editor, and the
 * `aggiungiSezioni...` functions register those editors as sections, with the expansion as the
 * first dimension where there is one.
 */
#include "editors/security/ModelliUscite.h"

#include "editors/security/Periferiche.h"
#include "model/DocumentoTalven.h"
#include "text/Cp1252.h"

namespace talven::editors {

namespace {

// Only the output-expansion summary offers copying, and only the main-board summary gets the
// ("Outputs", 595) header.
ConfigRiassunto configRiassunto(Uscite u) {
    ConfigRiassunto c;
    // The outputs of the main board and of an input expansion are not copied.
    c.conCopia = u == Uscite::Utra;
    if (u == Uscite::Scheda) c.intestazione = {"Outputs", 595};
    return c;
}

// The annotation of an output, as the document keeps it for a Korval (none otherwise).
std::string nota(const Immagine& img, Uscite u, int indice) {
    // Without a document there is no annotation, so the text is empty.
    const DocumentoTalven* d = img.documento();
    if (!d) return "";
    const Annotazioni& a = d->annotazioni;
    size_t k = size_t(indice);
    switch (u) {
        case Uscite::Scheda:
            return cp1252ToUtf8(a.noteUsciteKorval[k]);
        // The annotations of all expansions sit in one flat list. The index is therefore offset by
        // outputs-per-expansion times the record number: index 1 in record 3 reads entry 1 + 3 ×
        // kNumeroUsciteScheda. An entry past the end of the list gives empty text.
        case Uscite::Ibra:
            k += size_t(kNumeroUsciteScheda) * size_t(img.record(Area::EspansioneInput));
            return k < a.noteUsciteEspansioniInput.size()
                       ? cp1252ToUtf8(a.noteUsciteEspansioniInput[k])
                       : "";
        case Uscite::Utra:
            k += size_t(kNumeroUsciteUtra) * size_t(img.record(Area::EspansioneOutput));
            return k < a.noteUsciteEspansioniOutput.size()
                       ? cp1252ToUtf8(a.noteUsciteEspansioniOutput[k])
                       : "";
    }
    return "";
}

// Every row is read through the positions of one representative output: output 3 on the main
// board, and output 1 of expansion 1 in both expansion layouts. The `Uscite::Utra` case leaves the
// switch and reaches the final return.
DefEditore definizioneRiga(Uscite u, const Pannello& p) {
    switch (u) {
        case Uscite::Scheda:
            return definizioneUscitaKV(p, 3);
        case Uscite::Ibra:
            return definizioneUscitaIbra(p, 1, 1);
        case Uscite::Utra:
            break;
    }
    return definizioneUscitaUtra(p, 1, 1);
}

// A key absent from the definition throws std::invalid_argument naming the key.
const Posizione& posizione(const DefEditore& def, const std::string& chiave) {
    for (const DefCampo& c : def.campi)
        if (c.chiave == chiave) return c.pos;
    throw std::invalid_argument("no output field " + chiave);
}

// Outputs are numbered from 1.
int indiceUscita(int uscita, int quante) {
    // Accepts only 1..quante: 1 returns 0, while 0 or quante + 1 throws std::out_of_range with the
    // valid range in its message.
    if (uscita < 1 || uscita > quante)
        throw std::out_of_range("output " + std::to_string(uscita) + " is not one of 1.." +
                                std::to_string(quante));
    return uscita - 1;
}

}  // namespace

// Output expansions have kNumeroUsciteUtra rows. The main board and input expansions share
// kNumeroUsciteScheda.
RiassuntoUscite::RiassuntoUscite(Uscite u, const Immagine& immagine, UserChannel& canale,
                                 std::function<void()> segnaModificato)
    : ModelloRiassunto(immagine, u == Uscite::Utra ? kNumeroUsciteUtra : kNumeroUsciteScheda,
                       tracciatoUscite(u, immagine.pannello()), testiRiassuntoUscite(), canale,
                       std::move(segnaModificato), configRiassunto(u)),
      uscite_(u),
      def_(definizioneRiga(u, immagine.pannello())) {}

std::string RiassuntoUscite::riga(int i) const {
    const Pannello& p = immagine().pannello();
    std::string r = std::to_string(i + 1) + "\t";
    if (uscite_ == Uscite::Utra) {
        r += testoFunzioneUtra(uint16_t(immagine().leggi(posizione(def_, "funzione"), i)));
    } else {
        int funzionamento = int(immagine().leggi(posizione(def_, "funzionamento"), i));
        r += testoFunzionamentoRiga(funzionamento);
        // The groups suffix needs all three conditions: a panel other than `vestra`, a working
        // code of 0 or 1, and a nonzero group field. A working code of 2 with groups shows no
        // suffix.
        if (!p.vestra && funzionamento <= 1 &&
            immagine().leggi(posizione(def_, "gruppiUscita"), i) != 0)
            r += "  abbinato a gruppi";
    }
    if (!p.vestra) {
        r += '\t';
        r += nota(immagine(), uscite_, i);
    }
    return r;
}

// Resetting a row passes this summary's kind to `ripristinaUscita`, so the reset uses the same
// layout the rows are read in.
void RiassuntoUscite::ripristinaVoce(int indice) {
    ripristinaUscita(uscite_, immagine(), indice);
}

// An output outside 1..kNumeroUsciteScheda throws std::out_of_range instead of returning an
// editor.
std::unique_ptr<ModelloEditore> apriUscitaKV(DocumentoTalven& doc, int uscita,
                                             std::function<void()> segnaModificato) {
    return apriModello(definizioneUscitaKV(pannelloDi(doc), uscita), Immagine(doc),
                       indiceUscita(uscita, kNumeroUsciteScheda), std::move(segnaModificato));
}

// Input-expansion outputs are checked against the same count as the main board's outputs.
std::unique_ptr<ModelloEditore> apriUscitaIbra(DocumentoTalven& doc, int espansione, int uscita,
                                               std::function<void()> segnaModificato) {
    return apriModello(definizioneUscitaIbra(pannelloDi(doc), espansione, uscita),
                       immagineEspansioneInput(doc, espansione),
                       indiceUscita(uscita, kNumeroUsciteScheda), std::move(segnaModificato));
}

std::unique_ptr<ModelloEditore> apriUscitaUtra(DocumentoTalven& doc, int espansione, int uscita,
                                               std::function<void()> segnaModificato) {
    return apriModello(definizioneUscitaUtra(pannelloDi(doc), espansione, uscita),
                       immagineEspansioneOutput(doc, espansione),
                       indiceUscita(uscita, kNumeroUsciteUtra), std::move(segnaModificato));
}

std::unique_ptr<RiassuntoUscite> apriRiassuntoUsciteKV(DocumentoTalven& doc, UserChannel& canale,
                                                       std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoUscite>(Uscite::Scheda, Immagine(doc), canale,
                                             std::move(segnaModificato));
}

std::unique_ptr<RiassuntoUscite> apriRiassuntoUsciteIbra(DocumentoTalven& doc, int espansione,
                                                         UserChannel& canale,
                                                         std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoUscite>(Uscite::Ibra, immagineEspansioneInput(doc, espansione),
                                             canale, std::move(segnaModificato));
}

std::unique_ptr<RiassuntoUscite> apriRiassuntoUsciteUtra(DocumentoTalven& doc, int espansione,
                                                         UserChannel& canale,
                                                         std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoUscite>(Uscite::Utra,
                                             immagineEspansioneOutput(doc, espansione), canale,
                                             std::move(segnaModificato));
}

// The single dimension has kNumeroUsciteScheda entries, and `v[0]` is the 1-based output.
void aggiungiSezioniUscite(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"outputs",
                       kTitoloOutputKV,
                       691,
                       Entrambi,
                       {{"Output", [](const Pannello&) { return kNumeroUsciteScheda; }}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return apriUscitaKV(d, v[0], std::move(segna));
                       }});
}

void aggiungiSezioniUsciteEspansioni(std::vector<Sezione>& sezioni) {
    // Both expansion sections list the expansion first, so `v[0]` is the expansion and `v[1]` the
    // output, in the order the `apri...` functions take them.
    sezioni.push_back({"expansion-outputs",
                       kTitoloOutputIbra,
                       699,
                       Entrambi,
                       {{"Ibo / Ibra", espansioniDi},
                        {"Output", [](const Pannello&) { return kNumeroUsciteScheda; }}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return apriUscitaIbra(d, v[0], v[1], std::move(segna));
                       }});
    sezioni.push_back({"output-expansion-outputs",
                       kTitoloOutputUtra,
                       701,
                       Entrambi,
                       {{kEtichettaUtra, espansioniDi},
                        {"Output", [](const Pannello&) { return kNumeroUsciteUtra; }}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return apriUscitaUtra(d, v[0], v[1], std::move(segna));
                       }});
}

}  // namespace talven::editors
