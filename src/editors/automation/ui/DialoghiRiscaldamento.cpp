/*
 * Builds three generic dialogs over their models, each with its document's modify function.
 * registraDialoghiRiscaldamento adds one program dialog per thermostat, named kDialogoTermostato
 * followed by the 1-based number.
 */
#include "editors/automation/ui/DialoghiRiscaldamento.h"

#include "editors/automation/ui/CDialogTermostato.h"
#include "editors/ui/Controlli.h"
#include "editors/ui/ModificaDocumento.h"

namespace talven::editors {

CDialogRiscaldamento::CDialogRiscaldamento(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriRiscaldamento(d.modello(), modificaDi(d)), genitore) {}

CDialogIrrigazione::CDialogIrrigazione(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriIrrigazione(d.modello(), modificaDi(d)), genitore) {}

CDialogControlloPotenza::CDialogControlloPotenza(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriControlloPotenza(d.modello(), modificaDi(d)), genitore) {}

void registraDialoghiRiscaldamento() {
    for (int t = 0; t < kNumeroTermostati; ++t) {
        // 1-based: t = 2 gives "3", which names the dialog's suffix and the field "nome3".
        const std::string n = std::to_string(t + 1);
        registraDialogo(kDialogoTermostato + n, [t, n](QWidget* genitore, ModelloEditore& m) {
            // The name as typed so far in the heating dialog.
            CDialogTermostato d(
                std::make_unique<ProgrammaTermostato>(m.immagine(), t, m.funzioneModifica()),
                qsv(m.testoCampo("nome" + n)), genitore);
            d.exec();
        });
    }
}

}  // namespace talven::editors
