// The access-control and reader dialogs driven from the main view: the terminal and sector
// choosers on the lists, "Reset tutto", and the groups of a terminal changed here and shown by
// the terminal editor.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "GruppoQtest.h"
#include "RigheUiTestSupport.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "editors/security/ui/DialoghiControlloAccessi.h"
#include "editors/security/ui/DialoghiScelteValori.h"
#include "editors/security/ui/DialoghiTerminali.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class ControlloAccessiUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Registers the security editors once, before any slot, so the main view's buttons open their
    // dialogs.
    void initTestCase() { registraEditoriSicurezza(); }

    // Vestra: 500 users in the list; "Varia" opens the terminal chooser on the user's set.
    void utentiVestraConLaSceltaTerminali() {
        auto doc = documentoKv(true);
        CMainView vista(*doc);
        // Set inside the callback, which runs while the modal dialog is open, and checked only
        // after premi returns.
        int utenti = 0;
        quandoAperto<CDialogControlloAccessi>([&](CDialogControlloAccessi* e) {
            QCOMPARE(e->windowTitle(), QString("Funzioni di controllo accessi"));
            utenti = listaRighe(e, "utenti")->topLevelItemCount();
            // Vestra has no external list, so its control is disabled.
            QVERIFY(!listaRighe(e, "esterni")->isEnabled());
            // Row 499 is user 500, the last row of the table.
            selezionaRiga(e, "utenti", 499);
            // Queued before Varia opens the chooser; box 31 starts checked because a new document
            // gives each user every terminal.
            quandoAperto<CDialogSceltaTerminali>([](CDialogSceltaTerminali* s) {
                QVERIFY(s->casella(31)->isChecked());
                s->reset()->click();
                // After the reset only box 2 is checked, that is terminal 3: the row shows ".3"
                // and the entry stores 0x4.
                s->casella(2)->setChecked(true);
                s->accept();
            });
            premiPulsanteRighe(e, "utenti", "Varia");
            QCOMPARE(testoRiga(e, "utenti", 499), QString("500\tterminali .3"));
            // On Vestra the access-control box is bit 0x08 of byte 112091.
            figlio<QCheckBox>(e, "controlloAccessi")->setChecked(true);
            e->accept();
        });
        vista.premi(IdPulsante::ControlloAccessi);
        QCOMPARE(utenti, 500);
        const auto& v = doc->modello().progVestra;
        QCOMPARE(v.leggi32(119276 + 499 * 4), 0x4u);
        QCOMPARE(v.leggi8(112091) & 0x08, 0x08);
    }

    // The groups of terminal 2 changed in access control are the groups the terminal editor
    // shows; the Tagra terminals through the chooser behind "Varia", then "Reset tutto".
    void gruppiDelTerminaleInDueEditori() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        quandoAperto<CDialogControlloAccessi>([&](CDialogControlloAccessi* e) {
            // Row 1 is terminal 2, whose groups sit at 11260 + 4.
            selezionaRiga(e, "gruppi", 1);
            quandoAperto<CDialogSceltaSettori>([](CDialogSceltaSettori* s) {
                s->reset()->click();
                // Box 0 alone gives value 1, shown by the terminal editor as "0" followed by 31
                // dashes.
                s->casella(0)->setChecked(true);
                s->accept();
            });
            premiPulsanteRighe(e, "gruppi", "Varia");
            quandoAperto<CDialogSceltaTerminali>([](CDialogSceltaTerminali* s) {
                // The Tagra set is not reset first; with box 4 checked the edit reads ".5" alone,
                // so a new document starts with no Tagra terminal.
                s->casella(4)->setChecked(true);
                s->accept();
            });
            e->cambia("terminaliTagra");
            QCOMPARE(figlio<QLineEdit>(e, "terminaliTagra")->text(), QString(".5"));
            QCOMPARE(testoRiga(e, "registrazione", 4),
                     QString("Terminale nr.5\tREGISTRAZIONE CONSENTITA"));
            // Reset tutto on the registration list empties the Tagra edit too, since both show the
            // same value.
            premiPulsanteRighe(e, "registrazione", "Reset tutto");
            QCOMPARE(figlio<QLineEdit>(e, "terminaliTagra")->text(), QString(""));
            e->accept();
        });
        vista.premi(IdPulsante::ControlloAccessi);
        QCOMPARE(doc->modello().progKorval.leggi32(11260 + 4), 1u);

        QString riga;
        quandoAperto<CDialogOnoffKPD>([&](CDialogOnoffKPD* e) {
            riga = testoRiga(e, "evidenziabili", 1);
            // Rejected, so the terminal editor only reads the row and writes nothing.
            e->reject();
        });
        vista.premi(IdPulsante::OnoffKpd);
        QCOMPARE(riga, "Terminale nr.2\t0" + QString(31, '-'));
    }

    void lettoriConLaSceltaGruppiEResetTutto() {
        auto doc = documentoKv(false);
        // Terminal 1 starts with no groups, so the value stored later comes from the chooser
        // alone.
        doc->modello().progKorval.scrivi32(11260, 0);
        CMainView vista(*doc);
        QString messaggio;
        quandoAperto<CDialogLyraeParziale>([&](CDialogLyraeParziale* e) {
            // Varia is pressed before any row is selected; the message box this raises is closed
            // and its text kept.
            chiudiMessaggio(&messaggio);
            premiPulsanteRighe(e, "lettori", "Varia");
            selezionaRiga(e, "lettori", 0);
            quandoAperto<CDialogSceltaGruppi>([](CDialogSceltaGruppi* s) {
                // Lower-case "az" is taken as groups A and Z, bits 10 and 31, stored as
                // 0x80000400.
                scrivi(s->testo(), "az");
                s->accept();
            });
            premiPulsanteRighe(e, "lettori", "Varia");
            QCOMPARE(testoRiga(e, "lettori", 0),
                     "Terminale nr.1\t" + QString(10, '-') + "A" + QString(20, '-') + "Z");
            // Box 31 alone gives 0x80000000 at 13414.
            e->caselle("parzializzazione")[31]->setChecked(true);
            e->accept();
        });
        vista.premi(IdPulsante::LyraeParziale);
        QCOMPARE(messaggio, QString("Nessun terminale é stato selezionato"));
        QCOMPARE(doc->modello().progKorval.leggi32(11260), 0x80000400u);
        QCOMPARE(doc->modello().progKorval.leggi32(13414), 0x80000000u);

        // Built directly rather than through the main view; accept writes the reset rows to the
        // model.
        CDialogLyraeParziale reset(*doc);
        premiPulsanteRighe(&reset, "lettori", "Reset tutto");
        // After Reset tutto every row shows 32 dashes, so all 32 sets are written as 0.
        QCOMPARE(testoRiga(&reset, "lettori", 31), "Terminale nr.32\t" + QString(32, '-'));
        reset.accept();
        for (uint32_t t = 0; t < 32; ++t)
            QCOMPARE(doc->modello().progKorval.leggi32(11260 + 4 * t), 0u);
    }

    // With TALVEN_SCREENSHOTS set, the dialogs are saved as pictures for review.
    void schermate() {
        // Without the screenshot folder the slot is skipped rather than failed.
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        CDialogControlloAccessi accessi(*doc);
        QVERIFY(schermata(&accessi, "controllo-accessi"));
        CDialogLyraeParziale lettori(*doc);
        QVERIFY(schermata(&lettori, "minilector-lyra"));
        auto vestra = documentoKv(true);
        CDialogControlloAccessi accessiVestra(*vestra);
        QVERIFY(schermata(&accessiVestra, "controllo-accessi-vestra"));
    }
};

TALVEN_QTEST(ControlloAccessiUiTest)
#include "ControlloAccessiUiTest.moc"
