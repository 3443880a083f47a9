/*
 * Shows one integer field with its label under the given title, starting at the given value. OK
 * closes only when the field verifies; only then does the entered value replace what valore()
 * returns.
 */
#include "app/ui/CDialogSceltaNumero.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "app/ui/CampoIntero.h"
#include "app/ui/PulsantiDialogo.h"

namespace talven {

CDialogSceltaNumero::CDialogSceltaNumero(const QString& titolo, const QString& etichetta,
                                         int64_t minimo, int64_t massimo, int64_t valore,
                                         QWidget* genitore)
    : QDialog(genitore), valore_(valore) {
    setWindowTitle(titolo);
    campo_ = new CampoIntero(minimo, massimo, this);
    campo_->setObjectName("numero");
    campo_->impostaValore(valore);
    auto* f = new QFormLayout;
    f->addRow(etichetta, campo_);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(pulsantiOkCancel(this));
}

void CDialogSceltaNumero::accept() {
    int64_t v;
    // A value that does not verify keeps the dialog open and leaves valore_ unchanged.
    if (!campo_->verifica(v)) return;
    valore_ = v;
    QDialog::accept();
}

}  // namespace talven
