// Every window the workstation registers, walked as an installer would meet it: each button of
// the main programming view (for a Korval and a Vestra document) and each menu command, with the
// item editor behind a summary's "Programma". It lists the sections that still have no editor;
// checks every dialog's closing buttons against a table, and every dialog at least as wide as
// its title; and, in English, lists the captions that stayed Italian although the catalogue has
// a text for them, while the dialogs that keep their Italian texts keep every one of them.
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
#include <QTreeWidget>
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
#include "app/ui/LarghezzaTitoli.h"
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

// The dialogs that keep every Italian text with the English interface, by their titles: the
// radio, Volan channel and Arc module editors, the patrol and robbery function, the network
// sirens, the Telmod editor, and the status, serial port and Magnolia dialogs. (The Arc editor's
// one message is translated; the walk sees no message.)
const std::set<QString> kDialoghiInItaliano = {
    "Funzioni Radio Korval",
    "Funzioni radio espansione Ibo",
    "Riassunto canali Volan",
    "Programmazione canale Volan",
    "Modulo ARC",
    "Funzione ronda / rapina",
    "Abbinamento codice a ronda / rapina",
    "Abbinamento input a ronda / rapina",
    "Sirena di rete",
    "Gestione sirene di rete",
    "Programmazione TELMOD",
    "Stato sistema",
    "Seriali RS232",
    "Gestione da MAGNOLIA",
};

// Captions that the Italian walk and the English walk found identical although the same words
// have a catalogue text elsewhere, as "dialog title: caption". The notes and the section choice
// keep their Italian texts in English by design (their words are translated in other dialogs
// only); the input summaries and editors wait for the editor pattern to translate them, and the
// input chooser (reached from "Alba e Tramonto") names the expansions as the form does.
const std::set<QString> kAncoraInItaliano = {
    "Note sulla composizione del sistema: Terminali",
    "Note sulla composizione del sistema: Varie",
    "Note sulla composizione del sistema: Annulla",
    "Scelta programmazioni: Annulla",
    "Scelta programmazioni: Eventi timer",
    "Scelta programmazioni: Ibo / Ibra",
    "Scelta programmazioni: Uto / Utra",
    "Scelta programmazioni: Terminali",
    "Riassunto inputs espansione Ibo / Ibra: Ibo / Ibra",
    "Scelta input: Ibo / Ibra",
    "Programmazione input / canale: Attiva",
    "Programmazione input Ibo / Ibra: Attiva",
    // The catalogue's "KV alarm" and "Exit" are an input's alarm output and exit delay, not the
    // communicator's 4+2 alarm code and robbery output; its other captions have no text there.
    "Comunicatore vocale e digitale: Allarme",
    "Comunicatore vocale e digitale: Uscita",
    // The sector chooser names its boxes with the group letters: "A" is a sector, not "to".
    "Scelta settori in abbinamento: A",
    // Units written after a field keep the form's word ("Tempo" ... "minuti", "Ritorno
    // programma" ... "ore"); the catalogue's "Minutes" and "Hours" caption a time's parts.
    "Irrigazione automatica: minuti",
    "Impostazioni RISCALDAMENTO: ore",
};

// The words of the buttons that close a dialog.
const QStringList kChiusure = {"OK", "Ok", "Annulla", "Cancel", "Chiudi", "Close", "Esci"};

struct Didascalie {
    QString titolo;
    QStringList testi;     // title, then every label, box and button, in the order of the form
    QStringList chiusura;  // the captions of its closing buttons, sorted
    int larghezza = 0;     // its width as shown, and the width its title needs
    int perTitolo = 0;
};

QString senzaMnemonico(QString t) {
    return t.replace("&&", "\x01").remove('&').replace("\x01", "&");
}

Didascalie didascalie(QWidget* w) {
    Didascalie d{w->windowTitle(), {w->windowTitle()}, {}, w->width(), larghezzaPerTitolo(w)};
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // A window of its own over the dialog (the progress of a long list) is not the dialog.
        if (c->window() != w) continue;
        QString t;
        if (auto* l = qobject_cast<QLabel*>(c))
            t = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            t = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            t = g->title();
        t = senzaMnemonico(t).trimmed();
        d.testi << t;
        if (qobject_cast<QPushButton*>(c) && kChiusure.contains(t)) d.chiusura << t;
    }
    d.chiusura.sort();
    return d;
}

