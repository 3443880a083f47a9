// The pattern's generic dialogs on an editor and a summary of their own: pages and boxes built
// from the declarations, a refused value keeping the dialog open with the field's text selected,
// an OK-only dialog, a row list working on the editor's copy, a button whose dialog is not
// registered, and a summary of two lists with their own captions that rebuilds one row in place;
// a long summary whose columns are as wide as their widest text wherever it is, and a row acted
// on scrolled to the top when the section asks for it.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>
#include <array>

#include "Copione.h"
#include "GruppoQtest.h"
#include "RecordingChannel.h"
#include "Schermate.h"
#include "editors/pattern/Righe.h"
#include "editors/ui/DialogoEditore.h"
#include "editors/ui/DialogoRiassunto.h"

using namespace talven;
using namespace talven::editors;
using talven::test::Copione;

namespace {

constexpr VoceLista kColori[] = {{0, "rosso", 0}, {1, "verde", 0}, {2, "blu", 0}};

// A block of 32 bytes: a number at 0, a list at 1, two check boxes at 2, a name at 4 (8),
// a week time at 12, four u16 rows at 16.
struct BloccoProva {
    // Bytes 24 to 31 are left at zero by the aggregate initializer. Bytes 12 and 13 at 0xFF load
    // into the day box as "non eseguire mai". The rows are read as u16 values 1, 2, 3 and 4, so
    // row index 1 lives in byte 18 and starts at 2.
    std::array<uint8_t, 32> b{5,    1,    0x01, 0, 'A', 'B', 'C', ' ', ' ', ' ', ' ', ' ',
                              0xFF, 0xFF, 0,    0, 1,   0,   2,   0,   3,   0,   4,   0};
    // Counts calls to the callback given to the model. The tests expect it to stay 0 after a
    // refused value and to reach 1 after a single OK.
    int segnato = 0;

