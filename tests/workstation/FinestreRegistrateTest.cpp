// Every window the workstation registers, walked as an installer would meet it: each button of
// the main programming view (for a Korval and a Vestra document) and each menu command, with the
// item editor behind a summary's "Programma". It lists the sections that still have no editor
// and, in English, the captions that stayed Italian although the catalogue has a text for them.
// Editors registered later are walked without this file knowing them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>
#include <map>
#include <set>

#include "Paths.h"
#include "app/Impostazioni.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/CMainView.h"
#include "app/ui/Comandi.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Registro.h"
#include "app/ui/TipiDocumento.h"
#include "events/ui/CEventsView.h"
#include "model/NumeroPeriferiche.h"
#include "text/CatalogoInglese.h"
#include "text/Lingua.h"
#include "workstation/Registrazioni.h"

using namespace talven;

namespace {

// The sections whose editors are still to come. An editor issue that registers its section
// takes it off this list; once the list is empty, every button of the form opens an editor.
const std::set<int> kSezioniDaCostruire = {};

// Italian captions and the catalogue text that translates them, for the words of the summaries
// and editors that a walk may find nowhere translated.
const std::map<QString, int> kGlossario = {
    {"Programma", 38}, {"Copia", 727}, {"Chiudi", 726}, {"Attiva", 394},
    {"Tipo", 564},     {"Stato", 565}, {"Nome", 430},   {"Gruppi", 387},
};

// Captions that the Italian walk and the English walk found identical although the same words
// have a catalogue text elsewhere, as "dialog title: caption". The notes, the section choice, the
// network siren dialogs and the Arc module editor keep their Italian texts in English by design
// (their words are translated in other dialogs only); the input summaries and editors wait for
// the editor pattern to translate them, and the input chooser (reached from "Alba e Tramonto")
// names the expansions as the form does.
const std::set<QString> kAncoraInItaliano = {
    "Note sulla composizione del sistema: Terminali",
    "Note sulla composizione del sistema: Varie",
    "Scelta programmazioni: Eventi timer",
    "Gestione sirene di rete: Varie",
    "Modulo ARC: Tempo attivazione",
    "Modulo ARC: Tempo ON blink",
    "Modulo ARC: Tempo OFF blink",
    "Modulo ARC: decimi di secondo",
    "Scelta programmazioni: Ibo / Ibra",
    "Scelta programmazioni: Uto / Utra",
    "Scelta programmazioni: Terminali",
    "Riassunto inputs espansione Ibo / Ibra: Ibo / Ibra",
    "Scelta input: Ibo / Ibra",
    "Programmazione input / canale: Attiva",
    "Programmazione input Ibo / Ibra: Attiva",
    // The Telmod editor keeps its Italian texts with the English interface.
    "Programmazione TELMOD: Programma",
    "Programmazione TELMOD: Varie",
    "Programmazione TELMOD: Allarme",
    // The catalogue's "KV alarm" and "Exit" are an input's alarm output and exit delay, not the
    // communicator's 4+2 alarm code and robbery output; its other captions have no text there.
    "Comunicatore vocale e digitale: Allarme",
    "Comunicatore vocale e digitale: Uscita",
    // The sector chooser names its boxes with the group letters: "A" is a sector, not "to".
    "Scelta settori in abbinamento: A",
};

struct Didascalie {
    QString titolo;
    QStringList testi;  // title, then every label, box and button, in the order of the form
};

QString senzaMnemonico(QString t) {
    return t.replace("&&", "\x01").remove('&').replace("\x01", "&");
}

Didascalie didascalie(QWidget* w) {
    Didascalie d{w->windowTitle(), {w->windowTitle()}};
    for (QWidget* c : w->findChildren<QWidget*>()) {
        QString t;
        if (auto* l = qobject_cast<QLabel*>(c))
            t = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            t = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            t = g->title();
        d.testi << senzaMnemonico(t).trimmed();
    }
    return d;
}

// Answers the modal windows that an action brings up: message boxes are closed, every other
// dialog has its captions noted and is cancelled, after the item editor behind its "Programma"
// (with the first row chosen) has been walked the same way.
class Esploratore : public QObject {
  public:
    Esploratore() {
        connect(&timer_, &QTimer::timeout, this, [this] { passo(); });
        timer_.start(5);
    }
    std::vector<Didascalie> dialoghi;

