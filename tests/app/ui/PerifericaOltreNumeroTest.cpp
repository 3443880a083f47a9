// A peripheral typed beside a button past the count the document has in use: the question, "No"
// opens nothing, "Sì" raises the count as the "Periferiche" dialog does and the editor's work is
// in the file after saving and reopening.

#include <QMessageBox>
#include <QSettings>
#include <QtTest>
#include <memory>

#include "Copione.h"
#include "GruppoQtest.h"
#include "Paths.h"
#include "Schermate.h"
#include "VistaFinestraAttiva.h"
#include "app/Impostazioni.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CMainView.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "app/ui/TipiDocumento.h"
#include "app/ui/TraduzioniQt.h"
#include "editors/Sezioni.h"
#include "editors/security/ui/RegistraEditoriSicurezza.h"

using namespace talven;
using talven::test::Copione;

namespace {

// A new Vestra document with three input expansions in use and expansion 5 typed beside the
// buttons of the Ibo / Ibra box.
DocumentoKv* vestraConTreEspansioni(CMainFrame& f) {
    auto* d = static_cast<DocumentoKv*>(f.nuovoDocumento(0));
    CMainView* v = test::vistaFinestraAttiva(f);
    static_cast<QAbstractButton*>(v->controllo(1662))->click();
    d->modello().numEspansioniInput = 3;
    d->segnaModificato(false);
    d->aggiornaViste();
    static_cast<QLineEdit*>(v->controllo(1122))->setText("5");
    return d;
}

// Answers the question with Sì or No, keeping its title and text.
Copione::Passo rispondi(QMessageBox::StandardButton risposta, QString* titolo, QString* testo) {
    return [=](QWidget* w) {
        auto* m = qobject_cast<QMessageBox*>(w);
        QVERIFY(m);
        *titolo = m->windowTitle();
        *testo = m->text();
        Copione::clicca(m->button(risposta));
    };
}

}  // namespace

class PerifericaOltreNumeroTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<CMainFrame> frame_;
    QString cartella_;

  private slots:
    void initTestCase() {
        cartella_ = QString::fromStdString(talven::test::cartellaTemporanea());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cartella_);
        editors::registraEditoriSicurezza();
    }
    void init() {
        impostazioni() = Impostazioni{};
        frame_ = std::make_unique<CMainFrame>(tipiDocumento());
        frame_->show();
    }
    void cleanup() {
        for (Documento* d : frame_->documenti()) d->segnaModificato(false);
        frame_.reset();
    }

    void noNonApreNulla() {
        DocumentoKv* d = vestraConTreEspansioni(*frame_);
        QString titolo, testo, aperto;
        {
            Copione c;
            c.poi(rispondi(QMessageBox::No, &titolo, &testo)).poi([&](QWidget* w) {
                aperto = w->windowTitle();
                Copione::annulla(w);
            });
            test::vistaFinestraAttiva(*frame_)->premi(IdPulsante::CheckBatterieIbra);
        }
        QVERIFY2(aperto.isEmpty(), qPrintable("opened " + aperto));
        QCOMPARE(titolo, QString("Richiesta conferma"));
        QCOMPARE(testo, QString("Espansioni Ibo / Ibra connesse: 3. L'espansione 5 non verrebbe "
                                "salvata nel documento.\n\nPortare a 5 il numero delle "
                                "espansioni Ibo / Ibra?"));
        QCOMPARE(d->modello().numEspansioniInput, uint16_t(3));
        QVERIFY(!d->modificato());
        // A number in use opens its editor without asking.
        static_cast<QLineEdit*>(test::vistaFinestraAttiva(*frame_)->controllo(1122))->setText("3");
        Copione c2;
        c2.poi([&](QWidget* w) {
            aperto = w->windowTitle();
            Copione::annulla(w);
        });
        test::vistaFinestraAttiva(*frame_)->premi(IdPulsante::CheckBatterieIbra);
        QCOMPARE(aperto, QString("Check batterie Ibo / Ibra"));
    }

    void siAlzaIlNumeroEIlRecordRestaNelFile() {
        DocumentoKv* d = vestraConTreEspansioni(*frame_);
        d->modello().espansioniInputVestra[3].byte[0] = 0x77;  // left from a lowered count
        QString titolo, testo;
        Copione c;
        c.poi(rispondi(QMessageBox::Yes, &titolo, &testo)).poi([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QString("Check batterie Ibo / Ibra"));
            // Typed as a person types it.
            auto* ore = w->findChild<QLineEdit*>("oreTraChecks");
            ore->setFocus();
            ore->selectAll();
            QTest::keyClicks(ore, "77");
            Copione::ok(w);
        });
        test::vistaFinestraAttiva(*frame_)->premi(IdPulsante::CheckBatterieIbra);
        QVERIFY(c.finito());
        QCOMPARE(d->modello().numEspansioniInput, uint16_t(5));
        QVERIFY(d->modificato());
        // The view shows the new count at once.
        QCOMPARE(
            static_cast<QLineEdit*>(test::vistaFinestraAttiva(*frame_)->controllo(1061))->text(),
            QString("5"));

        const QString file = cartella_ + "/oltre.kv";
        d->impostaPercorso(file);
        QVERIFY(frame_->salvaDocumento(d, false));
        QVERIFY(frame_->chiudiDocumento(d));
        QTRY_COMPARE(frame_->documenti().size(), size_t(0));
        QVERIFY(frame_->apriFile(file));
        auto* riaperto = static_cast<DocumentoKv*>(frame_->documentoAttivo());
        DocumentoTalven& m = riaperto->modello();
        QCOMPARE(m.numEspansioniInput, uint16_t(5));
        auto valore = [&](int espansione) {
            auto e = editors::trovaSezione("expansion-battery-check")->apri(m, {espansione}, {});
            return e->testoCampo("oreTraChecks");
        };
        QCOMPARE(valore(5), std::string("77"));
        // Expansion 4 came in with the count at its new-document values.
        auto nuovo = std::make_unique<DocumentoTalven>();
        nuovo->ripristina();
        QVERIFY(m.espansioniInputVestra[3] == nuovo->espansioniInputVestra[3]);
    }

    void schermate() {
        if (talven::test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        applicaTraduzioniQt();  // "Sì" and "No", as the Italian program shows them
        frame_->resize(1500, 980);
        vestraConTreEspansioni(*frame_);
        Copione c;
        c.poi([](QWidget* w) {
            QVERIFY(talven::test::schermata(w, "domanda-periferica-oltre-numero"));
            Copione::clicca(static_cast<QMessageBox*>(w)->button(QMessageBox::No));
        });
        test::vistaFinestraAttiva(*frame_)->premi(IdPulsante::CheckBatterieIbra);
        QVERIFY(c.finito());
    }
};

TALVEN_QTEST(PerifericaOltreNumeroTest)
#include "PerifericaOltreNumeroTest.moc"