// A step into a dialog the walk does not take by itself: in the dialog that is open, choose row 0
// of list `lista` and press button `pulsante` (both object names), double-click the row when
// `pulsante` is empty, or press the button alone when `lista` is empty.
struct Passo {
    QString lista;
    QString pulsante;
};
using Percorso = std::vector<Passo>;

// Answers the modal windows that an action brings up: message boxes are closed, every other
// dialog has its captions noted and is cancelled, after the item editor behind its "Programma"
// (with the first row chosen) has been walked the same way. A path given first takes its steps
// one dialog after the other; the dialog it ends in may then open its item editor.
class Esploratore : public QObject {
  public:
    explicit Esploratore(Percorso percorso = {}) : percorso_(std::move(percorso)) {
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
            // Back from the dialog it opened: close it too.
            if (!inAttesa_.empty() && inAttesa_.back() == w) chiudi(w);
            return;
        }
        visti_.insert(w);
        connect(w, &QObject::destroyed, this, [this, w] { visti_.erase(w); });
        dialoghi.push_back(didascalie(w));
        bool aperto = false;
        if (!percorso_.empty()) {
            aperto = segui(w, percorso_.front());
            percorso_.erase(percorso_.begin());
        } else if (aperture_ > 0 && apriEditore(w)) {
            aperto = true;
            --aperture_;
        }
        if (aperto) {
            inAttesa_.push_back(w);
            return;
        }
        chiudi(w);
    }
    static bool segui(QWidget* w, const Passo& p) {
        if (p.lista.isEmpty()) {
            auto* b = w->findChild<QPushButton*>(p.pulsante);
            if (!b) return false;
            QTimer::singleShot(0, b, [b] { b->click(); });
            return true;
        }
        auto* lista = w->findChild<QTreeWidget*>(p.lista);
        if (!lista || lista->topLevelItemCount() == 0) return false;
        lista->setCurrentItem(lista->topLevelItem(0));
        if (p.pulsante.isEmpty()) {
            QTimer::singleShot(0, lista,
                               [lista] { emit lista->itemActivated(lista->topLevelItem(0), 0); });
            return true;
        }
        auto* b = w->findChild<QPushButton*>(p.pulsante);
        if (!b) return false;
        QTimer::singleShot(0, b, [b] { b->click(); });
        return true;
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
        if (!inAttesa_.empty() && inAttesa_.back() == w) inAttesa_.pop_back();
        QPointer<QWidget> p(w);
        QTimer::singleShot(0, w, [p] {
            if (auto* d = qobject_cast<QDialog*>(p.data())) d->reject();
        });
    }

    Percorso percorso_;
    int aperture_ = 1;  // item editors still to open
    QTimer timer_;
    std::set<QWidget*> visti_;
    std::set<QWidget*> chiusi_;
    std::vector<QWidget*> inAttesa_;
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

// The dialogs inside others that the walk does not open by itself: the main view's button, and
// the way from the dialog it opens.
struct Annidato {
    uint8_t modello;
    int pulsante;
    Percorso percorso;
};
const Annidato kAnnidati[] = {
    {kCentraleKorval, IdPulsante::Irrigazione, {{"attivazioni", "attivazioni_Programma"}}},
    {kCentraleKorval, IdPulsante::Irrigazione, {{"elettrovalvole", "elettrovalvole_Programma"}}},
    {kCentraleKorval, IdPulsante::Automatismi, {{"disceseTimer1", ""}}},
    {kCentraleKorval, IdPulsante::RondaRapina, {{"lista", "Programma da codice"}}},
    {kCentraleKorval, IdPulsante::RondaRapina, {{"lista1", "Programma da input"}}},
    {kCentraleKorval, IdPulsante::FunzioniRadio, {{"", "canaliVolan"}}},
    {kCentraleKorval, IdPulsante::TimerSistema, {{"lista", "Programma Evento timer"}}},
    {kCentraleKorval, IdPulsante::TimerSistema, {{"lista1", "Programma variaz. timer"}}},
    {kCentraleKorval, IdPulsante::TimerUscite, {{"lista", "Programma Evento timer"}}},
    {kCentraleKorval, IdPulsante::TimerUscite, {{"lista1", "Programma variaz. timer"}}},
    {kCentraleVestra, IdPulsante::TimerUscite, {{"lista", "Programma Evento timer"}}},
};

