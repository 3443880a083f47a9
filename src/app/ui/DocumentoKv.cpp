#include "app/ui/DocumentoKv.h"

#include <new>

#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "app/ui/TipiDocumento.h"
#include "common/AtomicFile.h"
#include "model/FileKv.h"

namespace talven {

DocumentoKv::DocumentoKv() = default;
DocumentoKv::~DocumentoKv() = default;

bool DocumentoKv::nuovo() {
    try {
        modello_ = std::make_unique<DocumentoTalven>();
    } catch (const std::bad_alloc&) {
        return false;
    }
    modello_->ripristina();
    return true;
}

bool DocumentoKv::carica(const QString& percorso, QString& errore) {
    std::string e;
    if (!caricaKv(percorso.toStdString(), *modello_, e)) {
        errore = QString::fromStdString(e);
        return false;
    }
    return true;
}

bool DocumentoKv::salva(const QString& percorso, QString& errore) {
    std::string motivo;
    if (!scriviFileAtomico(percorso.toStdString(), scriviKv(*modello_), Accesso::ComeEra,
                           &motivo)) {
        errore = QString::fromStdString(conMotivo(kMsgImpossibileSalvare, motivo));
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

}  // namespace talven

namespace talven {

std::unique_ptr<Documento> creaDocumentoKv() {
    return std::make_unique<DocumentoKv>();
}

}  // namespace talven
