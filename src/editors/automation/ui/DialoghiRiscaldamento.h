#pragma once
// "Impostazioni RISCALDAMENTO" (`CDialogRiscaldamento`), "Irrigazione automatica"
// (`CDialogIrrigazione`) and "Controllo potenza 230Vca" (`CDialogControlloPotenza`): the
// pattern's generic dialog over their models. A thermostat's "Impostazione temperature" opens
// `CDialogTermostato` (registered by registraDialoghiRiscaldamento); the irrigation lists open
// the weekly activation and zone valve dialogs.

#include "editors/automation/ControlloPotenza.h"
#include "editors/automation/Irrigazione.h"
#include "editors/automation/Riscaldamento.h"
#include "editors/ui/DialogoEditore.h"

namespace talven {
class DocumentoKv;
}

namespace talven::editors {

class CDialogRiscaldamento : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogRiscaldamento(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogIrrigazione : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogIrrigazione(DocumentoKv& documento, QWidget* genitore = nullptr);
};

class CDialogControlloPotenza : public DialogoEditore {
    Q_OBJECT
  public:
    explicit CDialogControlloPotenza(DocumentoKv& documento, QWidget* genitore = nullptr);
};

// The program dialog of each thermostat, by the name its button gives ("termostato3").
void registraDialoghiRiscaldamento();

}  // namespace talven::editors
