// Undo and redo in the workstation: a sequence of editor OKs, summary actions and the main view's
// own dialogs, each one step named after where it was made, taken back and made again with the
// "Modifica" menu and its keys; the saved state; editors reopened on the undone state.

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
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
#include "app/ui/NomeModifica.h"
#include "app/ui/Registro.h"
#include "app/ui/RicercaVista.h"
#include "app/ui/TipiDocumento.h"
#include "editors/security/ui/DialoghiCodici.h"
#include "workstation/Registrazioni.h"

using namespace talven;
using talven::test::Copione;

namespace {

std::string nomeUtente(const DocumentoTalven& d, int utente) {
    return d.progKorval.testo(84 + size_t(utente - 1) * 40 + 24, 16);
}

QAction* azione(CMainFrame& f, int id) {
    return f.azione(id);
}

// Types into an editor's field as the person does (the editor follows what is typed).
void digitaNelCampo(QWidget* w, const char* campo, const QString& testo) {
    auto* e = w->findChild<QLineEdit*>(campo);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, testo);
}

}  // namespace

class StoriaModificheTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<CMainFrame> frame_;
    QString cartella_;

    DocumentoKv* nuovo() {
        auto* d = static_cast<DocumentoKv*>(frame_->nuovoDocumento(0));
        return d;
    }
    CMainView* vista() { return frame_->vistaAttiva(); }
    // The undo item's caption once the step of the last change is recorded.
    QString annulla() {
        QCoreApplication::processEvents();
        return azione(*frame_, IdComandoApp::Annulla)->text();
    }
    QString ripeti() { return azione(*frame_, IdComandoApp::Ripeti)->text(); }
    // Ctrl+key on the frame, as the keyboard gives it.
    bool premiTasto(Qt::Key tasto) {
        frame_->activateWindow();
        if (!QTest::qWaitForWindowActive(frame_.get())) return false;
        QTest::keyClick(frame_.get(), tasto, Qt::ControlModifier);
        return true;
    }

  private slots:
    void initTestCase() {
        cartella_ = QString::fromStdString(talven::test::cartellaTemporanea());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cartella_);
        registraFinestre();
    }
    void init() {
        impostazioni() = Impostazioni{};
        frame_ = std::make_unique<CMainFrame>(tipiDocumento());
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }
    void cleanup() {
        for (Documento* d : frame_->documenti()) d->segnaModificato(false);
        frame_.reset();
    }

    // The "Modifica" menu of a configuration document, on keys no other command takes.
    void menuModificaSenzaTastiPresi() {
        nuovo();
        QStringList popup;
        QMenu* modifica = nullptr;
        for (QAction* a : frame_->menuBar()->actions()) {
            popup << a->text();
            if (a->text() == "&Modifica") modifica = a->menu();
        }
        QCOMPARE(popup, QStringList({"&File", "&Modifica", "&Comunicazione", "&Visualizza",
                                     "Fi&nestra", "&?"}));
        QStringList voci;
        for (QAction* a : modifica->actions())
            if (!a->isSeparator()) voci << a->text() + "\t" + a->shortcut().toString();
        QCOMPARE(voci,
                 QStringList({"&Annulla modifica\tCtrl+Z", "&Ripeti\tCtrl+Y", "&Cerca\tCtrl+F"}));
        QVERIFY(!azione(*frame_, IdComandoApp::Annulla)->isEnabled());
        // No two commands of the program share a key.
        QStringList tasti;
        for (const Comando& c : kComandi) {
            const QString t = QString(c.didascalia).section('\t', 1, 1);
            if (t.isEmpty()) continue;
            QVERIFY2(!tasti.contains(t), qPrintable(t));
            tasti << t;
        }
        QVERIFY(!tasti.contains("Ctrl+F4"));
        // The event document's menu has no "Modifica".
        frame_->nuovoDocumento(1);
        for (QAction* a : frame_->menuBar()->actions()) QVERIFY(a->text() != "&Modifica");
    }

    // Editor OK, summary Copy, the view's own dialog: three steps, undone and redone in order.
    void passiDiEditoriERiassunti() {
        DocumentoKv* d = nuovo();
        const DocumentoTalven iniziale = d->modello();
        Copione c;
        c.poi([](QWidget* w) {
             auto* r = qobject_cast<editors::CDialogRiassuntoCodici*>(w);
             QVERIFY(r);
             r->selezionaRiga(11);
             QTimer::singleShot(0, r, [r] { r->programma(); });
         })
            .poi([](QWidget* w) {
                digitaNelCampo(w, "nome", "Portiere");
                Copione::ok(w);
            })
            .poi([](QWidget* w) {
                // Back in the summary: user 1 copied on user 5, which tells who shares a code.
                auto* r = qobject_cast<editors::CDialogRiassuntoCodici*>(w);
                r->selezionaRiga(4);
                r->campione()->setText("1");
                Copione::clicca(r->pulsante("Copia"));
            })
            .poi(Copione::messaggio(nullptr, nullptr))
            .poi([](QWidget* w) {
                Copione::clicca(
                    qobject_cast<editors::CDialogRiassuntoCodici*>(w)->pulsante("Chiudi"));
            });
        vista()->premi(IdPulsante::CodiciUtente);
        QTRY_VERIFY(c.finito());
        QCOMPARE(annulla(), QString("&Annulla: Riassunto codici utente - Copia 5"));
        const DocumentoTalven dopoCodici = d->modello();
        QCOMPARE(QString::fromStdString(nomeUtente(dopoCodici, 12)), QString("Portiere        "));

        Copione n;
        n.poi([](QWidget* w) {
            Copione::scrivi(w, "nome", "VILLA ROSSI");
            Copione::ok(w);
        });
        vista()->premi(1341);  // "Nome sistema"
        QCOMPARE(annulla(), QString("&Annulla: Nome sistema"));
        const DocumentoTalven finale = d->modello();

        QVERIFY(premiTasto(Qt::Key_Z));
        QVERIFY(d->modello() == dopoCodici);
        QCOMPARE(ripeti(), QString("&Ripeti: Nome sistema"));
        QCOMPARE(annulla(), QString("&Annulla: Riassunto codici utente - Copia 5"));
        azione(*frame_, IdComandoApp::Annulla)->trigger();
        QCOMPARE(annulla(), QString("&Annulla: Programmazione codice utente 12"));
        azione(*frame_, IdComandoApp::Annulla)->trigger();
        QVERIFY(d->modello() == iniziale);
        QVERIFY(!d->modificato());  // back where the new document started
        QVERIFY(!azione(*frame_, IdComandoApp::Annulla)->isEnabled());
        QCOMPARE(annulla(), QString("&Annulla modifica"));

        QVERIFY(premiTasto(Qt::Key_Y));
        QCOMPARE(nomeUtente(d->modello(), 12), std::string("Portiere        "));
        azione(*frame_, IdComandoApp::Ripeti)->trigger();
        azione(*frame_, IdComandoApp::Ripeti)->trigger();
        QVERIFY(d->modello() == finale);
        QVERIFY(!azione(*frame_, IdComandoApp::Ripeti)->isEnabled());
        QVERIFY(d->modificato());
        // The view shows what the step made.
        QCOMPARE(static_cast<QLineEdit*>(vista()->controllo(1000))->text().trimmed(),
                 QString("VILLA ROSSI"));
    }

    // Saving keeps the history; undoing past the save marks the document modified again; an
    // editor opened after an undo shows the undone state.
    void annullaDopoIlSalvataggio() {
        DocumentoKv* d = nuovo();
        Copione c;
        c.poi([](QWidget* w) {
            digitaNelCampo(w, "nome", "Cantina");
            Copione::ok(w);
        });
        QVERIFY(apriVoceRegistrato());
        (*apriVoceRegistrato())(vista(), *d, "codes", {7});
        QCOMPARE(annulla(), QString("&Annulla: Programmazione codice utente 7"));
        d->impostaPercorso(cartella_ + "/salvato.kv");
        QVERIFY(frame_->salvaDocumento(d, false));
        QVERIFY(!d->modificato());
        QVERIFY(azione(*frame_, IdComandoApp::Annulla)->isEnabled());

        QVERIFY(premiTasto(Qt::Key_Z));
        QVERIFY(d->modificato());
        QVERIFY(frame_->finestraAttiva()->windowTitle().endsWith(" *"));
        QString nome;
        Copione riaperto;
        riaperto.poi([&](QWidget* w) {
            nome = w->findChild<QLineEdit*>("nome")->text();
            Copione::annulla(w);
        });
        (*apriVoceRegistrato())(vista(), *d, "codes", {7});
        QCOMPARE(nome.trimmed(), QString(16, '?'));

        QVERIFY(premiTasto(Qt::Key_Y));
        QVERIFY(!d->modificato());
        QCOMPARE(nomeUtente(d->modello(), 7), std::string("Cantina         "));
    }

    // A reading into the document, the notes and the peripherals are steps like any other.
    void letturaNoteEPeriferiche() {
        DocumentoKv* d = nuovo();
        Copione c;
        c.poi([](QWidget* w) {
            Copione::scrivi(w, "terminali", "9");
            Copione::ok(w);
        });
        vista()->premi(1342);  // "Periferiche"
        QCOMPARE(annulla(), QString("&Annulla: Periferiche"));
        QCOMPARE(d->modello().numTerminali, uint16_t(9));
        // A reading replaces the image and then marks the document, as the transfer command does.
        const std::string notaPrima = d->modello().annotazioni.noteSistema[0];
        {
            NomeModifica nome("Legge dalla centrale");
            auto letto = std::make_unique<DocumentoTalven>(d->modello());
            letto->progKorval.scriviTesto(84 + 24, 16, "LETTO");
            letto->annotazioni.noteSistema[0] = "dalla centrale";
            d->modello() = *letto;
            d->segnaModificato();
        }
        QCOMPARE(annulla(), QString("&Annulla: Legge dalla centrale"));
        azione(*frame_, IdComandoApp::Annulla)->trigger();
        QCOMPARE(nomeUtente(d->modello(), 1), std::string(16, '?'));
        QCOMPARE(d->modello().annotazioni.noteSistema[0], notaPrima);
        QCOMPARE(d->modello().numTerminali, uint16_t(9));
        azione(*frame_, IdComandoApp::Annulla)->trigger();
        QCOMPARE(d->modello().numTerminali, uint16_t(0));
        QCOMPARE(static_cast<QLineEdit*>(vista()->controllo(1092))->text(), QString("0"));
    }

    // Two windows on one document: each shows every change made in the other (the view's own
    // dialogs, an editor's OK, an undo) at once, and their titles tell them apart.
    void dueFinestreSeguonoOgniModifica() {
        DocumentoKv* d = nuovo();
        CMainView* prima = vista();
        azione(*frame_, IdComandoApp::NuovaFinestra)->trigger();
        CMainView* seconda = vista();
        QVERIFY(seconda != prima);
        QCOMPARE(prima->window() == seconda->window(), true);
        QStringList titoli;
        for (QMdiSubWindow* w : frame_->area()->subWindowList()) titoli << w->windowTitle();
        QCOMPARE(titoli, QStringList({"Orsa centrali setup1:1", "Orsa centrali setup1:2"}));
        auto testo = [](CMainView* v, int id) {
            return static_cast<QLineEdit*>(v->controllo(id))->text().trimmed();
        };

        Copione c;
        c.poi([](QWidget* w) {
            Copione::scrivi(w, "nome", "VILLA ROSSI");
            Copione::ok(w);
        });
        prima->premi(1341);  // "Nome sistema" in the first window
        QTRY_COMPARE(testo(seconda, 1000), QString("VILLA ROSSI"));

        // An editor's OK in the second window: the first one's search finds the new name.
        prima->ricerca()->campo()->setText("custode");
        QCOMPARE(prima->ricerca()->risultati()->topLevelItemCount(), 0);
        Copione e;
        e.poi([](QWidget* w) {
            digitaNelCampo(w, "nome", "Custode");
            Copione::ok(w);
        });
        (*apriVoceRegistrato())(seconda, *d, "codes", {3});
        QTRY_COMPARE(prima->ricerca()->risultati()->topLevelItemCount(), 1);

        azione(*frame_, IdComandoApp::Annulla)->trigger();
        QCOMPARE(prima->ricerca()->risultati()->topLevelItemCount(), 0);
        azione(*frame_, IdComandoApp::Annulla)->trigger();
        QCOMPARE(testo(prima, 1000), QString(80, '?'));
        QCOMPARE(testo(seconda, 1000), QString(80, '?'));
        for (QMdiSubWindow* w : frame_->area()->subWindowList())
            QVERIFY(!w->windowTitle().endsWith("*"));

        // One window left: its title is the document's alone.
        frame_->finestraAttiva()->close();
        QTRY_COMPARE(frame_->area()->subWindowList().size(), 1);
        QTRY_COMPARE(frame_->area()->subWindowList().front()->windowTitle(),
                     QString("Orsa centrali setup1"));
    }

    // With TALVEN_SCREENSHOTS set: the "Modifica" menu open on a named step.
    void schermataMenuModifica() {
        if (test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        frame_->resize(1100, 700);
        DocumentoKv* d = nuovo();
        Copione c;
        c.poi([](QWidget* w) {
            digitaNelCampo(w, "nome", "Portiere");
            Copione::ok(w);
        });
        (*apriVoceRegistrato())(vista(), *d, "codes", {12});
        QCOMPARE(annulla(), QString("&Annulla: Programmazione codice utente 12"));
        QMenu* modifica = nullptr;
        for (QAction* a : frame_->menuBar()->actions())
            if (a->text() == "&Modifica") modifica = a->menu();
        const QRect voce = frame_->menuBar()->actionGeometry(modifica->menuAction());
        modifica->popup(frame_->menuBar()->mapToGlobal(voce.bottomLeft()));
        QVERIFY(QTest::qWaitForWindowExposed(modifica));
        QTest::qWait(200);
        // The frame and the menu open over it, as the screen shows them.
        QVERIFY(test::fotografaSchermo(frame_.get(), "menu-modifica"));
        modifica->hide();
    }
};

TALVEN_QTEST(StoriaModificheTest)
#include "StoriaModificheTest.moc"
