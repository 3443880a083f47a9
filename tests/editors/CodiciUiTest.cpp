// The user code dialogs from the main view's "Codici utente" button: the summary's rows and
// buttons, the editor with OK and Cancel, the refusal of a duplicate code (the dialog closes with
// everything else stored), the day boxes, the Vestra limits and the shared-code notice of Copy.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/DialoghiCodici.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class CodiciUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { registraEditoriSicurezza(); }

    void riassuntoEdEditoreDalPulsante() {
        auto doc = documentoKv(false);
        // Each user record is 40 bytes from offset 84, so user 3 starts at 84 + 2 * 40 = 164. The
        // test's own comment reads 0x5555FFFF as code 5555, which the editor below is then made to
        // repeat.
        doc->modello().progKorval.scrivi32(84 + 2 * 40, 0x5555FFFF);  // user 3 has 5555
        CMainView vista(*doc);
        QStringList righe;
        QString titolo, messaggio, titoloMessaggio;
        // The handler runs when vista.premi opens the summary, so every value it captures is
        // already set by the time the checks after premi run.
        quandoAperto<CDialogRiassuntoCodici>([&](CDialogRiassuntoCodici* r) {
            titolo = r->windowTitle();
            righe = r->righe();
            // Row 6 is user 7, whose code is unset in a new document, so its editor shows
            // "assente" in the code field.
            r->selezionaRiga(6);
            // This handler is registered before r->programma(), so it is the one that runs on the
            // editor that call opens.
            quandoAperto<CDialogCodice>([&](CDialogCodice* e) {
                QCOMPARE(figlio<QLineEdit>(e, "codice")->text(), QString("assente"));
                scrivi(figlio<QLineEdit>(e, "nome"), "Portiere");
                // 5555 is the code user 3 was given above, so this accept raises the
                // duplicate-code message instead of storing the code.
                scrivi(figlio<QLineEdit>(e, "codice"), "5555");
                scrivi(figlio<QLineEdit>(e, "bloccoOra_ore"), "7");
                scrivi(figlio<QLineEdit>(e, "bloccoOra_minuti"), "45");
                figlio<QCheckBox>(e, "bloccoTotaleDo")->setChecked(true);
                QVERIFY(!figlio<QCheckBox>(e, "permessoTotaleDo")->isChecked());
                e->radio("modoUscite")[2]->setChecked(true);  // "Con blocco"
                // Captures the text and title of the next message box and closes it, so the
                // refused accept cannot stall the test.
                chiudiMessaggio(&messaggio, &titoloMessaggio);
                e->accept();
            });
            r->programma();
            // The stored name is padded to sixteen characters in the row, and the code is still
            // "assente" because the duplicate was refused.
            QCOMPARE(r->righe()[6], QString("7\tappartenente a Portiere         - assente"));
            // Cancel writes nothing.
            quandoAperto<CDialogCodice>([&](CDialogCodice* e) {
                scrivi(figlio<QLineEdit>(e, "nome"), "Mai");
                // Rejecting must leave row 6 as the first editor left it; "Mai" appears nowhere in
                // the checks below.
                e->reject();
            });
            r->programma();
            // Closing the summary ends its dialog and returns control to vista.premi.
            r->pulsante("Chiudi")->click();
        });
        vista.premi(IdPulsante::CodiciUtente);
        QCOMPARE(titolo, QString("Riassunto codici utente"));
        // One row for each of the 100 users.
        QCOMPARE(righe.size(), 100);
        // User 1 of a new document shows sixteen question marks as its name, and its code is
        // present.
        QCOMPARE(righe[0], "1\tappartenente a " + QString(16, '?') + " - codice presente");
        QCOMPARE(titoloMessaggio, QString("Registrazione non eseguibile"));
        QCOMPARE(messaggio, QString("Il codice digitato è già presente"));
        const auto& k = doc->modello().progKorval;
        const size_t u7 = 84 + 6 * 40;
        // The code of user 7 is still all 0xFF: the duplicate was not written, while the name and
        // the other settings below were.
        QCOMPARE(k.leggi32(u7), 0xFFFFFFFFu);
        // The name occupies eight bytes at offset 24 of the record.
        QCOMPARE(k.testo(u7 + 24, 8), std::string("Portiere"));
        QCOMPARE(k.leggi8(u7 + 23), uint8_t(46));
        // The values of these bytes come from the hour, minutes, Sunday box and exits choice set
        // in the editor; they are checked as the editor stores them.
        QCOMPARE(k.leggi8(u7 + 19), uint8_t(0x40));
        QCOMPARE(k.leggi8(u7 + 20), uint8_t(0x3F));
        QCOMPARE(k.leggi8(u7 + 18), uint8_t(0x02));
        QVERIFY(doc->modificato());
    }

    void orarioFuoriIntervalloTieneApertoEditore() {
        auto doc = documentoKv(false);
        CDialogCodice e(*doc, 2);
        e.show();
        // 24 is one past the top of the 0–23 hour range, so accept must refuse it.
        scrivi(figlio<QLineEdit>(&e, "sbloccoOra_ore"), "24");
        QString messaggio;
        chiudiMessaggio(&messaggio);
        // The accept is queued so that it runs inside the event loop that QTRY_COMPARE spins;
        // chiudiMessaggio then catches and closes the range message it raises.
        QTimer::singleShot(0, &e, [&e] { e.accept(); });
        QTRY_COMPARE(messaggio, QString("Immettere un valore integer compreso tra 0 e 23."));
        // A refused accept leaves the editor open and the document unmodified.
        QVERIFY(e.isVisible());
        QVERIFY(!doc->modificato());
        e.reject();
    }

    void limitiVestra() {
        // documentoKv(true) builds a Vestra document, whose editor disables the Korval-only
        // controls checked below.
        auto doc = documentoKv(true);
        CDialogCodice e(*doc, 1);
        QVERIFY(!e.riquadro("Tasti parziale TESSEL")->isEnabled());
        QVERIFY(!figlio<QCheckBox>(&e, "funzioniDomotiche")->isEnabled());
        QVERIFY(!figlio<QCheckBox>(&e, "out1Tessel")->isEnabled());
        QVERIFY(figlio<QCheckBox>(&e, "gestioneUomoPresente")->isEnabled());
        QCOMPARE(e.windowTitle(), QString("Programmazione codice utente"));
        // Emptying the code changes nothing on a Vestra.
        scrivi(figlio<QLineEdit>(&e, "codice"), "");
        // On a Vestra the empty code is not applied, so accepting leaves the first user's stored
        // code as the new document had it.
        e.accept();
        QCOMPARE(doc->modello().progVestra.leggi32(84), 0x40271593u);
    }

    void copiaAvvisaCheIlCodiceECondiviso() {
        auto doc = documentoKv(false);
        CDialogRiassuntoCodici r(*doc);
        // Row 4 is user 5, the target of the copy; the sample field names user 1 as the source.
        r.selezionaRiga(4);
        r.campione()->setText("1");
        QString messaggio;
        chiudiMessaggio(&messaggio);
        // Copy gives user 5 the same code as user 1 and announces that the code is now shared.
        r.pulsante("Copia")->click();
        QCOMPARE(messaggio, QString("Copia eseguita: l'utente 5 ha ora lo stesso codice "
                                    "dell'utente 1."));
        // Only the part after " - " is compared, since the name in front of it is untouched.
        QCOMPARE(r.righe()[4].section(" - ", 1), QString("codice presente"));
        QCOMPARE(r.pulsante("Copia su tutti")->text(), QString("Copia su tutti"));
    }

    // With TALVEN_SCREENSHOTS set, the summary and both editors are saved as pictures.
    void schermate() {
        // Pictures are taken only when the folder variable is set; otherwise the test is skipped,
        // not failed.
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto korval = documentoKv(false);
        CDialogRiassuntoCodici riassunto(*korval);
        QVERIFY(schermata(&riassunto, "riassunto-codici"));
        CDialogCodice codice(*korval, 1);
        QVERIFY(schermata(&codice, "editor-codice-korval"));
        auto vestra = documentoKv(true);
        CDialogCodice codiceVestra(*vestra, 1);
        QVERIFY(schermata(&codiceVestra, "editor-codice-vestra"));
    }
};

TALVEN_QTEST(CodiciUiTest)
#include "CodiciUiTest.moc"
