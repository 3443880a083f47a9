// The heating dialog from the main view's "Riscaldamento": a thermostat's program set with the
// keyboard on its sliders, stored on a change of day and on the close box, the document marked;
// the season's "Reset"; the heating dialog's close box storing what was typed.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "EditorTestSupport.h"
#include "GruppoQtest.h"
#include "Schermate.h"
#include "UiTestSupport.h"
#include "app/ui/CMainView.h"
#include "app/ui/Registro.h"
#include "editors/automation/ui/CDialogTermostato.h"
#include "editors/automation/ui/CursoreTemperatura.h"
#include "editors/automation/ui/DialoghiRiscaldamento.h"
#include "editors/automation/ui/RegistraEditoriDomotica.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"
#include "model/MappaImmagine.h"

using namespace talven;
using namespace talven::editors;
using namespace talven::test;

namespace {
// Thermostat 3's Monday program starts 16 bytes into its block, after the name.
constexpr size_t kLunedi3 = 14078 + 2 * 106 + 16;
}  // namespace

class RiscaldamentoUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        registraEditoriSicurezza();
        registraEditoriDomotica();
    }

    void programmaConLaTastiera() {
        auto doc = documentoKv(false);
        CMainView vista(*doc);
        QStringList testi;
        QString nomeMostrato;
        bool modificatoDopoGiorno = false;
        // The handler runs when a heating dialog opens. The nested handler waits for the
        // thermostat dialog that the program button opens.
        quandoAperto<CDialogRiscaldamento>([&](CDialogRiscaldamento* d) {
            QCOMPARE(d->windowTitle(), QString("Impostazioni RISCALDAMENTO"));
            d->pagine()->setCurrentIndex(1);
            // The name is typed before the program opens, so the thermostat dialog's name field
            // shows it.
            scrivi(figlio<QLineEdit>(d, "nome3"), "Soggiorno");
            quandoAperto<CDialogTermostato>([&](CDialogTermostato* t) {
                nomeMostrato = figlio<QLineEdit>(t, "nome")->text();
                QCOMPARE(figlio<QComboBox>(t, "giorno")->currentIndex(), 0);
                QCOMPARE(figlio<QComboBox>(t, "copiaSu")->currentIndex(), 1);
                // 20,0 as a new document holds it: one step up, to the ends, two degrees down.
                QTest::keyClick(t->cursore(7), Qt::Key_Up);
                QTest::keyClick(t->cursore(8), Qt::Key_End);
                QTest::keyClick(t->cursore(9), Qt::Key_Home);
                QTest::keyClick(t->cursore(10), Qt::Key_PageDown);
                QTest::keyClick(t->cursore(9), Qt::Key_Up);  // already at the top
                for (int ora : {7, 8, 9, 10}) testi << t->temperatura(ora)->text();
                // Choosing day 6 stores Monday before showing Sunday, so the document is already
                // marked at this point.
                scegliCodice(figlio<QComboBox>(t, "giorno"), 6);
                modificatoDopoGiorno = doc->modificato();
                QCOMPARE(t->temperatura(7)->text(), QString("20,0"));
                t->reject();  // the close box stores domenica
            });
            figlio<QPushButton>(d, "impostazioneTemperature3")->click();
            // "Reset" of "Dal" after a date was typed.
            d->pagine()->setCurrentIndex(0);
            scrivi(figlio<QLineEdit>(d, "dal_giorno"), "12");
            // A month and day are entered first, so the reset has something to clear.
            scegliCodice(figlio<QComboBox>(d, "dal_mese"), 3);
            figlio<QPushButton>(d, "resetDal")->click();
            QCOMPARE(figlio<QComboBox>(d, "dal_mese")->currentText(), QString("DISATTIVATO"));
            QCOMPARE(figlio<QLineEdit>(d, "dal_giorno")->text(), QString("0"));
            d->reject();  // the close box answers as OK
        });
        vista.premi(IdPulsante::Riscaldamento);
        QCOMPARE(nomeMostrato, QString("Soggiorno"));
        QCOMPARE(testi, (QStringList{"20,5", "13,0", "28,0", "18,0"}));
        QVERIFY2(modificatoDopoGiorno, "choosing another day stores the day shown");
        const auto& k = doc->modello().progKorval;
        // Byte 3 holds hour 6 (low nibble) and hour 7 (high nibble). Hour 7 keeps nibble 7 and
        // gains the half bit checked next.
        QCOMPARE(k.leggi8(kLunedi3 + 3), uint8_t(0x77));  // hour 6 as it was, hour 7 20 + half
        QVERIFY((k.leggi8(korval::kMezzoGrado + (336 + 7) / 8) >> ((336 + 7) % 8)) & 1);
        // Hour 8 at 13 °C is nibble 0 in the low half. Hour 9 at 28 °C is nibble 15 in the high
        // half.
        QCOMPARE(k.leggi8(kLunedi3 + 4), uint8_t(0xF0 | 0x00));  // hour 8 13 °C, hour 9 28 °C
        // Hour 10 at 18 °C is nibble 5. Hour 11 keeps the 7 of a new document.
        QCOMPARE(k.leggi8(kLunedi3 + 5), uint8_t(0x70 | 0x05));  // hour 10 18 °C
        QCOMPARE(k.testo(14078 + 2 * 106, 9), std::string("Soggiorno"));
        // Closing the heating dialog stored the reset "dal" as 255/255.
        QCOMPARE(k.leggi8(14927), uint8_t(255));
        QCOMPARE(k.leggi8(14928), uint8_t(255));
        QVERIFY(doc->modificato());
    }

    void copiaEMaiSenzaSegnare() {
        auto doc = documentoKv(false);
        CDialogRiscaldamento d(*doc);
        quandoAperto<CDialogTermostato>([&](CDialogTermostato* t) {
            QTest::keyClick(t->cursore(0), Qt::Key_Home);
            // Copy target index 4 is the fifth day, 48 bytes (4*12) after Monday.
            scegliCodice(figlio<QComboBox>(t, "copiaSu"), 4);
            figlio<QPushButton>(t, "copia")->click();
            t->accept();
        });
        figlio<QPushButton>(&d, "impostazioneTemperature1")->click();
        const auto& k = doc->modello().progKorval;
        // 0x7F means hour 0 at 28 °C (nibble 15, set with Home) and hour 1 still at nibble 7.
        QCOMPARE(k.leggi8(14078 + 16 + 48), uint8_t(0x7F));  // venerdì hour 0 at 28 °C
        QVERIFY(doc->modificato());
    }

    void riscaldamentoSoloSuKorval() {
        auto vestra = documentoKv(true);
        CMainView v(*vestra);
        // The heating button is disabled on the document built with true.
        QVERIFY(!v.controllo(IdPulsante::Riscaldamento)->isEnabled());
    }

    // With TALVEN_SCREENSHOTS set, the heating dialog's pages and a thermostat's program.
    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        auto doc = documentoKv(false);
        auto& k = doc->modello().progKorval;
        for (int ora = 0; ora < 24; ++ora) {
            // This builds a day curve of nibbles: 3 at night, 8 in the morning and evening, 5 in
            // the middle of the day.
            int v = ora < 6 || ora > 22 ? 3 : (ora < 9 || ora > 17 ? 8 : 5);
            uint8_t b = k.leggi8(14078 + 16 + size_t(ora) / 2);
            // Odd hours write the high nibble and even hours the low nibble, keeping the other
            // half of the byte.
            k.scrivi8(14078 + 16 + size_t(ora) / 2,
                      uint8_t(ora % 2 ? (b & 0x0F) | v << 4 : (b & 0xF0) | v));
        }
        // 0x80 sets bit 7 of the first half-degree byte, which is hour 7 of thermostat 1's Monday.
        k.scrivi8(15731, 0x80);
        k.scrivi8(14927, 10);
        k.scrivi8(14928, 15);
        CDialogRiscaldamento d(*doc);
        QVERIFY(schermata(&d, "editor-riscaldamento"));
        d.pagine()->setCurrentIndex(1);
        QVERIFY(schermata(&d, "editor-riscaldamento-termostati"));
        // The thermostat dialog is built directly around thermostat index 0's program, with a
        // marking callback that does nothing.
        CDialogTermostato t(
            std::make_unique<ProgrammaTermostato>(Immagine(doc->modello()), 0, [] {}), "Soggiorno");
        t.cursore(7)->setFocus();
        QVERIFY(schermata(&t, "termostato"));
    }
};

TALVEN_QTEST(RiscaldamentoUiTest)
#include "RiscaldamentoUiTest.moc"
