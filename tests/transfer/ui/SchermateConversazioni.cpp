// Takes pictures of the windows of a conversation with talven-panel, for a person to look at:
// the section choice, a read in progress, the system test listing open inputs and the
// communicator's voice messages.
// Usage: schermate_conversazioni OUTPUT_FOLDER (with TALVEN_BIN_DIR pointing at talven-panel).

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "PanelProcesso.h"
#include "app/Impostazioni.h"
#include "app/ui/DocumentoKv.h"
#include "model/MappaImmagine.h"
#include "transfer/ui/CDialogMessaggiComunicatore.h"
#include "transfer/ui/CDialogSceltaProgrammazioni.h"
#include "transfer/ui/CDialogTest.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "transfer/ui/Conversazione.h"

using namespace talven;

namespace {

// Output folder taken from the first argument; salva writes every picture under it.
QString cartella;

// Renders the widget into a file under cartella, with the image format taken from the name's
// suffix. The path is printed to stdout even when the write fails, and the failure also goes to
// stderr.
void salva(QWidget* w, const char* nome) {
    QString percorso = cartella + "/" + nome;
    if (!w->grab().save(percorso)) std::fprintf(stderr, "cannot write %s\n", qPrintable(percorso));
    std::printf("%s\n", qPrintable(percorso));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: schermate_conversazioni OUTPUT_FOLDER\n");
        return 2;
    }
    cartella = argv[1];
    // Starts talven-panel on a pseudo-terminal at 9600 baud, exports its address as TALVEN_COM1,
    // and sets the settings to serial port 1.
    talven::test::PanelProcesso panel({"--serial-pty", "--baud", "9600"});
    ::setenv("TALVEN_COM1", panel.indirizzo().c_str(), 1);
    impostazioni().modoCollegamento = Seriale;
    impostazioni().portaSeriale = 1;

    DocumentoKv doc;
    doc.nuovo();
    QWidget vista;
    // Each flag is set once its picture is taken, and the exit code is 0 only when all three are
    // set.
    bool sceltaFatta = false, progressoFatto = false, testFatto = false;
    QTimer automa;
    // The commands below run modal loops that block main. This timer fires every 20 ms, finds the
    // active modal window and answers it.
    QObject::connect(&automa, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            mb->done(QMessageBox::Ok);
        } else if (auto* s = qobject_cast<CDialogSceltaProgrammazioni*>(w)) {
            // The code is entered on every visit. Only on the first visit are some sections ticked
            // for the picture, and the choice goes back to "all" before accepting.
            s->campoCodice()->setText("40271593");
            if (!sceltaFatta) {
                s->radioScelta()->setChecked(true);
                s->controllo("Programmazione centrale")->setChecked(true);
                s->controllo("Canali Volan")->setChecked(true);
                s->controllo("Ibo / Ibra", 2)->setChecked(true);
                s->adjustSize();
                salva(s, "scelta-programmazioni.png");
                sceltaFatta = true;
                s->radioTutto()->setChecked(true);
            }
            s->accept();
        } else if (auto* f = qobject_cast<FinestraProgresso*>(w)) {
            // Waits for at least 30 percent, so that the picture shows a partly filled bar.
            if (!progressoFatto && f->percento() >= 30) {
                salva(f, "trasferimento-in-corso.png");
                progressoFatto = true;
            }
        } else if (auto* t = qobject_cast<CDialogTest*>(w)) {
            // Nothing is done while a request to the panel is still pending.
            if (t->richiestaInCorso()) return;
            if (!testFatto) {
                // The first test starts polling. Once its list has entries, the picture is taken
                // and the test restarts in voltage mode with an emptied list. When that list
                // fills, the second picture is taken and the dialog is rejected.
                if (!t->pollAttivo()) {
                    t->startTest();
                } else if (t->elenco()->count() > 0) {
                    salva(t, "test-check-aperture.png");
                    testFatto = true;
                    t->radioModo(ModoTest::LetturaTensioni)->click();
                    t->elenco()->clear();
                    t->startTest();
                }
            } else if (t->elenco()->count() > 0) {
                salva(t, "test-tensioni.png");
                t->reject();
            }
        }
    });
    automa.start(20);
    comandoLeggeDallaCentrale(&vista, doc);
    // Names, so that the open-input list reads as on an installation.
    DocumentoTalven& m = doc.modello();
    m.presenzaVolan = 1;
    m.progKorval.scriviTesto(kMappaKorval.linee + linea::kNome, 32, "Porta ingresso");
    m.progKorval.scriviTesto(kMappaKorval.linee + 15 * kDimLinea + linea::kNome, 32,
                             "Finestra cucina");
    m.radioVolan.scriviTesto(16, 32, "Sensore garage");
    m.radioVolan.scriviTesto(12962, 10, "Basculante");
    // Runs with the names above in the document, so the open-input list shows them.
    comandoTestSistema(&vista, doc);
    // Shown without a modal loop, so the timer does not answer it. Sizing it before the grab fits
    // the picture to its contents.
    CDialogMessaggiComunicatore messaggi(&vista, "40271593");
    messaggi.elenco()->setCurrentRow(33);
    messaggi.show();
    messaggi.adjustSize();
    salva(&messaggi, "messaggi-vocali.png");
    return sceltaFatta && progressoFatto && testFatto ? 0 : 1;
}
