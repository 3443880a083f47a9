// The workstation's windows driven as a person would: documents created, saved and reopened,
// the protection code, the peripheral number checks, the panel type switch, the notes and the
// language choice.

#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "Copione.h"
#include "GruppoQtest.h"
#include "Paths.h"
#include "Schermate.h"
#include "Tastiera.h"
#include "VistaFinestraAttiva.h"
#include "app/Impostazioni.h"
#include "app/Preferenze.h"
#include "app/ui/CAboutDlg.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDialogNote.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CMainView.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "app/ui/TipiDocumento.h"
#include "app/ui/TraduzioniQt.h"
#include "common/AtomicFile.h"
#include "common/UserChannel.h"
#include "common/Versione.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"
#include "model/FileKv.h"
#include "text/Cp1252.h"

using namespace talven;
using talven::test::Copione;

namespace {

// The view of the active window.
// Runs a view button, answering the message box it shows; returns the message text ("" if
// none appeared).
QString premiLeggendo(CMainView* v, int id) {
    // The script is armed before the press because the box is modal and appears inside premi; the
    // Copione answers it and copies its text into testo, which stays empty when the button shows
    // no box, so callers compare against "" to mean that no message appeared.
    QString testo;
    Copione c;
    c.poi(Copione::messaggio(nullptr, &testo));
    v->premi(id);
    return testo;
}

// The control is cast to QLineEdit without a check, so id must name a line edit of the view; the
// number is written as decimal text through setText, not typed key by key.
void scriviNelControllo(CMainView* v, int id, int valore) {
    static_cast<QLineEdit*>(v->controllo(id))->setText(QString::number(valore));
}

}  // namespace

// Each private slot is one test: Qt runs initTestCase once, then init before and cleanup after
// every test, so each test gets a new frame on default settings with no recent files, while the
// temporary folder holds both the settings file and the documents the tests save.
class WorkstationTest : public QObject {
    Q_OBJECT

  private:
    // Built in init and destroyed in cleanup; tests reach documents, windows and menu actions
    // through it.
    std::unique_ptr<CMainFrame> frame_;
    // Set once in initTestCase; every path a test saves, opens, drops or turns into a pipe is
    // built under it.
    QString cartella_;

  private slots:
    void initTestCase() {
        cartella_ = QString::fromStdString(talven::test::cartellaTemporanea());
        // Redirects user-scope INI settings into the temporary folder, so whatever the frames
        // write to QSettings lands there and not in the user's own settings.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cartella_);
        editors::registraScelteValori();
    }
    void init() {
        // Global settings go back to their defaults before the frame is built, so the English
        // language chosen in ingleseDopoSetupTalven does not carry into the next test.
        impostazioni() = Impostazioni{};
        // Each test starts with no recent files.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "talven", "talven").clear();
        frame_ = std::make_unique<CMainFrame>(tipiDocumento());
        frame_->show();
    }
    void cleanup() {
        // Every document is marked unmodified before the frame goes, so its destruction raises no
        // save question that no armed Copione would answer.
        for (Documento* d : frame_->documenti()) d->segnaModificato(false);
        frame_.reset();
    }

