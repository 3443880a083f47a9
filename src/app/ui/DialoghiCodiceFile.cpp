/*
 * Builds the two dialogs for the file protection code, both on a CampoIntero limited to
 * 0..kCodiceFileMassimo, and the check run when a protected document is opened. Each dialog
 * overrides accept so that OK validates first and stores the number only when it is in range.
 * verificaCodiceFile shows the request and compares the stored number with the document's code.
 */
#include "app/ui/DialoghiCodiceFile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "app/ui/PulsantiDialogo.h"
#include "app/ui/TestiApp.h"
#include "model/CodiceFile.h"

namespace talven {

CDialogCodiceFile::CDialogCodiceFile(uint32_t codice, QWidget* genitore)
    : QDialog(genitore), codice_(codice) {
    setWindowTitle(testoUi(kTitoloCodiceFile, 414));
    campo_ = new CampoIntero(0, kCodiceFileMassimo, this);
    campo_->setObjectName("codice");
    campo_->impostaValore(codice);
    auto* form = new QFormLayout;
    form->addRow(testoUi(testi::kCodice, 30), campo_);
    auto* l = new QVBoxLayout(this);
    l->addLayout(form);
    l->addWidget(pulsantiOkCancel(this, testi::kCancel));
}

void CDialogCodiceFile::accept() {
    int64_t v;
    // An invalid entry keeps the dialog open with the range warning, and codice_ keeps the value
    // passed to the constructor.
    if (!campo_->verifica(v)) return;
    codice_ = uint32_t(v);
    QDialog::accept();
}

CDialogRichiestaCodiceFile::CDialogRichiestaCodiceFile(QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(testi::kRichiestaCodiceTitolo);
    campo_ = new CampoIntero(0, kCodiceFileMassimo, this);
    campo_->setObjectName("codice");
    // Password echo keeps the code hidden while it is typed.
    campo_->setEchoMode(QLineEdit::Password);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(testi::kRichiestaCodiceTesto, this));
    l->addWidget(campo_);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    b->button(QDialogButtonBox::Ok)->setText(testi::kOk);
    b->button(QDialogButtonBox::Cancel)->setText(testi::kCancel);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(b, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(b);
}

void CDialogRichiestaCodiceFile::accept() {
    int64_t v;
    if (!campo_->verifica(v)) return;
    codice_ = uint32_t(v);
    QDialog::accept();
}

bool verificaCodiceFile(uint32_t codiceFile, QWidget* genitore) {
    // Code 0 means no protection, so no dialog is shown.
    if (codiceFile == 0) return true;
    CDialogRichiestaCodiceFile richiesta(genitore);
    // Cancel and a wrong number both end in the error message. With code 123, typing 123 and
    // pressing OK returns true; typing 124, or pressing Cancel, shows the message and returns
    // false.
    if (richiesta.exec() == QDialog::Accepted && richiesta.codice() == codiceFile) return true;
    mostraMessaggio(genitore, kTitoloFineProgramma, kCodiceFileErrato, Icona::Errore);
    return false;
}

}  // namespace talven
