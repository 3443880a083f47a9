/*
 * Builds a dialog's OK and Cancel box, captioned from the language catalogue (entries 91 and 92),
 * and wires it to the dialog's accept and reject.
 */
#include "app/ui/PulsantiDialogo.h"

#include <QPushButton>

#include "app/ui/Messaggi.h"

namespace talven {

QDialogButtonBox* pulsantiOkCancel(QDialog* d, const char* annulla) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->button(QDialogButtonBox::Ok)->setText(testoUi(testi::kOk, 91));
    b->button(QDialogButtonBox::Cancel)->setText(testoUi(annulla, 92));
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

}  // namespace talven
