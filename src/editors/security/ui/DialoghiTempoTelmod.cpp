/*
 * Two choosers over models built right here from the stored value; after OK, the accessor reads
 * the edited value back from the model, and the registered lambda returns it.
 */
#include "editors/security/ui/DialoghiTempoTelmod.h"

#include "app/ui/Registro.h"

namespace talven::editors {

CDialogPeriodoTelmod::CDialogPeriodoTelmod(uint16_t tempo, QWidget* genitore)
    : DialogoEditore(std::make_unique<ModelloPeriodoTelmod>(tempo), genitore) {}

// The cast relies on modello() giving back the model the constructor made, which is always a
// ModelloPeriodoTelmod.
uint16_t CDialogPeriodoTelmod::tempo() {
    return static_cast<ModelloPeriodoTelmod&>(modello()).tempo();
}

CDialogRitardoTelmod::CDialogRitardoTelmod(uint16_t minuti, QWidget* genitore)
    : DialogoEditore(std::make_unique<ModelloRitardoTelmod>(minuti), genitore) {}

uint16_t CDialogRitardoTelmod::minuti() {
    return static_cast<ModelloRitardoTelmod&>(modello()).minuti();
}

void registraSceltaTelmod() {
    registraScelta(kSceltaPeriodoTelmod,
                   [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
                       // r.valore is cut to 16 bits, so 70000 arrives as 4464. Cancel or closing
                       // the window yields std::nullopt; OK yields the value widened to uint32_t.
                       CDialogPeriodoTelmod d(uint16_t(r.valore), g);
                       if (d.exec() != QDialog::Accepted) return std::nullopt;
                       return d.tempo();
                   });
    registraScelta(kSceltaRitardoTelmod,
                   [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
                       CDialogRitardoTelmod d(uint16_t(r.valore), g);
                       if (d.exec() != QDialog::Accepted) return std::nullopt;
                       return d.minuti();
                   });
}

}  // namespace talven::editors
