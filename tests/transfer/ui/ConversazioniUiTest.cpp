// The workstation's conversations with talven-panel: the read and write commands with the section
// choice, a refused code, a cancelled read, closing and a second command while a transfer runs,
// the clock dialog, the system test dialog, the GPRS server and "Stop connessione GPRS".

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "Automa.h"
#include "PanelProcesso.h"
#include "Paths.h"
#include "app/Impostazioni.h"
#include "app/Preferenze.h"
#include "app/ui/CMainView.h"
#include "app/ui/CampoIntero.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "common/Clock.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "link/CollegamentoRete.h"
#include "link/Frame.h"
#include "link/ServerGprs.h"
#include "link/ui/CDialogSelezionePorta.h"
#include "link/ui/ComandiCollegamento.h"
#include "link/ui/ImpostazioniCollegamento.h"
#include "model/FileKv.h"
#include "model/MappaImmagine.h"
#include "text/CampiTesto.h"
#include "transfer/ui/CDialogMessaggiComunicatore.h"
#include "transfer/ui/CDialogSceltaProgrammazioni.h"
#include "transfer/ui/CDialogSetupOrologio.h"
#include "transfer/ui/CDialogTest.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "transfer/ui/Conversazione.h"
#include "transfer/ui/StatoVista.h"

using namespace talven;
using talven::test::Automa;
using talven::test::kCodiceDiFabbrica;
using talven::test::Messaggio;
using talven::test::PanelProcesso;

namespace {

// Fills the section choice with the code and, when given, a choice; then OK.
std::function<bool(QWidget*)> scegli(
    const QString& codice, std::function<void(CDialogSceltaProgrammazioni&)> scelta = {}) {
    // The returned handler copies `codice` and `scelta`, so it stays valid after the caller's
    // arguments are gone. It returns false for any window that is not the section choice, which
    // lets a wrapping gestore go on to test other windows. `scelta` runs after the code is typed
    // and before accept, so it can inspect and change the dialog's controls while it is still
    // open.
    return [=](QWidget* w) {
        auto* d = qobject_cast<CDialogSceltaProgrammazioni*>(w);
        if (!d) return false;
        d->campoCodice()->setText(codice);
        if (scelta) scelta(*d);
        d->accept();
        return true;
    };
}

// Writes `nome` into the system-name field of the Korval image, with kLunghezzaNomeSistema as its
// length. The field is read back padded with spaces (the rewrite check expects "Modificato "), so
// tests compare only a prefix of what the overload below returns.
void nomeSistema(DocumentoTalven& d, const char* nome) {
    d.progKorval.scriviTesto(kMappaKorval.nomeSistema, kLunghezzaNomeSistema, nome);
}

std::string nomeSistema(const DocumentoTalven& d) {
    return d.progKorval.testo(kMappaKorval.nomeSistema, kLunghezzaNomeSistema);
}

// A .kv file whose system name says which panel it is.
std::string fileStato(const char* nome) {
    // The document is reset to its defaults first, so only the system name tells one state file
    // from another. The path is always stato.kv in the temporary folder, so a later call
    // overwrites the file an earlier call wrote.
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    nomeSistema(*d, nome);
    std::string percorso = talven::test::cartellaTemporanea() + "/stato.kv";
    auto dati = scriviKv(*d);
    FILE* f = std::fopen(percorso.c_str(), "wb");
    std::fwrite(dati.data(), 1, dati.size(), f);
    std::fclose(f);
    return percorso;
}

// Points the program's COM1 at the panel process's pseudo-terminal through TALVEN_COM1. Every
// setting is reset before serial port 1 is chosen, so a network mode or server flag left by an
// earlier slot cannot carry over.
void serialeSu(const PanelProcesso& p) {
    ::setenv("TALVEN_COM1", p.indirizzo().c_str(), 1);
    Impostazioni& imp = impostazioni();
    imp = Impostazioni{};
    imp.portaSeriale = 1;
    imp.modoCollegamento = Seriale;
}

// The same reset as serialeSu, for a network link to the loopback address at `porta`. reteSu(0)
// and reteSu(1) are used where no panel listens. reteScelta 1 is what sends "Connessione modem"
// back to Rete when it is switched off; see connessioneViaModem.
void reteSu(uint16_t porta) {
    Impostazioni& imp = impostazioni();
    imp = Impostazioni{};
    imp.modoCollegamento = Rete;
    imp.reteScelta = 1;
    imp.indirizzoIP = 0x7F000001;
    imp.portaIP = porta;
}

// A new document and the widget that stands for its view. The commands take &vista and tie to it
// the remembered code and whether a complete read was done (codiceRicordato, letturaCompleta), so
// each Aperto starts with neither.
struct Aperto {
    DocumentoKv kv;
    QWidget vista;
    Aperto() { kv.nuovo(); }
};

class ConversazioniUiTest : public QObject {
    Q_OBJECT
  private slots:
    // The link's waits are scaled to one twentieth: the 240 s time-out becomes 12 s in
    // centraleMutaMostraLAttesa. It is set once, before any slot opens a link.
    void initTestCase() {
        ::setenv("TALVEN_LINK_TIME_SCALE", "0.05", 1);
        // The writes here are about the conversation; their preview and backup have their own
        // tests (AnteprimaInvioUiTest).
        preferenze().anteprimaInvio = false;
        preferenze().backupInvio = false;
    }