    // Builds a new definition and model on each call over the same array `b`, so a second editor
    // loads what an earlier OK stored. The lambda captures `this`, so the BloccoProva must outlive
    // every model made here; each test declares it before the dialog.
    std::unique_ptr<ModelloEditore> editore(bool soloOk = false) {
        DefEditore e;
        e.titolo = "Prova del modello di editore";
        e.soloOk = soloOk;
        // The page test expects two tabs from these boxes, with "Seconda" as the second tab's
        // text.
        e.riquadri = {{"Generali", 0, "Prima", 1, 1}, {"Orari", 0, "Seconda", 1, 2}};
        auto& c = e.campi;
        // The range 1 to 99 is what the refused-value test sees quoted back: typing 150 gives
        // "compreso tra 1 e 99".
        c.push_back(numero("n", at(0, 1), "Numero", 0, 1, 99));
        // Both bits sit on byte 2 with masks 1 and 2. Byte 2 starts at 0x01, so "a" loads checked
        // and "b" unchecked; checking "b" and closing stores 0x03.
        inRiquadro(c, "Generali",
                   {lista("colore", at(1, 1), "Colore", 0, kColori), bit("a", at(2, 1), 1, "A", 0),
                    bit("b", at(2, 1), 2, "B", 0), nome("nome", byteA(4, 8), "Nome", 0)});
        DefRighe r;
        // The row count is fixed at four and does not depend on the model.
        r.numero = [](const ModelloEditore&) { return 4; };
        // Each row is the 1-based row number, a tab, then the stored value. The tests read the
        // value back as column 1 of the tree.
        r.riga = [](const ModelloEditore& m, int i) {
            return std::to_string(i + 1) + "\t" +
                   std::to_string(m.immagineLavoro().leggi(at(16, 2, 2), i));
        };
        // The action writes 0 into the selected row of the working image and returns true. The row
        // test expects the list to show "0" at once while byte 18 keeps 2 until OK.
        r.azioni = {{"Reset",
                     552,
                     true,
                     "",
                     [](ModelloEditore& m, int i, UserChannel&) {
                         m.immagineLavoro().scrivi(at(16, 2, 2), i, 0);
                         return true;
                     },
                     {}}};
        // This is the text captured when Reset is clicked before any row is current.
        r.nessunaSelezione = "Nessuna riga selezionata";
        // With this set, a Cancel drops what the row actions wrote. The row test checks byte 18 is
        // still 2 after reject and becomes 0 only after accept.
        r.suCopia = true;
        r.aree = {at(16, 2, 2)};
        inRiquadro(c, "Orari",
                   {orarioSettimana("orario", at(12, 2), "Orario", 0, true),
                    righe("valori", "Valori", 0, std::move(r)),
                    pulsante("altro", "Apri altro", 0, {"nessunDialogoCosi", {}}),
                    pulsante("azzera", "Azzera orario", 0, {.azione = [](ModelloEditore& m) {
                                 m.impostaTesto("orario", "non eseguire mai");
                             }})});
        // Built on the whole 32-byte span with a default Pannello. The callback is what `segnato`
        // counts.
        auto m = std::make_unique<ModelloEditore>(e, std::span<uint8_t>(b), 0, Pannello{},
                                                  [this] { ++segnato; });
        m->carica();
        return m;
    }
};

// A four-row summary over the same u16 rows as the editor. After `ripristina` on the selected row
// 2, the test expects "3\t9": row number 3 and value 9.
class Riassunto : public ModelloRiassunto {
  public:
    Riassunto(std::span<uint8_t> b, UserChannel& c, ConfigRiassunto cfg)
        : ModelloRiassunto(b, 4, Tracciato{{{at(16, 2, 2), 9}}, {at(16, 2, 2)}},
                           {"nessuna", "campione", "copia", "tutto?"}, c, {}, cfg) {}
    std::string riga(int i) const override {
        // The counter lets the test prove that a reset rebuilds one row and not the whole list.
        ++costruite;
        return std::to_string(i + 1) + "\t" + std::to_string(immagine().leggi(at(16, 2, 2), i));
    }
    // `mutable` because `riga` is const and still has to count.
    mutable int costruite = 0;
};

// 500 rows; the last one has the longest text of every column.
class RiassuntoLungo : public ModelloRiassunto {
  public:
    // The one-byte span is never read, because `riga` builds every row from its index alone.
    RiassuntoLungo(std::span<uint8_t> b, UserChannel& c, bool rigaInCima)
        : ModelloRiassunto(b, 500, Tracciato{}, {"nessuna", "campione", "copia", "tutto?"}, c,
                           nullptr, config(rigaInCima)) {}
    std::string riga(int i) const override {
        // Putting the widest texts on the last of 500 rows tests that column widths are measured
        // over every row, not only the rows on screen.
        if (i == 499) return "499\tuna descrizione molto più lunga delle altre\tfine";
        return std::to_string(i) + "\tbreve\tx";
    }

  private:
    // Only `rigaInCima` differs from a default ConfigRiassunto.
    static ConfigRiassunto config(bool rigaInCima) {
        ConfigRiassunto c;
        c.rigaInCima = rigaInCima;
        return c;
    }
};

}  // namespace

class PatternUiTest : public QObject {
    Q_OBJECT

  private slots:
    void pagineRiquadriEControlli() {
        BloccoProva b;
        DialogoEditore d(b.editore());
        QVERIFY(d.pagine());
        QCOMPARE(d.pagine()->count(), 2);
        QCOMPARE(d.pagine()->tabText(1), QString("Seconda"));
        QVERIFY(d.riquadro("Generali"));
        QCOMPARE(qobject_cast<QComboBox*>(d.controllo("colore"))->currentText(), QString("verde"));
        QVERIFY(qobject_cast<QCheckBox*>(d.controllo("a"))->isChecked());
        QVERIFY(!qobject_cast<QCheckBox*>(d.controllo("b"))->isChecked());
        // The eight-byte name keeps its trailing spaces in the field.
        QCOMPARE(qobject_cast<QLineEdit*>(d.controllo("nome"))->text(), QString("ABC     "));
        QCOMPARE(d.findChild<QComboBox*>("orario_giorno")->currentText(),
                 QString("non eseguire mai"));
    }

