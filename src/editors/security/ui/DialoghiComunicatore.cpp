/*
 * Builds the communicator dialog and appends a read-only "Note numero" line to the numbers box. It
 * then follows the application's focus changes, so the line shows the note of whichever number
 * field has the focus. The SMS-commands dialog and the registrations of both main-view buttons
 * follow, together with the number-set choosers.
 */
#include "editors/security/ui/DialoghiComunicatore.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/DialoghiAbbinamentoNumeri.h"
#include "editors/ui/AperturaDialoghi.h"
#include "editors/ui/Controlli.h"

namespace talven::editors {

CDialogComunicatore::CDialogComunicatore(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriComunicatore(d.modello(), segnaDocumento(d)), genitore),
      doc_(d.modello()) {
    nota_ = new QLineEdit(this);
    nota_->setObjectName("noteNumero");
    nota_->setReadOnly(true);
    nota_->setFocusPolicy(Qt::NoFocus);
    // Without the numbers box the note field is never placed, but fuocoSu still writes to it.
    if (QGroupBox* box = riquadro(kRiquadroNumeri)) {
        auto* griglia = static_cast<QGridLayout*>(box->layout());
        // A new row after the existing ones: the label spans two columns and the note fills the
        // rest.
        const int riga = griglia->rowCount();
        griglia->addWidget(new QLabel("Note numero", box), riga, 0, 1, 2);
        griglia->addWidget(nota_, riga, 2, 1, griglia->columnCount() - 2);
    }
    // Passing this as the context drops the connection when the dialog is destroyed.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* ora) { fuocoSu(ora); });
}

void CDialogComunicatore::fuocoSu(QWidget* w) {
    // Ignores a null target, when the focus leaves the application, and any widget outside this
    // dialog.
    if (!w || !isAncestorOf(w)) return;
    // Matches the object names that chiaveNumero gives fields 1 to kNumeriComunicatore. Focus on
    // any other field leaves the last note shown.
    for (int n = 1; n <= kNumeriComunicatore; ++n)
        if (w->objectName() == qsv(chiaveNumero(n))) {
            nota_->setText(qsv(editors::notaNumero(doc_, n)));
            return;
        }
}

CDialogComandiSms::CDialogComandiSms(DocumentoKv& d, QWidget* genitore)
    : DialogoEditore(apriComandiSms(d.modello(), segnaDocumento(d)), genitore) {}

void registraEditoriComunicatore() {
    // The communicator's editors open these number-set choosers, so they are registered together.
    registraAbbinamentoNumeri();
    registraEditore(IdPulsante::Comunicatore, [](const RichiestaEditore& r) {
        // A large dialog: the wait cursor while it is built.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CDialogComunicatore dlg(r.documento, r.finestra);
        // Restored before exec, so the modal loop shows the normal cursor.
        QApplication::restoreOverrideCursor();
        dlg.exec();
    });
    registraEditore(IdPulsante::ComandiSms, [](const RichiestaEditore& r) {
        CDialogComandiSms dlg(r.documento, r.finestra);
        dlg.exec();
    });
}

}  // namespace talven::editors
