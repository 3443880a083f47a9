/*
 * Builds the widgets shared by the input and output choosers. All widgets are parented to the
 * dialog, and the row helper records them in the caller's arrays.
 */
#include "editors/security/ui/RigheScelta.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>

#include "app/ui/PulsantiDialogo.h"

namespace talven::editors {

// `radio` and `gruppi` must each hold at least `quante` entries, and `didascalie` at least
// `quante` captions; entry t of each belongs to kind t.
void righeTipi(QDialog* dialogo, QVBoxLayout* principale, const char* const* didascalie, int quante,
               QRadioButton** radio, QGroupBox** gruppi, const std::function<bool(int)>& ammesso,
               const std::function<void(int)>& scegli) {
    for (int t = 0; t < quante; ++t) {
        auto* riga = new QHBoxLayout;
        radio[t] = new QRadioButton(didascalie[t], dialogo);
        radio[t]->setEnabled(ammesso(t));
        riga->addWidget(radio[t]);
        gruppi[t] = new QGroupBox(dialogo);
        // Stretch 1 makes the group box take the row's spare width, leaving the radio button at
        // its natural size.
        riga->addWidget(gruppi[t], 1);
        principale->addLayout(riga);
        // toggled fires both on the old button turning off and on the new one turning on; only the
        // turn-on calls `scegli`, so each change of kind calls it once. Using the dialog as
        // context drops the connection when the dialog is destroyed.
        QObject::connect(radio[t], &QRadioButton::toggled, dialogo, [scegli, t](bool on) {
            if (on) scegli(t);
        });
    }
}

QLineEdit* campoNumero(QFormLayout* forma, QWidget* box, const char* didascalia,
                       const NumeroDigitato& valore) {
    // An empty NumeroDigitato gives an empty field instead of "0".
    auto* e = new QLineEdit(valore ? QString::number(*valore) : QString(), box);
    e->setMaximumWidth(60);
    forma->addRow(didascalia, e);
    return e;
}

NumeroDigitato numeroDa(const QLineEdit* e) {
    // The text goes through interoDigitato, so what counts as a typed number is decided there.
    return interoDigitato(e->text().toStdString());
}

void pulsantiOkAnnulla(QDialog* dialogo, QVBoxLayout* principale) {
    principale->addWidget(pulsantiOkCancel(dialogo));
}

}  // namespace talven::editors
