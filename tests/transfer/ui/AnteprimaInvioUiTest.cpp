// "Invia alla centrale" with the preview, against talven-panel whose programming was changed at
// its keypad: "Anteprima invio" lists those values by section, "Annulla" writes nothing,
// "Salva lettura..." saves what was read, "Invia" writes and keeps the backup beside the
// document; nothing different is said; with the preview off the backup is still kept.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "Automa.h"
#include "EnvGuard.h"
#include "ImpiantoCambiato.h"
#include "PanelProcesso.h"
#include "Paths.h"
#include "RecordingChannel.h"
#include "Schermate.h"
#include "app/Impostazioni.h"
#include "app/Preferenze.h"
#include "app/ui/CDialogSetupTalven.h"
#include "app/ui/DocumentoKv.h"
#include "editors/Sezioni.h"
#include "model/FileKv.h"
#include "transfer/BackupInvio.h"
#include "transfer/ui/CDialogAnteprimaInvio.h"
#include "transfer/ui/CDialogSceltaProgrammazioni.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "transfer/ui/TestiTrasferimentoUi.h"

using namespace talven;
using talven::test::Automa;
using talven::test::kCodiceDiFabbrica;
using talven::test::PanelProcesso;

namespace {

// What the preview showed: the heading, and each top-level line with its rows.
struct Visto {
    QString intestazione;
    QStringList gruppi;
    QList<QStringList> righe;  // item, caption, panel, document
    bool elencoVisibile = false;
};

// Answers the section choice ("Programmazione centrale" only) and the preview: notes what it
// shows, then `azione` presses one of its buttons.
std::function<bool(QWidget*)> risposte(Visto& visto,
                                       std::function<void(CDialogAnteprimaInvio&)> azione) {
    return [&visto, azione](QWidget* w) {
        if (auto* s = qobject_cast<CDialogSceltaProgrammazioni*>(w)) {
            s->campoCodice()->setText(kCodiceDiFabbrica);
            s->radioScelta()->setChecked(true);
            s->controllo("Programmazione centrale")->setChecked(true);
            s->accept();
            return true;
        }
        auto* a = qobject_cast<CDialogAnteprimaInvio*>(w);
        if (!a) return false;
        visto.intestazione = a->intestazione()->text();
        visto.elencoVisibile = a->elenco()->isVisibleTo(a);
        for (int g = 0; g < a->elenco()->topLevelItemCount(); ++g) {
            QTreeWidgetItem* gruppo = a->elenco()->topLevelItem(g);
            visto.gruppi << gruppo->text(0);
            for (int r = 0; r < gruppo->childCount(); ++r) {
                QTreeWidgetItem* riga = gruppo->child(r);
                visto.righe << QStringList{riga->text(0), riga->text(1), riga->text(2).trimmed(),
                                           riga->text(3).trimmed()};
            }
        }
        azione(*a);
        return true;
    };
}

// The panel changed at its keypad on COM1, the document (or the panel's own programming) open
// over it at `percorso`, and the preview answered by `azione`.
struct Banco {
    test::Impianto impianto = test::impiantoCambiato(false);
    PanelProcesso pannello{{"--serial-pty", "--state", impianto.stato}};
    DocumentoKv kv;
    QWidget vista;
    Automa automa;
    Visto visto;
    Banco(bool documentoComeIlPannello, const QString& percorso,
          std::function<void(CDialogAnteprimaInvio&)> azione) {
        ::setenv("TALVEN_COM1", pannello.indirizzo().c_str(), 1);
        impostazioni() = Impostazioni{};
        impostazioni().portaSeriale = 1;
        impostazioni().modoCollegamento = Seriale;
        kv.nuovo();
        kv.modello() = documentoComeIlPannello ? *impianto.pannello : *impianto.documento;
        if (!percorso.isEmpty()) kv.impostaPercorso(percorso);
        automa.gestore = risposte(visto, std::move(azione));
    }
    bool invia() { return comandoInviaAllaCentrale(&vista, kv); }
};

void annulla(CDialogAnteprimaInvio& d) {
    d.pulsanteAnnulla()->click();
}
void invia(CDialogAnteprimaInvio& d) {
    d.pulsanteInvia()->click();
}

bool scritturaChiesta(const PanelProcesso& p) {
    return p.diagnostica().find("richiesta di scrittura") != std::string::npos;
}

}  // namespace

class AnteprimaInvioUiTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { ::setenv("TALVEN_LINK_TIME_SCALE", "0.05", 1); }
    void init() {
        preferenze() = Preferenze{};
        dir_ = QString::fromStdString(test::cartellaTemporanea());
    }

    void elencaIValoriCambiatiEAnnullaNonScrive() {
        Banco b(false, dir_ + "/villa.kv", annulla);
        const Visto& visto = b.visto;
        QVERIFY(!b.invia());
        QCOMPARE(visto.intestazione,
                 QString::fromUtf8("L'invio cambierebbe nella centrale 4 valori in 3 sezioni "
                                   "(valore della centrale, poi valore del documento):"));
        QCOMPARE(visto.gruppi.size(), 3);
        QVERIFY2(
            visto.gruppi[0].startsWith("Programmazione input") && visto.gruppi[0].endsWith(" - 1"),
            qPrintable(visto.gruppi.join("|")));
        QVERIFY2(visto.gruppi[1].contains("(codes) - 2"), qPrintable(visto.gruppi[1]));
        QVERIFY2(visto.gruppi[2].contains("(timer-events) - 1"), qPrintable(visto.gruppi[2]));
        QCOMPARE(visto.righe[0], QStringList({"5", "Ritardo di ingresso (Sec)", "45", "0"}));
        QCOMPARE(visto.righe[1].mid(0, 3), QStringList({"3", "Nome utente", "Mario Rossi"}));
        QCOMPARE(visto.righe[3].mid(0, 3),
                 QStringList({"2", "Giorno", QString::fromUtf8("lunedì 07:30")}));
        // Nothing was written, nothing reported, no backup.
        QVERIFY2(b.automa.messaggi.empty(), qPrintable(b.automa.elenco()));
        QVERIFY(!scritturaChiesta(b.pannello));
        QVERIFY(backupEsistenti(dir_.toStdString(), "villa").empty());
    }

    void salvaLetturaPoiInviaEConservaLaCopia() {
        const QString letta = dir_ + "/letta.kv";
        bool salvata = false;
        Banco b(false, dir_ + "/villa.kv", [&](CDialogAnteprimaInvio& dlg) {
            salvata = dlg.salvaLettura(letta);
            invia(dlg);
        });
        QVERIFY2(b.invia(), qPrintable(b.automa.elenco()));
        QVERIFY(salvata);
        QVERIFY(b.automa.haMessaggio("Scrittura programmazioni KORVAL correttamente eseguita."));
        QVERIFY(scritturaChiesta(b.pannello));
        // What was read and the backup both hold what the panel had.
        const auto copie = backupEsistenti(dir_.toStdString(), "villa");
        QCOMPARE(int(copie.size()), 1);
        for (const std::string& f : {letta.toStdString(), dir_.toStdString() + "/" + copie[0]}) {
            auto doc = std::make_unique<DocumentoTalven>();
            test::RecordingChannel c;
            QVERIFY(apriDocumento(f, *doc, c));
            QVERIFY(doc->progKorval == b.impianto.pannello->progKorval);
        }
    }

    void nessunaDifferenzaLoDiceEInviaComunque() {
        Banco b(true, dir_ + "/uguale.kv", invia);
        QVERIFY2(b.invia(), qPrintable(b.automa.elenco()));
        QCOMPARE(b.visto.intestazione, QString::fromUtf8(testi::kNessunaDifferenza));
        QVERIFY(!b.visto.elencoVisibile);
        QVERIFY(b.automa.haMessaggio("Scrittura programmazioni KORVAL correttamente eseguita."));
    }

    // With the preview off in "Setup Talven" no window comes between; the backup is kept all the
    // same, for a document never saved in the program's own folder.
    void senzaAnteprimaLaCopiaResta() {
        test::EnvGuard dati("XDG_DATA_HOME", (dir_ + "/dati").toUtf8().constData());
        preferenze().anteprimaInvio = false;
        Banco b(false, QString(), annulla);
        b.kv.impostaTitolo("Villa");
        QVERIFY2(b.invia(), qPrintable(b.automa.elenco()));
        QVERIFY(b.visto.intestazione.isEmpty());
        QCOMPARE(int(backupEsistenti(cartellaBackupPredefinita(), "Villa").size()), 1);
    }

    // With TALVEN_SCREENSHOTS set, the preview of a write over what a customer changed at the
    // keypad (codes renamed and changed, timers moved, an input delay, an output timer), the
    // preview with nothing different, and "Setup Talven" with its switches.
    void schermate() {
        if (test::cartellaSchermate().isEmpty()) QSKIP("TALVEN_SCREENSHOTS not set");
        test::Impianto i = test::impiantoCambiato(false);
        for (const test::Cambio& c :
             std::vector<test::Cambio>{{"codes", "12", "nome", "Giulia Bianchi"},
                                       {"codes", "12", "codice", "55117"},
                                       {"timer-events", "3", "orario", "venerdì 22:15"},
                                       {"timer-events", "4", "orario", "sabato 08:00"},
                                       {"output-timer-events", "1", "orario", "lunedì 06:45"},
                                       {"inputs", "9", "ritardoUscita", "30"}})
            test::applicaCambio(*i.pannello, c);
        AnteprimaInvio a;
        a.tipoCentrale = kCentraleKorval;
        a.letto = std::make_unique<DocumentoTalven>(*i.pannello);
        // Two bytes of the area the panel keeps for itself, which no editor declares.
        a.letto->progKorval.scrivi8(16100, 0x5A);
        a.letto->progKorval.scrivi8(16101, 0x01);
        a.differenze = editors::confronta(*a.letto, *i.documento, editors::sezioni());
        a.nonLetti = {Passo{Passo::Tipo::Periferica, {}, Periferica::Comunicatore, 1, 1}};
        QWidget finestra;
        CDialogAnteprimaInvio dlg(&finestra, a, dir_, "villa.centrale.kv");
        QVERIFY(test::schermata(&dlg, "anteprima-invio"));
        // Nothing different: the dialog says so and offers to write all the same.
        AnteprimaInvio uguale;
        uguale.tipoCentrale = kCentraleKorval;
        uguale.letto = std::make_unique<DocumentoTalven>(*i.documento);
        CDialogAnteprimaInvio vuoto(&finestra, uguale, dir_, "villa.centrale.kv");
        QVERIFY(test::schermata(&vuoto, "anteprima-invio-nessuna-differenza"));
        // Where the preview and the backup are switched.
        CDialogSetupTalven setup(&finestra);
        QVERIFY(test::schermata(&setup, "setup-talven"));
    }

  private:
    QString dir_;
};

QTEST_MAIN(AnteprimaInvioUiTest)
#include "AnteprimaInvioUiTest.moc"
