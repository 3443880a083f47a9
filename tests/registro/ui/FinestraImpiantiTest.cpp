// The "Impianti" window in the workstation: the table filters as one types, a double-click opens
// the site's document with its link active and says so on the status bar, a read from
// talven-panel lands in the site's history, the open document becomes a new site, and a damaged
// register is reported while the workstation goes on.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "Automa.h"
#include "Copione.h"
#include "PanelProcesso.h"
#include "Paths.h"
#include "RegistroGenerato.h"
#include "Schermate.h"
#include "app/Impostazioni.h"
#include "app/MappaPorte.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "app/ui/TipiDocumento.h"
#include "model/FileKv.h"
#include "model/MappaImmagine.h"
#include "registro/ImprontaDocumento.h"
#include "registro/RegistroSqlite.h"
#include "registro/ui/CDialogImpianto.h"
#include "registro/ui/CDialogStoriaImpianto.h"
#include "registro/ui/ComandiRegistro.h"
#include "registro/ui/FinestraImpianti.h"
#include "registro/ui/ImpiantoAttivo.h"
#include "registro/ui/ModelloImpianti.h"
#include "registro/ui/RegistroWorkstation.h"
#include "text/CampiTesto.h"
#include "transfer/ui/CDialogSceltaProgrammazioni.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "workstation/Registrazioni.h"

using namespace talven;
using talven::test::Automa;
using talven::test::Copione;
using talven::test::PanelProcesso;

namespace {

// A .kv file whose system name is `nome`.
std::string fileKv(const std::string& cartella, const char* nome) {
    // Builds a reset document whose only change is `nome` in the Korval system-name field,
    // serializes it with scriviKv and writes the bytes to `<cartella>/<nome>.kv`. The ofstream is
    // a temporary, so it is flushed and closed at the end of that statement, before the path is
    // returned and anything opens the file.
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    d->progKorval.scriviTesto(kMappaKorval.nomeSistema, kLunghezzaNomeSistema, nome);
    const std::string percorso = cartella + "/" + nome + ".kv";
    const auto dati = scriviKv(*d);
    std::ofstream(percorso, std::ios::binary)
        .write(reinterpret_cast<const char*>(dati.data()), std::streamsize(dati.size()));
    return percorso;
}

// Finds the link label on the status bar by its object name. A missing or hidden label gives an
// empty string, so tests compare against QString() to mean that no site link is being shown.
QString testoStato(CMainFrame& frame) {
    auto* l = frame.statusBar()->findChild<QLabel*>("collegamentoImpianto");
    return l && l->isVisible() ? l->text() : QString();
}

// Scans the model the view currently shows, which is the filtered one, comparing column 0 of each
// row. A name that is not among the visible rows gives -1.
int rigaDi(FinestraImpianti& f, const QString& nome) {
    QAbstractItemModel* m = f.tabella()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == nome) return r;
    return -1;
}

