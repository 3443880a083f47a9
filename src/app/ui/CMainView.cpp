/*
 * Builds the main form of a document and routes its buttons to the editors. The constructor
 * creates three columns of group boxes and a search bar. Each control is stored in `controlli_`
 * under its form id, and every other method reaches it through that id. A button click goes
 * through `eseguiPulsante`: a few ids are handled here, and the rest first pass `verificaNumero`,
 * which validates the peripheral number and stores the chosen record in the model, and then open
 * the editor registered for the id. `aggiorna` runs at construction and on each `datiCambiati`,
 * and refills totals, type, name, enabling, notes, tooltips and search from
 * `documento_.modello()`.
 */
#include "app/ui/CMainView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/CDialogNote.h"
#include "app/ui/CampoIntero.h"
#include "app/ui/CampoSolaLettura.h"
#include "app/ui/DialoghiCodiceFile.h"
#include "app/ui/DialoghiVista.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Messaggi.h"
#include "app/ui/NomeModifica.h"
#include "app/ui/PulsantiSezioni.h"
#include "app/ui/Registro.h"
#include "app/ui/RicercaVista.h"
#include "app/ui/SuggerimentiVista.h"
#include "app/ui/TestiApp.h"
#include "app/ui/TestiVista.h"
#include "model/LimitiPeriferiche.h"
#include "text/CampiTesto.h"
#include "text/Cp1252.h"

