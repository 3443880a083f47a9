// The blinds dialog driven from the main view's "Automatismi": a page per zone, the occasion
// boxes that clear their pair, a weekly time programmed through "Timer settimanale" and written
// at once, the message of a list without a chosen line, and the OK-only dialog's close box.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "editors/automation/ui/DialoghiTapparelle.h"
#include "editors/automation/ui/RegistraEditoriDomotica.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

class TapparelleUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        registraEditoriSicurezza();
        registraEditoriDomotica();
    }

    void automatismiDalPulsante() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        QString messaggio;
        QStringList righe;
        bool scritto = false;
        quandoAperto<CDialogTendeTapparelle>([&](CDialogTendeTapparelle* d) {
            QCOMPARE(d->windowTitle(), QString("Controllo Tende Tapparelle Automatismi"));
            QCOMPARE(d->pagine()->count(), 5);
            QCOMPARE(d->pagine()->tabText(2), QString("Zona 2"));
            figlio<QCheckBox>(d, "salitaVento2")->setChecked(true);
            figlio<QCheckBox>(d, "discesaVento2")->setChecked(true);
            QVERIFY(!figlio<QCheckBox>(d, "salitaVento2")->isChecked());

            chiudiMessaggio(&messaggio);
            figlio<QPushButton>(d, "saliteTimer2_Programma")->click();

            // "esegui sempre" at 07:15 on the first up time of zone 2, by double click.
            quandoAperto<DialogoEditore>([](DialogoEditore* t) {
                QCOMPARE(t->windowTitle(), QString("Timer settimanale"));
                QComboBox* giorno = figlio<QComboBox>(t, "orario_giorno");
                QCOMPARE(giorno->currentText(), QString("non eseguire mai"));
                scegliCodice(giorno, 8);
                scrivi(figlio<QLineEdit>(t, "orario_ore"), "7");
                scrivi(figlio<QLineEdit>(t, "orario_minuti"), "15");
                t->accept();
            });
            doppioClic(figlio<QTreeWidget>(d, "saliteTimer2"), 0);
            scritto =
                doc->modello().progKorval.leggi16(15264 + 52 + 32) == 0x81B3 && doc->modificato();
            QTreeWidget* lista = figlio<QTreeWidget>(d, "saliteTimer2");
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                righe << lista->topLevelItem(i)->text(0);
            scrivi(figlio<QLineEdit>(d, "nome2"), "Soggiorno");
            // The close box answers as OK.
            d->reject();
        });
        vista.premi(IdPulsante::Automatismi);
        QCOMPARE(messaggio, QString("Nessuna attivazione \u00e9 stata selezionata"));
        QVERIFY2(scritto, "the weekly time is written when its dialog closes with OK");
        QCOMPARE(righe.size(), 7);
        QCOMPARE(righe[0], QString("1  tutti i giorni   07:15"));
        QCOMPARE(righe[1], QString("2  non programmato"));
        const auto& k = doc->modello().progKorval;
        QCOMPARE(k.leggi16(15264 + 52 + 16), uint16_t(0x0100));
        QCOMPARE(k.testo(15264 + 52, 9), std::string("Soggiorno"));
    }

    void automatismiSoloSuKorval() {
        auto vestra = documentoKv(true);
        CMainView v(*vestra);
        QVERIFY(!v.controllo(IdPulsante::Automatismi)->isEnabled());
        auto lite = documentoKv(false, true);
        CMainView l(*lite);
        QVERIFY(!l.controllo(IdPulsante::Automatismi)->isEnabled());
    }

    // With TALVEN_SCREENSHOTS set, the blinds dialog (its first two pages) and the weekly
    // timer dialog are saved as pictures.
    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        doc->modello().progKorval.scrivi16(15264 + 18, 0x81B3);
        doc->modello().progKorval.scrivi16(15264 + 32, 8639);
        CDialogTendeTapparelle d(*doc);
        QVERIFY(schermata(&d, "editor-tapparelle"));
        d.pagine()->setCurrentIndex(1);
        QVERIFY(schermata(&d, "editor-tapparelle-zona1"));
        DialogoEditore timer(apriTimerSettimanale(timerTapparelle(0, Direzione::Discesa),
                                                  Immagine(doc->modello()), 0, {}));
        QVERIFY(schermata(&timer, "timer-settimanale"));
    }
};

TALVEN_QTEST(TapparelleUiTest)
#include "TapparelleUiTest.moc"
