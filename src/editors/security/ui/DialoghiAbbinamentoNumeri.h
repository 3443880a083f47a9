#pragma once
// The choosers of sets of the communicator's numbers, each the pattern's generic dialog over its
// model: `CDialogAbbinamentoNumeri` ("Scelta numeri abbinati") and
// `CDialogAbbinamentoNumeriSopravvivenza` ("Numeri abbinati alle funzioni di sopravvivenza").
// registraAbbinamentoNumeri() registers the chooser "abbinamentoNumeri" for the editors' set
// fields and the dialogs that an editor's button opens on its own set fields (the GPRS
// connection's "Numeri abbinati alla richiesta di connessione", the communicator's "Numeri
// abbinati sopravvivenza").

#include <cstdint>

#include "editors/security/AbbinamentoNumeri.h"
#include "editors/ui/DialogoEditore.h"

namespace talven::editors {

class CDialogAbbinamentoNumeri : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogAbbinamentoNumeri(uint32_t insieme, QWidget* genitore = nullptr);
    uint32_t insieme();  // after OK
};

class CDialogAbbinamentoNumeriSopravvivenza : public DialogoEditore {
    Q_OBJECT
  public:
    CDialogAbbinamentoNumeriSopravvivenza(uint32_t standard, uint32_t ring,
                                          QWidget* genitore = nullptr);
    uint32_t standard();  // after OK
    uint32_t ring();
};

void registraAbbinamentoNumeri();

}  // namespace talven::editors