std::vector<Didascalie> annidati(CMainFrame& frame, uint8_t lingua) {
    impostazioni().lingua = lingua;
    std::vector<Didascalie> tutti;
    for (const Annidato& a : kAnnidati) {
        auto* kv = static_cast<DocumentoKv*>(frame.nuovoDocumento(0));
        kv->modello().tipoCentrale = a.modello;
        kv->aggiornaViste();
        CMainView* v = frame.finestraAttiva()->findChild<CMainView*>();
        Esploratore e(a.percorso);
        v->premi(a.pulsante);
        for (auto& d : e.dialoghi) tutti.push_back(d);
        kv->segnaModificato(false);
        frame.chiudiDocumento(kv);
    }
    impostazioni().lingua = Italiano;
    return tutti;
}

// The walk and the dialogs inside others, in the language `lingua`.
std::vector<Didascalie> percorriTutto(CMainFrame& frame, uint8_t lingua) {
    auto tutti = percorri(frame, lingua);
    for (auto& d : annidati(frame, lingua)) tutti.push_back(d);
    return tutti;
}

// The closing buttons each dialog has, from the dialog's description; a dialog the table does not
// name has OK and "Annulla" (an editor), "Chiudi" (a summary) or its own. `segno` tells apart two
// dialogs of one title by a caption only one of them has.
struct Chiusura {
    const char* titolo;
    const char* segno;
    QStringList pulsanti;
};
const QStringList kOkAnnulla = {"Annulla", "OK"};
const QStringList kOkCancel = {"Cancel", "OK"};
const QStringList kSoloOk = {"OK"};
const Chiusura kChiusurePerDialogo[] = {
    // The workstation's own dialogs.
    {"Setup Talven", "", kOkCancel},
    {"Nome sistema", "", kOkCancel},
    {"Informazioni Talven", "", kSoloOk},
    {"Note sulla composizione del sistema", "", kOkAnnulla},
    {"Lettura memoria storica", "", kOkCancel},
    // The panel network settings.
    {"Impostazioni di rete", "", kOkAnnulla},
    {"Supervisione remota", "", kOkAnnulla},
    // Security sections.
    {"Riassunto gruppi", "", {"Chiudi"}},
    {"Riassunto impostazioni gruppi automatici", "", {"Cancel"}},
    {"Riassunto programmazioni timer di sistema", "", {"Chiudi"}},
    {"Riassunto caratteristiche outputs Korval / Vestra", "", {"Cancel"}},
    {"Riassunto caratteristiche outputs Ibo / Ibra", "", {"Esci"}},
    {"Alba e Tramonto", "", kOkAnnulla},
    {"Funzione Vespera", "", kOkAnnulla},
    {"Comunicatore vocale e digitale", "", kOkAnnulla},
    {"Messaggi vocali comunicatore", "", {"Esci"}},
    {"Attivazioni dirette ingressi", "Codici pilota", kOkAnnulla},
    {"Attivazioni dirette ingressi", "Ibo / Ibra", {"Chiudi"}},
    {"Funzioni di controllo accessi", "", kOkCancel},
    {"Funzioni Radio Korval", "", kOkAnnulla},
    {"Funzione ronda / rapina", "", {"Cancel"}},
    {"Abbinamento codice a ronda / rapina", "", kOkCancel},
    {"Abbinamento input a ronda / rapina", "", kOkCancel},
    {"Sirena di rete", "", kOkAnnulla},
    {"Gestione sirene di rete", "", kOkAnnulla},
    {"Programmazione TELMOD", "", kOkCancel},
    {"Caratteristiche utenza telefonica", "", kOkCancel},
    {"Stato sistema", "", {"Cancel"}},
    {"Seriali RS232", "", kOkCancel},
    {"Gestione da MAGNOLIA", "", kOkCancel},
    // Home automation.
    {"Impostazioni RISCALDAMENTO", "", kSoloOk},
    {"Irrigazione automatica", "", kSoloOk},
    {"Attivazione settimanale irrigazione", "", kOkAnnulla},
    {"Elettrovalvola di zona", "", kOkAnnulla},
    {"Controllo Tende Tapparelle Automatismi", "", kSoloOk},
    {"Timer settimanale", "", kOkAnnulla},
    {"Controllo potenza 230Vca", "", kOkAnnulla},
    {"Funzionamento ad uomo presente", "", kSoloOk},
    {"Orizzonte", "", kOkAnnulla},
    {"Programmazioni domotiche varie", "", kOkAnnulla},
    // The listings.
    {"Stampa programmazioni", "", {"Esci"}},
};