  private:
    void passo() {
        QWidget* w = QApplication::activeModalWidget();
        // A progress window shows itself only when building a window outlasts its delay (a
        // busy machine): it is not one of the windows walked, and it closes by itself.
        if (!w || qobject_cast<QProgressDialog*>(w)) return;
        if (auto* m = qobject_cast<QMessageBox*>(w)) {
            if (!chiusi_.count(m)) {
                chiusi_.insert(m);
                m->done(QMessageBox::No);
            }
            return;
        }
        if (visti_.count(w)) {
            // Back from its item editor: close it too.
            if (inAttesa_ == w) chiudi(w);
            return;
        }
        visti_.insert(w);
        dialoghi.push_back(didascalie(w));
        if (!inAttesa_ && apriEditore(w)) {
            inAttesa_ = w;
            return;
        }
        chiudi(w);
    }
    static bool apriEditore(QWidget* w) {
        QAbstractItemView* lista = nullptr;
        for (auto* v : w->findChildren<QAbstractItemView*>())
            if (v->model() && v->model()->rowCount() > 0 && v->isEnabled()) lista = v;
        QPushButton* programma = nullptr;
        for (auto* b : w->findChildren<QPushButton*>()) {
            const QString t = senzaMnemonico(b->text());
            if ((t == "Programma" || t == "Program") && b->isEnabled()) programma = b;
        }
        if (!lista || !programma) return false;
        lista->setCurrentIndex(lista->model()->index(0, 0));
        QTimer::singleShot(0, programma, [programma] { programma->click(); });
        return true;
    }
    void chiudi(QWidget* w) {
        if (inAttesa_ == w) inAttesa_ = nullptr;
        QPointer<QWidget> p(w);
        QTimer::singleShot(0, w, [p] {
            if (auto* d = qobject_cast<QDialog*>(p.data())) d->reject();
        });
    }

    QTimer timer_;
    std::set<QWidget*> visti_;
    std::set<QWidget*> chiusi_;
    QWidget* inAttesa_ = nullptr;
};

// The dialogs that the form's buttons and the menus open, in the language `lingua`.
std::vector<Didascalie> percorri(CMainFrame& frame, uint8_t lingua) {
    impostazioni().lingua = lingua;
    std::vector<Didascalie> tutti;
    auto esegui = [&](const std::function<void()>& azione) {
        Esploratore e;
        azione();
        for (auto& d : e.dialoghi) tutti.push_back(d);
    };
    for (uint8_t modello : {kCentraleKorval, kCentraleVestra}) {
        auto* kv = static_cast<DocumentoKv*>(frame.nuovoDocumento(0));
        kv->modello().tipoCentrale = modello;
        // The first peripheral of each kind in use, so its editors open without a question.
        for (const DefConteggio& c : kConteggi) kv->modello().*c.membro = 1;
        kv->aggiornaViste();
        CMainView* v = frame.finestraAttiva()->findChild<CMainView*>();
        for (auto* b : v->findChildren<QPushButton*>())
            if (b->isEnabled()) esegui([b] { b->click(); });
        for (int id : {IdComando::LeggeDallaCentrale, IdComando::InviaAllaCentrale,
                       IdComando::RegolaOrologio, IdComando::Stampe})
            if (QAction* a = frame.azione(id); a && a->isEnabled()) esegui([a] { a->trigger(); });
        kv->segnaModificato(false);
        frame.chiudiDocumento(kv);
    }
    Documento* evn = frame.nuovoDocumento(1);
    CEventsView* ev = frame.finestraAttiva()->findChild<CEventsView*>();
    for (auto* b : ev->findChildren<QPushButton*>())
        if (b->isEnabled()) esegui([b] { b->click(); });
    if (QAction* a = frame.azione(IdComando::LeggeDallaCentrale); a->isEnabled())
        esegui([a] { a->trigger(); });
    evn->segnaModificato(false);
    frame.chiudiDocumento(evn);
    for (int id : {IdComandoApp::Nuovo, IdComandoApp::SetupTalven, IdComandoApp::Informazioni,
                   IdComando::ImpostaComunicazione, IdComando::ConnessioneModem})
        if (QAction* a = frame.azione(id); a && a->isEnabled()) esegui([a] { a->trigger(); });
    impostazioni().lingua = Italiano;
    return tutti;
}

}  // namespace

class FinestreRegistrateTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(talven::test::cartellaTemporanea()));
        registraFinestre();
    }

    // A button without an editor says which section is missing; the list of such sections only
    // shrinks, and a section registered since must leave it.
    void sezioniSenzaEditore() {
        DocumentoKv kv;
        QVERIFY(kv.nuovo());
        CMainView v(kv);
        QStringList mancanti, inattesi, costruiti;
        for (int id : v.pulsantiSezioni()) {
            const bool registrato = editoreRegistrato(id) != nullptr;
            if (!registrato) mancanti << QString("%1 %2").arg(id).arg(v.nomeSezione(id));
            if (!registrato && !kSezioniDaCostruire.count(id)) inattesi << v.nomeSezione(id);
            if (registrato && kSezioniDaCostruire.count(id)) costruiti << v.nomeSezione(id);
        }
        if (!mancanti.isEmpty())
            qInfo().noquote() << "Sections without an editor yet:\n  " + mancanti.join("\n  ");
        QVERIFY2(inattesi.isEmpty(), qPrintable("no editor for: " + inattesi.join(", ")));
        QVERIFY2(costruiti.isEmpty(),
                 qPrintable("registered now, take off the list: " + costruiti.join(", ")));
    }

    // In English every caption with a catalogue text shows it. The captions that the Italian and
    // the English walk find the same are looked up in what the walk saw translated elsewhere and
    // in the glossary; those with a catalogue text are listed.
    void didascalieConTestoNelCatalogoTradotte() {
        CMainFrame frame(tipiDocumento());
        frame.show();
        const auto italiano = percorri(frame, Italiano);
        const auto inglese = percorri(frame, Inglese);
        QCOMPARE(inglese.size(), italiano.size());
        std::map<QString, QString> tradotte;  // Italian caption -> its English text
        for (size_t i = 0; i < italiano.size(); ++i)
            for (qsizetype k = 0; k < std::min(italiano[i].testi.size(), inglese[i].testi.size());
                 ++k)
                if (italiano[i].testi[k] != inglese[i].testi[k] && !italiano[i].testi[k].isEmpty())
                    tradotte.emplace(italiano[i].testi[k], inglese[i].testi[k]);
        for (const auto& [testo, id] : kGlossario)
            tradotte.emplace(testo, QString::fromUtf8(kCatalogoInglese[size_t(id)]));
        QStringList elenco, nuove;
        std::set<QString> viste;
        for (size_t i = 0; i < italiano.size(); ++i) {
            QVERIFY2(italiano[i].testi.size() == inglese[i].testi.size(),
                     qPrintable(italiano[i].titolo));
            for (qsizetype k = 0; k < italiano[i].testi.size(); ++k) {
                const QString& t = italiano[i].testi[k];
                auto it = tradotte.find(t);
                if (t != inglese[i].testi[k] || it == tradotte.end()) continue;
                const QString voce = italiano[i].titolo + ": " + t;
                viste.insert(voce);
                if (elenco.contains(voce + " (" + it->second + ")")) continue;
                elenco << voce + " (" + it->second + ")";
                if (!kAncoraInItaliano.count(voce)) nuove << voce;
            }
        }
        if (!elenco.isEmpty())
            qInfo().noquote() << "Captions still Italian in English:\n  " + elenco.join("\n  ");
        QVERIFY2(nuove.isEmpty(), qPrintable("untranslated: " + nuove.join(", ")));
        QStringList tradotteOra;
        for (const QString& v : kAncoraInItaliano)
            if (!viste.count(v)) tradotteOra << v;
        QVERIFY2(tradotteOra.isEmpty(),
                 qPrintable("translated now, take off the list: " + tradotteOra.join(", ")));
    }
};

QTEST_MAIN(FinestreRegistrateTest)
#include "FinestreRegistrateTest.moc"