    void valoreRifiutatoTieneApertoSelezionato() {
        BloccoProva b;
        DialogoEditore d(b.editore());
        // The dialog must be shown, or `isVisible` could not tell a refused OK from a closed
        // dialog.
        d.show();
        auto* n = qobject_cast<QLineEdit*>(d.controllo("n"));
        // The field is cleared first so the typed keys replace "5" instead of joining it.
        n->setText("");
        QTest::keyClicks(n, "150");
        QString testo;
        Copione c;
        // The scripted reply answers the message box raised by the refused OK and copies its text
        // into `testo`.
        c.poi(Copione::messaggio(nullptr, &testo));
        d.accept();
        QCOMPARE(testo, QString("Immettere un valore integer compreso tra 1 e 99."));
        QVERIFY(d.isVisible());
        QCOMPARE(n->selectedText(), QString("150"));
        // Byte 0 keeps its loaded 5 and the callback never ran, so nothing was stored.
        QCOMPARE(b.b[0], uint8_t(5));
        QCOMPARE(b.segnato, 0);
    }

    void soloOkChiudeComeOk() {
        BloccoProva b;
        DialogoEditore d(b.editore(/*soloOk=*/true));
        qobject_cast<QCheckBox*>(d.controllo("b"))->setChecked(true);
        // With `soloOk` set, the close box is expected to end as Accepted and store the checked
        // box.
        d.reject();  // the close box
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(b.b[2], uint8_t(0x03));
    }

    void righeSullaCopiaFinoAOk() {
        BloccoProva b;
        {
            DialogoEditore d(b.editore());
            auto* lista = d.findChild<QTreeWidget*>("valori");
            QString testo;
            Copione c;
            c.poi(Copione::messaggio(nullptr, &testo));
            // The first click has no current row, so only the message is expected.
            d.findChild<QPushButton*>("valori_Reset")->click();
            QCOMPARE(testo, QString("Nessuna riga selezionata"));
            lista->setCurrentItem(lista->topLevelItem(1));
            d.findChild<QPushButton*>("valori_Reset")->click();
            QCOMPARE(lista->topLevelItem(1)->text(1), QString("0"));
            QCOMPARE(b.b[18], uint8_t(2));
            d.reject();
        }
        QCOMPARE(b.b[18], uint8_t(2));  // Cancel drops what the rows did
        DialogoEditore d(b.editore());
        auto* lista = d.findChild<QTreeWidget*>("valori");
        lista->setCurrentItem(lista->topLevelItem(1));
        d.findChild<QPushButton*>("valori_Reset")->click();
        d.accept();
        QCOMPARE(b.b[18], uint8_t(0));
        // Only the second dialog's OK stored, so the callback ran exactly once.
        QCOMPARE(b.segnato, 1);
    }

    void pulsanteSenzaDialogoLoDice() {
        BloccoProva b;
        DialogoEditore d(b.editore());
        QString testo;
        Copione c;
        c.poi(Copione::messaggio(nullptr, &testo));
        d.findChild<QPushButton*>("altro")->click();
        QVERIFY(testo.contains("non è ancora disponibile"));
    }

    // A button that changes the editor's values: the other controls show the change at once,
    // and nothing reaches the image before OK.
    void pulsanteCheAgisceSulModello() {
        BloccoProva b;
        // Both bytes differ from the 0xFF the reset text later stores, so the check after OK shows
        // a real change.
        b.b[12] = 0xB3;
        b.b[13] = 0x81;  // esegui sempre 07:15
        DialogoEditore d(b.editore());
        auto* giorno = d.findChild<QComboBox*>("orario_giorno");
        QCOMPARE(giorno->currentData().toInt(), 8);
        d.findChild<QPushButton*>("azzera")->click();
        QCOMPARE(giorno->currentData().toInt(), 7);
        QCOMPARE(b.b[13], uint8_t(0x81));
        d.accept();
        QCOMPARE(b.b[12], uint8_t(0xFF));
        QCOMPARE(b.b[13], uint8_t(0xFF));
    }

