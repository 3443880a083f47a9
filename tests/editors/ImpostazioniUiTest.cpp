// The power, fault and miscellaneous settings dialogs from the main view: every button opens its
// dialog (on the expansion typed beside it), the panel-absence output goes through the output
// chooser, a refused number keeps the dialog open, and the Telmod transmission time changes
// only with its chooser's OK.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/LarghezzaTitoli.h"
#include "app/ui/Registro.h"
#include "editors/pattern/Messaggi.h"
#include "editors/security/Varie.h"
#include "editors/security/ui/DialoghiImpostazioni.h"
#include "editors/security/ui/DialoghiSceltaOutput.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

// Opens the power, fault, absence and miscellaneous dialogs from CMainView buttons with
// quandoAperto handlers, which run inside each modal dialog. Expansion dialogs take their number
// from a line edit in the main view, so tests type it there before pressing. The checks read the
// panel image or expansion images after the dialog closes, to show what OK stores and that reject
// stores nothing. The Telmod test swaps registered choosers for test lambdas and puts the earlier
// ones back at its end.
class ImpostazioniUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { registraEditoriSicurezza(); }

    void ogniPulsanteApreIlSuoDialogo() {
        // One row per button: its id, the title its dialog must show, and whether the dialog works
        // on an expansion.
        struct Caso {
            int id;
            const char* titolo;
            bool espansione;
        } casi[] = {
            {IdPulsante::Alimentazioni, "Controllo alimentazioni Korval / Vestra", false},
            {IdPulsante::AlimentazioniIbra, "Controllo alimentazioni Ibo / Ibra", true},
            {IdPulsante::CheckBatterie, "Check batterie Korval / Vestra", false},
            {IdPulsante::CheckBatterieIbra, "Check batterie Ibo / Ibra", true},
            {IdPulsante::Fusibili, "Controllo stato fusibili Korval / Vestra", false},
            {IdPulsante::FusibiliIbra, "Controllo stato fusibili Ibo / Ibra", true},
            {IdPulsante::Guasti, "Guasto periferiche", false},
            {IdPulsante::AssenzaCentraleIbra, "Segnalazione di assenza centrale Ibo / Ibra", true},
            {IdPulsante::AssenzaCentraleUtra, "Segnalazione di assenza centrale Uto / Utra", true},
            {IdPulsante::Varie, "Settaggi vari Korval / Vestra", false},
            {IdPulsante::VarieIbra, "Settaggi vari Ibo / Ibra", true},
        };
        auto doc = documentoKv(false);
        perifericheInUso(*doc);
        CMainView vista(*doc);
        // Both expansion-number fields get 3, so every expansion dialog should show 3 whatever
        // field it reads.
        static_cast<QLineEdit*>(vista.controllo(1122))->setText("3");
        static_cast<QLineEdit*>(vista.controllo(1075))->setText("3");
        for (const Caso& c : casi) {
            QString titolo, numero;
            quandoAperto<DialogoEditore>([&](DialogoEditore* d) {
                titolo = d->windowTitle();
                // The expansion number is read from a line edit that is a direct child of the
                // dialog; dialogs without one leave numero empty.
                if (auto* n = d->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
                    numero = n->text();
                d->reject();
            });
            vista.premi(c.id);
            QCOMPARE(titolo, QString(c.titolo));
            if (c.espansione) QCOMPARE(numero, QString("3"));
        }
        // Every dialog was rejected, so the document must stay unmodified.
        QVERIFY(!doc->modificato());
    }

    void assenzaCentraleIbraConSceltaOutput() {
        auto doc = documentoKv(true);
        perifericheInUso(*doc);
        CMainView vista(*doc);
        // Expansion 7 is typed; its data is espansioniInputVestra[6], checked at the end.
        static_cast<QLineEdit*>(vista.controllo(1122))->setText("7");
        QString messaggio;
        quandoAperto<CDialogAssenzaCentraleIbra>([&](CDialogAssenzaCentraleIbra* d) {
            quandoAperto<CDialogOutput>([](CDialogOutput* s) {
                QVERIFY(s->radio(SceltaOutput::Ibra)->isChecked());
                QVERIFY(!s->radio(SceltaOutput::Scheda)->isEnabled());
                // Ibra output index 5 is shown as "Ibo/Ibra 6".
                s->usciteIbra()[5]->setChecked(true);
                s->accept();
            });
            d->pulsanteCambia("outputAllarme")->click();
            QCOMPARE(figlio<QLineEdit>(d, "outputAllarme")->text(), QString("Ibo/Ibra 6"));
            scrivi(figlio<QLineEdit>(d, "minutiAssenza"), "4");
            // Captures and closes the message box the next refused value raises.
            chiudiMessaggio(&messaggio);
            d->accept();
            // 4 is below the allowed 5, so accept leaves the dialog open; 6 then passes.
            QVERIFY(d->isVisible());
            scrivi(figlio<QLineEdit>(d, "minutiAssenza"), "6");
            d->accept();
        });
        vista.premi(IdPulsante::AssenzaCentraleIbra);
        QCOMPARE(messaggio, QString("Immettere un valore integer compreso tra 5 e 255."));
        const auto& e = doc->modello().espansioniInputVestra[6];
        // 0x20 is the chooser's answer as stored, and 1416 holds the 6 minutes.
        QCOMPARE(e.leggi8(1415), uint8_t(0x20));
        QCOMPARE(e.leggi8(1416), uint8_t(6));
    }

    void tempoTelmodCambiaSoloConOkDellaScelta() {
        auto doc = documentoKv(true);
        auto& v = doc->modello().progVestra;
        // A stand-in for the Telmod period chooser: answers Tuesday 08:00, or Cancel. The
        // chooser registered before (if any) is put back at the end.
        static std::optional<uint32_t> risposta;
        static RichiestaScelta ricevuta;
        std::optional<Sceglitore> periodo;
        // Keeps a copy of any chooser already registered under this name, for putting back at the
        // end.
        if (const Sceglitore* s = sceltaRegistrata("periodoTelmod")) periodo = *s;
        registraScelta("periodoTelmod",
                       [](QWidget*, const RichiestaScelta& r) -> std::optional<uint32_t> {
                           ricevuta = r;
                           return risposta;
                       });
        CMainView vista(*doc);
        quandoAperto<CDialogVarieKV>([&](CDialogVarieKV* d) {
            QVERIFY(!figlio<QCheckBox>(d, "codaChiamate")->isEnabled());
            QVERIFY(figlio<QCheckBox>(d, "stopVocaliTelmod")->isEnabled());
            auto modi = d->radio("tempoTrasmissioneTelmod");
            // Three transmission modes; the first, a delay, is checked for the stored 120.
            QCOMPARE(modi.size(), size_t(3));
            QVERIFY(modi[0]->isChecked());
            QCOMPARE(figlio<QLineEdit>(d, "tempoTrasmissioneTelmod")->text(),
                     QString("120 minuti"));
            // Cancel in the weekly chooser keeps the delay and its button.
            modi[2]->click();
            // The weekly chooser is called with value and mask 0x4000, the bit that marks a weekly
            // time.
            QCOMPARE(ricevuta.valore, 0x4000u);
            QCOMPARE(ricevuta.maschera, 0x4000u);
            QVERIFY(modi[0]->isChecked());
            QVERIFY(!modi[2]->isChecked());
            QCOMPARE(figlio<QLineEdit>(d, "tempoTrasmissioneTelmod")->text(),
                     QString("120 minuti"));
            // OK stores the answer with the weekly bit.
            risposta = 1440 + 8 * 60;
            modi[2]->click();
            QVERIFY(modi[2]->isChecked());
            QCOMPARE(figlio<QLineEdit>(d, "tempoTrasmissioneTelmod")->text(),
                     QString("marted\u00ec   08:00"));
            // The image waits for OK.
            QCOMPARE(v.leggi16(112154), uint16_t(120));
            d->accept();
        });
        vista.premi(IdPulsante::Varie);
        // OK stores the answer with the weekly bit: 0x4000 | 1920.
        QCOMPARE(v.leggi16(112154), uint16_t(0x4000 | (1440 + 8 * 60)));

        // The delay chooser, when it is not registered, says so; cancelled, it changes nothing.
        std::optional<Sceglitore> ritardo;
        if (const Sceglitore* s = sceltaRegistrata("ritardoTelmod")) ritardo = *s;
        const bool registrata = ritardo.has_value();
        // A registered delay chooser is replaced by one that always cancels; an unregistered one
        // should raise the "not available" message.
        if (registrata)
            registraScelta("ritardoTelmod",
                           [](QWidget*, const RichiestaScelta&) -> std::optional<uint32_t> {
                               return std::nullopt;
                           });
        QString messaggio;
        quandoAperto<CDialogVarieKV>([&](CDialogVarieKV* d) {
            if (!registrata) chiudiMessaggio(&messaggio);
            d->radio("tempoTrasmissioneTelmod")[0]->click();
            // Either way the delay click is undone and the weekly mode stays checked.
            QVERIFY(d->radio("tempoTrasmissioneTelmod")[2]->isChecked());
            d->accept();
        });
        vista.premi(IdPulsante::Varie);
        if (periodo) registraScelta("periodoTelmod", *periodo);
        if (ritardo) registraScelta("ritardoTelmod", *ritardo);
        if (!registrata) QCOMPARE(messaggio, QString::fromUtf8(kDialogoNonDisponibile));
        // The value from the first dialog is unchanged.
        QCOMPARE(v.leggi16(112154), uint16_t(0x4000 | (1440 + 8 * 60)));
    }

    void varieKorvalSenzaTelmod() {
        auto doc = documentoKv(false);
        CDialogVarieKV d(*doc);
        QVERIFY(!d.riquadro("Trasmissione eventi Telmod")->isEnabled());
        QVERIFY(!d.riquadro("Internazionale")->isEnabled());
        QVERIFY(!figlio<QCheckBox>(&d, "stopVocaliTelmod")->isEnabled());
        // On Korval the call queue box starts ticked, and unticking it clears bit 0x04 of byte
        // 10399 on OK.
        QVERIFY(figlio<QCheckBox>(&d, "codaChiamate")->isChecked());
        figlio<QCheckBox>(&d, "codaChiamate")->setChecked(false);
        d.accept();
        QCOMPARE(doc->modello().progKorval.leggi8(10399) & 0x04, 0);
    }

    // With TALVEN_SCREENSHOTS set, the eleven settings dialogs are saved as pictures.
    void schermate() {
        if (cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        // As the program shows them: each dialog at least as wide as its title.
        installaLarghezzaTitoli();
        auto korval = documentoKv(false);
        auto vestra = documentoKv(true);
        CDialogAlimentazioniKV a(*korval);
        QVERIFY(schermata(&a, "alimentazioni-korval"));
        CDialogAlimentazioniIbra ai(*korval, 1);
        QVERIFY(schermata(&ai, "alimentazioni-ibo"));
        CDialogCheckBatterieKV c(*korval);
        QVERIFY(schermata(&c, "check-batterie-korval"));
        CDialogCheckBatterieIbra ci(*korval, 1);
        QVERIFY(schermata(&ci, "check-batterie-ibo"));
        CDialogFusibili f(*korval);
        QVERIFY(schermata(&f, "fusibili-korval"));
        CDialogFusibiliIbra fi(*korval, 1);
        QVERIFY(schermata(&fi, "fusibili-ibo"));
        CDialogGuasti g(*korval);
        QVERIFY(schermata(&g, "guasti"));
        CDialogAssenzaCentraleIbra ac(*korval, 1);
        QVERIFY(schermata(&ac, "assenza-centrale-ibo"));
        CDialogAssenzaCentraleUtra au(*korval, 1);
        QVERIFY(schermata(&au, "assenza-centrale-uto"));
        CDialogVarieIbra vi(*korval, 1);
        QVERIFY(schermata(&vi, "varie-ibo"));
        CDialogVarieKV vk(*korval);
        QVERIFY(schermata(&vk, "varie-korval"));
        CDialogVarieKV vv(*vestra);
        QVERIFY(schermata(&vv, "varie-vestra"));
    }
};

TALVEN_QTEST(ImpostazioniUiTest)
#include "ImpostazioniUiTest.moc"
