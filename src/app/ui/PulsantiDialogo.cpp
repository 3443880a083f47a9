#include "app/ui/PulsantiDialogo.h"

#include <QPushButton>

#include "app/ui/Messaggi.h"
#include "app/ui/TestiApp.h"

namespace talven {

QDialogButtonBox* pulsantiOkCancel(QDialog* d) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->button(QDialogButtonBox::Ok)->setText(testoUi(testi::kOk, 91));
    b->button(QDialogButtonBox::Cancel)->setText(testoUi(testi::kCancel, 92));
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

}  // namespace talven
