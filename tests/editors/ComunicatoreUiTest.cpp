// The communicator dialogs from the main view: the editor with its pages, the note of the
// number in focus, the sets of numbers and the GPRS connection stored at once by their buttons'
// dialogs, OK and Cancel; and the SMS command table with its output chooser.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "Comando.h"
#include "Copione.h"
#include "GruppoQtest.h"
#include "Paths.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "common/AtomicFile.h"
#include "editors/network/ui/DialoghiRete.h"
#include "editors/security/ui/DialoghiAbbinamentoNumeri.h"
#include "editors/security/ui/DialoghiComunicatore.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"
#include "model/FileKv.h"

using namespace talven;
using namespace talven::editors;
using test::Copione;

namespace {

// Selects the entry with that text; when no entry has it, findText gives -1 and the list is left
// with no selection.
void scegliTesto(QWidget* w, const char* lista, const QString& testo) {
    auto* l = w->findChild<QComboBox*>(lista);
    l->setCurrentIndex(l->findText(testo));
}

// Writes `doc` to a .kv file in a folder of its own and returns the path.
std::string salvaKv(const DocumentoTalven& doc, const char* nome) {
    const std::string percorso = test::cartellaTemporanea() + "/" + nome;
    // scriviKv serialises the whole document into the bytes of a .kv file.
    const std::vector<uint8_t> dati = scriviKv(doc);
    FILE* f = std::fopen(percorso.c_str(), "wb");
    std::fwrite(dati.data(), 1, dati.size(), f);
    std::fclose(f);
    return percorso;
}

// Runs talven-cli from the programs folder, its path quoted for the shell; stderr is merged into
// the output so refusals can be searched in it.
test::EsitoComando cli(const std::string& argomenti) {
    std::string comando(1, '\'');
    comando += test::cartellaProgrammi();
    comando += "/talven-cli' ";
    comando += argomenti;
    comando += " 2>&1";
    return test::eseguiComando(comando);
}

std::vector<uint8_t> byte(DocumentoKv& d, size_t da, size_t n) {
    const auto& b = d.modello().comunicatore.byte;
    return {b.begin() + long(da), b.begin() + long(da + n)};
}

}  // namespace

class ComunicatoreUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Both security and network editors are registered because the dialogs here come from both
    // sets.
    void initTestCase() {
        registraEditoriSicurezza();
        registraEditoriRete();
    }

    void setDiNumeriEGprsRestanoDopoAnnulla() {
        auto doc = test::documentoKv(false);
        // Index 2 is number 3, the number whose field is given focus below.
        doc->modello().annotazioni.noteUtentiComunicatore[2] = "Vigilanza";
        CMainView vista(*doc);
        QString nota, sms, gprs;
        int pagine = 0;
        // Each poi step runs, in order, on the next window that opens; finito tells whether every
        // step ran.
        Copione c;
        c.poi([&](QWidget* w) {
             QCOMPARE(w->windowTitle(), QString("Comunicatore vocale e digitale"));
             pagine = static_cast<DialogoEditore*>(w)->pagine()->count();
             // The window is activated and waited for so that typing into numero3 leaves it in
             // focus and the note field follows it.
             w->activateWindow();
             QVERIFY(QTest::qWaitForWindowActive(w));
             test::scrivi(test::figlio<QLineEdit>(w, "numero1"), "IP 192.168.1.10");
             test::scrivi(test::figlio<QLineEdit>(w, "numero3"), "0341");
             // The note shown is that of number 3, the field typed into last.
             nota = w->findChild<QLineEdit*>("noteNumero")->text();
             Copione::clicca(test::figlio<QPushButton>(w, "cambia_numeriSms"));
         })
            .poi([&](QWidget* w) {
                QCOMPARE(w->windowTitle(), QString("Scelta numeri abbinati"));
                w->findChild<QCheckBox*>("numeri5")->setChecked(true);
                w->findChild<QCheckBox*>("numeri17")->setChecked(true);
                // Accepting the set dialog stores the set at once, before the editor's own OK or
                // Cancel.
                static_cast<QDialog*>(w)->accept();
            })
            .poi([&](QWidget* w) {
                sms = w->findChild<QLineEdit*>("numeriSms")->text();
                Copione::clicca(test::figlio<QPushButton>(w, "connessioneGprs"));
            })
            .poi([&](QWidget* w) {
                QCOMPARE(w->windowTitle(), QString("Connessione GPRS"));
                // The GPRS dialog opens its own set dialog for the numbers of the connection.
                Copione::clicca(test::figlio<QPushButton>(w, "numeriAbbinati"));
            })
            .poi([&](QWidget* w) {
                w->findChild<QCheckBox*>("numeri20")->setChecked(true);
                static_cast<QDialog*>(w)->accept();
            })
            .poi([&](QWidget* w) {
                gprs = w->findChild<QLineEdit*>("numeriConnessione")->text();
                // The GPRS dialog and then the editor are rejected; the sets chosen inside them
                // must still be stored.
                static_cast<QDialog*>(w)->reject();
            })
            .poi([&](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        vista.premi(IdPulsante::Comunicatore);
        QVERIFY(c.finito());
        QCOMPARE(pagine, 3);
        QCOMPARE(nota, QString("Vigilanza"));
        QCOMPARE(sms, QString(".5.17"));
        QCOMPARE(gprs, QString(".20"));
        // The sets are stored, the typed numbers are not.
        QVERIFY(doc->modificato());
        // Number 5 is bit 4, giving 0x10 at 312, and number 17 is bit 16, giving 0x01 at 314.
        QCOMPARE(byte(*doc, 312, 3), (std::vector<uint8_t>{0x10, 0x00, 0x01}));
        // Number 20 is bit 19 of the set at 420, giving 0x08 at its third byte.
        QCOMPARE(byte(*doc, 420, 3), (std::vector<uint8_t>{0x00, 0x00, 0x08}));
        // Number 1 is still 0xFF: the IP address typed before Cancel was not stored.
        QCOMPARE(byte(*doc, 0, 1), std::vector<uint8_t>{0xFF});
    }

    void okScriveNumeriEProtocolli() {
        auto doc = test::documentoKv(false);
        CMainView vista(*doc);
        Copione c;
        c.poi([&](QWidget* w) {
             test::scrivi(test::figlio<QLineEdit>(w, "numero1"), "IP 192.168.1.10");
             scegliTesto(w, "protocollo3", "Sms");
             scegliTesto(w, "protocollo4", "Contact Id");
             test::scrivi(test::figlio<QLineEdit>(w, "settori2"), "AZ");
             w->findChild<QCheckBox*>("tim")->setChecked(true);
             w->findChild<QCheckBox*>("vodafone")->setChecked(true);
             // Checking vodafone cleared tim in the dialog as well.
             QVERIFY(!w->findChild<QCheckBox*>("tim")->isChecked());
             scegliTesto(w, "volume", "MAX");
             Copione::clicca(test::figlio<QPushButton>(w, "numeriSopravvivenza"));
         })
            .poi([&](QWidget* w) {
                QCOMPARE(w->windowTitle(),
                         QString("Numeri abbinati alle funzioni di sopravvivenza"));
                w->findChild<QCheckBox*>("standard1")->setChecked(true);
                w->findChild<QCheckBox*>("ring2")->setChecked(true);
                static_cast<QDialog*>(w)->accept();
            })
            .poi([&](QWidget* w) {
                QCOMPARE(w->findChild<QLineEdit*>("sopravvivenzaStandard")->text(), QString(".1"));
                QCOMPARE(w->findChild<QLineEdit*>("sopravvivenzaRing")->text(), QString(".2"));
                // This accept is the editor's own OK, which writes the typed fields checked below.
                static_cast<QDialog*>(w)->accept();
            });
        vista.premi(IdPulsante::Comunicatore);
        QVERIFY(c.finito());
        QCOMPARE(byte(*doc, 0, 5), (std::vector<uint8_t>{0xEE, 192, 168, 1, 10}));
        QCOMPARE(byte(*doc, 201, 1), std::vector<uint8_t>{0x32});
        QCOMPARE(byte(*doc, 330, 4), (std::vector<uint8_t>{0x80, 0x00, 0x04, 0x00}));
        // 0x85 is the new document's 0x05 plus Vodafone's 0x80.
        QCOMPARE(byte(*doc, 278, 1), std::vector<uint8_t>{0x85});
        QCOMPARE(byte(*doc, 311, 1), std::vector<uint8_t>{0});
        // Survival number 1 is bit 0 of the standard set, giving 0x01; number 2 is bit 1 of the
        // ring set at 479, giving 0x02.
        QCOMPARE(byte(*doc, 416, 1), std::vector<uint8_t>{0x01});
        QCOMPARE(byte(*doc, 479, 1), std::vector<uint8_t>{0x02});
    }

    void comandiSmsConLaSceltaDelleUscite() {
        auto doc = test::documentoKv(false);
        CMainView vista(*doc);
        Copione c;
        c.poi([&](QWidget* w) {
             QCOMPARE(w->windowTitle(), QString("Gestione comandi via SMS e da PRISMA"));
             test::scrivi(test::figlio<QLineEdit>(w, "comando2"), "apri cancello");
             // The command field turns text to capitals as it is typed.
             QCOMPARE(w->findChild<QLineEdit*>("comando2")->text(), QString("APRI CANCELLO"));
             QCOMPARE(test::figlio<QPushButton>(w, "cambia_uscita2")->text(), QString("Programma"));
             Copione::clicca(test::figlio<QPushButton>(w, "cambia_uscita2"));
         })
            .poi([&](QWidget* w) {
                auto* s = qobject_cast<CDialogProgrammaOutput2*>(w);
                QVERIFY(s);
                // The second output of the board is chosen, which is stored as 0x0002.
                s->usciteScheda()[1]->setChecked(true);
                s->accept();
            })
            .poi([&](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        vista.premi(IdPulsante::ComandiSms);
        QVERIFY(c.finito());
        // Command entries are 18 bytes from 13696, sixteen of text padded with spaces and two of
        // output, so entry 2 starts at 13696 + 18.
        QCOMPARE(doc->modello().progKorval.testo(13696 + 18, 16), std::string("APRI CANCELLO   "));
        QCOMPARE(doc->modello().progKorval.leggi16(13696 + 18 + 16), uint16_t(0x0002));
        QVERIFY(doc->modificato());
    }

    // What the dialog stores for a number typed in each form, talven-cli set stores too.
    void talvenCliSetComeIlDialogo() {
        const char* numeri[] = {"LINEA-ALLARMI-2", "IP 10.0.0.1", "0341-55 66 77", "Nodo-casa"};
        auto doc = test::documentoKv(false);
        // The communicator is marked present so the saved file keeps its block; set refuses a file
        // without one.
        doc->modello().presenzaComunicatore = kComunicatoreVocalis;
        // The document is saved before the dialog changes it, so the command line starts from the
        // same bytes.
        const std::string prima = salvaKv(doc->modello(), "prima.kv");
        CDialogComunicatore d(*doc);
        for (int k = 0; k < 4; ++k)
            test::scrivi(test::figlio<QLineEdit>(&d, ("numero" + std::to_string(k + 1)).c_str()),
                         numeri[k]);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));

        const std::string dopo = test::cartellaTemporanea() + "/dopo.kv";
        std::string argomenti = "set '" + prima + "' communicator";
        for (int k = 0; k < 4; ++k)
            argomenti += " 'numero" + std::to_string(k + 1) + "=" + numeri[k] + "'";
        // The same four numbers are set through talven-cli into a new file, and the resulting
        // block must equal the one the dialog stored.
        auto r = cli(argomenti + " -o '" + dopo + "'");
        QCOMPARE(r.stato, 0);
        std::vector<uint8_t> dati;
        QVERIFY(leggiFile(dopo, dati));
        auto daCli = std::make_unique<DocumentoTalven>();
        std::string errore;
        QVERIFY2(leggiKv(dati, *daCli, errore), errore.c_str());
        QVERIFY(daCli->comunicatore == doc->modello().comunicatore);
        QCOMPARE(byte(*doc, 0, 10),
                 (std::vector<uint8_t>{'L', 'I', 'N', 'E', 'A', '-', 'A', 'L', 'L', 'A'}));

        auto mostra = cli("show '" + dopo + "' communicator");
        QCOMPARE(mostra.stato, 0);
        // show prints each field as "= value  [key]", with the text number cut to ten characters
        // as stored.
        QVERIFY(mostra.uscita.find("= LINEA-ALLA  [numero1]") != std::string::npos);
        QVERIFY(mostra.uscita.find("= IP 10.0.0.1  [numero2]") != std::string::npos);

        // A document without the communicator does not keep its block: set refuses.
        doc->modello().presenzaComunicatore = 0;
        const std::string senza = salvaKv(doc->modello(), "senza.kv");
        std::vector<uint8_t> intatto;
        QVERIFY(leggiFile(senza, intatto));
        // The file saved without the communicator makes set exit with status 1, print "no
        // communicator", and leave the file byte for byte as it was.
        auto rifiuto = cli("set '" + senza + "' communicator numero1=0341");
        QCOMPARE(rifiuto.stato, 1);
        QVERIFY(rifiuto.uscita.find("no communicator") != std::string::npos);
        std::vector<uint8_t> ancora;
        QVERIFY(leggiFile(senza, ancora));
        QVERIFY(ancora == intatto);
    }

    // With TALVEN_SCREENSHOTS set, the communicator dialogs are saved as pictures for review.
    void schermate() {
        if (test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto salva = [](QWidget* w, const QString& nome) { QVERIFY(test::schermata(w, nome)); };
        auto doc = test::documentoKv(false);
        // Number 1 gets a digit so the first page's picture shows a stored number.
        doc->modello().comunicatore.scrivi8(0, 0x30);
        CDialogComunicatore com(*doc);
        for (int p = 0; p < com.pagine()->count(); ++p) {
            com.pagine()->setCurrentIndex(p);
            salva(&com, "comunicatore-" + QString::number(p + 1));
        }
        CDialogComandiSms sms(*doc);
        salva(&sms, "comandi-sms");
        // The set dialog starts with numbers 5 and 17, bits 4 and 16.
        CDialogAbbinamentoNumeri numeri((1u << 4) | (1u << 16));
        salva(&numeri, "abbinamento-numeri");
        CDialogAbbinamentoNumeriSopravvivenza sopravvivenza(1, 2);
        salva(&sopravvivenza, "abbinamento-numeri-sopravvivenza");
        CDialogGprs gprs(*doc);
        salva(&gprs, "gprs");
    }
};

TALVEN_QTEST(ComunicatoreUiTest)
#include "ComunicatoreUiTest.moc"