class FinestreRegistrateTest : public QObject {
    Q_OBJECT
    // Every dialog the walk meets in Italian, walked once for the checks that read it.
    std::vector<Didascalie> italiano_;
    const std::vector<Didascalie>& camminataItaliana() {
        if (italiano_.empty()) {
            CMainFrame frame(tipiDocumento());
            frame.show();
            italiano_ = percorriTutto(frame, Italiano);
        }
        return italiano_;
    }

  private slots:
    void initTestCase() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(talven::test::cartellaTemporanea()));
        registraFinestre();
        // As the program starts: every dialog widened to its title.
        installaLarghezzaTitoli();
    }

    // Each dialog closes with the buttons its description gives it: a table of title and
    // captions, every entry met by the walk.
    void pulsantiDiChiusuraComeDescritti() {
        const auto& visti = camminataItaliana();
        QStringList errati, mancanti;
        for (const Chiusura& c : kChiusurePerDialogo) {
            bool trovato = false;
            for (const Didascalie& d : visti) {
                if (d.titolo != c.titolo) continue;
                if (*c.segno && !d.testi.contains(c.segno)) continue;
                trovato = true;
                if (d.chiusura != c.pulsanti)
                    errati << QString("%1: %2 (expected %3)")
                                  .arg(d.titolo, d.chiusura.join(" "), c.pulsanti.join(" "));
            }
            if (!trovato) mancanti << c.titolo;
        }
        errati.removeDuplicates();
        QVERIFY2(errati.isEmpty(), qPrintable("closing buttons:\n  " + errati.join("\n  ")));
        QVERIFY2(mancanti.isEmpty(), qPrintable("not met by the walk: " + mancanti.join(", ")));
    }

    // A window manager cuts a title wider than its window: every dialog the walk meets is at
    // least as wide as its title.
    void ogniDialogoLargoQuantoIlTitolo() {
        const auto& visti = camminataItaliana();
        QStringList stretti;
        for (const Didascalie& d : visti)
            if (d.larghezza < d.perTitolo)
                stretti << QString("%1 (%2 < %3)").arg(d.titolo).arg(d.larghezza).arg(d.perTitolo);
        stretti.removeDuplicates();
        QVERIFY2(stretti.isEmpty(), qPrintable("narrower than the title: " + stretti.join(", ")));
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
        const auto& italiano = camminataItaliana();
        CMainFrame frame(tipiDocumento());
        frame.show();
        const auto inglese = percorriTutto(frame, Inglese);
        QCOMPARE(inglese.size(), italiano.size());
        std::map<QString, QString> tradotte;  // Italian caption -> its English text
        for (size_t i = 0; i < italiano.size(); ++i)
            for (qsizetype k = 0; k < std::min(italiano[i].testi.size(), inglese[i].testi.size());
                 ++k)
                if (italiano[i].testi[k] != inglese[i].testi[k] && !italiano[i].testi[k].isEmpty())
                    tradotte.emplace(italiano[i].testi[k], inglese[i].testi[k]);
        for (const auto& [testo, id] : kGlossario)
            tradotte.emplace(testo, QString::fromUtf8(kCatalogoInglese[size_t(id)]));
        QStringList elenco, nuove, tradottiComunque;
        std::set<QString> viste;
        for (size_t i = 0; i < italiano.size(); ++i) {
            QVERIFY2(italiano[i].testi.size() == inglese[i].testi.size(),
                     qPrintable(italiano[i].titolo));
            // A dialog that keeps its Italian texts keeps each of them.
            if (kDialoghiInItaliano.count(italiano[i].titolo)) {
                for (qsizetype k = 0; k < italiano[i].testi.size(); ++k)
                    if (italiano[i].testi[k] != inglese[i].testi[k])
                        tradottiComunque << italiano[i].titolo + ": " + italiano[i].testi[k] +
                                                " -> " + inglese[i].testi[k];
                continue;
            }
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
        tradottiComunque.removeDuplicates();
        QVERIFY2(tradottiComunque.isEmpty(),
                 qPrintable("translated although the dialog keeps its Italian texts:\n  " +
                            tradottiComunque.join("\n  ")));
        QVERIFY2(nuove.isEmpty(), qPrintable("untranslated: " + nuove.join(", ")));
        QStringList tradotteOra;
        for (const QString& v : kAncoraInItaliano)
            if (!viste.count(v)) tradotteOra << v;
        QVERIFY2(tradotteOra.isEmpty(),
                 qPrintable("translated now, take off the list: " + tradotteOra.join(", ")));
    }
};

}  // namespace

QTEST_MAIN(FinestreRegistrateTest)
#include "FinestreRegistrateTest.moc"