    // Two summaries share one channel and the same bytes but have different configs. Only the
    // first list has the Reset action and no sample, and each list shows its own caption.
    void riassuntoDiDueListeConLeSueDidascalie() {
        BloccoProva b;
        ConfigRiassunto reset;
        reset.ripristina = kReset;
        reset.ripristinaTutto = kResetTutto;
        reset.conCopia = false;
        reset.intestazione = {"Eventi", 0};
        ConfigRiassunto normale;
        normale.intestazione = {"Variazioni", 0};
        std::vector<std::unique_ptr<ModelloRiassunto>> liste;
        // The channel is moved into the dialog, while both models keep a reference to it made
        // before the move.
        auto canale = std::make_unique<CanaleFinestra>();
        liste.push_back(std::make_unique<Riassunto>(b.b, *canale, reset));
        liste.push_back(std::make_unique<Riassunto>(b.b, *canale, normale));
        // Taken before `liste` is moved, because the vector is empty afterwards.
        auto* primo = static_cast<Riassunto*>(liste[0].get());
        int aperto = -1;
        DialogoRiassunto r(std::move(liste), std::move(canale),
                           OpzioniRiassunto{"Due liste", "", "", kEsci, {}},
                           [&](int lista, int riga) { aperto = 10 * lista + riga; });
        QVERIFY(r.pulsante("Reset", 0));
        QVERIFY(!r.campione(0));
        QVERIFY(r.campione(1));
        QVERIFY(r.findChild<QPushButton*>("Esci"));
        QVERIFY(r.findChild<QLabel*>());
        // Selects row 2 of list 0; row index first, list second, as the later `selezionaRiga(1,
        // 1)` and `aperto == 11` agree.
        r.selezionaRiga(2, 0);
        // Reset after the dialog has built every row, so only the rebuilds caused by `ripristina`
        // are counted.
        primo->costruite = 0;
        r.ripristina(0);
        QCOMPARE(primo->costruite, 1);  // only the row that changed is built again
        QCOMPARE(r.righe(0)[2], QString("3\t9"));
        // List 1 still shows the old value 3 in row 2, because the reset acted on list 0 only.
        QCOMPARE(r.righe(1)[2], QString("3\t3"));
        r.selezionaRiga(1, 1);
        r.programma(1);
        QCOMPARE(aperto, 11);
    }

    void colonneLargheQuantoIlTestoPiuLungo() {
        uint8_t blocco[1] = {};
        auto canale = std::make_unique<CanaleFinestra>();
        auto modello = std::make_unique<RiassuntoLungo>(blocco, *canale, false);
        DialogoRiassunto d(std::move(modello), std::move(canale), "Prova", {});
        // Shown so that the tree has laid out its columns before their widths are read.
        d.show();
        QTreeWidget* l = d.lista();
        QCOMPARE(l->topLevelItemCount(), 500);
        const QFontMetrics fm(l->font());
        QTreeWidgetItem* ultima = l->topLevelItem(499);
        // Checks the first two columns. Each must be wider than the pixel advance of row 499's
        // text, which no shorter row could explain.
        for (int c = 0; c < 2; ++c)
            QVERIFY2(l->columnWidth(c) > fm.horizontalAdvance(ultima->text(c)),
                     qPrintable(ultima->text(c)));
        // The tree's minimum width must hold both measured columns side by side.
        QVERIFY(l->minimumWidth() >= l->columnWidth(0) + l->columnWidth(1));
    }

    void rigaInCimaDopoLAzione() {
        uint8_t blocco[1] = {};
        auto canale = std::make_unique<CanaleFinestra>();
        auto modello = std::make_unique<RiassuntoLungo>(blocco, *canale, true);
        DialogoRiassunto d(std::move(modello), std::move(canale), "Prova", {});
        d.show();
        // With `rigaInCima` set, acting on row 300 scrolls it to the top. The point (4, 2) is in
        // viewport coordinates, just inside the first visible row.
        d.aggiornaRiga(300);
        QTreeWidget* l = d.lista();
        QCOMPARE(l->itemAt(QPoint(4, 2)), l->topLevelItem(300));
    }

    // With TALVEN_SCREENSHOTS set, the generic editor's two pages are saved for review.
    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        BloccoProva b;
        DialogoEditore d(b.editore());
        QVERIFY(talven::test::schermata(&d, "pattern-editore-pagina1"));
        // Moves to the second tab before the second picture.
        d.pagine()->setCurrentIndex(1);
        QVERIFY(talven::test::schermata(&d, "pattern-editore-pagina2"));
    }
};

TALVEN_QTEST(PatternUiTest)
#include "PatternUiTest.moc"