    // Type 0 is the configuration document and type 1 the event document; menuCorrente reads 129
    // with a configuration document active, 128 with none open and 195 with an event document, and
    // the recent list puts the file opened last first, so the event file precedes the
    // configuration file.
    void creaSalvaRiapreEntrambiITipi() {
        // Configuration document: a change survives save and reopen.
        auto* kv = static_cast<DocumentoKv*>(frame_->nuovoDocumento(0));
        QVERIFY(kv);
        QCOMPARE(kv->titolo(), QString("Orsa centrali setup1"));
        QCOMPARE(frame_->menuCorrente(), 129);
        kv->modello().numTerminali = 7;
        // The note holds a CRLF pair, so the reopen check also shows that line breaks inside a
        // note survive the file format unchanged.
        kv->modello().annotazioni.noteSistema[0] = "impianto\r\nsecondo piano";
        const QString fileKv = cartella_ + "/impianto.kv";
        kv->impostaPercorso(fileKv);
        // With false, salvaDocumento writes to the path set just before; success clears the
        // modified mark, which is checked next, so chiudiDocumento is expected to ask nothing.
        QVERIFY(frame_->salvaDocumento(kv, false));
        QVERIFY(!kv->modificato());
        QVERIFY(frame_->chiudiDocumento(kv));
        // Polled with QTRY so that a removal completed only once pending events run still passes.
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));
        QCOMPARE(frame_->menuCorrente(), 128);

        // Event document: 255 empty areas, saved and reopened.
        Documento* evn = frame_->nuovoDocumento(1);
        QVERIFY(evn);
        QCOMPARE(frame_->menuCorrente(), 195);
        const QString fileEvn = cartella_ + "/memoria.evn";
        evn->impostaPercorso(fileEvn);
        QVERIFY(frame_->salvaDocumento(evn, false));
        QVERIFY(frame_->chiudiDocumento(evn));
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));

        // apriFile makes the opened document the active one, which is why documentoAttivo can be
        // cast to DocumentoKv here.
        QVERIFY(frame_->apriFile(fileKv));
        auto* riaperto = static_cast<DocumentoKv*>(frame_->documentoAttivo());
        QCOMPARE(riaperto->modello().numTerminali, uint16_t(7));
        QCOMPARE(riaperto->modello().annotazioni.noteSistema[0],
                 std::string("impianto\r\nsecondo piano"));
        QVERIFY(frame_->apriFile(fileEvn));
        // Both files are open at once: the configuration document stays while the event document
        // is added, and the menu follows the event document opened last.
        QCOMPARE(frame_->documenti().size(), size_t(2));
        QCOMPARE(frame_->menuCorrente(), 195);
        // Both files are the first entries of the recent files.
        QCOMPARE(frame_->fileRecenti().mid(0, 2), QStringList({fileEvn, fileKv}));
    }

    void treMenuSecondoIlDocumento() {
        // Popup captions, then the File items of the menu shown.
        auto menu = [this] {
            QStringList popup, file;
            for (QAction* a : frame_->menuBar()->actions()) popup << a->text();
            for (QAction* a : frame_->menuBar()->actions().front()->menu()->actions())
                if (!a->isSeparator() && a->isVisible()) file << a->text();
            return std::pair{popup, file};
        };
        auto [p128, f128] = menu();
        QCOMPARE(p128, QStringList({"&File", "&Comunicazione", "&Visualizza", "&?"}));
        QCOMPARE(f128, QStringList({"&Nuovo", "&Apri...", "&Impianti...", "&Setup Talven",
                                    "Ultimo file usato", "&Esci"}));
        // With no document, action 32774 reads "&Imposta comunicazione"; once a configuration
        // document is open it reads "I&mposta comunicazione", so the same command carries a
        // different accelerator letter in each menu.
        QCOMPARE(frame_->azione(32774)->text(), QString("&Imposta comunicazione"));
        frame_->nuovoDocumento(0);
        auto [p129, f129] = menu();
        QCOMPARE(p129, QStringList({"&File", "&Modifica", "&Comunicazione", "&Visualizza",
                                    "Fi&nestra", "&?"}));
        QCOMPARE(f129, QStringList({"&Nuovo", "&Apri...", "&Chiudi", "&Salva", "Sa&lva con nome...",
                                    "Nuovo im&pianto...", "&Impianti...", "&Setup Talven", "Stampe",
                                    "&Esci"}));
        QCOMPARE(frame_->azione(32774)->text(), QString("I&mposta comunicazione"));
        // 57600 is the "Nuovo" command that nuovoChiedeIlTipo triggers; its status tip carries
        // both the Italian and the English text.
        QCOMPARE(frame_->azione(57600)->statusTip(),
                 QString("Crea un nuovo documento - New document"));
        frame_->nuovoDocumento(1);
        auto [p195, f195] = menu();
        QCOMPARE(p195, QStringList({"&File", "&Comunicazione", "&Visualizza", "Fi&nestra", "&?"}));
        // The event menu keeps "Ultimo file usato", as the empty menu does, and lacks "Stampe",
        // which only the configuration menu shows.
        QVERIFY(f195.contains("Ultimo file usato") && !f195.contains("Stampe"));
    }

    // Action 57600 opens a chooser listing the two document types, the configuration type first;
    // row 1 is the event type, so its document is titled "Orsa eventi1", and Cancel on the second
    // run creates nothing, leaving the count at 1.
    void nuovoChiedeIlTipo() {
        Copione c;
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Nuovo"));
            auto* tipi = w->findChild<QListWidget*>("tipi");
            QCOMPARE(tipi->count(), 2);
            QCOMPARE(tipi->item(0)->text(), QString("Orsa centrali setup"));
            tipi->setCurrentRow(1);
            Copione::ok(w);
        });
        frame_->azione(57600)->trigger();
        QCOMPARE(frame_->documenti().size(), size_t(1));
        QCOMPARE(frame_->documentoAttivo()->titolo(), QString("Orsa eventi1"));
        // The same Copione takes a new step once its first has run, so one script serves both runs
        // of the chooser.
        c.poi(Copione::annulla);
        frame_->azione(57600)->trigger();
        QCOMPARE(frame_->documenti().size(), size_t(1));
    }

    // Closing a modified document asks with the file name in the text: Cancel makes
    // chiudiDocumento return false and keeps the document, Yes saves then closes, No closes
    // without writing, which the reopen proves by finding the value Yes saved and not the 9 set
    // afterwards.
    void chiusuraChiedeDiSalvare() {
        Documento* d = frame_->nuovoDocumento(0);
        const QString file = cartella_ + "/chiusura.kv";
        d->impostaPercorso(file);
        d->segnaModificato();
        // rispondi builds one Copione step per answer; each step also checks that the box is a
        // QMessageBox naming chiusura.kv before it clicks.
        auto rispondi = [](QMessageBox::StandardButton b) {
            return [b](QWidget* w) {
                auto* m = qobject_cast<QMessageBox*>(w);
                QVERIFY(m && m->text().contains("chiusura.kv"));
                Copione::clicca(m->button(b));
            };
        };
        Copione c;
        c.poi(rispondi(QMessageBox::Cancel));
        QVERIFY(!frame_->chiudiDocumento(d));
        QCOMPARE(frame_->documenti().size(), size_t(1));
        c.poi(rispondi(QMessageBox::Yes));
        QVERIFY(frame_->chiudiDocumento(d));
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));
        QVERIFY(QFile::exists(file));
        // No closes without writing: the file keeps what Yes saved.
        QVERIFY(frame_->apriFile(file));
        auto* riaperto = static_cast<DocumentoKv*>(frame_->documentoAttivo());
        riaperto->modello().numTerminali = 9;
        riaperto->segnaModificato();
        c.poi(rispondi(QMessageBox::No));
        QVERIFY(frame_->chiudiDocumento(riaperto));
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));
        QVERIFY(frame_->apriFile(file));
        QCOMPARE(static_cast<DocumentoKv*>(frame_->documentoAttivo())->modello().numTerminali,
                 uint16_t(0));
    }

    // Exit asks once per modified document; Cancel on the second question stops the exit, so
    // chiusa is not emitted and both documents stay open, while No to both emits chiusa once and
    // closes everything without saving.
    void esciChiedePerOgniDocumentoModificato() {
        Documento* a = frame_->nuovoDocumento(0);
        Documento* b = frame_->nuovoDocumento(1);
        a->segnaModificato();
        b->segnaModificato();
        QSignalSpy chiusa(frame_.get(), &CMainFrame::chiusa);
        QStringList domande;
        // The steps capture domande by reference, so the question texts pile up across both exits;
        // the size is read before the second exit adds its own two.
        auto rispondi = [&](QMessageBox::StandardButton r) {
            return [&, r](QWidget* w) {
                auto* m = qobject_cast<QMessageBox*>(w);
                domande << m->text();
                Copione::clicca(m->button(r));
            };
        };
        Copione c;
        c.poi(rispondi(QMessageBox::No)).poi(rispondi(QMessageBox::Cancel));
        frame_->azione(57665)->trigger();  // "Esci"
        QCOMPARE(domande.size(), 2);
        QCOMPARE(chiusa.count(), 0);
        QCOMPARE(frame_->documenti().size(), size_t(2));
        c.poi(rispondi(QMessageBox::No)).poi(rispondi(QMessageBox::No));
        frame_->azione(57665)->trigger();
        QCOMPARE(chiusa.count(), 1);
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));
    }

    // 57648 opens a second window on the active document; dividi toggles splitting of the active
    // child frame, giving four views when split and one when joined, and closing one of two
    // windows on a modified document asks nothing and leaves the document open.
    void piuFinestreSullaStessoDocumento() {
        Documento* d = frame_->nuovoDocumento(0);
        frame_->azione(57648)->trigger();  // "Nuova finestra"
        QCOMPARE(frame_->area()->subWindowList().size(), 2);
        CChildFrame* f = frame_->finestraAttiva();
        f->dividi();
        QVERIFY(f->diviso());
        QCOMPARE(f->findChildren<CMainView*>().size(), 4);
        f->dividi();
        QVERIFY(!f->diviso());
        // Polled so that views removed only once the event loop runs are no longer counted.
        QTRY_COMPARE(f->findChildren<CMainView*>().size(), 1);
        // A change made in one view shows in the other at once.
        static_cast<DocumentoKv*>(d)->modello().numEspansioniInput = 5;
        d->aggiornaViste();
        for (QMdiSubWindow* w : frame_->area()->subWindowList())
            QCOMPARE(static_cast<QLineEdit*>(w->findChild<CMainView*>()->controllo(1061))->text(),
                     QString("5"));
        // Closing one of two windows asks nothing, even with changes.
        d->segnaModificato();
        QVERIFY(f->close());
        QCOMPARE(frame_->documenti().size(), size_t(1));
    }

    // The event document is saved and closed first so the drop has a real file to open; the frame
    // must accept the drag-enter, as a real drag needs before any drop, and the drop then opens
    // exactly one document whose path is the dropped file.
    void trascinamentoApreIFile() {
        Documento* d = frame_->nuovoDocumento(1);
        const QString file = cartella_ + "/trascinato.evn";
        d->impostaPercorso(file);
        QVERIFY(frame_->salvaDocumento(d, false));
        QVERIFY(frame_->chiudiDocumento(d));
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));
        QMimeData dati;
        dati.setUrls({QUrl::fromLocalFile(file)});
        // The drop reaches the widget that accepted the drag.
        QDragEnterEvent ingresso(QPoint(10, 10), Qt::CopyAction, &dati, Qt::LeftButton,
                                 Qt::NoModifier);
        QApplication::sendEvent(frame_.get(), &ingresso);
        QVERIFY(ingresso.isAccepted());
        QDropEvent rilascio(QPointF(10, 10), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame_.get(), &rilascio);
        QCOMPARE(frame_->documenti().size(), size_t(1));
        QCOMPARE(frame_->documentoAttivo()->percorso(), file);
    }

    void barreMostrateENascoste() {
        // Each of the three bar commands starts checked and clears its check when triggered;
        // afterwards the status bar, the "procedure" dock and the "barraStrumenti" toolbar are all
        // hidden.
        for (int id : {59392, 59393, 59408}) {
            QAction* a = frame_->azione(id);
            QVERIFY(a->isChecked());
            a->trigger();
            QVERIFY(!a->isChecked());
        }
        QVERIFY(frame_->statusBar()->isHidden());
        QVERIFY(frame_->findChild<QDockWidget*>("procedure")->isHidden());
        QVERIFY(frame_->findChild<QToolBar*>("barraStrumenti")->isHidden());
    }

    // A five-byte file named .kv is not a valid configuration document: apriFile returns false
    // after a message titled kTitoloImpossibileProseguire, and the document already open stays.
    void fileNonValidoLasciaTuttoAperto() {
        QVERIFY(frame_->nuovoDocumento(0));
        const QString rotto = cartella_ + "/rotto.kv";
        QFile f(rotto);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("corto");
        f.close();
        QString titolo;
        Copione c;
        c.poi(Copione::messaggio(&titolo, nullptr));
        QVERIFY(!frame_->apriFile(rotto));
        QCOMPARE(titolo, QString(kTitoloImpossibileProseguire));
        QCOMPARE(frame_->documenti().size(), size_t(1));
    }

    // A pipe named like a document is refused at once: reading it could wait for a writer
    // without end.
    void tuboNonVieneAperto() {
        const QString tubo = cartella_ + "/tubo.kv";
        // mkfifo with mode 0600 creates a named pipe with no writer; a prompt false from apriFile,
        // with the two-line message naming the path, shows the pipe is refused without waiting for
        // a writer, and the document count does not change.
        QVERIFY(::mkfifo(QFile::encodeName(tubo).constData(), 0600) == 0);
        QString testo;
        Copione c;
        c.poi(Copione::messaggio(nullptr, &testo));
        const size_t prima = frame_->documenti().size();
        QVERIFY(!frame_->apriFile(tubo));
        QCOMPARE(
            testo,
            QString("Impossibile aprire il file %1.\nImpossibile aprire il documento.").arg(tubo));
        QCOMPARE(frame_->documenti().size(), prima);
    }

    // The document's file changed on disk behind the open document (another program saved it):
    // saving asks before overwriting; No keeps the other program's file, Yes saves. A file
    // without write permission is refused as an editor would.
    void fileCambiatoSulDiscoChiedePrimaDiSovrascrivere() {
        auto* kv = static_cast<DocumentoKv*>(frame_->nuovoDocumento(0));
        QVERIFY(kv);
        const QString file = cartella_ + "/dietro.kv";
        kv->impostaPercorso(file);
        kv->modello().numTerminali = 3;
        // The path has no file yet, so nothing can have changed behind the document and this first
        // save asks nothing.
        QVERIFY(frame_->salvaDocumento(kv, false));  // no file yet: no question

        // Another program writes the file: a different document.
        auto altro = std::make_unique<DocumentoTalven>();
        altro->ripristina();
        altro->numTerminali = 9;
        // The file is replaced through scriviFileAtomico with another model's bytes; loro keeps
        // those bytes so the No branch can prove the file on disk is left exactly as the other
        // program wrote it.
        QVERIFY(scriviFileAtomico(file.toStdString(), scriviKv(*altro)));
        const auto loro = scriviKv(*altro);

        kv->modello().numTerminali = 5;
        kv->segnaModificato();
        QString titolo, testo;
        Copione no;
        no.poi([&](QWidget* w) {
            titolo = w->windowTitle();
            testo = qobject_cast<QMessageBox*>(w)->text();
            test::schermata(w, "file-cambiato-sul-disco");
            Copione::clicca(qobject_cast<QMessageBox*>(w)->button(QMessageBox::No));
        });
        // No makes salvaDocumento return false, leaves the document marked modified and writes
        // nothing; finito confirms the question actually appeared rather than the save failing
        // without one.
        QVERIFY(!frame_->salvaDocumento(kv, false));
        QVERIFY(no.finito());
        QCOMPARE(titolo, QString(kTitoloRichiestaConferma));
        QVERIFY2(testo.startsWith("Il file " + file + " è stato modificato da un altro programma"),
                 qPrintable(testo));
        std::vector<uint8_t> suDisco;
        QVERIFY(leggiFile(file.toStdString(), suDisco));
        QVERIFY(suDisco == loro);
        QVERIFY(kv->modificato());

        Copione si;
        si.poi([](QWidget* w) {
            Copione::clicca(qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes));
        });
        // Yes overwrites: the file now equals scriviKv of the document's current model, the one
        // with numTerminali 5.
        QVERIFY(frame_->salvaDocumento(kv, false));
        QVERIFY(si.finito());
        QVERIFY(leggiFile(file.toStdString(), suDisco));
        QVERIFY(suDisco == scriviKv(kv->modello()));
        // Saved by this document: the next save asks nothing.
        kv->segnaModificato();
        QVERIFY(frame_->salvaDocumento(kv, false));

        // Read-only: refused, the file stays.
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0444) == 0);
        kv->modello().numTerminali = 6;
        Copione sola;
        sola.poi(Copione::messaggio(nullptr, &testo));
        QVERIFY(!frame_->salvaDocumento(kv, false));
        QVERIFY2(testo.contains("il file è di sola lettura"), qPrintable(testo));
        std::vector<uint8_t> dopo;
        QVERIFY(leggiFile(file.toStdString(), dopo));
        QVERIFY(dopo == suDisco);
    }

    // Three rows: the right code confirmed opens the file, the wrong code "12" is refused, and the
    // right code typed but cancelled is refused as well.
    void codiceProtezione_data() {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<bool>("conferma");
        QTest::addColumn<bool>("apre");
        QTest::newRow("giusto") << "999999999" << true << true;
        QTest::newRow("errato") << "12" << true << false;
        QTest::newRow("annullato") << "999999999" << false << false;
    }
    // The file is saved with codiceFile 999999999 and reopened while a second document holds
    // unsaved changes; the code dialog appears in every row, and a refusal shows "Codice file
    // mancante o errato" under the title "Fine programma" yet closes neither the frame nor that
    // other document.
    void codiceProtezione() {
        QFETCH(QString, digitato);
        QFETCH(bool, conferma);
        QFETCH(bool, apre);
        // A protected file saved from one document...
        auto* kv = static_cast<DocumentoKv*>(frame_->nuovoDocumento(0));
        const QString file = cartella_ + "/protetto.kv";
        kv->modello().codiceFile = 999999999;
        kv->impostaPercorso(file);
        QVERIFY(frame_->salvaDocumento(kv, false));
        QVERIFY(frame_->chiudiDocumento(kv));
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));
        // ...while another document holds unsaved changes.
        Documento* altro = frame_->nuovoDocumento(0);
        altro->segnaModificato();

        QString titolo, testo;
        Copione c;
        c.poi([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Richiesta codice protezione file"));
            Copione::scrivi(w, "codice", digitato);
            conferma ? Copione::ok(w) : Copione::annulla(w);
        });
        // The refusal message step is added only for refused rows, so in the opening row finito
        // proves the code dialog was the only dialog shown.
        if (!apre) c.poi(Copione::messaggio(&titolo, &testo));
        QCOMPARE(frame_->apriFile(file), apre);
        QVERIFY(c.finito());
        if (!apre) {
            QCOMPARE(titolo, QString("Fine programma"));
            QCOMPARE(testo, QString("Codice file mancante o errato"));
        }
        // Only the protected document is refused: the program and the other document stay.
        QCOMPARE(frame_->documenti().size(), size_t(apre ? 2 : 1));
        QVERIFY(altro->modificato());
    }

    // 1000000000 is one past the upper limit 999999999, so OK shows the range message and the same
    // dialog stays open; the next step enters 0, which is in range, so codiceFile goes from 55 to
    // 0 and the document is marked modified.
    void dialogoCodiceFileControllaIlRange() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        QString range;
        Copione c;
        c.poi([](QWidget* w) {
             Copione::scrivi(w, "codice", "1000000000");
             Copione::ok(w);
         })
            .poi(Copione::messaggio(nullptr, &range))
            .poi([](QWidget* w) {
                // The same dialog, still open after the range message.
                QCOMPARE(w->windowTitle(), QString("Codice protezione file su disco"));
                Copione::scrivi(w, "codice", "0");
                Copione::ok(w);
            });
        // Set to 55 first so that the final 0 can only come from the dialog's OK.
        v->documento().modello().codiceFile = 55;
        v->premi(1343);
        QCOMPARE(range, QString("Immettere un valore integer compreso tra 0 e 999999999."));
        QCOMPARE(v->documento().modello().codiceFile, 0u);
        QVERIFY(v->documento().modificato());
    }

    // Each row picks the panel type, the button pressed, the number field it reads and the number;
    // "korval esp 17", for example, selects Korval, writes 17 into field 1122 and presses 1062,
    // which refuses with the expansion-too-high message, while 16 on the row before opens the
    // editor.
    void controlliNumeroPeriferica_data() {
        QTest::addColumn<int>("tipo");  // 0 Korval, 1 Korval lite, 2 Vestra
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<int>("campo");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("messaggio");  // empty: the editor opens with the number
        const QString espAlta = "Espansione di numero troppo alto. Non prevista dal sistema.";
        const QString termAlto = "Terminale di numero troppo alto. Non previsto dal sistema.";
        QTest::newRow("korval esp 16") << 0 << 1062 << 1122 << 16 << "";
        QTest::newRow("korval esp 17") << 0 << 1062 << 1122 << 17 << espAlta;
        QTest::newRow("lite esp 3") << 1 << 1063 << 1122 << 3 << espAlta;
        QTest::newRow("vestra esp 256") << 2 << 1062 << 1122 << 256 << "";
        QTest::newRow("esp 0") << 0 << 1062 << 1122 << 0
                               << "Nessuna espansione é stata selezionata";
        QTest::newRow("lite uto 3") << 1 << 1076 << 1075 << 3 << espAlta;
        QTest::newRow("korval terminale 5") << 0 << 1085 << 1084 << 5 << "";
        QTest::newRow("lite terminale 5") << 1 << 1085 << 1084 << 5 << termAlto;
        QTest::newRow("korval terminale 33") << 0 << 1086 << 1084 << 33 << termAlto;
        QTest::newRow("terminale 0")
            << 2 << 1087 << 1084 << 0 << "Nessun terminale é stato selezionato";
        QTest::newRow("orizzonte vestra")
            << 2 << 1103 << 1084 << 1 << "Terminale non disponibile su VESTRA.";
        QTest::newRow("orizzonte lite 4") << 1 << 1103 << 1084 << 4 << "";
        QTest::newRow("lite sirena 3")
            << 1 << 1459 << 1461 << 3 << "Sirena di numero troppo alto. Non previsto dal sistema.";
        // Numbers outside a field's range, 9 for a siren and 0 for an ARC module, get the generic
        // integer message naming the limits 1 to 8 and 1 to 128.
        QTest::newRow("sirena 9 fuori range")
            << 0 << 1459 << 1461 << 9 << "Immettere un valore integer compreso tra 1 e 8.";
        QTest::newRow("arc 128") << 0 << 1463 << 1465 << 128 << "";
        QTest::newRow("arc 0 fuori range")
            << 0 << 1463 << 1465 << 0 << "Immettere un valore integer compreso tra 1 e 128.";
    }
    // registraEditore swaps the editor behind the pressed button for a lambda that records the
    // number it was asked for and, for four of the buttons, the record the model made current; the
    // default branch just mirrors numero - 1, so rows for other buttons only check the number.
    void controlliNumeroPeriferica() {
        QFETCH(int, tipo);
        QFETCH(int, pulsante);
        QFETCH(int, campo);
        QFETCH(int, numero);
        QFETCH(QString, messaggio);
        int ricevuto = -1;
        size_t recordCorrente = 999;
        // The lambda captures locals by reference and QCOMPARE returns from the test on failure,
        // so the registration is removed right after the press, before any check, and no editor is
        // left pointing at dead locals for later tests.
        registraEditore(pulsante, [&](const RichiestaEditore& r) {
            ricevuto = r.numero;
            const DocumentoTalven& m = r.documento.modello();
            switch (pulsante) {
                case 1062:
                    // Expansions keep separate tables for Vestra and Korval, so the current record
                    // is read from the one matching the model's panel type.
                    recordCorrente = m.eVestra() ? m.espansioniInputVestra.recordCorrente
                                                 : m.espansioniInputKorval.recordCorrente;
                    break;
                case 1103:
                    recordCorrente = m.terminaliOrizzonte.recordCorrente;
                    break;
                case 1085:
                    recordCorrente = m.terminali.recordCorrente;
                    break;
                case 1463:
                    recordCorrente = m.moduliArc.recordCorrente;
                    break;
                default:
                    recordCorrente = size_t(numero - 1);
            }
        });
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        auto& m = v->documento().modello();
        // Every number is in use: a number past the count asks first (PerifericaOltreNumeroTest).
        for (uint16_t DocumentoTalven::*n :
             {&DocumentoTalven::numEspansioniInput, &DocumentoTalven::numEspansioniOutput,
              &DocumentoTalven::numTerminali, &DocumentoTalven::numSirene,
              &DocumentoTalven::numModuliArc})
            m.*n = 256;
        // The radio button for the row's panel type is clicked before the number is written: 1661
        // for Korval, 1663 for Korval lite, 1662 for Vestra.
        static_cast<QAbstractButton*>(v->controllo(tipo == 0   ? 1661
                                                   : tipo == 1 ? 1663
                                                               : 1662))
            ->click();
        scriviNelControllo(v, campo, numero);
        const QString mostrato = premiLeggendo(v, pulsante);
        registraEditore(pulsante, nullptr);
        // An empty expected message means the editor opened with the typed number and with the
        // model's current record at number - 1, so Vestra 256 gives record 255; any message means
        // the editor never ran and ricevuto keeps -1.
        QCOMPARE(mostrato, messaggio);
        if (messaggio.isEmpty()) {
            QCOMPARE(ricevuto, numero);
            QCOMPARE(recordCorrente, size_t(numero - 1));
        } else {
            QCOMPARE(ricevuto, -1);
        }
    }

    // Buttons 1080 and 1344 always answer with a fixed message; a section whose editor is not
    // registered names itself, box type included, in a message; menu commands stay disabled until
    // a procedure registers for them.
    void pulsantiSenzaEditoreESpeciali() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        QCOMPARE(premiLeggendo(v, 1080),
                 QString("Non sono al momento previste ulteriori programmazioni per le "
                         "espansioni UTO/UTRA"));
        QVERIFY(premiLeggendo(v, 1344).startsWith("Prima di entrare nelle procedure di test"));
        // A section without its editor says which one is missing, box included.
        v->documento().modello().numEspansioniInput = 1;
        QCOMPARE(premiLeggendo(v, 1062),
                 QString("La programmazione di \"Inputs (Espansioni Ibo / Ibra)\" non è ancora "
                         "disponibile in questa versione di Talven."));
        // Later menu commands are present and disabled until their procedures register.
        for (int id : {32772, 32773, 32781, 32790, 32774, 32782, 32786, 32810, 32811})
            QVERIFY2(!frame_->azione(id)->isEnabled(), qPrintable(QString::number(id)));
        // The command is registered, then checked on a newly opened document, and unregistered
        // with nullptr at the end so later tests see it disabled again.
        registraComandoProgrammazione(32790, [](QWidget*, DocumentoKv&) {});
        frame_->nuovoDocumento(0);
        QVERIFY(frame_->azione(32790)->isEnabled());
        registraComandoProgrammazione(32790, nullptr);
    }

    // With the Vestra image chosen the name goes to progVestra at offset 4, 80 bytes, while
    // progKorval keeps its 80 '?' bytes.
    void nomeSistema() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        DocumentoKv& d = v->documento();
        static_cast<QAbstractButton*>(v->controllo(1662))->click();  // the Vestra image
        // Worked length: "Villa Rossi è" is 13 characters, plus 80 'x' makes 93; stored it becomes
        // "Villa Rossi e" followed by 67 'x', exactly 80.
        const QString lungo = QString("Villa Rossi è") + QString(80, 'x');
        Copione c;
        QString suggerimento;
        c.poi([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Nome sistema"));
            auto* e = w->findChild<QLineEdit*>("nome");
            suggerimento = e->toolTip();
            // Raising the edit's limit to 200 lets all 93 characters reach OK, so the cut to 80
            // must come from the storing code and not from the edit.
            e->setMaxLength(200);  // as if pasted past the edit's own limit
            e->setText(lungo);
            Copione::ok(w);
        });
        v->premi(1341);
        // Cut to 80 characters; the accented letter is stored as its base letter, as the
        // field's tooltip says.
        QVERIFY(suggerimento.contains("senza accento"));
        const std::string atteso = "Villa Rossi e" + std::string(67, 'x');
        QCOMPARE(d.modello().progVestra.testo(4, 80), atteso);
        QCOMPARE(d.modello().progKorval.testo(4, 80), std::string(80, '?'));
        auto* campo = static_cast<QLineEdit*>(v->controllo(1000));
        QCOMPARE(campo->text(), QString::fromStdString(atteso));
        // Shown from its start, in a field that looks read-only and takes no Tab stop.
        QCOMPARE(campo->cursorPosition(), 0);
        QVERIFY(!(campo->focusPolicy() & Qt::TabFocus));
        QVERIFY(d.modificato());
    }

    // Typed as the keyboard delivers it, a name keeps its case: an accented capital is stored as
    // its capital, an accented small letter as its small letter, what the panel cannot show as a
    // blank.
    void nomeSistemaDigitatoTieneLeMaiuscole() {
        // digita sends key events with Shift on capitals, unlike setText; "ÀLBA" becomes "ALBA",
        // "È" becomes "E", "più" becomes "piu", and the space, ß and Æ become three blanks, so the
        // expected text ends "piu" and three spaces and is padded with blanks to 80.
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        Copione c;
        c.poi([&](QWidget* w) {
            auto* e = w->findChild<QLineEdit*>("nome");
            e->clear();
            e->setFocus();
            talven::test::digita(e, QString::fromUtf8("CASA ROSSI VIA ÀLBA 3 È più ßÆ"));
            Copione::ok(w);
        });
        v->premi(1341);
        const std::string atteso = "CASA ROSSI VIA ALBA 3 E piu   ";
        QCOMPARE(v->documento().modello().progKorval.testo(4, 80),
                 atteso + std::string(80 - atteso.size(), ' '));
    }

    // Offsets 12578 and 15939 of progKorval hold one bit per terminal, bit 0 for terminal 1: 0x5
    // sets terminals 1 and 3, so t1 and t3 start ticked, and ticking t32 adds bit 31, giving
    // 0x80000005.
    void insiemiDiTerminali() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        DocumentoKv& d = v->documento();
        d.modello().progKorval.scrivi32(12578, 0x5);
        d.modello().progKorval.scrivi32(15939, 0x30);  // terminals 5 and 6
        Copione c;
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Scelta terminali in abbinamento"));
            QVERIFY(w->findChild<QCheckBox*>("t1")->isChecked());
            QVERIFY(!w->findChild<QCheckBox*>("t2")->isChecked());
            QVERIFY(w->findChild<QCheckBox*>("t3")->isChecked());
            w->findChild<QCheckBox*>("t32")->setChecked(true);
            Copione::ok(w);
        });
        v->premi(1093);
        QCOMPARE(d.modello().progKorval.leggi32(12578), 0x80000005u);
        // On Korval lite only terminals 1..4 can be chosen; the others keep their state.
        static_cast<QAbstractButton*>(v->controllo(1663))->click();
        c.poi([](QWidget* w) {
            QVERIFY(!w->findChild<QCheckBox*>("t5")->isEnabled());
            QVERIFY(w->findChild<QCheckBox*>("t4")->isEnabled());
            w->findChild<QCheckBox*>("t2")->setChecked(true);
            Copione::ok(w);
        });
        v->premi(1104);
        QCOMPARE(d.modello().progKorval.leggi32(15939), 0x32u);
        // Reset clears, Cancel writes nothing.
        c.poi([](QWidget* w) {
            Copione::clicca(w->findChild<QPushButton*>("reset"));
            QTimer::singleShot(20, w, [w] { Copione::annulla(w); });
        });
        v->premi(1104);
        QCOMPARE(d.modello().progKorval.leggi32(15939), 0x32u);
    }

    // Clicking 1662 makes tipoCentrale 1 and changes which controls are enabled; clicking 1663
    // then sets versioneLite 1 with another set of enabled controls; neither switch marks the
    // document modified.
    void cambioTipoCentrale() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        DocumentoKv& d = v->documento();
        auto attivo = [v](int id) { return v->controllo(id)->isEnabled(); };
        QVERIFY(attivo(1459) && attivo(1463) && attivo(1074) && !attivo(1099) && !attivo(1455));
        static_cast<QAbstractButton*>(v->controllo(1662))->click();
        QCOMPARE(d.modello().tipoCentrale, uint8_t(1));
        QVERIFY(!attivo(1459) && !attivo(1461) && !attivo(1463) && !attivo(1082));
        QVERIFY(attivo(1099) && attivo(1455) && attivo(1057) && attivo(1050));
        QVERIFY(!attivo(1344) && !attivo(1728));
        static_cast<QAbstractButton*>(v->controllo(1663))->click();
        QCOMPARE(d.modello().versioneLite, 1u);
        QVERIFY(!attivo(1050) && !attivo(1305) && !attivo(1074) && !attivo(1463));
        QVERIFY(attivo(1459) && attivo(1728) && !attivo(1099));
        QVERIFY(!d.modificato());
    }

    // With a Pluralis communicator present the telmod box is disabled in the dialog; the counts
    // entered reach the model, field 1061 shows 3 and field 1458 shows "PLURALIS".
    void periferiche() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        DocumentoKv& d = v->documento();
        d.modello().presenzaComunicatore = kComunicatorePluralis;
        d.aggiornaViste();
        Copione c;
        c.poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Numero periferiche connesse"));
            QVERIFY(!w->findChild<QCheckBox*>("telmod")->isEnabled());
            Copione::scrivi(w, "ibra", "3");
            Copione::scrivi(w, "sirene", "2");
            Copione::ok(w);
        });
        v->premi(1342);
        QCOMPARE(d.modello().numEspansioniInput, uint16_t(3));
        QCOMPARE(d.modello().numSirene, uint16_t(2));
        // A Pluralis stays a Pluralis when the box stays ticked.
        QCOMPARE(d.modello().presenzaComunicatore, kComunicatorePluralis);
        QCOMPARE(static_cast<QLineEdit*>(v->controllo(1061))->text(), QString("3"));
        QCOMPARE(static_cast<QLineEdit*>(v->controllo(1458))->text(), QString("PLURALIS"));
        QVERIFY(d.modificato());
    }

    // Button 1728 opens the notes dialog; modificaRiga is called through a zero timer so this step
    // returns before the nested Nota dialog opens, letting the next step answer it. Row 4 is
    // "Indirizzo 5" and its note lands at index 4 while its neighbours keep kNotaPredefinita.
    void notaDiUnTerminale() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        DocumentoKv& d = v->documento();
        Copione c;
        c.poi([](QWidget* w) {
             auto* note = static_cast<CDialogNote*>(w);
             note->lista(0)->setCurrentRow(4);
             QTimer::singleShot(0, note, [note] { note->modificaRiga(0); });
         })
            .poi([](QWidget* w) {
                QCOMPARE(w->windowTitle(), QString("Nota"));
                Copione::scrivi(w, "nota", "ingresso\tcorridoio");
                Copione::ok(w);
            })
            .poi([](QWidget* w) {
                // Back in the notes dialog, its list filled again.
                auto* note = static_cast<CDialogNote*>(w);
                QCOMPARE(note->lista(0)->item(4)->text(),
                         QString("Indirizzo 5\tingresso\tcorridoio"));
                Copione::ok(w);
            });
        v->premi(1728);
        const auto& n = d.modello().annotazioni.noteTerminali;
        QCOMPARE(n[4], std::string("ingresso\tcorridoio"));
        QCOMPARE(n[3], std::string(kNotaPredefinita));
        QCOMPARE(n[5], std::string(kNotaPredefinita));
        // Field 1769 shows the note of the terminal typed into 1084: terminal 5 is index 4, and 33
        // reads "Non disponibile".
        scriviNelControllo(v, 1084, 5);
        QCOMPARE(static_cast<QLineEdit*>(v->controllo(1769))->text(),
                 QString("ingresso\tcorridoio"));
        scriviNelControllo(v, 1084, 33);
        QCOMPARE(static_cast<QLineEdit*>(v->controllo(1769))->text(), QString("Non disponibile"));
    }

    // Input expansion 2, list 1 row 1, opens "Annotazioni Ibo248" with six outputs; its third
    // output note lands at 6 × 1 + 2 = 8, six slots per expansion. Cancelling the notes dialog at
    // the end drops the general note "quadro garage", which stays kNotaPredefinita, while the
    // output note confirmed with its own OK stays and the document is modified.
    void notaUscitaEspansioneSopravviveAdAnnulla() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        DocumentoKv& d = v->documento();
        // Set by the first step and read by the last, both through by-reference captures, to check
        // the notes list once the expansion dialog has closed.
        CDialogNote* note = nullptr;
        Copione c;
        c.poi([&](QWidget* w) {
             note = static_cast<CDialogNote*>(w);
             note->lista(1)->setCurrentRow(1);  // input expansion 2
             QTimer::singleShot(0, note, [note] { note->modificaRiga(1); });
         })
            .poi([](QWidget* w) {
                QCOMPARE(w->windowTitle(), QString("Annotazioni Ibo248"));
                Copione::scrivi(w, "generale", "quadro garage");
                auto* uscite = w->findChild<QListWidget*>("uscite");
                QCOMPARE(uscite->count(), 6);
                uscite->setCurrentRow(2);
                QTimer::singleShot(
                    0, w, [w] { static_cast<CDialogNoteEspansione*>(w)->modificaUscita(); });
            })
            .poi([](QWidget* w) {
                Copione::scrivi(w, "nota", "sirena esterna");
                Copione::ok(w);
            });
        c.poi([](QWidget* w) {
             auto* uscite = w->findChild<QListWidget*>("uscite");
             QCOMPARE(uscite->item(2)->text(), QString("Uscita n. 3\tsirena esterna"));
             Copione::ok(w);
         }).poi([&](QWidget* w) {
            QCOMPARE(note->lista(1)->item(1)->text(), QString("Indirizzo 2\tquadro garage"));
            Copione::annulla(w);
        });
        v->premi(1728);
        const Annotazioni& a = d.modello().annotazioni;
        QCOMPARE(a.noteUsciteEspansioniInput[6 + 2], std::string("sirena esterna"));
        QCOMPARE(a.noteUsciteEspansioniInput[6 + 1], std::string(kNotaPredefinita));
        QCOMPARE(a.noteEspansioniInput[1], std::string(kNotaPredefinita));
        QVERIFY(d.modificato());
    }

    // modificaRiga(5) runs with no row chosen, so the dialog answers with a message instead of
    // opening a note, and Cancel leaves the document unmodified.
    void notaSenzaSelezione() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        QString testo;
        Copione c;
        c.poi([](QWidget* w) {
             auto* note = static_cast<CDialogNote*>(w);
             QTimer::singleShot(0, note, [note] { note->modificaRiga(5); });
         })
            .poi(Copione::messaggio(nullptr, &testo))
            .poi(Copione::annulla);
        v->premi(1728);
        QCOMPARE(testo, QString("Nessun numero telefonico è stato selezionato"));
        QVERIFY(!v->documento().modificato());
    }

    // What a write does first is chosen in "Setup Talven" and kept with the preferences.
    void setupTalvenAnteprimaEBackup() {
        preferenze() = Preferenze{};
        bool spuntate = false;
        Copione c;
        c.poi([&](QWidget* w) {
            auto* a = w->findChild<QCheckBox*>("anteprimaInvio");
            auto* b = w->findChild<QCheckBox*>("backupInvio");
            spuntate = a && b && a->isChecked() && b->isChecked();
            a->setChecked(false);
            Copione::ok(w);
        });
        frame_->azione(32784)->trigger();
        QVERIFY(spuntate);
        QVERIFY(!preferenze().anteprimaInvio);
        QVERIFY(preferenze().backupInvio);
        QVERIFY(preferenzeDaTesto(testoPreferenze(preferenze())).anteprimaInvio == false);
        // Cancel changes nothing.
        c.poi([](QWidget* w) {
            w->findChild<QCheckBox*>("backupInvio")->setChecked(false);
            Copione::annulla(w);
        });
        frame_->azione(32784)->trigger();
        QVERIFY(preferenze().backupInvio);
        // The global preferences are reset here because init resets only the settings, so later
        // tests start from default preferences.
        preferenze() = Preferenze{};
    }

    // The steps are consumed in call order: the first 1343 press, the Setup dialog, then the
    // second 1343 press; choosing English sets lingua to 1, after which dialogs are titled in
    // English and the OK button reads "OK", while the main form's button 1343 keeps "Codice file".
    void ingleseDopoSetupTalven() {
        frame_->nuovoDocumento(0);
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        QString prima, dopo;
        Copione c;
        c.poi([&](QWidget* w) {
             prima = w->windowTitle();
             Copione::annulla(w);
         })
            .poi([](QWidget* w) {
                QCOMPARE(w->windowTitle(), QString("Setup Talven"));
                w->findChild<QRadioButton*>("english")->setChecked(true);
                Copione::ok(w);
            })
            .poi([&](QWidget* w) {
                dopo = w->windowTitle();
                auto* box = w->findChild<QDialogButtonBox*>();
                QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QString("OK"));
                Copione::annulla(w);
            });
        v->premi(1343);
        frame_->azione(32784)->trigger();
        QCOMPARE(impostazioni().lingua, uint8_t(1));
        v->premi(1343);
        QCOMPARE(prima, QString("Codice protezione file su disco"));
        QCOMPARE(dopo, QString("Disk file protection code"));
        // The form's other dialogs follow too.
        QStringList titoli;
        // Each press gets its own step armed just before it, and the titles are collected by
        // reference in press order.
        for (int id : {1341, 1342}) {
            c.poi([&](QWidget* w) {
                titoli << w->windowTitle();
                Copione::annulla(w);
            });
            v->premi(id);
        }
        QCOMPARE(titoli, QStringList({"System name", "Connected peripherals"}));
        // The main form keeps its Italian captions.
        QCOMPARE(static_cast<QPushButton*>(v->controllo(1343))->text(), QString("Codice file"));
    }

    // A document opens sized to its form when the frame has room for it, maximised when not;
    // maximising or restoring a window is remembered for the next ones, also after a restart.
    void finestraSullaFormaOIngrandita() {
        // At 1700 × 1300 the frame has room for the form, so the window opens at dimensioneForma
        // with no scroll bars; maximising by hand sets finestreIngrandite, which the next document
        // follows and a second frame built in the block also reads, while restoring clears it.
        frame_->resize(1700, 1300);
        QVERIFY(!frame_->finestreIngrandite());
        frame_->nuovoDocumento(0);
        CChildFrame* f = frame_->finestraAttiva();
        QVERIFY(!f->isMaximized());
        QCOMPARE(f->size(), f->dimensioneForma());
        auto* scorrimento = f->findChild<QScrollArea*>();
        QTRY_VERIFY(scorrimento->isVisible());
        QTRY_VERIFY(!scorrimento->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(!scorrimento->verticalScrollBar()->isVisible());
        // The events window too: every button in view.
        frame_->nuovoDocumento(1);
        CChildFrame* e = frame_->finestraAttiva();
        QVERIFY(!e->isMaximized());
        QCOMPARE(e->size(), e->dimensioneForma());

        e->showMaximized();
        QTRY_VERIFY(frame_->finestreIngrandite());
        frame_->nuovoDocumento(0);
        QVERIFY(frame_->finestraAttiva()->isMaximized());
        // The short wait lets pending events run before checking that a window opened maximised by
        // the program did not clear the remembered choice.
        QTest::qWait(20);
        QVERIFY(frame_->finestreIngrandite());
        {
            CMainFrame riaperto(tipiDocumento());
            QVERIFY(riaperto.finestreIngrandite());
        }
        frame_->finestraAttiva()->showNormal();
        QTRY_VERIFY(!frame_->finestreIngrandite());

        // A frame too small for the form.
        frame_->resize(640, 420);
        // At 640 × 420 the form does not fit, so the window opens maximised without setting
        // finestreIngrandite.
        frame_->nuovoDocumento(0);
        QVERIFY(frame_->finestraAttiva()->isMaximized());
        QVERIFY(!frame_->finestreIngrandite());  // the program's doing, not the person's choice
    }

    // "Sovrapponi" keeps each window at its form's size, one title bar further each time; in a
    // frame too small for that, each window is cut to the area and none reaches outside it.
    void sovrapponiTieneLaDimensioneDellaForma() {
        // One window is maximised first so the cascade command 57650 must also restore it; the
        // step is read from the second window's y in activation order, window i sits at (i × step,
        // i × step) at its form size, and the active window is the last in that order.
        frame_->resize(1700, 1300);
        frame_->nuovoDocumento(0);
        frame_->nuovoDocumento(1);
        frame_->nuovoDocumento(0);
        frame_->finestraAttiva()->showMaximized();
        frame_->azione(57650)->trigger();
        const auto lista = frame_->area()->subWindowList(QMdiArea::ActivationHistoryOrder);
        QCOMPARE(lista.size(), 3);
        const int passo = lista[1]->y();
        QVERIFY(passo > 10);
        for (int i = 0; i < lista.size(); ++i) {
            auto* f = static_cast<CChildFrame*>(lista[i]);
            QVERIFY(!f->isMaximized());
            QCOMPARE(f->pos(), QPoint(i * passo, i * passo));
            QCOMPARE(f->size(), f->dimensioneForma());
        }
        QCOMPARE(frame_->finestraAttiva(), lista.back());

        // After shrinking to 900 × 640 every window must lie inside the viewport, its size being
        // the form size cut to what remains past its offset; in a viewport of 880 × 600, a window
        // at (30, 30) is at most 850 × 570.
        frame_->resize(900, 640);
        QTest::qWait(20);
        frame_->azione(57650)->trigger();
        const QRect area(QPoint(0, 0), frame_->area()->viewport()->size());
        for (QMdiSubWindow* w : frame_->area()->subWindowList()) {
            auto* f = static_cast<CChildFrame*>(w);
            QVERIFY(area.contains(f->geometry()));
            QCOMPARE(f->size(),
                     f->dimensioneForma().boundedTo(area.size() - QSize(f->x(), f->y())));
        }
    }

    // The menu accelerators work with the focus in a line edit: Ctrl+A opens, it does not
    // select. Ctrl+F4 closes the active window; the Procedure bar never takes the focus by
    // itself; the Finestra menu lists the windows.
    void acceleratoriConIlFuocoInUnCampo() {
        // The Procedure field takes no Tab focus and must not hold focus once the frame is active.
        auto* procedure = frame_->findChild<QLineEdit*>("campoProcedure");
        QVERIFY(!(procedure->focusPolicy() & Qt::TabFocus));
        frame_->nuovoDocumento(0);
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        QVERIFY(QApplication::focusWidget() != procedure);
        auto* numero = static_cast<QLineEdit*>(test::vistaFinestraAttiva(*frame_)->controllo(1122));
        numero->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), numero);
        QString titolo;
        Copione c;
        c.poi([&](QWidget* w) {
            titolo = w->windowTitle();
            Copione::annulla(w);
        });
        // Ctrl+A goes to line edit 1122, yet the frame's "Apri" shortcut wins over the edit's
        // select-all: the Apri dialog opens and no text ends up selected.
        QTest::keyClick(numero, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(titolo, QString("Apri"));
        QVERIFY(!numero->hasSelectedText());

        frame_->nuovoDocumento(0);
        QMenu* finestra = nullptr;
        for (QAction* a : frame_->menuBar()->actions())
            if (a->text() == "Fi&nestra") finestra = a->menu();
        QVERIFY(finestra);
        // aboutToShow is emitted by hand before reading the menu, which then holds the window
        // entries; they are told apart by the talven_finestra property, and the checked one is the
        // active window.
        emit finestra->aboutToShow();
        QStringList voci;
        QAction* prima = nullptr;
        for (QAction* a : finestra->actions()) {
            if (!a->property("talven_finestra").toBool() || a->isSeparator()) continue;
            voci << a->text() + (a->isChecked() ? " *" : "");
            if (!prima) prima = a;
        }
        QCOMPARE(voci, QStringList({"&1 Orsa centrali setup1", "&2 Orsa centrali setup2 *"}));
        prima->trigger();
        QCOMPARE(frame_->documentoAttivo()->titolo(), QString("Orsa centrali setup1"));

        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        // Ctrl+F4 closes the active window, here setup1's after the menu activated it, leaving
        // setup2.
        QTest::keyClick(frame_.get(), Qt::Key_F4, Qt::ControlModifier);
        QTRY_COMPARE(frame_->documenti().size(), size_t(1));
        QCOMPARE(frame_->documentoAttivo()->titolo(), QString("Orsa centrali setup2"));
    }

    // Qt's own texts follow the program's language: Italian standard buttons in the Italian
    // program, English ones otherwise.
    void testiDiQtNellaLinguaDelProgramma() {
        // pulsanteSi builds a fresh box after each language switch, so the Yes text reflects the
        // translation applicaTraduzioniQt has just applied.
        auto pulsanteSi = [] {
            QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
            return box.button(QMessageBox::Yes)->text();
        };
        impostazioni().lingua = 0;
        QVERIFY(applicaTraduzioniQt());
        QCOMPARE(pulsanteSi(), QString("&Sì"));
        impostazioni().lingua = 1;
        QVERIFY(applicaTraduzioniQt());
        QCOMPARE(pulsanteSi(), QString("&Yes"));
    }

    // No dialog narrower than its title: the ordinary ones and the message boxes.
    void dialoghiLarghiQuantoIlTitolo() {
        // The title rule is installed before both dialogs; the plain dialog holds only a
        // one-letter label, so its width must come from the title, and the message box is measured
        // inside the Copione step while it is shown.
        installaLarghezzaTitoli();
        QDialog d(frame_.get());
        d.setWindowTitle("Selezione porta di comunicazione");
        auto* l = new QVBoxLayout(&d);
        l->addWidget(new QLabel("x"));
        d.show();
        QVERIFY(d.width() >= larghezzaPerTitolo(&d));
        int larghezza = 0, serve = 0;
        Copione c;
        c.poi([&](QWidget* w) {
            larghezza = w->width();
            serve = larghezzaPerTitolo(w);
            Copione::ok(w);
        });
        mostraMessaggio(frame_.get(), "Comando non eseguibile oppure non previsto", "x",
                        Icona::Errore);
        QVERIFY(serve > 0);
        QVERIFY2(larghezza >= serve, qPrintable(QString("%1 < %2").arg(larghezza).arg(serve)));
    }

    // testoMemoria must be a positive number of KB, testoDisco a free-space figure for the
    // temporary folder and "Non disponibile" for a path that does not exist; the About box, action
    // 57664, shows that same memory text and keeps "Talven Versione 8.20" beside kVersioneTalven.
    void informazioniConCifreVere() {
        QVERIFY(QRegularExpression("^[1-9][0-9]* KB$").match(testoMemoria()).hasMatch());
        QVERIFY2(
            QRegularExpression("^[0-9]+ KB liberi su /").match(testoDisco(cartella_)).hasMatch(),
            qPrintable(testoDisco(cartella_)));
        QCOMPARE(testoDisco(cartella_ + "/non-esiste"), QString("Non disponibile"));
        Copione c;
        QString memoria;
        QStringList righe;
        c.poi([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Informazioni Talven"));
            memoria = w->findChild<QLabel*>("memoria")->text();
            for (QLabel* l : w->findChildren<QLabel*>()) righe << l->text();
            Copione::ok(w);
        });
        frame_->azione(57664)->trigger();
        QCOMPARE(memoria, testoMemoria());
        // The box's own text stays; the build's version, the package's, is added beside it.
        QVERIFY(righe.contains("Talven Versione 8.20"));
        QVERIFY2(righe.contains(QString("Versione del pacchetto: ") + kVersioneTalven),
                 qPrintable(righe.join('|')));
    }

    // Reads TALVEN_SCREENSHOTS directly and skips when it is unset; the window is maximised and
    // given 200 ms before the grab.
    void schermataVistaPrincipale() {
        // With TALVEN_SCREENSHOTS set, the form is saved as a picture for the screenshot script.
        const QByteArray cartella = qgetenv("TALVEN_SCREENSHOTS");
        if (cartella.isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        frame_->resize(1500, 980);
        auto* d = static_cast<DocumentoKv*>(frame_->nuovoDocumento(0));
        d->modello().numEspansioniInput = 4;
        d->modello().numTerminali = 6;
        d->modello().presenzaComunicatore = kComunicatoreVocalis;
        d->aggiornaViste();
        frame_->finestraAttiva()->showMaximized();
        QTest::qWait(200);
        QVERIFY(frame_->grab().save(QString(cartella) + "/vista-principale.png"));
        // The dialogs of the form, each as it opens.
        CMainView* v = test::vistaFinestraAttiva(*frame_);
        for (auto [id, nome] :
             {std::pair{1728, "note"}, {1342, "periferiche"}, {1341, "nome-sistema"}}) {
            Copione c;
            // nome is copied into the step as a QString, so each dialog's picture gets its own
            // file name when the step runs inside premi.
            c.poi([&, nome = QString(nome)](QWidget* w) {
                QTest::qWait(50);
                w->grab().save(QString(cartella) + "/dialogo-" + nome + ".png");
                Copione::annulla(w);
            });
            v->premi(id);
        }
        Copione c;
        c.poi([&](QWidget* w) {
            QTest::qWait(50);
            w->grab().save(QString(cartella) + "/dialogo-informazioni.png");
            Copione::ok(w);
        });
        frame_->azione(57664)->trigger();
    }
};

TALVEN_QTEST(WorkstationTest)
#include "WorkstationTest.moc"