// Acts at the centre of the row's first cell, using a single click before the double-click as a
// real mouse does, so the row is already selected when the double-click arrives.
void doppioClic(FinestraImpianti& f, int riga) {
    QTableView* t = f.tabella();
    const QRect r = t->visualRect(t->model()->index(riga, 0));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

// Each test gets a fresh temporary folder, a reset workstation register, default settings and a
// new main frame, all built in init() and torn down in cleanup(). The register singleton and
// impostazioni() are process-wide, so this reset is what keeps one test's sites and links out of
// the next.
class FinestraImpiantiTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before any test: QSettings files go to a temporary folder rather than the user's
    // own, and the environment variables are set before registraFinestre() so that everything
    // built afterwards sees them.
    void initTestCase() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(talven::test::cartellaTemporanea()));
        ::setenv("TALVEN_SEGRETI", "registro", 1);
        ::setenv("TALVEN_LINK_TIME_SCALE", "0.05", 1);
        registraFinestre();
    }

    // XDG_DATA_HOME points at the new folder before the register singleton is reset and the frame
    // is built, so anything created afterwards works under this test's folder.
    void init() {
        cartella_ = talven::test::cartellaTemporanea();
        ::setenv("XDG_DATA_HOME", cartella_.c_str(), 1);
        RegistroWorkstation::istanza().reimposta();
        impostazioni() = Impostazioni{};
        frame_ = std::make_unique<CMainFrame>(tipiDocumento());
        frame_->show();
    }

    // The register is closed first, while the frame still exists, because closing it is what gives
    // the settings back the person's own link, as the double-click test checks. Documents are
    // marked unmodified so that destroying the frame finds nothing unsaved.
    void cleanup() {
        chiudiRegistroWorkstation();
        for (Documento* d : frame_->documenti()) d->segnaModificato(false);
        frame_.reset();
    }

    void laRicercaFiltraMentreSiScrive() {
        {
            // The block closes this handle before the window opens the register itself.
            auto r = apriRegistro(percorsoRegistro());
            Impianto a;
            a.nome = "Villa Rossi";
            a.cliente = "Mario Rossi";
            a.indirizzo = "Via Roma 1, Vicenza";
            r->aggiungi(a);
            // These three sites have only a name. Only "Villa Rossi" has a client and an address
            // to match against.
            for (const char* nome : {"Bar Sport", "Condominio Aurora", "Farmacia Rossini"}) {
                Impianto i;
                i.nome = nome;
                r->aggiungi(i);
            }
        }
        frame_->azione(IdComando::Impianti)->trigger();
        auto* f = frame_->findChild<FinestraImpianti*>();
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->tabella()->model()->rowCount(), 4);
        QCOMPARE(f->conteggio()->text(), QString("4 impianti"));
        // "ros" matches "Villa Rossi" (client "Mario Rossi") and "Farmacia Rossini", so 2 of 4.
        // The text then becomes "ros vic", and only the row whose address holds "Vicenza" is left.
        QTest::keyClicks(f->campoCerca(), "ros");
        QCOMPARE(f->tabella()->model()->rowCount(), 2);
        QCOMPARE(f->conteggio()->text(), QString("2 impianti su 4"));
        QTest::keyClicks(f->campoCerca(), " vic");
        QCOMPARE(f->tabella()->model()->rowCount(), 1);
        QCOMPARE(f->tabella()->model()->index(0, ModelloImpianti::Cliente).data().toString(),
                 QString("Mario Rossi"));
        // With "ros vicx" nothing matches. An empty table leaves nothing to open, so the "apri"
        // button is disabled.
        QTest::keyClicks(f->campoCerca(), "x");
        QCOMPARE(f->tabella()->model()->rowCount(), 0);
        QVERIFY(!f->findChild<QPushButton*>("apri")->isEnabled());
        f->campoCerca()->clear();
        QCOMPARE(f->tabella()->model()->rowCount(), 4);
        // A second "Impianti" brings the same window to the front.
        frame_->azione(IdComando::Impianti)->trigger();
        QCOMPARE(frame_->findChildren<FinestraImpianti*>().size(), qsizetype(1));
    }

    void ilDoppioClicApreIlDocumentoColSuoCollegamento() {
        const std::string documento = fileKv(cartella_, "Scuola Media");
        {
            auto r = apriRegistro(percorsoRegistro());
            Impianto i;
            i.nome = "Scuola";
            // The site's port (3) differs from the current setting (1), so the comparisons below
            // show that the site's link, and not the old setting, is the one applied.
            i.collegamento = {.vettore = Vettore::ModemPstn,
                              .portaSeriale = 3,
                              .dispositivo = "/dev/ttyUSB7",
                              .numeroModem = "0444 1"};
            // Links the document file just written to the site, so the double-click opens that
            // file rather than a new document.
            i.documenti.push_back(*osservaDocumento(documento));
            r->aggiungi(i);
        }
        // Language 1 is set before the double-click to show that opening a site leaves it alone.
        impostazioni().portaSeriale = 1;
        impostazioni().lingua = 1;
        auto* f = mostraFinestraImpianti(frame_.get());
        QVERIFY(f);
        doppioClic(*f, rigaDi(*f, "Scuola"));
        QCOMPARE(frame_->documenti().size(), size_t(1));
        QCOMPARE(frame_->documentoAttivo()->percorso(), QString::fromStdString(documento));
        QCOMPARE(impostazioni().modoCollegamento, uint8_t(ModemPstn));
        QCOMPARE(impostazioni().portaSeriale, uint8_t(3));
        QCOMPARE(impostazioni().lingua, uint8_t(1));  // the language is the person's
        // Opening the site also maps port 3 to the site's device. The end of this test checks that
        // this mapping is undone.
        QCOMPARE(dispositivoPorta(3), std::string("/dev/ttyUSB7"));
        QCOMPARE(
            testoStato(*frame_),
            QString("Collegamento dell'impianto Scuola (modem PSTN /dev/ttyUSB7 (tel. 0444 1))"));

        // Changed by hand, the link is the person's again: the note goes.
        impostazioni().portaSeriale = 4;
        // aggiornaStato() compares the settings with the site's link again, and now that the port
        // differs, the note disappears.
        ImpiantoAttivo::istanza().aggiornaStato();
        QCOMPARE(testoStato(*frame_), QString());
        // The document's window brings the site's link back.
        frame_->nuovoDocumento(0);
        frame_->area()->setActiveSubWindow(frame_->area()->subWindowList().front());
        QTRY_COMPARE(impostazioni().portaSeriale, uint8_t(3));
        // At exit the settings file gets the person's own link (the one changed by hand), and
        // the port its own device.
        chiudiRegistroWorkstation();
        QCOMPARE(impostazioni().portaSeriale, uint8_t(4));
        QVERIFY(dispositivoPorta(3) != "/dev/ttyUSB7");
    }

    void unaLetturaFinisceNellaStoria() {
        // A panel process on a pseudo-terminal stands in for the site's serial line. Its address
        // becomes the site's device, and its stored user code is what the read should offer.
        PanelProcesso p({"--serial-pty"});
        QVERIFY(p.avviato());
        {
            auto r = apriRegistro(percorsoRegistro());
            Impianto i;
            i.nome = "Negozio";
            i.collegamento.dispositivo = p.indirizzo();
            i.collegamento.ricordaCodice = true;
            // The code is stored as a secret under the site's uid, which is taken from the saved
            // record because aggiungi returns only the id.
            const int64_t id = r->aggiungi(i);
            r->salvaSegreto(r->impianto(id)->uid, TipoSegreto::CodiceUtente, "40271593");
        }
        auto* f = mostraFinestraImpianti(frame_.get());
        doppioClic(*f, rigaDi(*f, "Negozio"));
        auto* kv = qobject_cast<DocumentoKv*>(frame_->documentoAttivo());
        QVERIFY(kv);  // a site without documents opens a new one of its panel, named after it
        QCOMPARE(kv->titolo(), QString("Negozio"));
        // The section choice opens with the code the site remembers.
        QString codice;
        Automa a;
        // Answers only the section-choice dialog, recording the prefilled code and accepting it.
        // Any other widget returns false and is left to Automa, whose list of what it saw becomes
        // the failure message.
        a.gestore = [&codice](QWidget* w) {
            auto* d = qobject_cast<CDialogSceltaProgrammazioni*>(w);
            if (!d) return false;
            codice = d->campoCodice()->text();
            d->accept();
            return true;
        };
        QVERIFY2(comandoLeggeDallaCentrale(frame_->finestraAttiva()->vista(), *kv),
                 qPrintable(a.elenco()));
        QCOMPARE(codice, QString("40271593"));
        // The read's outcome is written to the register through a queue. Waiting for it, then
        // polling the table, avoids reading the row before the update lands.
        RegistroWorkstation::istanza().attendiCoda();

        // The table shows the contact, the history the read.
        QTRY_COMPARE(f->tabella()
                         ->model()
                         ->index(rigaDi(*f, "Negozio"), ModelloImpianti::Esito)
                         .data()
                         .toString(),
                     QString("Riuscita"));
        f->seleziona(*ImpiantoAttivo::istanza().impiantoDi(kv));
        Copione c;
        QString tipo, esito, vettore, messaggio;
        // Reads row 0 of the history dialog: columns 1, 3, 5 and 6 hold type, carrier, outcome and
        // message. Rejecting the dialog closes it without changes.
        c.poi([&](QWidget* w) {
            auto* s = qobject_cast<CDialogStoriaImpianto*>(w);
            QTableWidget* t = s->tabella();
            tipo = t->item(0, 1)->text();
            vettore = t->item(0, 3)->text();
            esito = t->item(0, 5)->text();
            messaggio = t->item(0, 6)->text();
            s->reject();
        });
        f->storia();
        QVERIFY(c.finito());
        QCOMPARE(tipo, QString("Lettura"));
        QCOMPARE(esito, QString("Riuscita"));
        QCOMPARE(vettore, QString::fromStdString("seriale " + p.indirizzo()));
        QCOMPARE(messaggio, QString("Lettura programmazioni KORVAL correttamente eseguita."));
    }

    void ilDocumentoApertoDiventaUnNuovoImpianto() {
        const std::string documento = fileKv(cartella_, "Hotel Bellavista");
        QVERIFY(frame_->apriFile(QString::fromStdString(documento)));
        impostazioni().modoCollegamento = Rete;
        impostazioni().reteScelta = 1;
        impostazioni().indirizzoIP = 0x0A000005;
        impostazioni().portaIP = 1002;
        impostazioni().passwordLan = "QWERTY";
        QVERIFY(frame_->azione(IdComando::NuovoImpianto)->isEnabled());
        Copione c;
        QString nome;
        // The first step fills in the new-site dialog. The name field arrives prefilled with the
        // document's system name, and only the client is typed before accepting.
        c.poi([&](QWidget* w) {
            auto* d = qobject_cast<CDialogImpianto*>(w);
            nome = d->findChild<QLineEdit*>("nome")->text();
            d->findChild<QLineEdit*>("cliente")->setText("Famiglia Neri");
            d->accept();
        });
        // Without a keyring the password stays in the register, which says so once.
        QString avviso;
        c.poi(Copione::messaggio(nullptr, &avviso));
        frame_->azione(IdComando::NuovoImpianto)->trigger();
        QVERIFY(c.finito());
        QCOMPARE(nome, QString("Hotel Bellavista"));
        QVERIFY2(avviso.contains("Secret Service"), qPrintable(avviso));

        // Reopens the register from disk, so the checks below see what was saved rather than what
        // the window holds.
        auto r = apriRegistro(percorsoRegistro());
        const auto i = r->impiantoPerNome("Hotel Bellavista");
        QVERIFY(i);
        QCOMPARE(i->cliente, std::string("Famiglia Neri"));
        QCOMPARE(i->collegamento.vettore, Vettore::Rete);
        QCOMPARE(i->collegamento.host, std::string("10.0.0.5"));
        QCOMPARE(r->segreto(i->uid, TipoSegreto::PasswordRete),
                 std::optional<std::string>("QWERTY"));
        QCOMPARE(i->documenti.size(), size_t(1));
        QCOMPARE(i->documenti[0].percorso, documento);
        QCOMPARE(testoStato(*frame_),
                 QString("Collegamento dell'impianto Hotel Bellavista (rete 10.0.0.5:1002)"));
    }

    void unRegistroDanneggiatoNonFermaLaWorkstation() {
        // A register file of 4096 '#' bytes is not a readable database, so opening it must fail.
        std::filesystem::create_directories(cartella_ + "/talven");
        {
            std::ofstream f(percorsoRegistro(), std::ios::binary);
            f << std::string(4096, '#');
        }
        const std::string prima = talven::test::contenutoFile(percorsoRegistro());
        // Created before the trigger, so the message box shown during it is captured in a.messaggi
        // instead of blocking the test.
        Automa a;
        frame_->azione(IdComando::Impianti)->trigger();
        QVERIFY(!frame_->findChild<FinestraImpianti*>());
        QCOMPARE(a.messaggi.size(), size_t(1));
        QCOMPARE(a.messaggi[0].titolo, QString("Registro impianti"));
        QVERIFY2(a.messaggi[0].testo.contains("danneggiato"), qPrintable(a.messaggi[0].testo));
        // The damaged file must be left byte for byte as it was, so nothing is lost by opening the
        // window.
        QCOMPARE(talven::test::contenutoFile(percorsoRegistro()), prima);
        // Everything else goes on.
        QVERIFY(frame_->nuovoDocumento(0));
        QCOMPARE(frame_->documenti().size(), size_t(1));
    }

    // Pictures for review (scripts/screenshots): the window over a register of three hundred
    // sites, a site's history, the workstation with a site open, and "Nuovo impianto" from an
    // open document.
    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        // Generated sites are imported straight into the register before the window opens, so the
        // window starts with all 300.
        apriRegistro(percorsoRegistro())->importa(talven::test::registroGenerato(300, 25), false);
        frame_->resize(1400, 900);
        auto* f = mostraFinestraImpianti(frame_.get());
        QVERIFY(f);
        f->resize(1180, 620);
        QTest::keyClicks(f->campoCerca(), "vi");
        QVERIFY(talven::test::schermata(f, "registro-impianti-ricerca"));
        f->campoCerca()->clear();
        QVERIFY(talven::test::schermata(f, "registro-impianti"));
        Copione c;
        c.poi([](QWidget* w) {
            talven::test::schermata(w, "registro-storia");
            qobject_cast<QDialog*>(w)->reject();
        });
        f->storia();
        // The workstation with a site reached by modem open: its link named on the status bar.
        int64_t conModem = 0;
        // Keeps the id of the last site reached by GSM modem. If there is none, conModem stays 0
        // and apriImpianto is expected to fail the QVERIFY.
        for (const auto& c : RegistroWorkstation::istanza().registro(f)->esporta())
            if (c.impianto.collegamento.vettore == Vettore::ModemGsm) conModem = c.impianto.id;
        QVERIFY(apriImpianto(frame_.get(), conModem));
        f->hide();
        QVERIFY(talven::test::schermata(frame_.get(), "registro-collegamento-impianto"));
        QVERIFY(frame_->apriFile(QString::fromStdString(fileKv(cartella_, "Hotel Bellavista"))));
        // The new-site dialog is rejected after its picture is taken, so no site is added.
        c.poi([](QWidget* w) {
            talven::test::schermata(w, "registro-nuovo-impianto");
            qobject_cast<QDialog*>(w)->reject();
        });
        frame_->azione(IdComando::NuovoImpianto)->trigger();
        QVERIFY(c.finito());
    }

  private:
    // The folder of the current test, set in init() and used as XDG_DATA_HOME and for the .kv
    // files.
    std::string cartella_;
    // Owns the main window, which is rebuilt for every test and destroyed in cleanup() after the
    // register is closed.
    std::unique_ptr<CMainFrame> frame_;
};

// QTEST_MAIN supplies main() with an application object. The .moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FinestraImpiantiTest)
#include "FinestraImpiantiTest.moc"
