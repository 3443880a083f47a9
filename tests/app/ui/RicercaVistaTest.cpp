// "Cerca" on the main view: results listed as one types, the right editor opened from a result
// (through the summary's item, through a peripheral's own button), and the hints of the buttons.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "Copione.h"
#include "GruppoQtest.h"
#include "Paths.h"
#include "Schermate.h"
#include "app/Impostazioni.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CMainView.h"
#include "app/ui/Comandi.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/PulsantiSezioni.h"
#include "app/ui/Registro.h"
#include "app/ui/RicercaVista.h"
#include "app/ui/TipiDocumento.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "workstation/Registrazioni.h"

using namespace talven;
using talven::test::Copione;

namespace {

QStringList righe(QTreeWidget* lista, int quante) {
    QStringList r;
    for (int i = 0; i < std::min(quante, lista->topLevelItemCount()); ++i) {
        QStringList colonne;
        for (int c = 0; c < 4; ++c) colonne << lista->topLevelItem(i)->text(c);
        r << colonne.join(" | ");
    }
    return r;
}

void impostaCampo(DocumentoKv& d, const char* sezione, editors::Voce v, const char* campo,
                  const char* valore) {
    auto m = editors::trovaSezione(sezione)->apri(d.modello(), v, {});
    QVERIFY(!editors::impostaCampi(*m, {{campo, valore}}, false, nullptr));
}

}  // namespace

class RicercaVistaTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<CMainFrame> frame_;
    DocumentoKv* documento_ = nullptr;

    CMainView* vista() { return frame_->vistaAttiva(); }
    RicercaVista* ricerca() { return vista()->ricerca(); }
    void digita(const QString& testo) {
        ricerca()->campo()->clear();
        QTest::keyClicks(ricerca()->campo(), testo);
    }

  private slots:
    void initTestCase() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(test::cartellaTemporanea()));
        registraFinestre();
    }
    void init() {
        impostazioni() = Impostazioni{};
        frame_ = std::make_unique<CMainFrame>(tipiDocumento());
        frame_->resize(1500, 1000);
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        documento_ = static_cast<DocumentoKv*>(frame_->nuovoDocumento(0));
        impostaCampo(*documento_, "inputs", {3}, "nome", "Garage");
        impostaCampo(*documento_, "expansion-inputs", {2, 4}, "nome", "Garage box");
        impostaCampo(*documento_, "codes", {12}, "nome", "Portiere");
        // Peripherals in use, so that no button asks about a number past the count.
        documento_->modello().numEspansioniInput = 4;
        documento_->modello().numSirene = 8;
        documento_->aggiornaViste();
    }
    void cleanup() {
        for (Documento* d : frame_->documenti()) d->segnaModificato(false);
        frame_.reset();
    }

    void risultatiMentreSiScrive() {
        frame_->activateWindow();
        QTest::keyClick(frame_.get(), Qt::Key_F, Qt::ControlModifier);  // "Cerca"
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ricerca()->campo()));
        QTest::keyClicks(ricerca()->campo(), "gar");
        auto* lista = ricerca()->risultati();
        QVERIFY(lista->isVisible());
        QCOMPARE(righe(lista, 3),
                 QStringList({"Programmazione input / canale | Input 3 | Nome | Garage",
                              "Programmazione input Ibo / Ibra | Ibo / Ibra 2, Input 4 | Nome | "
                              "Garage box"}));
        QTest::keyClicks(ricerca()->campo(), "age b");
        QCOMPARE(lista->topLevelItemCount(), 1);
        QVERIFY(ricerca()->conteggio().startsWith("1 campo trovato"));
        digita("Tolleranza");
        QCOMPARE(lista->topLevelItemCount(), 16 + 16 * 16);
        QVERIFY(ricerca()->conteggio().startsWith("272 campi trovati"));
        digita("nessun campo ha questo");
        QCOMPARE(lista->topLevelItemCount(), 0);
        QCOMPARE(ricerca()->conteggio(), QString("Nessun campo trovato"));
        // The results follow the document: a name changed since is found under its new value.
        impostaCampo(*documento_, "codes", {12}, "nome", "Custode");
        documento_->segnaModificato();
        QCoreApplication::processEvents();  // the step is recorded
        digita("custode");
        QCOMPARE(
            righe(lista, 1),
            QStringList(
                {"Programmazione codice utente | Utente 12 | Generico / Nome utente | Custode"}));
        // Escape empties the field and puts the list away.
        QTest::keyClick(ricerca()->campo(), Qt::Key_Escape);
        QVERIFY(ricerca()->campo()->text().isEmpty());
        QVERIFY(!lista->isVisible());
    }

    // Enter opens the editor of the item found: the input editor a summary would open, and the
    // expansion's input with the expansion's number put into its box.
    void invioApreLEditoreDellaVoce() {
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        ricerca()->attiva();
        digita("garage");
        QString titolo, nome;
        auto leggi = [&](QWidget* w) {
            titolo = w->windowTitle();
            nome = w->findChild<QLineEdit*>("nome")->text().trimmed();
            Copione::annulla(w);
        };
        Copione c;
        c.poi(leggi);
        QTest::keyClick(ricerca()->campo(), Qt::Key_Return);
        QTRY_VERIFY(c.finito());
        QCOMPARE(titolo, QString("Programmazione input / canale"));
        QCOMPARE(nome, QString("Garage"));

        Copione d;
        d.poi(leggi);
        frame_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
        QTest::keyClick(ricerca()->campo(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ricerca()->risultati()));
        QTest::keyClick(ricerca()->risultati(), Qt::Key_Down);
        QTest::keyClick(ricerca()->risultati(), Qt::Key_Return);
        QTRY_VERIFY(d.finito());
        QCOMPARE(titolo, QString("Programmazione input Ibo / Ibra"));
        QCOMPARE(nome, QString("Garage box"));
        QCOMPARE(static_cast<QLineEdit*>(vista()->controllo(1122))->text(), QString("2"));
        QVERIFY(!documento_->modificato());
    }

    // A double click on a siren's result presses the siren's own button with its number.
    void doppioClicSulPulsanteDellaPeriferica() {
        digita("frequenza lampeggi");
        auto* lista = ricerca()->risultati();
        QCOMPARE(lista->topLevelItemCount(), 8);
        QString titolo;
        Copione c;
        c.poi([&](QWidget* w) {
            titolo = w->windowTitle();
            Copione::annulla(w);
        });
        const QPoint punto = lista->visualItemRect(lista->topLevelItem(2)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, punto);
        QTRY_VERIFY(c.finito());
        QCOMPARE(titolo, QString("Sirena di rete"));
        QCOMPARE(static_cast<QLineEdit*>(vista()->controllo(1461))->text(), QString("3"));
    }

    // Every section is reached from a button of the view (the GPRS settings only from the
    // editors that open them, the panel type from the view's radio buttons), and a button that
    // opens a section's editor itself takes the item's number in its peripheral's box, if any.
    void ogniSezioneDaUnPulsante() {
        for (const editors::Sezione& s : editors::sezioni()) {
            const PulsanteSezione* p = pulsanteDellaSezione(s.nome);
            QVERIFY2(p || s.nome == "gprs" || s.nome == "panel-type", s.nome.c_str());
        }
        for (const PulsanteSezione& p : pulsantiSezioni()) {
            const editors::Sezione* s = editors::trovaSezione(p.sezione);
            QVERIFY2(s, p.sezione);
            QVERIFY2(qobject_cast<QPushButton*>(vista()->controllo(p.pulsante)), p.sezione);
            if (p.diretto) QVERIFY2(s->voci.size() <= 1, p.sezione);
        }
    }

    // Every button says what it edits; a peripheral's button says which number it will use and
    // whether that peripheral is in use.
    void suggerimentiDeiPulsanti() {
        CMainView* v = vista();
        for (QPushButton* b : v->findChildren<QPushButton*>()) {
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->text()));
            QVERIFY2(!b->statusTip().isEmpty(), qPrintable(b->text()));
        }
        auto* codici = static_cast<QPushButton*>(v->controllo(IdPulsante::CodiciUtente));
        QCOMPARE(codici->toolTip(), QString("Programmazione codice utente"));
        QCOMPARE(codici->statusTip(),
                 QString("Programmazione codice utente - User code programmation"));
        QEvent entra(QEvent::Enter);
        QApplication::sendEvent(codici, &entra);
        QCOMPARE(frame_->statusBar()->currentMessage(), codici->statusTip());

        auto* inputs = static_cast<QPushButton*>(v->controllo(IdPulsante::InputsIbra));
        auto* numero = static_cast<QLineEdit*>(v->controllo(1122));
        struct Caso {
            int numero;
            int connesse;
            const char* riga;
        };
        const Caso casi[] = {
            {1, 0, "Espansione Ibo / Ibra 1: non in uso (periferiche connesse: 0)"},
            {1, 4, "Espansione Ibo / Ibra 1: in uso (periferiche connesse: 4)"},
            {3, 4, "Espansione Ibo / Ibra 3: in uso (periferiche connesse: 4)"},
            {4, 4, "Espansione Ibo / Ibra 4: in uso (periferiche connesse: 4)"},
            {5, 4, "Espansione Ibo / Ibra 5: non in uso (periferiche connesse: 4)"},
            {17, 4, "Espansione Ibo / Ibra 17: oltre il massimo del sistema (16)"},
            {0, 4, "Espansione Ibo / Ibra: nessun numero scelto"},
        };
        for (const Caso& c : casi) {
            documento_->modello().numEspansioniInput = uint16_t(c.connesse);
            documento_->aggiornaViste();
            numero->setText(QString::number(c.numero));
            QCOMPARE(inputs->toolTip(), "Programmazione input Ibo / Ibra\n" + QString(c.riga));
            QVERIFY(inputs->statusTip().endsWith(QString(" - ") + c.riga));
        }
        // The Orizzonte button on a Vestra.
        static_cast<QAbstractButton*>(v->controllo(1662))->click();
        QVERIFY(static_cast<QPushButton*>(v->controllo(IdPulsante::Orizzonte))
                    ->toolTip()
                    .endsWith("Terminale: non disponibile su questo sistema"));
    }

    // With TALVEN_SCREENSHOTS set: the results under the field, and a button's tooltip.
    void schermate() {
        if (test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        frame_->resize(1400, 940);
        frame_->finestraAttiva()->showMaximized();
        ricerca()->attiva();
        QTest::keyClicks(ricerca()->campo(), "garage");
        QTest::qWait(200);
        QVERIFY(test::schermata(frame_.get(), "ricerca-risultati"));
        QTest::keyClick(ricerca()->campo(), Qt::Key_Escape);

        auto* b = static_cast<QPushButton*>(vista()->controllo(IdPulsante::InputsIbra));
        QEvent entra(QEvent::Enter);  // the status bar's text, as the pointer over it gives
        QApplication::sendEvent(b, &entra);
        QToolTip::showText(b->mapToGlobal(QPoint(b->width() / 2, b->height())), b->toolTip(), b);
        QTest::qWait(300);
        QVERIFY(test::fotografaSchermo(frame_.get(), "suggerimento-pulsante"));
    }
};

TALVEN_QTEST(RicercaVistaTest)
#include "RicercaVistaTest.moc"
