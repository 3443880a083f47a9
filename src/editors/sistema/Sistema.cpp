/*
 * Defines the editors of the installation-wide settings and registers them as single sections.
 * Each Definizione function builds a fresh DefEditore with its title, catalogue id and fields.
 * aggiungiSezioniSistema reads each definition once for the section's title and id. It keeps the
 * function itself so that every opening rebuilds the model over the current document.
 */
#include "editors/sistema/Sistema.h"

#include "editors/sistema/TipiSistema.h"
#include "model/CodiceFile.h"
#include "model/MappaImmagine.h"
#include "model/MembriDocumento.h"
#include "model/NomeSistema.h"
#include "model/NumeroPeriferiche.h"

namespace talven::editors {

DefEditore definizioneTipoCentrale() {
    DefEditore e;
    e.titolo = "Sistema";
    e.campi.push_back(tipoCentrale("tipoCentrale"));
    // As the radio buttons: the type changes, the document is not marked modified.
    e.okSenzaModifica = true;
    return e;
}

DefEditore definizioneNomeSistema() {
    DefEditore e;
    e.titolo = kTitoloNomeSistema;
    e.idTitolo = 640;
    // The name occupies 80 bytes of the main image, starting at the system-name offset of
    // kMappaKorval.
    e.campi.push_back(nome("nomeSistema", byteA(uint32_t(kMappaKorval.nomeSistema), 80),
                           kEtichettaNomeSistema, 641));
    return e;
}

DefEditore definizionePeriferiche() {
    DefEditore e;
    e.titolo = kTitoloPeriferiche;
    e.idTitolo = 643;
    // There is one count field per kConteggi entry, in that table's order.
    for (const DefConteggio& c : kConteggi) e.campi.push_back(numeroPeriferiche(c.conteggio));
    e.campi.push_back(schedaPresente("presenzaTelmod",
                                     at(membro::kPresenzaTelmod, 1).in(Area::Documento),
                                     kTelmodConnesso, 647)
                          .solo(Vestra));
    e.campi.push_back(schedaPresente("presenzaComunicatore",
                                     at(membro::kPresenzaComunicatore, 1).in(Area::Documento),
                                     kComunicatoreConnesso, 0));
    return e;
}

DefEditore definizioneCodiceFile() {
    DefEditore e;
    e.titolo = kTitoloCodiceFile;
    e.idTitolo = 414;
    e.campi.push_back(codiceFile("codiceFile", "Codice", 30));
    return e;
}

void aggiungiSezioniSistema(std::vector<Sezione>& sezioni) {
    auto sezione = [&](const char* nome, DefEditore (*definizione)()) {
        // This call runs only to read the title and catalogue id; the opener below calls
        // `definizione` again on every opening.
        const DefEditore d = definizione();
        Sezione s = sezioneSingola(
            nome, d.titolo, Entrambi,
            [definizione](DocumentoTalven& doc, std::function<void()> segna) {
                // The model opens on an image of the document with index 0, and `segna` is what it
                // calls to mark the document modified.
                return apriModello(definizione(), Immagine(doc), 0, std::move(segna));
            });
        s.idTitolo = d.idTitolo;
        s.nelRapporto = false;
        sezioni.push_back(std::move(s));
    };
    // The complete report shows the panel type and the peripherals in its heading and the name
    // on every page; the protection code belongs to the file, not to the installation.
    sezione("panel-type", definizioneTipoCentrale);
    sezione("system-name", definizioneNomeSistema);
    sezione("peripherals", definizionePeriferiche);
    sezione("file-code", definizioneCodiceFile);
}

}  // namespace talven::editors
