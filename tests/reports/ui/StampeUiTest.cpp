// The listings' dialog, opened by the document's "Stampe" command as the installer opens it.

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <cstdio>

#include "Copione.h"
#include "Paths.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/Registro.h"
#include "model/DocumentoTalven.h"
#include "reports/ui/CDialogStampe.h"
#include "reports/ui/ComandiStampe.h"

using namespace talven;
using namespace talven::test;

namespace {

// Returns the item texts in combo order.
QStringList voci(QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
}

// The text of a PDF file as pdftotext reads it.
QString testoPdf(const QString& file) {
    std::string r;
    // The file name is single-quoted for the shell, and "-" sends the text to standard output. If
    // pdftotext fails, its messages are discarded and the result is whatever it printed, possibly
    // nothing.
    const std::string comando = "pdftotext -layout '" + file.toStdString() + "' - 2>/dev/null";
    if (std::FILE* p = ::popen(comando.c_str(), "r")) {
        char buf[4096];
        // The loop reads until fread returns 0, appending only the n bytes actually read.
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) r.append(buf, n);
        ::pclose(p);
    }
    return QString::fromStdString(r);
}

}  // namespace

class StampeUiTest : public QObject {
    Q_OBJECT
  private slots:
    // The print commands are registered before any test, so that comandoProgrammazione can find
    // Stampe.
    void initTestCase() { registraComandiStampe(); }

    void stampeSceglieUnListatoELoSalvaInPdf() {
        auto kv = documentoKv(false);
        kv->modello().annotazioni.noteUsciteKorval[1] = "Sirena esterna";
        const QString pdf = QString::fromStdString(cartellaTemporanea()) + "/uscite";
        QWidget vista;
        QStringList elenco;
        QString scelta;
        Copione c;
        // Each step is given the window open at that point: the listings dialog, then the file
        // dialog, then the dialog again.
        c.poi([&](QWidget* w) {
             auto* lista = w->findChild<QComboBox*>("listato");
             elenco = voci(lista);
             scelta = lista->currentText();
             // This selects "uscite", then presses "pdf", which opens the file dialog handled by
             // the next step.
             lista->setCurrentIndex(lista->findText("uscite"));
             Copione::clicca(w->findChild<QPushButton*>("pdf"));
         })
            .poi([&](QWidget* w) {
                auto* d = qobject_cast<QFileDialog*>(w);
                QVERIFY(d);
                // The name has no extension; the check below expects ".pdf" to have been added.
                d->selectFile(pdf);
                static_cast<QDialog*>(d)->accept();
            })
            // Back on the dialog, which stays open until "Esci".
            .poi([](QWidget* w) { Copione::clicca(w->findChild<QPushButton*>("esci")); });
        const ComandoProgrammazione* stampe = comandoProgrammazione(IdComando::Stampe);
        QVERIFY(stampe);
        (*stampe)(&vista, *kv);
        QVERIFY(c.finito());
        QCOMPARE(elenco,
                 (QStringList{"linee-canali", "raggruppamenti linee-canali", "codici utente",
                              "uscite", "numeri telefonici", "programmazione completa"}));
        // The dialog starts on the first listing.
        QCOMPARE(scelta, QString("linee-canali"));
        QFile f(pdf + ".pdf");
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A PDF file starts with these four bytes.
        QVERIFY(f.read(4) == "%PDF");
        const QString testo = testoPdf(f.fileName());
        QVERIFY2(testo.contains("STAMPA USCITE KORVAL"), qPrintable(testo.left(400)));
        // The page's font is proportional: pdftotext gives the blanks as it measures them.
        QVERIFY2(testo.contains(QRegularExpression("Uscita 2 Korval +Sirena esterna")),
                 qPrintable(testo.left(800)));
        // Printing must leave the document unmodified.
        QVERIFY(!kv->modificato());
    }

    void vestraOffreLaProgrammazioneCompletaSoltanto() {
        auto kv = documentoKv(true);
        CDialogStampe d(nullptr, kv->modello());
        // Vestra offers one listing, and it is already selected.
        QCOMPARE(voci(d.sceltaListato()), QStringList{"programmazione completa"});
        QCOMPARE(d.scelto(), Listato::ProgrammazioneCompleta);
        const QString pdf = QString::fromStdString(cartellaTemporanea()) + "/vestra.pdf";
        QVERIFY(d.salvaPdfSu(pdf));
        QVERIFY(testoPdf(pdf).contains("Centrale: VESTRA"));
    }

    void unFileNonScrivibileLoDice() {
        auto kv = documentoKv(false);
        CDialogStampe d(nullptr, kv->modello());
        QString testo;
        // chiudiMessaggio stores the text of the message box that the failed save shows into
        // testo.
        chiudiMessaggio(&testo);
        // The directory does not exist, so the save fails and returns false.
        QVERIFY(!d.salvaPdfSu("/nonexistent/dir/x.pdf"));
        QVERIFY2(testo.startsWith("Impossibile stampare la programmazione."), qPrintable(testo));
    }

    void schermate() {
        // The test is skipped unless a screenshot folder is configured.
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto korval = documentoKv(false);
        DocumentoTalven& m = korval->modello();
        m.progKorval.scriviTesto(kMappaKorval.nomeSistema, 80, "Villa Rossi - via dei Tigli 4");
        m.progKorval.scriviTesto(kMappaKorval.linee + linea::kNome, 32, "Porta ingresso");
        m.progKorval.scrivi8(kMappaKorval.linee + linea::kAttiva, 1);
        m.progKorval.scrivi32(kMappaKorval.linee + linea::kGruppi, 0x3);
        // The offset is one code record past the start, so the name goes to the second user code.
        m.progKorval.scriviTesto(kMappaKorval.codici + kDimCodice + codice::kNome, 16, "Mario");
        CDialogStampe d(nullptr, m);
        QVERIFY(schermata(&d, "stampe"));
        // A page of a listing and of the complete report, for scripts/screenshots to render.
        QVERIFY(d.salvaPdfSu(cartellaSchermate() + "/stampa-linee-canali.pdf"));
        // The last entry is "programmazione completa", as the listing order checked above shows.
        d.sceltaListato()->setCurrentIndex(d.sceltaListato()->count() - 1);
        QVERIFY(d.salvaPdfSu(cartellaSchermate() + "/stampa-programmazione-completa.pdf"));
    }
};

QTEST_MAIN(StampeUiTest)
#include "StampeUiTest.moc"
