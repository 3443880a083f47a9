/*
 * Registers the Stampe command, which opens the listings dialog modally on the document's model
 * and file path.
 */
#include "reports/ui/ComandiStampe.h"

#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "reports/ui/CDialogStampe.h"

namespace talven {

void registraComandiStampe() {
    registraComandoProgrammazione(IdComando::Stampe, [](QWidget* vista, DocumentoKv& documento) {
        CDialogStampe dlg(vista, documento.modello(), documento.percorso());
        dlg.exec();
    });
}

}  // namespace talven