    void letturaCompletaSuSerialeERicordaIlCodice() {
        PanelProcesso p({"--serial-pty", "--state", fileStato("Impianto seriale")});
        serialeSu(p);
        Aperto d;
        Automa a;
        a.gestore = scegli(kCodiceDiFabbrica);
        // The read goes ahead only after the section choice is given the factory code. The panel's
        // state file named the system "Impianto seriale", and that name shows up in the document
        // afterwards.
        QVERIFY2(comandoLeggeDallaCentrale(&d.vista, d.kv), qPrintable(a.elenco()));
        QCOMPARE(nomeSistema(d.kv.modello()).substr(0, 16), std::string("Impianto seriale"));
        // A read leaves the document modified. A write instead clears the flag;
        // scritturaERiletturaInRete checks this.
        QVERIFY(d.kv.modificato());
        QVERIFY(a.haMessaggio("Lettura programmazioni KORVAL correttamente eseguita."));
        QVERIFY(letturaCompleta(&d.vista));
        QCOMPARE(codiceRicordato(&d.vista), QString(kCodiceDiFabbrica));
        // A full read sets presenzaVolan to 1. letturaConSceltaDelleSezioni expects 0 when only
        // the panel's own programming is chosen.
        QCOMPARE(d.kv.modello().presenzaVolan, 1u);
        // The progress window showed the transfer and was gone before the final report.
        QVERIFY(a.progressoVisto);
        QVERIFY2(!a.messaggi.back().sopraProgresso, qPrintable(a.elenco()));

        // Edited and sent back over the same line; a fresh read finds the edit.
        nomeSistema(d.kv.modello(), "Modificato");
        // Cleared so that, on failure, elenco lists only the write's boxes.
        a.messaggi.clear();
        QVERIFY2(comandoInviaAllaCentrale(&d.vista, d.kv), qPrintable(a.elenco()));
        QVERIFY(a.haMessaggio("Scrittura programmazioni KORVAL correttamente eseguita."));
        // A second Aperto has its own view, so it has no remembered code; the same gestore still
        // types the factory code into the section choice.
        Aperto riletto;
        QVERIFY(comandoLeggeDallaCentrale(&riletto.vista, riletto.kv));
        QCOMPARE(nomeSistema(riletto.kv.modello()).substr(0, 11), std::string("Modificato "));
    }

    // A panel as it leaves the factory serves its communicator board and says so in its own
    // image: after a full read the main form shows the communicator, not "assente".
    void letturaCompletaPortaIlComunicatore() {
        // Without --state the panel starts from its factory image.
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        Aperto d;
        Automa a;
        a.gestore = scegli(kCodiceDiFabbrica);
        QVERIFY2(comandoLeggeDallaCentrale(&d.vista, d.kv), qPrintable(a.elenco()));
        QCOMPARE(d.kv.modello().presenzaComunicatore, uint8_t(kComunicatoreVocalis));
        // The form is built after the read, from the document as the read left it.
        CMainView modulo(d.kv);
        QCOMPARE(static_cast<QLineEdit*>(modulo.controllo(1458))->text(), QString("VOCALIS"));
    }

    // A missing or malformed code is refused by the section choice itself: no progress window,
    // no link, and the dialog stays for the code to be typed.
    void codiceMancanteRifiutatoPrimaDellaConversazione() {
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        Aperto d;
        Automa a;
        int proposte = 0;
        bool inCorso = false;
        // Automa calls this on every 15 ms tick while the dialog is the active modal window.
        // inCorso stops a second answer from being queued before the first has run; true is still
        // returned so the dialog counts as handled. The answer is queued with singleShot(0), so
        // accept runs after this tick and the refusal box it raises is caught by a later tick. n
        // counts the proposals: 1 is an empty code, 2 is "12", 3 is reject. That gives two boxes
        // and then the command's false.
        a.gestore = [&](QWidget* w) {
            auto* s = qobject_cast<CDialogSceltaProgrammazioni*>(w);
            if (!s || inCorso) return s != nullptr;
            inCorso = true;
            const int n = ++proposte;
            QTimer::singleShot(0, s, [&inCorso, s, n] {
                if (n == 3) {
                    s->reject();
                } else {
                    s->campoCodice()->setText(n == 1 ? "" : "12");
                    s->accept();  // refused: the dialog stays
                }
                inCorso = false;
            });
            return true;
        };
        // The lambda captures locals by reference. This holds because the command runs to its end
        // before this frame is left.
        QVERIFY(!comandoLeggeDallaCentrale(&d.vista, d.kv));
        QCOMPARE(proposte, 3);
        QCOMPARE(int(a.messaggi.size()), 2);
        QCOMPARE(a.messaggi[0].testo, QString::fromUtf8("Non è stato digitato il codice utente!"));
        QCOMPARE(a.messaggi[1].testo, QString::fromUtf8("Il codice utente digitato non è valido"));
        // Both refusals come from the dialog itself, before any conversation starts, so no
        // progress window ever appeared.
        QVERIFY(!a.progressoVisto);
        QVERIFY(!d.kv.modificato());
    }

