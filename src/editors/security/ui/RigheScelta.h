#pragma once
// Pieces shared by the input and output choosers: one row per kind (a radio button and the group
// of its fields, only the chosen kind's group enabled), the number fields, OK and Cancel.

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "editors/pattern/Numeri.h"
#include "editors/security/SceltaRiferimenti.h"

namespace talven::editors {

// Adds `quante` rows to `principale`; choosing a kind calls `scegli(kind)`. A kind the dialog does
// not allow (`ammesso` false) has its radio button disabled.
void righeTipi(QDialog* dialogo, QVBoxLayout* principale, const char* const* didascalie, int quante,
               QRadioButton** radio, QGroupBox** gruppi, const std::function<bool(int)>& ammesso,
               const std::function<void(int)>& scegli);

// A short number field in a group, empty when no number was typed.
QLineEdit* campoNumero(QFormLayout* forma, QWidget* box, const char* didascalia,
                       const NumeroDigitato& valore);
NumeroDigitato numeroDa(const QLineEdit* e);

// OK and Cancel at the bottom, wired to the dialog's accept and reject.
void pulsantiOkAnnulla(QDialog* dialogo, QVBoxLayout* principale);

}  // namespace talven::editors
