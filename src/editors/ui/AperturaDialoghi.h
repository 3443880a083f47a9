#pragma once
// How a section's dialogs are opened: what their models call to mark the open document modified,
// and a main-view button bound to a dialog class that takes the document (and the peripheral's
// number, for the buttons that carry one).

#include <functional>

#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"

namespace talven::editors {

inline std::function<void()> segnaDocumento(DocumentoKv& documento) {
    return [&documento] { documento.segnaModificato(); };
}

// Dialogo(DocumentoKv&, QWidget*), opened modal.
template <typename Dialogo>
void registraDialogoPulsante(int idPulsante) {
    registraEditore(idPulsante, [](const RichiestaEditore& r) {
        Dialogo dlg(r.documento, r.finestra);
        dlg.exec();
    });
}

// Dialogo(DocumentoKv&, int numero, QWidget*), on the number the main view accepted.
template <typename Dialogo>
void registraDialogoPulsanteNumero(int idPulsante) {
    registraEditore(idPulsante, [](const RichiestaEditore& r) {
        Dialogo dlg(r.documento, r.numero, r.finestra);
        dlg.exec();
    });
}

}  // namespace talven::editors
