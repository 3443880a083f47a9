/*
 * Builds the listings dialog and turns the chosen listing into printed pages or a PDF file. The
 * combo box holds only the listings that listatoDisponibile allows for the document, each with its
 * Listato value as item data, and scelto reads that value back. Printing and saving take the same
 * route. stampa or salvaPdf first asks the user where the output goes. stampaSu or salvaPdfSu then
 * lays the listing out through impaginaListato for the page format the output supplies, under a
 * wait cursor, and reports a failure in a message box. The document is only read through the doc_
 * reference, so it must outlive the dialog.
 */
#include "reports/ui/CDialogStampe.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "common/AtomicFile.h"
#include "common/Clock.h"
#include "editors/pattern/Messaggi.h"
#include "model/DocumentoTalven.h"
#include "reports/ui/TestiStampe.h"
#include "text/ui/DisegnoPagine.h"

namespace talven {

namespace {

// Converts the dialog's UTF-8 texts from testi to QString.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// While a long listing is laid out and drawn.
struct CursoreAttesa {
    // Scoped: the wait cursor is pushed on construction and popped on destruction, so it is
    // restored on every exit from the block.
    CursoreAttesa() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursoreAttesa() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

CDialogStampe::CDialogStampe(QWidget* genitore, const DocumentoTalven& doc, const QString& percorso)
    : QDialog(genitore), doc_(doc), percorso_(percorso) {
    setWindowTitle(u(testi::kTitoloStampe));
    auto* l = new QVBoxLayout(this);
    auto* riga = new QHBoxLayout;
    auto* etichetta = new QLabel(u(testi::kListato));
    listato_ = new QComboBox;
    listato_->setObjectName("listato");
    etichetta->setBuddy(listato_);
    // Only listings available for this document are offered, in listati() order; each item stores
    // its Listato as an int, so scelto can convert it back without looking at the text.
    for (const DefListato& d : listati())
        if (listatoDisponibile(d.listato, doc))
            listato_->addItem(u(d.voce), QVariant(int(d.listato)));
    listato_->setCurrentIndex(0);
    riga->addWidget(etichetta);
    riga->addWidget(listato_, 1);
    l->addLayout(riga);

    auto* pulsanti = new QHBoxLayout;
    // Every button is made non-auto-default, so Enter triggers only the button marked default
    // below (Stampa), whichever button has focus.
    auto pulsante = [&](const QString& testo, const char* nome) {
        auto* b = new QPushButton(testo);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
        return b;
    };
    auto* stampa = pulsante(u(testi::kStampa), "stampa");
    stampa->setDefault(true);
    auto* pdf = pulsante(u(testi::kSalvaPdf), "pdf");
    // The stretch pushes Esci to the right, apart from the two output buttons.
    pulsanti->addStretch(1);
    auto* esci = pulsante(QString::fromStdString(editors::kEsci.testo()), "esci");
    l->addLayout(pulsanti);
    connect(stampa, &QPushButton::clicked, this, &CDialogStampe::stampa);
    connect(pdf, &QPushButton::clicked, this, &CDialogStampe::salvaPdf);
    // Only Esci closes the dialog; printing and saving leave it open, so several listings can be
    // produced in one session.
    connect(esci, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(420);
}

Listato CDialogStampe::scelto() const {
    return Listato(listato_->currentData().toInt());
}

void CDialogStampe::stampa() {
    QPrinter stampante(QPrinter::HighResolution);
    QPrintDialog dialogo(&stampante, this);
    // Page range, selection and print-to-file are hidden because the listing is always produced
    // whole on the chosen printer.
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialogo.exec() != QDialog::Accepted) return;
    // The result is not needed here: stampaSu shows its own error message.
    stampaSu(stampante);
}

void CDialogStampe::salvaPdf() {
    const DefListato& d = definizione(scelto());
    // The proposed name is the listing's name plus .pdf; with a document path it goes next to the
    // document, prefixed with its base name. Example: percorso /home/x/impianto.kv and nome
    // "eventi" give /home/x/impianto-eventi.pdf.
    QString nome = QString::fromUtf8(d.nome) + ".pdf";
    if (!percorso_.isEmpty()) {
        const QFileInfo f(percorso_);
        nome = f.path() + '/' + f.completeBaseName() + '-' + nome;
    }
    QFileDialog dialogo(this, u(testi::kSalvaPdf), nome, u(testi::kFiltroPdf));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Adds .pdf when the user types a name without an extension.
    dialogo.setDefaultSuffix("pdf");
    dialogo.selectFile(nome);
    // A cancelled dialog or an empty selection writes nothing.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    salvaPdfSu(dialogo.selectedFiles().front());
}

bool CDialogStampe::salvaPdfSu(const QString& file) {
    // Written whole through the safe save, or not at all.
    const Listato l = scelto();
    std::string motivo;
    bool fatto;
    {
        CursoreAttesa attesa;
        // The time is read once, so every page carries the same moment even if the layout callback
        // runs more than once.
        const DataOra quando = orologio()();
        // The file name is passed in the local 8-bit encoding; the callback lays the listing out
        // for whatever page format the writer asks for, and the failure reason comes back in
        // motivo.
        fatto = talven::salvaPdf(
            QFile::encodeName(file).toStdString(), definizione(l).nomeLavoro,
            [&](const FormatoPagina& f) { return impaginaListato(l, doc_, f, quando); }, 0, motivo);
    }
    // The message names the file and, through conMotivo, the reason the save gave.
    if (!fatto)
        mostraMessaggio(this, windowTitle(),
                        u(testi::kStampaNonRiuscita) + '\n' +
                            QString::fromStdString(conMotivo(file.toStdString() + ".", motivo)),
                        Icona::Errore);
    return fatto;
}

bool CDialogStampe::stampaSu(QPrinter& stampante) {
    const Listato l = scelto();
    // The job name seen in the print queue comes from the listing's definition.
    stampante.setDocName(QString::fromUtf8(definizione(l).nomeLavoro));
    bool fatto;
    {
        CursoreAttesa attesa;
        const DataOra quando = orologio()();
        fatto = disegnaPagine(
            stampante, [&](const FormatoPagina& f) { return impaginaListato(l, doc_, f, quando); });
    }
    if (!fatto) {
        QString testo = u(testi::kStampaNonRiuscita);
        // When the printer writes to a PDF file, its name is added so the user knows which output
        // failed.
        if (stampante.outputFormat() == QPrinter::PdfFormat)
            testo += '\n' + stampante.outputFileName();
        mostraMessaggio(this, windowTitle(), testo, Icona::Errore);
    }
    return fatto;
}

}  // namespace talven
