/*
 * Implements the event document. It owns the event memory, reads and writes it through the event
 * file functions, creates the events view, and passes commands on to those registered for events.
 */
#include "events/ui/DocumentoEvn.h"

#include <new>

#include "app/ui/Registro.h"
#include "app/ui/TipiDocumento.h"
#include "events/FileEventi.h"
#include "events/ui/CEventsView.h"

namespace talven {

DocumentoEvn::DocumentoEvn() = default;
DocumentoEvn::~DocumentoEvn() = default;

bool DocumentoEvn::nuovo() {
    // A failed allocation is reported as false rather than thrown on.
    try {
        modello_ = std::make_unique<DocumentoEventi>();
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool DocumentoEvn::carica(const QString& percorso, QString& errore) {
    std::string e;
    // carica and salva use *modello_ as it stands, so nuovo must have created it first; the
    // reader's error text comes back in errore.
    if (!caricaFileEventi(percorso.toStdString(), *modello_, e)) {
        errore = QString::fromStdString(e);
        return false;
    }
    return true;
}

bool DocumentoEvn::salva(const QString& percorso, QString& errore) {
    std::string e;
    if (!salvaFileEventi(percorso.toStdString(), *modello_, e)) {
        errore = QString::fromStdString(e);
        return false;
    }
    return true;
}

QWidget* DocumentoEvn::creaVista(QWidget* genitore) {
    return new CEventsView(*this, genitore);
}

// An id is available exactly when a command is registered for it among the event commands.
bool DocumentoEvn::comandoDisponibile(int id) const {
    return comandoEventi(id) != nullptr;
}

void DocumentoEvn::eseguiComando(int id, QWidget* vista) {
    // The command marks the document and refreshes the views itself (Registro.h).
    if (auto* c = comandoEventi(id)) (*c)(vista, *this);
}

}  // namespace talven

namespace talven {

// The new document has no model until nuovo is called on it.
std::unique_ptr<Documento> creaDocumentoEvn() {
    return std::make_unique<DocumentoEvn>();
}

}  // namespace talven
