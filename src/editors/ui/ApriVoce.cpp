/*
 * Registers with the workstation the opener for one item of a named section. The opener looks up
 * the section by name and opens its model on the given item in a modal editor dialog.
 */
#include "editors/ui/ApriVoce.h"

#include "editors/Sezioni.h"
#include "editors/ui/AperturaDialoghi.h"
#include "editors/ui/DialogoEditore.h"

namespace talven::editors {

void registraApriVoce() {
    talven::registraApriVoce([](QWidget* finestra, DocumentoKv& documento, const std::string& nome,
                                const std::vector<int>& voce) {
        const Sezione* s = trovaSezione(nome);
        // An unknown section, or one not offered on the document's panel model, opens nothing and
        // returns silently.
        if (!s || !s->delPannello(pannelloDi(documento.modello()))) return;
        DialogoEditore dlg(s->apri(documento.modello(), voce, segnaDocumento(documento)), finestra);
        dlg.exec();
    });
}

}  // namespace talven::editors