    // A Vestra document read from a Korval panel: the model message alone says what is wrong.
    void centraleDiAltroModelloUnSoloMessaggio() {
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        Aperto d;
        d.kv.modello().tipoCentrale = kCentraleVestra;
        Automa a;
        a.gestore = scegli(kCodiceDiFabbrica);
        QVERIFY(!comandoLeggeDallaCentrale(&d.vista, d.kv));
        // Exactly one box: the model mismatch is not followed by a second, generic transfer error.
        QCOMPARE(int(a.messaggi.size()), 1);
        QCOMPARE(a.messaggi[0].testo, QString::fromUtf8("La centrale connessa non è una VESTRA."));
        QVERIFY(!a.messaggi[0].sopraProgresso);
    }

    // The boxes of a conversation belong to the document's window and are centred on it; when
    // the conversation ends, that window has the keyboard again.
    void messaggiSullaFinestraDelDocumentoEFuocoRestituito() {
        PanelProcesso p({"--serial-pty", "--state", fileStato("Centrato")});
        serialeSu(p);
        Aperto d;
        // The view is placed and shown so that the box's frame can be compared with its centre. It
        // must be exposed before the command runs.
        d.vista.setGeometry(120, 80, 640, 480);
        d.vista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.vista));
        Automa a;
        a.gestore = scegli(kCodiceDiFabbrica);
        QVERIFY2(comandoLeggeDallaCentrale(&d.vista, d.kv), qPrintable(a.elenco()));
        QVERIFY(!a.messaggi.empty());
        const Messaggio& m = a.messaggi.back();
        QCOMPARE(m.finestraGenitore, &d.vista);
        // Up to 40 pixels of Manhattan distance between the two centres are allowed, since the
        // box's frame and the window's frame may differ slightly.
        const QPoint scarto = m.dove.center() - d.vista.frameGeometry().center();
        QVERIFY2(scarto.manhattanLength() <= 40,
                 qPrintable(QString("%1,%2").arg(scarto.x()).arg(scarto.y())));
        // Polled, because the keyboard goes back to the view only after the last box has been
        // closed.
        QTRY_COMPARE(QApplication::activeWindow(), &d.vista);
    }

    void scritturaERiletturaInRete() {
        // Port 0 lets the panel take any free port; p.porta() reports the one it took.
        PanelProcesso p({"--listen", "127.0.0.1:0"});
        reteSu(p.porta());
        Aperto d;
        nomeSistema(d.kv.modello(), "Scritto in rete");
        Automa a;
        a.gestore = scegli(kCodiceDiFabbrica);
        QVERIFY2(comandoInviaAllaCentrale(&d.vista, d.kv), qPrintable(a.elenco()));
        QVERIFY(a.haMessaggio("Scrittura programmazioni KORVAL correttamente eseguita."));
        // After a successful write the document is no longer modified.
        QVERIFY(!d.kv.modificato());

        Aperto letto;
        QVERIFY2(comandoLeggeDallaCentrale(&letto.vista, letto.kv), qPrintable(a.elenco()));
        QCOMPARE(nomeSistema(letto.kv.modello()).substr(0, 15), std::string("Scritto in rete"));
    }

    void letturaCompletaViaModemGsm() {
        // The panel answers behind a GSM modem on its pseudo-terminal. serialeSu points COM1
        // there, then the mode is switched to ModemGsm, so the modem is reached through COM1.
        PanelProcesso p({"--modem-pty", "--gsm", "--state", fileStato("Impianto via GSM")});
        serialeSu(p);
        impostazioni().modoCollegamento = ModemGsm;
        Aperto d;
        Automa a;
        a.gestore = scegli(kCodiceDiFabbrica);
        QVERIFY2(comandoLeggeDallaCentrale(&d.vista, d.kv), qPrintable(a.elenco()));
        QVERIFY(a.haMessaggio("Lettura programmazioni KORVAL correttamente eseguita."));
        QCOMPARE(nomeSistema(d.kv.modello()).substr(0, 16), std::string("Impianto via GSM"));
        QVERIFY(d.kv.modificato());
        QVERIFY(letturaCompleta(&d.vista));
    }

    void letturaConSceltaDelleSezioni() {
        PanelProcesso p({"--serial-pty", "--state", fileStato("Solo centrale")});
        serialeSu(p);
        Aperto d;
        Automa a;
        bool regoleGiuste = false;
        // The state is taken before the radio is checked: "Programmazione centrale" is disabled
        // until "scelta" is chosen, and enabled after. "Linee di allarme" and the "Sirene" start
        // field stay disabled. The flag is checked only after the command returns.
        a.gestore = scegli(kCodiceDiFabbrica, [&](CDialogSceltaProgrammazioni& s) {
            const bool primaDisabilitata = !s.controllo("Programmazione centrale")->isEnabled();
            s.radioScelta()->setChecked(true);
            regoleGiuste = primaDisabilitata &&
                           s.controllo("Programmazione centrale")->isEnabled() &&
                           !s.controllo("Linee di allarme")->isEnabled() &&  // Vestra only
                           !s.campoDa("Sirene")->isEnabled();
            s.controllo("Programmazione centrale")->setChecked(true);
        });
        QVERIFY2(comandoLeggeDallaCentrale(&d.vista, d.kv), qPrintable(a.elenco()));
        QCOMPARE(nomeSistema(d.kv.modello()).substr(0, 13), std::string("Solo centrale"));
        QVERIFY(regoleGiuste);
        // presenzaVolan stays 0 when only the panel's own programming is read, where a full read
        // set it to 1.
        QCOMPARE(d.kv.modello().presenzaVolan, 0u);
        QVERIFY(!letturaCompleta(&d.vista));  // a choice of sections is not a complete read
    }

    void codiceRifiutato() {
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        Aperto d;
        // A copy taken before the command, so the whole model can be compared afterwards. A
        // refused code must leave it equal, not modified, and with no code remembered for the
        // view.
        auto prima = std::make_unique<DocumentoTalven>(d.kv.modello());
        Automa a;
        a.gestore = scegli("1111");
        QVERIFY(!comandoLeggeDallaCentrale(&d.vista, d.kv));
        QVERIFY2(a.haMessaggio("Il codice utente fornito non è valido."), qPrintable(a.elenco()));
        QVERIFY(d.kv.modello() == *prima);
        QVERIFY(!d.kv.modificato());
        QVERIFY(codiceRicordato(&d.vista).isEmpty());
    }

    void letturaAnnullataLasciaIlDocumento() {
        // A slow line, so that the read is still running when Annulla is pressed.
        PanelProcesso p({"--serial-pty", "--baud", "19200", "--state", fileStato("Lento")});
        serialeSu(p);
        Aperto d;
        auto prima = std::make_unique<DocumentoTalven>(d.kv.modello());
        Automa a;
        bool chiusuraProvata = false, chiusuraRifiutata = false, secondoRifiutato = false;
        // On each tick the section choice is answered first. A progress window is handled once it
        // reaches 5 %. The first time, the test tries to close the view and to start a second
        // command, both of which must fail while the read runs. Every such tick then presses
        // Annulla until the window goes.
        a.gestore = [&](QWidget* w) {
            if (scegli(kCodiceDiFabbrica)(w)) return true;
            auto* f = qobject_cast<FinestraProgresso*>(w);
            if (!f || f->percento() < 5) return false;
            if (!chiusuraProvata) {
                chiusuraProvata = true;
                // Closing the document's window and a second command are refused meanwhile.
                chiusuraRifiutata = !d.vista.close() && d.vista.isVisible();
                secondoRifiutato = !comandoInviaAllaCentrale(&d.vista, d.kv);
            }
            f->pulsanteAnnulla()->click();
            return true;
        };
        d.vista.show();
        QVERIFY(!comandoLeggeDallaCentrale(&d.vista, d.kv));
        QVERIFY2(chiusuraProvata, qPrintable(a.elenco()));
        QVERIFY(chiusuraRifiutata);
        QVERIFY(secondoRifiutato);
        // No conversation is left running after the cancel; this is what lets the view close
        // normally at the end.
        QVERIFY(!conversazioneInCorso());
        QVERIFY(d.kv.modello() == *prima);
        QVERIFY(!d.kv.modificato());
        QVERIFY(!letturaCompleta(&d.vista));
        // One note, and no "no answer" from a panel that did nothing wrong.
        QCOMPARE(int(a.messaggi.size()), 1);
        QCOMPARE(a.messaggi[0].testo,
                 QString::fromUtf8("Comunicazione con la centrale interrotta dall'utente."));
        // The view closes normally again.
        QVERIFY(d.vista.close());
    }

    // A panel that stops answering half-way: the progress window says how long the program has
    // been waiting, of how long it waits, with the bar where the transfer left it; Annulla ends it.
    void centraleMutaMostraLAttesa() {
        // The panel stops answering once the limit given by --drop-after is reached. Until then
        // the progress window's caption is the transfer's own.
        PanelProcesso p({"--serial-pty", "--drop-after", "5000"});
        serialeSu(p);
        Aperto d;
        auto prima = std::make_unique<DocumentoTalven>(d.kv.modello());
        Automa a;
        QString attesa;
        int barra = -1, barraPrima = -1;
        // While the caption is not the waiting one, the bar is recorded in barraPrima. The first
        // waiting caption is recorded with the bar, then Annulla is pressed. Later ticks return
        // true without doing anything.
        a.gestore = [&](QWidget* w) {
            if (scegli(kCodiceDiFabbrica)(w)) return true;
            auto* f = qobject_cast<FinestraProgresso*>(w);
            if (!f) return false;
            if (!f->didascalia().startsWith("in attesa della centrale (")) {
                barraPrima = f->percento();
                return false;
            }
            if (!attesa.isEmpty()) return true;
            attesa = f->didascalia();
            barra = f->percento();
            // The waiting window is saved as an image only when TALVEN_SCREENSHOTS is set.
            if (!qEnvironmentVariableIsEmpty("TALVEN_SCREENSHOTS"))
                f->grab().save(qEnvironmentVariable("TALVEN_SCREENSHOTS") + "/attesa-centrale.png");
            f->pulsanteAnnulla()->click();
            return true;
        };
        d.vista.show();
        QVERIFY(!comandoLeggeDallaCentrale(&d.vista, d.kv));
        // The working time-out (240 s) shrunk by the test's scale of 0.05.
        QCOMPARE(attesa, QString("in attesa della centrale (1 s di 12)"));
        QCOMPARE(barra, barraPrima);
        QVERIFY(d.kv.modello() == *prima);
    }

    void orologioLettoProgrammatoELeggiDaPc() {
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        // A fixed clock, so the dialog's fields are known in advance: month 12 shows as "Dicembre"
        // and day of week 6 comes back unchanged. oraLocale is put back further down.
        orologio() = [] {
            DataOra o;
            o.anno = 2026, o.mese = 12, o.giorno = 13, o.ora = 10, o.minuto = 20, o.secondo = 30;
            o.giornoSettimana = 6;  // Sunday
            return o;
        };
        Automa a;
        CDialogSetupOrologio dlg(nullptr, 2);
        // The fields follow the computer's clock until programma sends them to the panel.
        QVERIFY(dlg.segueComputer());
        // Without a code the button says so and nothing starts.
        dlg.leggiDaCentrale();
        QCOMPARE(
            a.elenco(),
            QString::fromUtf8("Impossibile proseguire: Non è stato digitato il codice utente!\n"));
        QVERIFY(!a.progressoVisto);
        a.messaggi.clear();
        auto o = dlg.orario();
        QVERIFY(o);
        QCOMPARE(int(o->giornoSettimana), 6);
        QCOMPARE(dlg.sceltaMese()->currentText(), QString("Dicembre"));
        dlg.campoCodice()->setText(kCodiceDiFabbrica);
        dlg.programma();
        QVERIFY(!dlg.segueComputer());  // the fields stop following the computer
        QVERIFY2(a.haMessaggio("Nuovo setup orologio inviato alla KORVAL"), qPrintable(a.elenco()));
        // Change the fields, then read back what was sent.
        OrarioCentrale altro = *o;
        altro.ore = 3;
        dlg.mostraOrario(altro);
        dlg.leggiDaCentrale();
        QVERIFY2(a.haMessaggio("Lettura orologio KORVAL eseguita"), qPrintable(a.elenco()));
        auto letto = dlg.orario();
        QVERIFY(letto);
        QCOMPARE(int(letto->ore), 10);
        QCOMPARE(int(letto->giornoSettimana), 6);
        QCOMPARE(int(letto->mese), 12);
        orologio() = oraLocale;
        QVERIFY2(!a.messaggi.back().sopraProgresso, qPrintable(a.elenco()));

        // The code that logged in from a view is offered by the next clock dialog of that view,
        // and one that works here is remembered there.
        QWidget vista;
        // The code is tied to `vista`. A clock dialog parented there pre-fills it, while one
        // parented on `altra` starts empty; a successful read from there then remembers the code
        // for `altra`.
        ricordaCodice(&vista, kCodiceDiFabbrica);
        CDialogSetupOrologio offerto(&vista, 2);
        QCOMPARE(offerto.campoCodice()->text(), QString(kCodiceDiFabbrica));
        QWidget altra;
        CDialogSetupOrologio nuovo(&altra, 2);
        QVERIFY(nuovo.campoCodice()->text().isEmpty());
        nuovo.campoCodice()->setText(kCodiceDiFabbrica);
        nuovo.leggiDaCentrale();
        QCOMPARE(codiceRicordato(&altra), QString(kCodiceDiFabbrica));
    }

    void testRifiutatoPrimaDellaLetturaEFunzionanteDopo() {
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        Aperto d;
        Automa a;
        // Before any complete read the test command only shows a refusal box, which Automa notes
        // and closes, so no gestore is needed yet.
        comandoTestSistema(&d.vista, d.kv);
        QVERIFY(
            a.haMessaggio("Prima di entrare nelle procedure di test occorre eseguire una "
                          "lettura completa della programmazione del sistema"));
        a.messaggi.clear();
        a.gestore = scegli(kCodiceDiFabbrica);
        QVERIFY(comandoLeggeDallaCentrale(&d.vista, d.kv));

        int righe = 0;
        // The test dialog is answered over several ticks. The first tick starts the poll. Later
        // ticks count rows until the first row starts with "Linea 1 KORVAL  => ", then stop the
        // poll and reject, which ends comandoTestSistema.
        a.gestore = [&](QWidget* w) {
            auto* t = qobject_cast<CDialogTest*>(w);
            if (!t) return false;
            if (!t->pollAttivo()) {
                t->startTest();
                return true;
            }
            righe = t->elenco()->count();
            if (righe > 0 && t->elenco()->item(0)->text().startsWith("Linea 1 KORVAL  => ")) {
                t->stopTest();
                t->reject();
            }
            return true;
        };
        comandoTestSistema(&d.vista, d.kv);
        QVERIFY2(righe >= 2, qPrintable(a.elenco()));
        QVERIFY(!conversazioneInCorso());
    }

    void pannelloGprsChiamaIlServerEVieneLetto() {
        // `imp` refers to the global settings, so the modoServer set after reteSu's reset stays in
        // place for avvia.
        Impostazioni& imp = impostazioni();
        reteSu(0);
        imp.modoServer = 1;
        RecordingCanale canale;
        // The server reports through RecordingCanale, which drops messages and answers no to every
        // question.
        QVERIFY(serverGprs().avvia(imp, 0, canale, "127.0.0.1"));
        const uint16_t porta = serverGprs().portaInAscolto();
        PanelProcesso p({"--call", "127.0.0.1:" + std::to_string(porta)});
        Automa a;
        // Waits up to 200 × 20 ms, about 4 s, for the panel's call. controlloAccettazioneGprs
        // accepts it, and the Automa closes any box meanwhile.
        for (int i = 0; i < 200 && !serverGprs().connesso(); ++i) {
            controlloAccettazioneGprs();
            QTest::qWait(20);
        }
        QVERIFY2(serverGprs().connesso(), qPrintable(a.elenco()));
        Aperto d;
        a.gestore = scegli(kCodiceDiFabbrica);
        QVERIFY2(comandoLeggeDallaCentrale(&d.vista, d.kv), qPrintable(a.elenco()));
        QVERIFY(serverGprs().connesso());  // the panel stays for the next procedure

        // "Stop connessione GPRS" with the server running and the panel connected.
        a.messaggi.clear();
        comandoStopGprs(nullptr);
        QVERIFY2(a.haMessaggio("La connessione GPRS è stata chiusa"), qPrintable(a.elenco()));
        QVERIFY(!serverGprs().inAscolto());
        // And with nothing in progress.
        a.messaggi.clear();
        comandoStopGprs(nullptr);
        QVERIFY(a.haMessaggio("Non è in corso alcuna connessione GPRS"));
    }

    void stopGprsComeClienteSenzaPannello() {
        // Port 1 has no listener. versioneRete is set to 2 so the test can see the failed stop
        // reset it to 0.
        reteSu(1);  // nothing listens there
        statoRete().versioneRete = 2;
        Automa a;
        comandoStopGprs(nullptr);
        QVERIFY2(a.haMessaggio("Errore in fase di chiusura connessione GPRS"),
                 qPrintable(a.elenco()));
        QCOMPARE(int(statoRete().versioneRete), 0);
    }

    void testTensioniEComandoUscita() {
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        auto doc = std::make_unique<DocumentoTalven>();
        doc->ripristina();
        Automa a;
        // The dialog is built directly over a default document, with the encoded factory code,
        // without a read first.
        CDialogTest t(nullptr, *doc, *codificaCodiceUtente(kCodiceDiFabbrica));
        // Only the controls of the chosen mode are enabled.
        QVERIFY(t.pulsanteStop()->isEnabled());
        QVERIFY(!t.radioIbo()->isEnabled());
        QVERIFY(!t.pulsanteSceltaUscita()->isEnabled());
        // "Lettura tensioni" enables the IBO radio and disables Stop. The expansion field stays
        // off until IBO is chosen.
        t.radioModo(ModoTest::LetturaTensioni)->click();
        QVERIFY(!t.pulsanteStop()->isEnabled());
        QVERIFY(t.radioIbo()->isEnabled());
        QVERIFY(!t.campoEspansione()->isEnabled());
        t.radioIbo()->click();
        t.campoEspansione()->setText("2");
        t.startTest();
        // Polls until no request is pending and the list holds 1 + 16 + 6 = 23 rows, the first
        // being the heading checked next.
        QTRY_VERIFY_WITH_TIMEOUT(!t.richiestaInCorso() && t.elenco()->count() == 1 + 16 + 6, 15000);
        QCOMPARE(t.elenco()->item(0)->text(), QString("Espansione Ibo248 nr.2"));

        // "Comando uscita" without an output says so; with one it switches it on and off.
        t.radioModo(ModoTest::ComandoUscita)->click();
        QVERIFY(t.pulsanteSceltaUscita()->isEnabled());
        QVERIFY(t.pulsanteStop()->isEnabled());
        t.startTest();
        QTRY_VERIFY_WITH_TIMEOUT(
            !t.richiestaInCorso() &&
                a.haMessaggio("Non è stata selezionata alcuna uscita da attivare"),
            15000);
        // "Scelta uscita": main-board output 2 in the output chooser.
        a.gestore = [](QWidget* w) {
            auto* c = qobject_cast<editors::DialogoSceltaOutput*>(w);
            if (!c) return false;
            c->radio(editors::SceltaOutput::Scheda)->click();
            c->usciteScheda()[1]->setChecked(true);
            c->accept();
            return true;
        };
        t.pulsanteSceltaUscita()->click();
        QVERIFY(!t.campoUscita()->text().isEmpty());
        t.startTest();
        QTRY_VERIFY2_WITH_TIMEOUT(!t.richiestaInCorso() && a.haMessaggio("Comando inviato"),
                                  qPrintable(a.elenco()), 15000);
        // attendiDiagnostica waits for the panel process's log line; stopTest then switches the
        // output off again.
        QVERIFY(p.attendiDiagnostica("uscita 0002 attivata"));
        t.stopTest();
        QVERIFY(p.attendiDiagnostica("uscita 0002 disattivata"));
        QTRY_VERIFY_WITH_TIMEOUT(!t.richiestaInCorso(), 15000);
    }

    void chiusuraDelTestDuranteUnaRichiesta() {
        // A panel that never answers: the poll waits; closing the dialog cuts it short quietly.
        PanelProcesso p({"--serial-pty", "--drop-after", "0"});
        serialeSu(p);
        auto doc = std::make_unique<DocumentoTalven>();
        doc->ripristina();
        Automa a;
        auto t =
            std::make_unique<CDialogTest>(nullptr, *doc, *codificaCodiceUtente(kCodiceDiFabbrica));
        t->show();
        t->startTest();
        // Waits up to 3 s for the first poll request to be outstanding.
        QTRY_VERIFY_WITH_TIMEOUT(t->richiestaInCorso(), 3000);
        // Closing must end the outstanding request at once, in under 2 s, instead of waiting out
        // the link's time-out.
        QElapsedTimer orologio;
        orologio.start();
        t->close();
        QVERIFY(!t->richiestaInCorso());
        QVERIFY(orologio.elapsed() < 2000);
        // The dialog is destroyed before conversazioneInCorso is checked, so nothing it owns can
        // still hold the link.
        t.reset();
        QVERIFY(!conversazioneInCorso());
        QVERIFY2(a.messaggi.empty(), qPrintable(a.elenco()));
    }

    void selezionePortaEServerGprs() {
        Impostazioni& imp = impostazioni();
        imp = Impostazioni{};
        Automa a;
        {
            // With default settings serial is chosen and the address field is disabled.
            CDialogSelezionePorta dlg(nullptr);
            QVERIFY(dlg.radioSeriale()->isChecked());
            QVERIFY(!dlg.campoIndirizzo()->isEnabled());
            dlg.radioRete()->setChecked(true);
            dlg.campoIndirizzo()->setText("127.0.0.1");
            dlg.campoPortaIp()->setText("0");
            dlg.campoPassword()->setText("ABC");  // not six characters: the password stays
            dlg.campoDns()->setText("casa.example");
            dlg.casellaServer()->setChecked(true);
            // Accepting stores the settings and, with the server box checked, starts the GPRS
            // server; inAscolto checks this below.
            dlg.accept();
        }
        QCOMPARE(int(imp.modoCollegamento), int(Rete));
        QCOMPARE(int(imp.reteScelta), 1);
        QCOMPARE(int(imp.modoServer), 1);
        QCOMPARE(imp.indirizzoIP, 0x7F000001u);
        QCOMPARE(imp.passwordLan, std::string(kPasswordLanPredefinita));
        // The DNS name is kept as a 100-character field padded with spaces.
        QCOMPARE(imp.nomeDns.size(), size_t(100));
        QCOMPARE(imp.nomeDns.substr(0, 13), std::string("casa.example "));
        QVERIFY(serverGprs().inAscolto());
        {
            // While the server runs the settings cannot change.
            CDialogSelezionePorta dlg(nullptr);
            dlg.radioSeriale()->setChecked(true);
            dlg.accept();
            // While the server listens, accept only shows the box and leaves the mode at Rete.
            QVERIFY(a.haMessaggio(QString::fromUtf8(
                "TALVEN è attivo in modo Server GPRS; non è possibile variare i parametri di "
                "connessione\nInterrompere prima la modalità server GPRS")));
            QCOMPARE(int(imp.modoCollegamento), int(Rete));
        }
        // Stopped here so that later slots do not find the server listening.
        serverGprs().ferma();
        QVERIFY(!serverGprs().inAscolto());
    }

    void connessioneViaModem() {
        Impostazioni& imp = impostazioni();
        imp = Impostazioni{};
        imp.reteScelta = 1;
        imp.modoCollegamento = Rete;
        Automa a;
        // `scelta` steers the gestore between calls. 0 presses GSM, 1 presses PSTN, 2 closes the
        // modem choice.
        int scelta = 0;  // 0 GSM, 1 PSTN, 2 close the dialog
        a.gestore = [&](QWidget* w) {
            auto* m = qobject_cast<CDialogSceltaModem*>(w);
            if (!m) return false;
            if (scelta == 0)
                m->pulsanteGsm()->click();
            else if (scelta == 1)
                m->pulsantePstn()->click();
            else
                m->reject();
            return true;
        };
        // From Rete the command asks which modem to use, and GSM is picked.
        comandoConnessioneModem(nullptr);
        QCOMPARE(int(imp.modoCollegamento), int(ModemGsm));
        comandoConnessioneModem(nullptr);  // off again: back to the network chosen in the settings
        QCOMPARE(int(imp.modoCollegamento), int(Rete));
        scelta = 1;
        comandoConnessioneModem(nullptr);
        QCOMPARE(int(imp.modoCollegamento), int(ModemPstn));
        // With reteScelta 0, switching the modem off goes back to Seriale rather than Rete.
        imp.reteScelta = 0;
        comandoConnessioneModem(nullptr);
        QCOMPARE(int(imp.modoCollegamento), int(Seriale));
        scelta = 2;
        // From Seriale the choice is closed without a pick, so the mode stays Seriale.
        comandoConnessioneModem(nullptr);
        QCOMPARE(int(imp.modoCollegamento), int(Seriale));
    }

    void comandiRegistratiNelBanco() {
        // Both registries are filled before any lookup. Without them comandoApplicazione and the
        // document's commands would find nothing.
        registraComandiCollegamento();
        registraComandiTrasferimento();
        QVERIFY(comandoApplicazione(IdComando::ImpostaComunicazione));
        QVERIFY(comandoApplicazione(IdComando::ConnessioneModem));
        QVERIFY(comandoApplicazione(IdComando::StopGprs));
        QVERIFY(editoreRegistrato(IdPulsante::Test));
        // The document's menu runs the read through the registry.
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        Aperto d;
        QVERIFY(d.kv.comandoDisponibile(IdComando::LeggeDallaCentrale));
        QVERIFY(d.kv.comandoDisponibile(IdComando::InviaAllaCentrale));
        QVERIFY(d.kv.comandoDisponibile(IdComando::RegolaOrologio));
        Automa a;
        a.gestore = scegli(kCodiceDiFabbrica);
        // Run through the registry with &d.vista. Its result is not returned here, so the success
        // box and letturaCompleta show that it ran.
        d.kv.eseguiComando(IdComando::LeggeDallaCentrale, &d.vista);
        QVERIFY2(a.haMessaggio("Lettura programmazioni KORVAL correttamente eseguita."),
                 qPrintable(a.elenco()));
        QVERIFY(letturaCompleta(&d.vista));
    }

    void messaggiVocaliDalPulsanteDellaVista() {
        PanelProcesso p({"--serial-pty"});
        serialeSu(p);
        // Registers the transfer commands so that the view's MessaggiComunicatore button finds its
        // handler.
        registraComandiTrasferimento();
        DocumentoKv kv;
        kv.nuovo();
        CMainView vista(kv);
        Automa a;
        int passo = 0;
        bool apertoTraLeVoci = false, chiusoDaEsci = false;
        QString titolo, primaVoce;
        // Each step runs after the tick that chose it, so the windows it opens are answered.
        bool occupato = false;
        // Queues `f` to run after the current tick returns. occupato stays set while `f` runs, so
        // ticks caused by the boxes it raises do not start the next step early.
        auto poi = [&](std::function<void()> f) {
            occupato = true;
            QTimer::singleShot(0, [&, f] {
                f();
                occupato = false;
            });
        };
        a.gestore = [&](QWidget* w) -> bool {
            auto* m = qobject_cast<CDialogMessaggiComunicatore*>(w);
            if (!m) return false;
            if (occupato) return true;
            // Step 0 notes the title and first entry, types the code, and presses Ascolta with
            // nothing chosen, which raises the one box the test expects.
            if (passo == 0) {
                ++passo;
                titolo = m->windowTitle();
                primaVoce = m->elenco()->item(0)->text();
                m->codice()->setText(kCodiceDiFabbrica);
                poi([m] { m->pulsanteAscolta()->click(); });  // nothing chosen yet
            } else if (passo == 1) {
                ++passo;
                // Row 33 and then row 0 are played; the panel logs them as messages 34 and 1. The
                // link must stay open between the two.
                poi([&, m] {
                    m->elenco()->setCurrentRow(33);
                    m->pulsanteAscolta()->click();
                    m->elenco()->setCurrentRow(0);
                    m->pulsanteAscolta()->click();
                    apertoTraLeVoci = m->collegamentoAperto();
                });
            } else if (passo == 2) {
                ++passo;
                poi([&, m] {
                    // Esci must close the link as well as the dialog.
                    m->pulsanteEsci()->click();
                    chiusoDaEsci = !m->collegamentoAperto();
                });
            }
            return true;
        };
        vista.premi(IdPulsante::MessaggiComunicatore);
        // passo at 3 means every step ran before premi returned.
        QCOMPARE(passo, 3);
        QCOMPARE(titolo, QString("Messaggi vocali comunicatore"));
        QCOMPARE(primaVoce, QString("messaggio base"));
        QVERIFY(chiusoDaEsci);
        QVERIFY2(a.haMessaggio("Nessun messaggio \u00e8 stato selezionato"),
                 qPrintable(a.elenco()));
        QCOMPARE(a.messaggi.size(), size_t(1));
        QVERIFY(apertoTraLeVoci);
        QVERIFY(p.attendiDiagnostica("messaggio vocale 34 \"1\""));
        QVERIFY(p.attendiDiagnostica("messaggio vocale 1 \"messaggio base\""));
        QVERIFY(!conversazioneInCorso());
    }

    void indirizziIp_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<uint>("valore");
        QTest::newRow("default") << "192.168.0.10" << true << 0xC0A8000Au;
        QTest::newRow("estremi") << "255.0.0.255" << true << 0xFF0000FFu;
        QTest::newRow("fuori") << "10.0.0.256" << false << 0u;
        QTest::newRow("corto") << "10.0.0" << false << 0u;
        QTest::newRow("coda") << "10.0.0.1x" << false << 0u;
        QTest::newRow("vuoto") << "" << false << 0u;
    }
    void indirizziIp() {
        QFETCH(QString, testo);
        QFETCH(bool, valido);
        QFETCH(uint, valore);
        auto v = indirizzoDaTesto(testo.toStdString());
        QCOMPARE(bool(v), valido);
        // Valid text must survive the round trip: testoIndirizzo of the value gives the same text
        // back.
        if (v) {
            QCOMPARE(*v, uint32_t(valore));
            QCOMPARE(QString::fromStdString(testoIndirizzo(*v)), testo);
        }
    }

    // Unset so that the pseudo-terminal path does not outlive the test case.
    void cleanupTestCase() { ::unsetenv("TALVEN_COM1"); }

  private:
    // Used only as the GPRS server's channel in pannelloGprsChiamaIlServerEVieneLetto.
    struct RecordingCanale : UserChannel {
        void messaggio(const std::string&, const std::string&, Icona) override {}
        bool domanda(const std::string&, const std::string&) override { return false; }
    };
};

}  // namespace

// Creates the application the widgets need and runs each private slot in order, with
// indirizziIp_data feeding indirizziIp.
QTEST_MAIN(ConversazioniUiTest)
#include "ConversazioniUiTest.moc"