namespace talven {

namespace {

// Form ids of the controls that are not buttons.
enum : int {
    kNomeSistema = 1000,
    kNumEspInput = 1122,
    kTotEspInput = 1061,
    kNumEspOutput = 1075,
    kTotEspOutput = 1083,
    kNumTerminale = 1084,
    kTotTerminali = 1092,
    kNumSirena = 1461,
    kTotSirene = 1460,
    kNumArc = 1465,
    kTotArc = 1464,
    kTestoTelmod = 1456,
    kTestoComunicatore = 1458,
    kNotaEspInput = 1767,
    kNotaEspOutput = 1768,
    kNotaTerminale = 1769,
    kNotaSirena = 1770,
    kNotaArc = 1771,
    // These three ids are also the ids in the `QButtonGroup`, so `idClicked` hands them straight
    // to `cambiaTipoCentrale`, and `aggiorna` checks a radio by the same id.
    kRadioKorval = 1661,
    kRadioVestra = 1662,
    kRadioKorvalLite = 1663,
    // The ids from here down are buttons that `eseguiPulsante` handles itself instead of opening
    // an editor; `pulsantiSezioni` leaves them out for that reason.
    kNomeSistemaPulsante = 1341,
    kPeriferiche = 1342,
    kCodiceFile = 1343,
    kAnnotazioni = 1728,
    kVarieUtra = 1080,
    kBeepRitardi = 1093,
    kAbilitazioneTamper = 1104,
};

// Terminal sets: four bytes of ProgKorval, least significant first.
constexpr size_t kOffsetBeepRitardi = 12578;
// Both offsets are read and written as 32-bit values in `progKorval` by `insiemeTerminali`.
constexpr size_t kOffsetAbilitazioneTamper = 15939;

// Which panel types enable a control; controls not listed are always enabled.
struct Abilitazione {
    // Ids are looked up with `controllo()`, so an id with no registered widget is skipped rather
    // than inserted.
    std::initializer_list<int> controlli;
    // For Vestra the `vestra` flag applies, otherwise `lite` when `versioneLite` is set, else
    // `korval`. Example: 1050 is enabled on Vestra and Korval and disabled on Korval lite.
    bool vestra, korval, lite;
};
const Abilitazione kAbilitazioni[] = {
    {{1099, 1507, 1508, 1456, 1455, 1057}, true, false, false},
    {{1050, 1305}, true, true, false},
    {{1072, 1073, 1079, 1093, 1094, 1095, 1096, 1097, 1098, 1344, 1728, 1732,
      1767, 1768, 1769, 1082, 1459, 1845, 1846, 1847, 1460, 1461, 1462, 1770},
     false,
     true,
     true},
    {{1074, 1078, 1081, 1100, 1102, 1463, 1843, 1155, 1464, 1465, 1850, 1771}, false, true, false},
};

// One grid button: its form id and caption, consumed by `grigliaPulsanti`.
struct Pulsante {
    int id;
    const char* testo;
};

}  // namespace

// The boxes must be built before the connects below and before `aggiorna`, because those read
// `controlli_` by id. Creation order also sets the Tab order.
CMainView::CMainView(DocumentoKv& documento, QWidget* genitore)
    : QWidget(genitore), documento_(documento) {
    setObjectName("CMainView");
    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(boxSistema());
    sinistra->addWidget(boxProgrammazione());
    sinistra->addWidget(boxDomotica());
    sinistra->addStretch();
    auto* centro = new QVBoxLayout;
    centro->addWidget(boxEspansioniInput());
    centro->addWidget(boxEspansioniOutput());
    centro->addWidget(boxTerminali());
    centro->addWidget(boxGestioneTerminali());
    centro->addStretch();
    auto* destra = new QVBoxLayout;
    destra->addWidget(boxTelmod());
    destra->addWidget(boxComunicatore());
    destra->addWidget(boxSirene());
    destra->addWidget(boxArc());
    destra->addStretch();
    auto* colonne = new QHBoxLayout;
    // The stretch factors 3:2:2 give the left column three sevenths of any spare width.
    colonne->addLayout(sinistra, 3);
    colonne->addLayout(centro, 2);
    colonne->addLayout(destra, 2);
    // "Cerca" heads the form; made last, it comes last on Tab.
    ricerca_ = new RicercaVista(
        this, [this]() -> const editors::IndiceRicerca& { return documento_.indiceRicerca(); },
        [this](const editors::Trovato& t) { apriTrovato(t); });
    // Equal stretch on the spacer and the search bar keeps the search bar in the right half of the
    // top row.
    auto* riga = new QHBoxLayout;
    riga->addStretch(1);
    riga->addWidget(ricerca_, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(riga);
    l->addLayout(colonne);

    // Typing a new number in any of the five peripheral edits refreshes the note shown under it
    // and the tooltips of the buttons that act on that peripheral.
    for (int id : {kNumEspInput, kNumEspOutput, kNumTerminale, kNumSirena, kNumArc}) {
        connect(static_cast<QLineEdit*>(controlli_[id]), &QLineEdit::textChanged, this,
                &CMainView::aggiornaNote);
        connect(static_cast<QLineEdit*>(controlli_[id]), &QLineEdit::textChanged, this,
                &CMainView::aggiornaSuggerimenti);
    }
    // Any change to the document data redraws the whole form through `aggiorna`.
    connect(&documento_, &Documento::datiCambiati, this, &CMainView::aggiorna);

    // Shift+F10 opens the context menu as the context-menu key does.
    auto* menuTastiera = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    // With this context the shortcut fires only while the focus is inside this view, so each open
    // window answers for itself.
    menuTastiera->setContext(Qt::WidgetWithChildrenShortcut);
    connect(menuTastiera, &QShortcut::activated, this, [this] {
        // The Keyboard reason makes `contextMenuEvent` place the menu at the form's top-left
        // corner instead of at a mouse position.
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(0, 0), mapToGlobal(QPoint(0, 0)));
        contextMenuEvent(&e);
    });

    // The view's 200 ms tick serves the GPRS server's check for an incoming connection.
    timer_ = new QTimer(this);
    // Each constructed view starts its own timer, and all of them call the same free function.
    connect(timer_, &QTimer::timeout, this, [] { eseguiControlliPeriodici(); });
    timer_->start(200);
    // This first fill runs only after every control exists, since `aggiorna` writes into fields by
    // id.
    aggiorna();
}

// A second registration under the same id replaces the first. The object name is derived from the
// id, for example 1042 becomes "c1042".
void CMainView::registra(int id, QWidget* w) {
    controlli_[id] = w;
    w->setObjectName(QString("c%1").arg(id));
}

// Uses `find` so an unknown id yields nullptr without adding an entry, unlike `controlli_[id]`.
QWidget* CMainView::controllo(int id) const {
    auto it = controlli_.find(id);
    return it == controlli_.end() ? nullptr : it->second;
}

// Every button made here reports its form id to `eseguiPulsante` on click.
QPushButton* CMainView::pulsante(QWidget* genitore, int id, const char* testo) {
    auto* b = new QPushButton(testo, genitore);
    registra(id, b);
    connect(b, &QPushButton::clicked, this, [this, id] { eseguiPulsante(id); });
    return b;
}

// The number edit starts at 1 and accepts values from `minimo` to `massimo`.
CampoIntero* CMainView::numero(QWidget* genitore, int id, int minimo, int massimo) {
    auto* c = new CampoIntero(minimo, massimo, genitore);
    c->impostaValore(1);
    c->setMaximumWidth(60);
    registra(id, c);
    return c;
}

CampoSolaLettura* CMainView::campoSolaLettura(QWidget* genitore, int id) {
    auto* c = new CampoSolaLettura(genitore);
    registra(id, c);
    return c;
}

// The `static_cast` relies on `id` having been registered through `campoSolaLettura`.
void CMainView::mostra(int id, const QString& testo) {
    static_cast<CampoSolaLettura*>(controlli_[id])->mostra(testo);
}

namespace {
// Fills the grid row by row: item `i` goes to row `i / colonne`, column `i % colonne`. For
// example, the fifth of five buttons in 3 columns (i = 4) lands at row 1, column 1.
QGridLayout* grigliaPulsanti(const std::function<QPushButton*(int, const char*)>& crea,
                             std::initializer_list<Pulsante> pulsanti, int colonne) {
    auto* g = new QGridLayout;
    int i = 0;
    for (const Pulsante& p : pulsanti) {
        g->addWidget(crea(p.id, p.testo), i / colonne, i % colonne);
        ++i;
    }
    return g;
}
}  // namespace

// Shows the system type as three exclusive radios and the system name as a read-only field,
// followed by the system-wide buttons.
QGroupBox* CMainView::boxSistema() {
    auto* box = new QGroupBox("Sistema", this);
    radioSistema_ = new QButtonGroup(this);
    auto* radio = new QHBoxLayout;
    for (auto [id, testo] : {std::pair{kRadioKorval, "KORVAL"},
                             {kRadioKorvalLite, "KORVAL lite"},
                             {kRadioVestra, "VESTRA"}}) {
        auto* r = new QRadioButton(testo, box);
        registra(id, r);
        radioSistema_->addButton(r, id);
        radio->addWidget(r);
    }
    radio->addStretch();
    // `idClicked` follows clicks only, so `aggiorna`'s `setChecked` does not feed back into
    // `cambiaTipoCentrale`.
    connect(radioSistema_, &QButtonGroup::idClicked, this, &CMainView::cambiaTipoCentrale);
    auto* nome = new QHBoxLayout;
    nome->addWidget(new QLabel("Nome sistema:", box));
    nome->addWidget(campoSolaLettura(box, kNomeSistema), 1);
    auto crea = [this, box](int id, const char* t) { return pulsante(box, id, t); };
    auto* l = new QVBoxLayout(box);
    l->addLayout(radio);
    l->addLayout(nome);
    l->addLayout(grigliaPulsanti(crea,
                                 {{1341, "Nome sistema"},
                                  {1342, "Periferiche"},
                                  {1343, "Codice file"},
                                  {1344, "Test"},
                                  {1728, "Annotazioni sul sistema"}},
                                 3));
    return box;
}

// There are 29 buttons in 3 columns, which makes 10 rows with two buttons in the last. None is
// mapped to a peripheral, so each opens its editor with number 0.
QGroupBox* CMainView::boxProgrammazione() {
    auto* box = new QGroupBox("Programmazione", this);
    auto crea = [this, box](int id, const char* t) { return pulsante(box, id, t); };
    box->setLayout(grigliaPulsanti(crea,
                                   {{1042, "Inputs"},
                                    {1044, "Codici utente"},
                                    {1045, "Gruppi"},
                                    {1049, "Gruppi automatici"},
                                    {1046, "Timer di sistema"},
                                    {1047, "Timer delle uscite"},
                                    {1060, "Ora legale"},
                                    {1048, "Noctavia"},
                                    {1097, "Vespera"},
                                    {1098, "Alba e Tramonto"},
                                    {1053, "Outputs"},
                                    {1050, "Check Batterie"},
                                    {1052, "Alimentazioni"},
                                    {1054, "Stato sistema"},
                                    {1055, "Guasti"},
                                    {1056, "Fusibili"},
                                    {1057, "RS232"},
                                    {1058, "Varie"},
                                    {1059, "Ronda/Rapina"},
                                    {1068, "Attivazioni dirette"},
                                    {1069, "Controllo accessi"},
                                    {1072, "Funzioni Radio"},
                                    {1074, "Lan"},
                                    {1304, "Attivazioni manuali"},
                                    {1305, "Magnolia"},
                                    {1079, "Comandi - SMS"},
                                    {1082, "Gestione sirene"},
                                    {1095, "Accensioni veloci"},
                                    {1101, "Supervisione remota"}},
                                   3));
    return box;
}

// These buttons also open their editors with number 0. Of them, 1099 is enabled on Vestra only,
// 1096 and 1097 on Korval and lite, and 1078, 1081, 1100 and 1102 on Korval only.
QGroupBox* CMainView::boxDomotica() {
    auto* box = new QGroupBox("Domotica", this);
    auto crea = [this, box](int id, const char* t) { return pulsante(box, id, t); };
    box->setLayout(grigliaPulsanti(crea,
                                   {{1078, "Irrigazione"},
                                    {1081, "Riscaldamento"},
                                    {1100, "Automatismi"},
                                    {1102, "Gestione KW"},
                                    {1099, "Uomo presente"},
                                    {1096, "Varie"}},
                                   3));
    return box;
}

namespace {
// "Esp [n] di [count]" and the note of the chosen peripheral.
QHBoxLayout* rigaNumero(QWidget* box, const char* etichetta, QWidget* numero, QWidget* totale,
                        int idEtichetta = 0, int idDi = 0, std::map<int, QWidget*>* reg = nullptr) {
    auto* r = new QHBoxLayout;
    auto* e = new QLabel(etichetta, box);
    auto* di = new QLabel("di", box);
    if (reg && idEtichetta) {
        (*reg)[idEtichetta] = e;
        (*reg)[idDi] = di;
    }
    r->addWidget(e);
    r->addWidget(numero);
    r->addWidget(di);
    r->addWidget(totale);
    r->addStretch();
    return r;
}
}  // namespace

// The number edit accepts 0 to 256; the range the model allows is checked later by
// `verificaNumero`.
QGroupBox* CMainView::boxEspansioniInput() {
    auto* box = new QGroupBox("Espansioni Ibo / Ibra", this);
    auto* l = new QVBoxLayout(box);
    auto* tot = campoSolaLettura(box, kTotEspInput);
    tot->setMaximumWidth(60);
    l->addLayout(rigaNumero(box, "Esp", numero(box, kNumEspInput, 0, 256), tot));
    l->addWidget(campoSolaLettura(box, kNotaEspInput));
    auto crea = [this, box](int id, const char* t) { return pulsante(box, id, t); };
    l->addLayout(grigliaPulsanti(crea,
                                 {{1062, "Inputs"},
                                  {1063, "Outputs"},
                                  {1064, "Check Batterie"},
                                  {1065, "Alimentazioni"},
                                  {1066, "Fusibili"},
                                  {1067, "Assenza centrale"},
                                  {1070, "Attivazioni dirette"},
                                  {1071, "Varie"},
                                  {1073, "Funzioni Radio"}},
                                 3));
    // Mapping these buttons to `EspInput` makes their clicks validate the expansion number and
    // their tooltips show it.
    for (int id : {1062, 1063, 1064, 1065, 1066, 1067, 1070, 1071, 1073})
        perifericaPulsante_[id] = Periferica::EspInput;
    return box;
}

QGroupBox* CMainView::boxEspansioniOutput() {
    auto* box = new QGroupBox("Espansioni Uto / Utra", this);
    auto* l = new QVBoxLayout(box);
    auto* tot = campoSolaLettura(box, kTotEspOutput);
    tot->setMaximumWidth(60);
    l->addLayout(rigaNumero(box, "Esp", numero(box, kNumEspOutput, 0, 256), tot));
    l->addWidget(campoSolaLettura(box, kNotaEspOutput));
    auto crea = [this, box](int id, const char* t) { return pulsante(box, id, t); };
    // 1080 is left unmapped because `eseguiPulsante` answers it with a message instead of an
    // editor.
    l->addLayout(
        grigliaPulsanti(crea, {{1076, "Outputs"}, {1077, "Assenza centrale"}, {1080, "Varie"}}, 3));
    for (int id : {1076, 1077}) perifericaPulsante_[id] = Periferica::EspOutput;
    return box;
}

QGroupBox* CMainView::boxTerminali() {
    auto* box = new QGroupBox("Terminali", this);
    auto* l = new QVBoxLayout(box);
    auto* tot = campoSolaLettura(box, kTotTerminali);
    tot->setMaximumWidth(60);
    l->addLayout(rigaNumero(box, "Terminale", numero(box, kNumTerminale, 0, 256), tot));
    l->addWidget(campoSolaLettura(box, kNotaTerminale));
    auto crea = [this, box](int id, const char* t) { return pulsante(box, id, t); };
    l->addLayout(grigliaPulsanti(crea,
                                 {{1085, "Display"},
                                  {1086, "Tastiera"},
                                  {1087, "Outputs"},
                                  {1089, "Varie"},
                                  {1103, "Orizzonte"}},
                                 3));
    // Orizzonte reads the same number edit as the terminals but stores its choice in
    // `terminaliOrizzonte`, and it is refused on Vestra.
    for (int id : {1085, 1086, 1087, 1089}) perifericaPulsante_[id] = Periferica::Terminale;
    perifericaPulsante_[1103] = Periferica::Orizzonte;
    return box;
}

// Button 1088 takes the full width above a two-column grid.
QGroupBox* CMainView::boxGestioneTerminali() {
    auto* box = new QGroupBox("Gestione terminali", this);
    auto crea = [this, box](int id, const char* t) { return pulsante(box, id, t); };
    auto* g = grigliaPulsanti(crea,
                              {{1090, "Abbinamento outputs"},
                               {1091, "Abilitazioni sotto codice"},
                               {1093, "Beep ritardi"},
                               {1104, "Abilitazione tamper"},
                               {1094, "Minilector - Lyra"}},
                              2);
    auto* l = new QVBoxLayout(box);
    l->addWidget(pulsante(box, 1088, "Abbinamento ai settori Visualizzazioni a display"));
    l->addLayout(g);
    return box;
}

QGroupBox* CMainView::boxTelmod() {
    auto* box = new QGroupBox("Telmod", this);
    auto* l = new QHBoxLayout(box);
    auto* e = new QLabel("Modem", box);
    // The label (1507), the box (1508), its field and its button all appear in the first
    // `kAbilitazioni` entry, so the whole Telmod box is enabled only on Vestra.
    registra(1507, e);
    l->addWidget(e);
    auto* t = campoSolaLettura(box, kTestoTelmod);
    t->setMaximumWidth(90);
    l->addWidget(t);
    l->addWidget(pulsante(box, 1455, "Programmazione"));
    registra(1508, box);
    return box;
}

QGroupBox* CMainView::boxComunicatore() {
    auto* box = new QGroupBox("Vocalis / Pluralis", this);
    auto* l = new QGridLayout(box);
    auto* t = campoSolaLettura(box, kTestoComunicatore);
    t->setMaximumWidth(90);
    l->addWidget(t, 0, 0);
    // 1457 and 1462 appear in no `kAbilitazioni` entry, so they stay enabled for every type.
    l->addWidget(pulsante(box, 1457, "Programmazione"), 0, 1);
    l->addWidget(pulsante(box, 1462, "Messaggi vocali"), 1, 1);
    return box;
}

QGroupBox* CMainView::boxSirene() {
    auto* box = new QGroupBox("Sirene", this);
    // Registering the box (1847) and its labels lets `kAbilitazioni` disable the whole siren group
    // on Vestra.
    registra(1847, box);
    auto* l = new QVBoxLayout(box);
    auto* tot = campoSolaLettura(box, kTotSirene);
    tot->setMaximumWidth(60);
    std::map<int, QWidget*> etichette;
    l->addLayout(
        rigaNumero(box, "Sirena", numero(box, kNumSirena, 1, 8), tot, 1845, 1846, &etichette));
    for (auto [id, w] : etichette) registra(id, w);
    l->addWidget(campoSolaLettura(box, kNotaSirena));
    l->addWidget(pulsante(box, 1459, "Programmazione"));
    perifericaPulsante_[1459] = Periferica::Sirena;
    return box;
}

QGroupBox* CMainView::boxArc() {
    auto* box = new QGroupBox("Arc", this);
    // The Arc box (1850) and its labels are in the Korval-only entry of `kAbilitazioni`.
    registra(1850, box);
    auto* l = new QVBoxLayout(box);
    auto* tot = campoSolaLettura(box, kTotArc);
    tot->setMaximumWidth(60);
    std::map<int, QWidget*> etichette;
    l->addLayout(rigaNumero(box, "Arc", numero(box, kNumArc, 1, 128), tot, 1843, 1155, &etichette));
    for (auto [id, w] : etichette) registra(id, w);
    l->addWidget(campoSolaLettura(box, kNotaArc));
    l->addWidget(pulsante(box, 1463, "Programmazione"));
    perifericaPulsante_[1463] = Periferica::Arc;
    return box;
}

// Refreshes every field from the model. The closing calls run in order: enabling, notes, tooltips,
// then the search index.
void CMainView::aggiorna() {
    const DocumentoTalven& m = documento_.modello();
    auto scrivi = [this](int id, const QString& t) { mostra(id, t); };
    scrivi(kTotEspInput, QString::number(m.numEspansioniInput));
    scrivi(kTotEspOutput, QString::number(m.numEspansioniOutput));
    scrivi(kTotTerminali, QString::number(m.numTerminali));
    scrivi(kTotSirene, QString::number(m.numSirene));
    scrivi(kTotArc, QString::number(m.numModuliArc));
    scrivi(kTestoTelmod, m.presenzaTelmod ? testi::kPresente : testi::kAssente);
    int radio;
    const uint8_t* nome;
    if (m.eVestra()) {
        // On Vestra the communicator is shown only as present or absent. On Korval the stored
        // value separates Pluralis from Vocalis, and any other value reads as absent.
        scrivi(kTestoComunicatore, m.presenzaComunicatore ? testi::kPresente : testi::kAssente);
        radio = kRadioVestra;
        // The system name is read from the selected type's image at that map's offset, as a
        // fixed-length field of `kLunghezzaNomeSistema` bytes.
        nome = m.progVestra.dati() + kMappaVestra.nomeSistema;
    } else {
        scrivi(kTestoComunicatore,
               m.presenzaComunicatore == kComunicatorePluralis  ? testi::kPluralis
               : m.presenzaComunicatore == kComunicatoreVocalis ? testi::kVocalis
                                                                : testi::kAssente);
        radio = m.versioneLite ? kRadioKorvalLite : kRadioKorval;
        nome = m.progKorval.dati() + kMappaKorval.nomeSistema;
    }
    // `setChecked` does not emit `idClicked`, so this does not call back into
    // `cambiaTipoCentrale`.
    radioSistema_->button(radio)->setChecked(true);
    scrivi(kNomeSistema, qs(testoDaCampo(nome, kLunghezzaNomeSistema)));
    applicaAbilitazioni();
    aggiornaNote();
    aggiornaSuggerimenti();
    ricerca_->aggiorna();
}

// The third value is the model's upper limit, and it is 0 where the type lacks the peripheral:
// Orizzonte and sirens on Vestra, Arc on Vestra or lite. `Nessuna` falls through to an empty
// record with number id 0.
CMainView::DatiPeriferica CMainView::datiPeriferica(Periferica p) const {
    const DocumentoTalven& m = documento_.modello();
    const bool vestra = m.eVestra(), lite = m.eKorvalLite();
    switch (p) {
        case Periferica::EspInput:
            return {"Espansione Ibo / Ibra", kNumEspInput, espansioniDelModello(vestra, lite),
                    m.numEspansioniInput};
        case Periferica::EspOutput:
            return {"Espansione Uto / Utra", kNumEspOutput, espansioniDelModello(vestra, lite),
                    m.numEspansioniOutput};
        case Periferica::Terminale:
            return {"Terminale", kNumTerminale, terminaliDelModello(vestra, lite), m.numTerminali};
        case Periferica::Orizzonte:
            return {"Terminale", kNumTerminale, vestra ? 0 : terminaliDelModello(vestra, lite),
                    m.numTerminali};
        case Periferica::Sirena:
            return {"Sirena", kNumSirena, vestra ? 0 : sireneDelModello(lite), m.numSirene};
        case Periferica::Arc:
            return {"Arc", kNumArc, vestra || lite ? 0 : kModuliArcKorval, m.numModuliArc};
        case Periferica::Nessuna:
            break;
    }
    return {"", 0, 0, 0};
}

// Every button gets a tooltip from `cosaModifica`. Buttons mapped to a peripheral also get the
// current number, its in-use count and its limit.
void CMainView::aggiornaSuggerimenti() {
    for (const auto& [id, w] : controlli_) {
        if (!qobject_cast<QPushButton*>(w)) continue;
        QString numero;
        auto it = perifericaPulsante_.find(id);
        if (it != perifericaPulsante_.end()) {
            const DatiPeriferica d = datiPeriferica(it->second);
            int64_t n = -1;
            // A number edit that cannot produce a value passes -1 to `testoNumero`.
            if (!static_cast<CampoIntero*>(controlli_[d.idNumero])->valore(n)) n = -1;
            numero = testoNumero(d.nome, int(n), d.inUso, d.massimo);
        }
        impostaSuggerimento(w, cosaModifica(id), numero);
    }
}

void CMainView::cerca() {
    ricerca_->attiva();
}

// Opens a search hit. The hit's section name is mapped to its form button when one exists.
void CMainView::apriTrovato(const editors::Trovato& t) {
    const PulsanteSezione* p = pulsanteDellaSezione(t.sezione->nome);
    // A hit whose section has no button, or whose button has no peripheral, skips the number step.
    auto periferica = p ? perifericaPulsante_.find(p->pulsante) : perifericaPulsante_.end();
    // The item's peripheral goes into the number edit of its box, as the person would type it.
    if (periferica != perifericaPulsante_.end() && !t.voce.empty())
        static_cast<CampoIntero*>(controlli_[datiPeriferica(periferica->second).idNumero])
            ->impostaValore(t.voce.front());
    // A direct section behaves like a real click, so `eseguiPulsante` runs its usual checks. A
    // disabled button ignores `click()`.
    if (p && p->diretto) {
        premi(p->pulsante);
        return;
    }
    // An item a summary lists: its editor on its own. A peripheral's number is checked first.
    int n = 0;
    // The number just typed is validated and stored as the current record before the item editor
    // opens.
    if (periferica != perifericaPulsante_.end() && !verificaNumero(periferica->second, n)) return;
    if (const ApriVoce* apri = apriVoceRegistrato())
        (*apri)(this, documento_, t.sezione->nome, t.voce);
}

// Applies `kAbilitazioni` for the current type; controls not listed keep whatever state they have.
void CMainView::applicaAbilitazioni() {
    const DocumentoTalven& m = documento_.modello();
    for (const Abilitazione& a : kAbilitazioni) {
        const bool attivo = m.eVestra() ? a.vestra : (m.versioneLite ? a.lite : a.korval);
        for (int id : a.controlli)
            if (QWidget* w = controllo(id)) w->setEnabled(attivo);
    }
}

// Note `n` is `note[n - 1]`. Example: siren 3 shows the third siren note, while 0 or any number
// past the list shows `kNonDisponibile`.
void CMainView::aggiornaNote() {
    const Annotazioni& a = documento_.modello().annotazioni;
    auto nota = [this](int idNumero, int idNota, const auto& note) {
        int64_t n = 0;
        QString t = testi::kNonDisponibile;
        if (static_cast<CampoIntero*>(controlli_[idNumero])->valore(n) && n >= 1 &&
            size_t(n) <= note.size())
            t = qs(cp1252ToUtf8(note[size_t(n - 1)]));
        mostra(idNota, t);
    };
    nota(kNumEspInput, kNotaEspInput, a.noteEspansioniInput);
    nota(kNumEspOutput, kNotaEspOutput, a.noteEspansioniOutput);
    nota(kNumTerminale, kNotaTerminale, a.noteTerminali);
    nota(kNumSirena, kNotaSirena, a.noteSirene);
    nota(kNumArc, kNotaArc, a.noteModuliArc);
}

// Only `tipoCentrale` (and `versioneLite` for Korval) change, so switching back restores the
// previous view of the same data.
void CMainView::cambiaTipoCentrale(int id) {
    DocumentoTalven& m = documento_.modello();
    // Only the type changes: the image stays and the document is not marked modified.
    if (id == kRadioVestra) {
        m.tipoCentrale = kCentraleVestra;
    } else {
        m.tipoCentrale = kCentraleKorval;
        m.versioneLite = id == kRadioKorvalLite ? 1 : 0;
    }
    applicaAbilitazioni();
    // Asks the document to refresh its views so the fields follow the new type.
    documento_.aggiornaViste();
}

// Adds the group box title to tell apart captions used more than once. Example: button 1096
// "Varie" in "Domotica" gives "Varie (Domotica)".
QString CMainView::nomeSezione(int id) const {
    auto* b = qobject_cast<QPushButton*>(controllo(id));
    if (!b) return {};
    auto* box = qobject_cast<QGroupBox*>(b->parentWidget());
    return box ? QString("%1 (%2)").arg(b->text(), box->title()) : b->text();
}

// Lists buttons that lead to a section, in ascending id order because `controlli_` is a
// `std::map`.
std::vector<int> CMainView::pulsantiSezioni() const {
    std::vector<int> v;
    for (const auto& [id, w] : controlli_)
        if (qobject_cast<QPushButton*>(w) && id != kNomeSistemaPulsante && id != kPeriferiche &&
            id != kCodiceFile && id != kAnnotazioni && id != kVarieUtra && id != kBeepRitardi &&
            id != kAbilitazioneTamper)
            v.push_back(id);
    return v;
}

// Goes through the button's own `clicked` signal, so the same path as a mouse click runs, and
// nothing happens for a disabled button.
void CMainView::premi(int id) {
    if (auto* b = qobject_cast<QPushButton*>(controllo(id))) b->click();
}

// Routes a button click to its local handler or to its registered editor.
void CMainView::eseguiPulsante(int id) {
    // A change made from here (and not in a dialog of its own) is named after the button.
    auto* pulsante = qobject_cast<QPushButton*>(controllo(id));
    // `nome` lives until this method returns, so it covers whichever handler or editor runs below.
    NomeModifica nome(pulsante ? pulsante->text() : QString());
    switch (id) {
        case kNomeSistemaPulsante:
            nomeSistema();
            return;
        case kPeriferiche:
            periferiche();
            return;
        case kCodiceFile:
            codiceFile();
            return;
        case kAnnotazioni:
            note();
            return;
        case kVarieUtra:
            mostraMessaggio(this, kTitoloComandoNonEseguibile, testi::kVarieUtra, Icona::Errore);
            return;
        case kBeepRitardi:
            insiemeTerminali(kOffsetBeepRitardi);
            return;
        case kAbilitazioneTamper:
            insiemeTerminali(kOffsetAbilitazioneTamper);
            return;
        // `editoreRegistrato(id)` being null here is taken as "no complete reading yet", and the
        // person is told to read first.
        case IdPulsante::Test:
            // The system test decides itself whether a complete reading was done; without it
            // no reading can have been done in this window.
            if (!editoreRegistrato(id)) {
                mostraMessaggio(this, kTitoloImpossibileProseguire, testi::kPrimaLetturaCompleta,
                                Icona::Errore);
                return;
            }
            apriEditore(id, 0);
            return;
        default:
            break;
    }
    // Buttons without a peripheral keep `n` at 0.
    int n = 0;
    auto it = perifericaPulsante_.find(id);
    if (it != perifericaPulsante_.end() && !verificaNumero(it->second, n)) return;
    apriEditore(id, n);
}

// Validates the number for peripheral `p` and stores the chosen record. On failure it shows an
// error, focuses the edit and returns false.
bool CMainView::verificaNumero(Periferica p, int& n) {
    // The form's numbers are saved first: each must lie in its edit's range.
    for (int id : {kNumEspInput, kNumEspOutput, kNumTerminale, kNumSirena, kNumArc}) {
        int64_t v;
        // All five edits must pass their own range check even when only one peripheral is used.
        if (!static_cast<CampoIntero*>(controlli_[id])->verifica(v)) return false;
    }
    DocumentoTalven& m = documento_.modello();
    const bool vestra = m.eVestra();
    const bool lite = m.eKorvalLite();
    int idNumero = 0;
    int massimo = 0;
    const char* nessuno = nullptr;
    const char* troppo = nullptr;
    switch (p) {
        case Periferica::EspInput:
        case Periferica::EspOutput:
            idNumero = p == Periferica::EspInput ? kNumEspInput : kNumEspOutput;
            massimo = espansioniDelModello(vestra, lite);
            nessuno = testi::kNessunaEspansione;
            troppo = testi::kEspansioneTroppoAlta;
            break;
        case Periferica::Terminale:
        case Periferica::Orizzonte:
            idNumero = kNumTerminale;
            massimo = terminaliDelModello(vestra, lite);
            nessuno = testi::kNessunTerminale;
            troppo = testi::kTerminaleTroppoAlto;
            // Orizzonte on Vestra gets limit 0, so any number from 1 up gives the "not on Vestra"
            // message, and 0 still gives "no terminal".
            if (p == Periferica::Orizzonte && vestra) {
                massimo = 0;
                troppo = testi::kTerminaleNonSuVestra;
            }
            break;
        case Periferica::Sirena:
            idNumero = kNumSirena;
            massimo = sireneDelModello(lite);
            nessuno = testi::kNessunaSirena;
            troppo = testi::kSirenaTroppoAlta;
            break;
        case Periferica::Arc:
            idNumero = kNumArc;
            massimo = kModuliArcKorval;
            nessuno = testi::kNessunArc;
            troppo = testi::kArcTroppoAlto;
            break;
        case Periferica::Nessuna:
            return true;
    }
    auto* campo = static_cast<CampoIntero*>(controlli_[idNumero]);
    int64_t v = 0;
    // The result is not checked because `verifica` succeeded for this edit above.
    campo->valore(v);
    // 0 means no peripheral chosen, and anything above the model's limit is refused. With limit 4,
    // the value 5 gives `troppo`.
    const char* errore = v == 0 ? nessuno : v > massimo ? troppo : nullptr;
    if (errore) {
        mostraMessaggio(this, kTitoloComandoNonEseguibile, errore, Icona::Errore);
        campo->setFocus();
        return false;
    }
    n = int(v);
    // The record index is zero-based, so number 5 selects record 4. Expansions store it in the
    // Vestra or Korval collection by type.
    const size_t r = size_t(n - 1);
    switch (p) {
        case Periferica::EspInput:
            if (vestra)
                m.espansioniInputVestra.recordCorrente = r;
            else
                m.espansioniInputKorval.recordCorrente = r;
            break;
        case Periferica::EspOutput:
            if (vestra)
                m.espansioniOutputVestra.recordCorrente = r;
            else
                m.espansioniOutputKorval.recordCorrente = r;
            break;
        case Periferica::Terminale:
            m.terminali.recordCorrente = r;
            break;
        case Periferica::Orizzonte:
            m.terminaliOrizzonte.recordCorrente = r;
            break;
        case Periferica::Sirena:
            m.sirene.recordCorrente = r;
            break;
        case Periferica::Arc:
            m.moduliArc.recordCorrente = r;
            break;
        case Periferica::Nessuna:
            break;
    }
    return true;
}

// A button with no registered editor gets an information message naming its section through
// `nomeSezione`.
void CMainView::apriEditore(int id, int n) {
    const ApriEditore* apri = editoreRegistrato(id);
    if (!apri) {
        mostraMessaggio(this, kTitoloComandoNonEseguibile,
                        QString(testi::kSezioneNonDisponibile).arg(nomeSezione(id)),
                        Icona::Informazione);
        return;
    }
    // The editor receives this view, the document and the validated number (0 when the button has
    // no peripheral).
    RichiestaEditore r{this, documento_, n};
    // The communicator editor loads a large block: it opens under the wait cursor.
    const bool attesa = id == IdPulsante::Comunicatore;
    if (attesa) QApplication::setOverrideCursor(Qt::WaitCursor);
    (*apri)(r);
    if (attesa) QApplication::restoreOverrideCursor();
}

// Edits the system name in place in the selected type's image.
void CMainView::nomeSistema() {
    DocumentoTalven& m = documento_.modello();
    uint8_t* campo = m.eVestra() ? m.progVestra.dati() + kMappaVestra.nomeSistema
                                 : m.progKorval.dati() + kMappaKorval.nomeSistema;
    CDialogNomeSistema dlg(qs(testoDaCampo(campo, kLunghezzaNomeSistema)), this);
    if (dlg.exec() != QDialog::Accepted) return;
    // The document is marked modified before the bytes change, and only when the dialog is
    // accepted.
    documento_.segnaModificato();
    campoDaTesto(dlg.nome().toStdString(), campo, kLunghezzaNomeSistema);
    // The field is read back before display, so the form shows what the fixed-length field
    // actually holds.
    mostra(kNomeSistema, qs(testoDaCampo(campo, kLunghezzaNomeSistema)));
}

// The dialog is filled from the model and writes its counts back only on accept. `aggiornaViste`
// then lets the totals follow.
void CMainView::periferiche() {
    CDialogNumeroPeriferiche dlg(documento_.modello(), this);
    if (dlg.exec() != QDialog::Accepted) return;
    documento_.segnaModificato();
    dlg.scrivi(documento_.modello());
    documento_.aggiornaViste();
}

// The file code is replaced only when the dialog is accepted.
void CMainView::codiceFile() {
    CDialogCodiceFile dlg(documento_.modello().codiceFile, this);
    if (dlg.exec() != QDialog::Accepted) return;
    documento_.segnaModificato();
    documento_.modello().codiceFile = dlg.codice();
}

// The notes under the number edits are refreshed however the dialog closes.
void CMainView::note() {
    CDialogNote dlg(documento_, this);
    dlg.exec();
    aggiornaNote();
}

// Nothing happens when no chooser is registered under "terminali" or when the chooser returns no
// value. Otherwise the chosen 32-bit set replaces the one at `offset`.
void CMainView::insiemeTerminali(size_t offset) {
    // The terminal chooser the editors register: a Korval lite offers its four terminals only.
    DocumentoTalven& m = documento_.modello();
    const Sceglitore* sceglitore = sceltaRegistrata("terminali");
    if (!sceglitore) return;
    RichiestaScelta r;
    r.tipo = "terminali";
    r.valore = m.progKorval.leggi32(offset);
    r.lite = m.eKorvalLite();
    auto scelto = (*sceglitore)(this, r);
    if (!scelto) return;
    documento_.segnaModificato();
    m.progKorval.scrivi32(offset, *scelto);
}

// Acts on the focused widget, which may be any line edit. Copy needs a selection; cut and paste
// also need the edit to be writable. With no line edit focused, all three entries are disabled.
void CMainView::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu menu(this);
    auto* campo = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QAction* taglia = menu.addAction(testi::kTaglia);
    QAction* copia = menu.addAction(testi::kCopia);
    QAction* incolla = menu.addAction(testi::kIncolla);
    const bool modificabile = campo && !campo->isReadOnly();
    taglia->setEnabled(modificabile && campo->hasSelectedText());
    copia->setEnabled(campo && campo->hasSelectedText());
    incolla->setEnabled(modificabile);
    if (campo) {
        connect(taglia, &QAction::triggered, campo, &QLineEdit::cut);
        connect(copia, &QAction::triggered, campo, &QLineEdit::copy);
        connect(incolla, &QAction::triggered, campo, &QLineEdit::paste);
    }
    // From the keyboard the menu opens at the top-left corner of the form.
    const QPoint dove = evento->reason() == QContextMenuEvent::Mouse ? evento->globalPos()
                                                                     : mapToGlobal(QPoint(0, 0));
    menu.exec(dove);
}

}  // namespace talven
