// The timer dialogs driven from the main view's "Timer di sistema" and "Timer delle uscite":
// both lists of each summary, an editor opened on a row with only that row built again, the
// messages of an empty selection, "Varie Timer", "DISATTIVATO" and the sunrise/sunset controls
// of a Korval output event, and what a Vestra output event leaves out.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/DialoghiTimer.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class TimerUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Registers the security editors once, before any slot, so the main view's buttons and the
    // dialogs find their sections.
    void initTestCase() { registraEditoriSicurezza(); }

    void timerDiSistemaDalPulsante() {
        // Each handler given to quandoAperto drives its dialog once that type opens. The values it
        // captures are checked after premi returns.
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        QString messaggio, domanda;
        QStringList variazioni;
        quandoAperto<CDialogRiassuntoTimer>([&](CDialogRiassuntoTimer* r) {
            QCOMPARE(r->windowTitle(), QString("Riassunto programmazioni timer di sistema"));
            // Korval sizes: 100 events in list 0 and 50 variations in list 1.
            QCOMPARE(r->righe(0).size(), 100);
            QCOMPARE(r->righe(1).size(), 50);
            // pulsante looks a button up by caption and list. The events Reset caption has its
            // spacing as shown, and the summary has no Copia button.
            QVERIFY(r->pulsante("Reset     totale eventi", 0));
            QVERIFY(!r->pulsante("Copia", 0));
            // chiudiMessaggio captures and closes the next message box, so programming a variation
            // with no row selected can be checked.
            chiudiMessaggio(&messaggio);
            r->pulsante("Programma variaz. timer", 1)->click();
            QCOMPARE(messaggio, QString("Nessuna variazione al timer \u00e9 stata selezionata"));

            // Event 3 on Wednesday at 07:05, groups 0 and A, switching on: only its row changes.
            QTreeWidgetItem* prima = r->lista(0)->topLevelItem(0);
            r->selezionaRiga(2, 0);
            quandoAperto<CDialogEventoTimer>([](CDialogEventoTimer* e) {
                QCOMPARE(e->windowTitle(), QString("Programmazione evento timer"));
                // Day code 2 is Wednesday. The lowercase group "0a" comes back as A in the row.
                scegliCodice(figlio<QComboBox>(e, "orario_giorno"), 2);
                scrivi(figlio<QLineEdit>(e, "orario_ore"), "7");
                scrivi(figlio<QLineEdit>(e, "orario_minuti"), "5");
                scrivi(figlio<QLineEdit>(e, "gruppi"), "0a");
                e->radio("accensione")[0]->setChecked(true);
                e->accept();
            });
            r->programma(0);
            QCOMPARE(r->righe(0)[2], QString("3\tmercoled\u00ec   07:05\tgruppi 0---------A-----"
                                             "----------------\t ACCENSIONE"));
            QCOMPARE(r->lista(0)->topLevelItem(0), prima);

            // A variation on 25 December by double click, then "Reset totale variazioni".
            bool aperto = false;
            // A new document's variation 1 is DISATTIVATO, so the day box starts disabled.
            // Choosing month 12 enables it and fills in 1 before 25 is typed.
            quandoAperto<CDialogVariazioneTimer>([&aperto](CDialogVariazioneTimer* e) {
                aperto = true;
                QVERIFY2(!figlio<QLineEdit>(e, "data_giorno")->isEnabled(), "DISATTIVATO");
                scegliCodice(figlio<QComboBox>(e, "data_mese"), 12);
                QVERIFY(figlio<QLineEdit>(e, "data_giorno")->isEnabled());
                QCOMPARE(figlio<QLineEdit>(e, "data_giorno")->text(), QString("1"));
                scrivi(figlio<QLineEdit>(e, "data_giorno"), "25");
                e->accept();
            });
            doppioClic(r->lista(1), 0);
            QVERIFY(aperto);
            // The rows are captured before Reset so the programmed variation can be checked after
            // the dialog closes.
            variazioni = r->righe(1);
            // rispondi answers the Reset question with yes and records its text.
            rispondi(true, &domanda);
            r->pulsante("Reset totale variazioni", 1)->click();
            QCOMPARE(r->righe(1)[0].section('\t', 1, 1), QString("non programmato"));

            // "Varie Timer": the groups numbered from 0 on Korval; the timer lists stay.
            QTreeWidgetItem* evento = r->lista(0)->topLevelItem(2);
            quandoAperto<CDialogVarieTimer>([](CDialogVarieTimer* v) {
                QCOMPARE(v->windowTitle(), QString("Programmazioni varie timer"));
                // Korval warnings start at group 0, and the rearming list has 32 rows.
                QCOMPARE(v->righe(0)[0], QString("0\t(0)\t0 minuti su output assente"));
                QCOMPARE(v->righe(1).size(), 32);
                // Row 1 of the warnings is group 1. Ten minutes go to its byte at 8804 + 1.
                v->selezionaRiga(1, 0);
                quandoAperto<CDialogAnticipoTimer>([](CDialogAnticipoTimer* a) {
                    scrivi(figlio<QLineEdit>(a, "minuti"), "10");
                    a->accept();
                });
                v->pulsante("Programma anticipo timer", 0)->click();
                QCOMPARE(v->righe(0)[1], QString("1\t(1)\t10 minuti su output assente"));
                v->pulsante("Chiudi")->click();
            });
            r->findChild<QPushButton*>("Varie Timer")->click();
            QCOMPARE(r->lista(0)->topLevelItem(2), evento);
            r->pulsante("Chiudi")->click();
        });
        vista.premi(IdPulsante::TimerSistema);
        QCOMPARE(variazioni[0],
                 QString("1\t25 Dicembre\tgruppi " + QString(32, '-') + "\t ACCENSIONE"));
        QCOMPARE(domanda,
                 QString("Richiesta reinizializzazione totale variazioni timer. Proseguo?"));
        // After the dialog closes, the image holds event 3 at 7604 + 16 with its groups at +20 and
        // on/off bit 2. It also holds variation 1 reset to 0xFFFF and the warning minutes, and the
        // document is marked as modified.
        const auto& k = doc->modello().progKorval;
        QCOMPARE(k.leggi16(7604 + 16), uint16_t(3305));
        QCOMPARE(k.leggi32(7604 + 20), (1u << 0) | (1u << 10));
        QCOMPARE(k.leggi8(11234) & 0x04, 0x04);
        QCOMPARE(k.leggi16(8404), uint16_t(0xFFFF));
        QCOMPARE(k.leggi8(8804 + 1), uint8_t(10));
        QVERIFY(doc->modificato());
    }

    void eventoDisattivatoSvuotaIGruppi() {
        auto doc = documentoKv(false);
        // Event 1 is preloaded with 600 minutes (Monday 10:00) and groups 0x7 (groups 0, 1 and 2).
        doc->modello().progKorval.scrivi16(7604, 600);
        doc->modello().progKorval.scrivi32(7604 + 4, 0x7);
        CDialogEventoTimer e(*doc, 1);
        QCOMPARE(figlio<QLineEdit>(&e, "orario_ore")->text(), QString("10"));
        // Day code 7 is DISATTIVATO: the hours drop to 0, and the groups go to dashes and are
        // disabled.
        scegliCodice(figlio<QComboBox>(&e, "orario_giorno"), 7);
        QCOMPARE(figlio<QComboBox>(&e, "orario_giorno")->currentText(), QString("DISATTIVATO"));
        QCOMPARE(figlio<QLineEdit>(&e, "orario_ore")->text(), QString("0"));
        QCOMPARE(figlio<QLineEdit>(&e, "gruppi")->text(), QString(32, '-'));
        QVERIFY(!figlio<QLineEdit>(&e, "gruppi")->isEnabled());
        // Accepting stores the none time 0xFFFF and an empty groups word.
        e.accept();
        QCOMPARE(doc->modello().progKorval.leggi16(7604), uint16_t(0xFFFF));
        QCOMPARE(doc->modello().progKorval.leggi32(7604 + 4), 0u);
    }

    void eventoUsciteAlTramonto() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        QStringList righe;
        quandoAperto<CDialogRiassuntoTimerOut>([&](CDialogRiassuntoTimerOut* r) {
            // Korval output tables: 200 events and 100 variations.
            QCOMPARE(r->righe(0).size(), 200);
            QCOMPARE(r->righe(1).size(), 100);
            r->selezionaRiga(0, 0);
            // Row 0 of a new document is "non eseguire mai", so the sunrise check and its box
            // start disabled.
            quandoAperto<CDialogEventoTimerOut>([](CDialogEventoTimerOut* e) {
                QVERIFY(!e->riquadro("All' Alba / Al Tramonto")->isEnabled());
                QCheckBox* sole = figlio<QCheckBox>(e, "orario_effemeridi");
                QVERIFY2(!sole->isEnabled(), "non eseguire mai");
                // Day code 8 is every day. Checking the sunrise box then disables the hours and
                // resets them to 0, and enables the sunrise/sunset box, where radio 1 is sunset.
                scegliCodice(figlio<QComboBox>(e, "orario_giorno"), 8);
                scrivi(figlio<QLineEdit>(e, "orario_ore"), "7");
                QVERIFY(sole->isEnabled());
                sole->setChecked(true);
                QVERIFY(!figlio<QLineEdit>(e, "orario_ore")->isEnabled());
                QCOMPARE(figlio<QLineEdit>(e, "orario_ore")->text(), QString("0"));
                QVERIFY(e->riquadro("All' Alba / Al Tramonto")->isEnabled());
                e->radio("tramonto")[1]->setChecked(true);
                // The chooser for this field keeps sirens disabled. The first board output comes
                // back as "Kr/Kv 1".
                quandoAperto<CDialogOutput>([](CDialogOutput* s) {
                    QVERIFY(!s->radio(SceltaOutput::Sirene)->isEnabled());
                    s->radio(SceltaOutput::Scheda)->setChecked(true);
                    s->usciteScheda()[0]->setChecked(true);
                    s->accept();
                });
                // cambia opens the output chooser for the field.
                e->cambia("uscita");
                QCOMPARE(figlio<QLineEdit>(e, "uscita")->text(), QString("Kr/Kv 1"));
                e->radio("attivazione")[0]->setChecked(true);
                e->accept();
            });
            r->programma(0);
            righe = r->righe(0);
            r->reject();
        });
        vista.premi(IdPulsante::TimerUscite);
        QCOMPARE(righe[0],
                 QString("1\ttutti i giorni   00:00\tuscita Kr/Kv 1 ATTIVA\tal tramonto"));
        // Every day with zero minutes is 0x8000. The action 0x7001 sets bits 12 to 14 (sunset,
        // sunrise/sunset, activate) over output 1.
        QCOMPARE(doc->modello().progKorval.leggi16(8964), uint16_t(0x8000));
        QCOMPARE(doc->modello().progKorval.leggi16(8966), uint16_t(0x7001));
    }

    // The time in its own box "Su orario", the day heading "Azione"; with the sunrise or sunset
    // there is no time to give. The system timer's event names hours and minutes too.
    void eventoUsciteComeDescritto() {
        // Checks the layout: the time edits sit in "Su orario" and the day list in "Azione". The
        // sunrise check disables "Su orario" and enables the sunrise/sunset box, and unchecking
        // undoes both.
        auto doc = documentoKv(false);
        CDialogEventoTimerOut e(*doc, 1);
        QGroupBox* suOrario = e.findChild<QGroupBox*>("Su orario");
        QVERIFY(suOrario);
        QCOMPARE(suOrario->title(), QString("Su orario"));
        QCOMPARE(figlio<QLineEdit>(&e, "orario_ore")->parentWidget(), suOrario);
        QCOMPARE(figlio<QLineEdit>(&e, "orario_minuti")->parentWidget(), suOrario);
        QCOMPARE(figlio<QLabel>(&e, "orario_etichettaOre")->text(), QString("Ore"));
        QCOMPARE(figlio<QLabel>(&e, "orario_etichettaMinuti")->text(), QString("Minuti"));
        QGroupBox* azione = e.riquadro("Azione");
        QCOMPARE(figlio<QComboBox>(&e, "orario_giorno")->parentWidget(), azione);
        QCOMPARE(e.etichetta("orario")->parentWidget(), azione);
        QCOMPARE(e.etichetta("orario")->text(), QString("Giorno"));
        scegliCodice(figlio<QComboBox>(&e, "orario_giorno"), 2);
        QCheckBox* sole = figlio<QCheckBox>(&e, "orario_effemeridi");
        QVERIFY(suOrario->isEnabled());
        sole->setChecked(true);
        QVERIFY(!suOrario->isEnabled());
        QVERIFY(e.riquadro("All' Alba / Al Tramonto")->isEnabled());
        sole->setChecked(false);
        QVERIFY(suOrario->isEnabled());
        // The values still reach the image from their new places.
        scrivi(figlio<QLineEdit>(&e, "orario_ore"), "7");
        scrivi(figlio<QLineEdit>(&e, "orario_minuti"), "5");
        e.accept();
        QCOMPARE(doc->modello().progKorval.leggi16(8964), uint16_t(2 * 1440 + 7 * 60 + 5));

        // The system timer's event labels its hour and minute edits the same way.
        CDialogEventoTimer sistema(*doc, 1);
        QCOMPARE(figlio<QLabel>(&sistema, "orario_etichettaOre")->text(), QString("Ore"));
        QCOMPARE(figlio<QLabel>(&sistema, "orario_etichettaMinuti")->text(), QString("Minuti"));
    }

    void eventoUsciteVestra() {
        auto doc = documentoKv(true);
        // 0x81B3 is bit 15 over 07:15. Vestra's 8-entry day list has no match, so nothing is
        // selected. There is no sunrise check, and accepting keeps the raw word.
        doc->modello().progVestra.scrivi16(87764, 0x81B3);
        CDialogEventoTimerOut e(*doc, 1);
        QComboBox* giorno = figlio<QComboBox>(&e, "orario_giorno");
        QCOMPARE(giorno->count(), 8);
        QCOMPARE(giorno->currentIndex(), -1);  // bit 15 has no entry on Vestra
        QVERIFY(!e.findChild<QCheckBox*>("orario_effemeridi"));
        QVERIFY(!e.riquadro("All' Alba / Al Tramonto")->isEnabled());
        QCOMPARE(figlio<QLineEdit>(&e, "orario_ore")->parentWidget(),
                 e.findChild<QGroupBox*>("Su orario"));
        e.accept();
        QCOMPARE(doc->modello().progVestra.leggi16(87764), uint16_t(0x81B3));
    }

    void ingleseDalCatalogo() {
        // Under English, the summary title, a button caption and the first day entry come from the
        // catalogue.
        test::LinguaGuard inglese(1);
        auto doc = documentoKv(false);
        CDialogRiassuntoTimer r(*doc);
        QCOMPARE(r.windowTitle(), QString("System timer programmation summary"));
        QCOMPARE(r.pulsante("Programma Evento timer", 0)->text(),
                 QString("Timer event programmation"));
        CDialogEventoTimer e(*doc, 1);
        QCOMPARE(figlio<QComboBox>(&e, "orario_giorno")->itemText(0), QString("Monday"));
    }

    // With TALVEN_SCREENSHOTS set, the timer summaries and editors are saved as pictures.
    void schermate() {
        // Runs only when the screenshot folder is set. Otherwise the slot is skipped, not failed.
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        auto& k = doc->modello().progKorval;
        // This seeds every table for the pictures. Event 1 is Wednesday 07:05 with groups 0x403
        // (0, 1 and A), and the variation is day 0x19 of month 0x0C. Output event 1 is every day
        // at sunset activating output 1, and output event 2 is Monday 07:15 with output word
        // 0x8102.
        k.scrivi16(7604, 3305);
        k.scrivi32(7608, 0x403);
        k.scrivi16(8404, 0x0C19);  // a variation on 25 December
        k.scrivi16(8964, 0x8000);
        k.scrivi16(8966, 0x7001);
        k.scrivi16(8968, 435);
        k.scrivi16(8970, 0x8102);
        CDialogRiassuntoTimer sistema(*doc);
        // Each dialog is built on the seeded document and saved under its own name; schermata
        // returns false when the picture isn't saved.
        QVERIFY(schermata(&sistema, "riassunto-timer-sistema"));
        CDialogRiassuntoTimerOut uscite(*doc);
        QVERIFY(schermata(&uscite, "riassunto-timer-uscite"));
        CDialogVarieTimer varie(*doc);
        QVERIFY(schermata(&varie, "varie-timer"));
        CDialogEventoTimer evento(*doc, 1);
        QVERIFY(schermata(&evento, "editor-evento-timer"));
        CDialogVariazioneTimer variazione(*doc, 1);
        QVERIFY(schermata(&variazione, "editor-variazione-timer"));
        CDialogEventoTimerOut eventoOut(*doc, 1);
        QVERIFY(schermata(&eventoOut, "editor-evento-timer-uscite"));
        CDialogVariazioneTimerOut variazioneOut(*doc, 1);
        QVERIFY(schermata(&variazioneOut, "editor-variazione-timer-uscite"));
        CDialogAnticipoTimer anticipo(*doc, 1);
        QVERIFY(schermata(&anticipo, "editor-anticipo-timer"));
        CDialogRiattivazioneTimer riattivazione(*doc, 1);
        QVERIFY(schermata(&riattivazione, "editor-riattivazione-timer"));
    }
};

TALVEN_QTEST(TimerUiTest)
#include "TimerUiTest.moc"
