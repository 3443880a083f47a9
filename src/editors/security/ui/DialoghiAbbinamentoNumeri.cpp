/*
 * Wraps the two number-set models in the generic editor dialog and registers three entry points: a
 * chooser that returns a set value, and two dialogs that read an editor's own fields and write the
 * answers back. Values go in through the constructors and come out through accessors that downcast
 * modello() to the model type the constructor created.
 */
#include "editors/security/ui/DialoghiAbbinamentoNumeri.h"

#include "app/ui/Registro.h"
#include "editors/ui/Controlli.h"

namespace talven::editors {

CDialogAbbinamentoNumeri::CDialogAbbinamentoNumeri(uint32_t insieme, QWidget* genitore)
    : DialogoEditore(std::make_unique<ModelloAbbinamentoNumeri>(insieme), genitore) {}

uint32_t CDialogAbbinamentoNumeri::insieme() {
    // The downcast holds because the constructor always installs a ModelloAbbinamentoNumeri.
    return static_cast<ModelloAbbinamentoNumeri&>(modello()).insieme();
}

CDialogAbbinamentoNumeriSopravvivenza::CDialogAbbinamentoNumeriSopravvivenza(uint32_t standard,
                                                                             uint32_t ring,
                                                                             QWidget* genitore)
    : DialogoEditore(std::make_unique<ModelloAbbinamentoNumeriSopravvivenza>(standard, ring),
                     genitore) {}

uint32_t CDialogAbbinamentoNumeriSopravvivenza::standard() {
    return static_cast<ModelloAbbinamentoNumeriSopravvivenza&>(modello()).standard();
}

uint32_t CDialogAbbinamentoNumeriSopravvivenza::ring() {
    return static_cast<ModelloAbbinamentoNumeriSopravvivenza&>(modello()).ring();
}

void registraAbbinamentoNumeri() {
    registraScelta(kSceltaAbbinamentoNumeri,
                   [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
                       CDialogAbbinamentoNumeri d(r.valore, g);
                       if (d.exec() != QDialog::Accepted) return std::nullopt;
                       // Cancel gives nullopt, so the caller keeps its current value.
                       return d.insieme();
                   });
    // The editor's set field, stored at once by its answer.
    registraDialogo(kDialogoAbbinamentoNumeri, [](QWidget* g, ModelloEditore& e) {
        // An editor without this field gets no dialog.
        if (!e.presente(kCampoNumeriConnessione)) return;
        CDialogAbbinamentoNumeri d(uint32_t(e.numero(kCampoNumeriConnessione)), g);
        if (d.exec() == QDialog::Accepted) e.rispostaScelta(kCampoNumeriConnessione, d.insieme());
    });
    registraDialogo(kDialogoAbbinamentoNumeriSopravvivenza, [](QWidget* g, ModelloEditore& e) {
        // Both fields must be present, or nothing opens.
        if (!e.presente(kCampoSopravvivenzaStandard) || !e.presente(kCampoSopravvivenzaRing))
            return;
        CDialogAbbinamentoNumeriSopravvivenza d(uint32_t(e.numero(kCampoSopravvivenzaStandard)),
                                                uint32_t(e.numero(kCampoSopravvivenzaRing)), g);
        if (d.exec() != QDialog::Accepted) return;
        // Both answers are written only after OK, standard first and then ring.
        e.rispostaScelta(kCampoSopravvivenzaStandard, d.standard());
        e.rispostaScelta(kCampoSopravvivenzaRing, d.ring());
    });
}

}  // namespace talven::editors
