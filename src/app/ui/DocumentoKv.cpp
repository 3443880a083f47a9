/*
 * A configuration document backed by a DocumentoTalven model and a StoriaModifiche undo history. A
 * change marked through segnaModificato opens a pending step, which is committed on the next
 * event-loop pass. Undo, redo and save settle that step first, and the history queries account for
 * it. versione_ counts data changes, so the search index is rebuilt only when the data or the
 * language has changed.
 */
#include "app/ui/DocumentoKv.h"

#include <QTimer>
#include <new>

#include "app/Impostazioni.h"
#include "app/ui/CMainView.h"
#include "app/ui/NomeModifica.h"
#include "app/ui/Registro.h"
#include "app/ui/TipiDocumento.h"
#include "common/AtomicFile.h"
#include "editors/Sezioni.h"
#include "editors/pattern/Ricerca.h"
#include "model/FileKv.h"

namespace talven {

DocumentoKv::DocumentoKv() {
    // Every datiCambiati, including those after history steps, undo and redo, makes the search
    // index stale.
    connect(this, &Documento::datiCambiati, this, [this] { ++versione_; });
}

DocumentoKv::~DocumentoKv() = default;

bool DocumentoKv::nuovo() {
    try {
        auto m = std::make_unique<DocumentoTalven>();
        m->ripristina();
        // Both objects are built before either member is replaced, so a bad_alloc leaves the
        // previous model and history in place.
        auto s = std::make_unique<StoriaModifiche>(*m);
        storia_ = std::move(s);
        modello_ = std::move(m);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Drops a step left pending from the old content; its queued concludiModifica then finds
    // inCorso_ false and does nothing.
    inCorso_ = false;
    ++versione_;
    return true;
}

bool DocumentoKv::carica(const QString& percorso, QString& errore) {
    std::string e;
    const bool letto = caricaKv(percorso.toStdString(), *modello_, e);
    // A damaged file leaves the document as it was; either way the history starts here.
    storia_->riparti();
    ++versione_;
    if (!letto) {
        errore = QString::fromStdString(e);
        return false;
    }
    return true;
}

bool DocumentoKv::salva(const QString& percorso, QString& errore) {
    if (!scriviFileAtomico(percorso.toStdString(), scriviKv(*modello_))) {
        errore = kMsgImpossibileSalvare;
        return false;
    }
    return true;
}

QWidget* DocumentoKv::creaVista(QWidget* genitore) {
    return new CMainView(*this, genitore);
}

bool DocumentoKv::comandoDisponibile(int id) const {
    return comandoProgrammazione(id) != nullptr;
}

void DocumentoKv::eseguiComando(int id, QWidget* vista) {
    if (auto* c = comandoProgrammazione(id)) (*c)(vista, *this);
}

const editors::IndiceRicerca& DocumentoKv::indiceRicerca() {
    const unsigned lingua = impostazioni().lingua;
    // Rebuilt when missing, after any data change, or after a language switch.
    if (!indice_ || versioneIndice_ != versione_ || linguaIndice_ != lingua) {
        indice_.reset();
        indice_ = std::make_unique<editors::IndiceRicerca>(*modello_, editors::sezioni());
        versioneIndice_ = versione_;
        linguaIndice_ = lingua;
    }
    return *indice_;
}

void DocumentoKv::modificaIniziata() {
    // Several marks from one piece of code join into a single step.
    if (inCorso_) return;
    inCorso_ = true;
    // The step's name is taken at the first mark, not when the step is committed.
    nomeInCorso_ = NomeModifica::attuale();
    // The mark comes before or after the bytes change (an editor marks, then stores; a reading
    // stores, then marks): the step is taken once the code that marked has run to its end.
    QTimer::singleShot(0, this, &DocumentoKv::concludiModifica);
}

void DocumentoKv::concludiModifica() {
    if (!inCorso_) return;
    inCorso_ = false;
    if (!storia_->registra(nomeInCorso_.toStdString())) return;
    emit storiaCambiata();
    aggiornaViste();
}

void DocumentoKv::salvato() {
    concludiModifica();
    storia_->segnaSalvato();
    emit storiaCambiata();
}

bool DocumentoKv::annullabile() const {
    // A pending step counts as undoable even before it is recorded, and it blocks redo.
    return inCorso_ || storia_->annullabile();
}

bool DocumentoKv::ripetibile() const {
    return !inCorso_ && storia_->ripetibile();
}

QString DocumentoKv::daAnnullare() const {
    return inCorso_ ? nomeInCorso_ : QString::fromStdString(storia_->daAnnullare());
}

QString DocumentoKv::daRipetere() const {
    return inCorso_ ? QString() : QString::fromStdString(storia_->daRipetere());
}

void DocumentoKv::annulla() {
    // Settles a pending step first, so undo takes back that change and not the one before it.
    concludiModifica();
    if (storia_->annulla()) dopoStoria();
}

void DocumentoKv::ripeti() {
    concludiModifica();
    storia_->ripeti();
    dopoStoria();
}

void DocumentoKv::dopoStoria() {
    // Modified means the history is away from the saved point: after save, change and undo, the
    // flag is cleared again.
    impostaModificato(!storia_->comeSalvato());
    emit storiaCambiata();
    aggiornaViste();
}

}  // namespace talven

namespace talven {

std::unique_ptr<Documento> creaDocumentoKv() {
    return std::make_unique<DocumentoKv>();
}

}  // namespace talven
