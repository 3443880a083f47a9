/*
 * Builds and runs the dialog that edits a CriteriSelezione: two date groups, the choice between
 * all events and selected types, one check box per event type with a chooser beside four of them,
 * and the restriction left by the charts. The working copy criteri_ starts as the given criteria;
 * the choosers and the unticking of a box change it while the dialog is open, and accept() copies
 * the dates, the radio choice and the boxes into it. The constructor ticks the boxes before
 * calling abilitaTipi and mostraScelte, because the signals they rely on only fire on a change of
 * state.
 */
#include "events/ui/SceltaEventi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/CDialogSceltaNumero.h"
#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "app/ui/PulsantiDialogo.h"
#include "app/ui/Registro.h"
#include "app/ui/TestiApp.h"
#include "events/TestiStatistiche.h"
#include "events/ui/GraficiStatistiche.h"
#include "events/ui/TestiEventiUi.h"

namespace talven {

namespace {

// Month captions; month m (0..11) takes catalogue id 10 + m, so January is 10 and December 21.
constexpr const char* kMesi[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                   "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                   "Settembre", "Ottobre",  "Novembre", "Dicembre"};

// One row of the type grid, in the order of the Tipo enum; a null pulsante means the type has no
// chooser, and an id of 0 leaves the text untranslated.
struct DefTipo {
    const char* testo;
    int id;  // catalogue id, 0 = none
    const char* pulsante;
    int idPulsante;
};
// In the order of CDialogRicercaEventiPerData::Tipo.
const DefTipo kTipi[] = {
    {"Linea di ingresso", 490, testi::kSceltaLinea, 485},
    {"Canale radio VOLAN", 0, testi::kSceltaCanale, 0},
    {"Alimentazioni centrale Korval / Vestra", 491, nullptr, 0},
    {"Alimentazioni Ibo/Ibra", 492, testi::kSceltaIboIbra, 486},
    {"Digitazioni codice utente", 493, testi::kSceltaUtente, 487},
    {"Digitazioni codici falsi", 494, nullptr, 0},
    {"Variazioni di stato da codici", 495, nullptr, 0},
    {"Variazioni di stato da timer", 496, nullptr, 0},
    {"Variazioni di stato da input esterno", 497, nullptr, 0},
    {"Variazioni di stato da Telmod", 498, nullptr, 0},
    {"Guasto periferiche, fusibili, tampers, varie...", 499, nullptr, 0},
};

// With id 0 the Italian text is shown as it stands, as for the VOLAN channel row.
QString traduci(const char* testo, int id) {
    return id ? testoUi(testo, id) : QString(testo);
}

}  // namespace

CDialogRicercaEventiPerData::CDialogRicercaEventiPerData(const CriteriSelezione& iniziali,
                                                         const DocumentoEventi* documento,
                                                         QWidget* genitore)
    : QDialog(genitore), criteri_(iniziali) {
    setWindowTitle(testoUi(testi::kSelezioneTitolo, 481));
    auto* date = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* box = new QGroupBox(
            i == 0 ? testoUi(testi::kInizioRicerca, 482) : testoUi(testi::kFineRicerca, 483), this);
        // Created in the order shown, which is the Tab order: day, month, year.
        giorno_[i] = new CampoIntero(0, 31, box);
        mese_[i] = new QComboBox(box);
        anno_[i] = new CampoIntero(0, 99, box);
        giorno_[i]->impostaValore(i == 0 ? iniziali.giornoDa : iniziali.giornoA);
        anno_[i]->impostaValore(i == 0 ? iniziali.annoDa : iniziali.annoA);
        for (int m = 0; m < 12; ++m) mese_[i]->addItem(testoUi(kMesi[m], 10 + m));
        // No month chosen (-1): no date selection.
        mese_[i]->setCurrentIndex(int(i == 0 ? iniziali.meseDa : iniziali.meseA) - 1);
        const QString suffisso = i == 0 ? "Da" : "A";
        giorno_[i]->setObjectName("giorno" + suffisso);
        mese_[i]->setObjectName("mese" + suffisso);
        anno_[i]->setObjectName("anno" + suffisso);
        auto* f = new QFormLayout(box);
        f->addRow(testoUi(testi::kGiorno, 34), giorno_[i]);
        f->addRow(testoUi(testi::kMese, 36), mese_[i]);
        f->addRow(testoUi(testi::kAnno, 37), anno_[i]);
        date->addWidget(box);
    }
    tutti_ = new QRadioButton(testoUi(testi::kTuttiGliEventi, 488), this);
    seleziona_ = new QRadioButton(testoUi(testi::kSelezionaGliEventi, 489), this);
    tutti_->setObjectName("tutti");
    seleziona_->setObjectName("seleziona");
    (iniziali.tuttiGliEventi ? tutti_ : seleziona_)->setChecked(true);
    // Only seleziona_ is connected: the two radios are exclusive, so switching either one also
    // toggles this one.
    connect(seleziona_, &QRadioButton::toggled, this, &CDialogRicercaEventiPerData::abilitaTipi);

    auto* boxTipi = new QGroupBox(testoUi(testi::kTipoEventi, 484), this);
    auto* g = new QGridLayout(boxTipi);
    for (int t = 0; t < kNumeroTipi; ++t) {
        const DefTipo& d = kTipi[t];
        caselle_[t] = new QCheckBox(traduci(d.testo, d.id), boxTipi);
        caselle_[t]->setObjectName(QString("tipo%1").arg(t));
        g->addWidget(caselle_[t], t, 0);
        // Unticking a box clears its chosen value.
        connect(caselle_[t], &QCheckBox::toggled, this, [this, t](bool on) {
            // Ticking a box keeps whatever value its chooser holds; only unticking clears it, and
            // types without a chooser have nothing to clear.
            if (on) return;
            switch (t) {
                case Linea:
                    criteri_.lineaScelta = 0;
                    break;
                case Canale:
                    criteri_.canaleScelto = 0;
                    break;
                case AlimEspansioni:
                    criteri_.espansioneScelta = 0;
                    break;
                case DigitazioniCodice:
                    criteri_.utenteScelto = 0;
                    break;
                default:
                    break;
            }
            mostraScelte();
        });
        // Only Linea, Canale, AlimEspansioni and DigitazioniCodice have a chooser; for the other
        // types pulsanti_ and scelte_ stay null, and every loop over them checks for that.
        if (d.pulsante) {
            pulsanti_[t] = new QPushButton(traduci(d.pulsante, d.idPulsante), boxTipi);
            pulsanti_[t]->setObjectName(QString("scelta%1").arg(t));
            g->addWidget(pulsanti_[t], t, 1);
            connect(pulsanti_[t], &QPushButton::clicked, this, [this, t] { scegli(Tipo(t)); });
            // What the chooser holds, beside its button.
            scelte_[t] = new QLabel(boxTipi);
            scelte_[t]->setObjectName(QString("scelto%1").arg(t));
            // Reserves room for an expansion-line text such as an Ibo/Ibra with expansion 256 and
            // input 16, so the label does not start out narrower than the choice it will show.
            scelte_[t]->setMinimumWidth(scelte_[t]->fontMetrics().horizontalAdvance(
                QString(testi::kIboIbra) + " 256  " + testi::kInputNr + " 16"));
            g->addWidget(scelte_[t], t, 2);
        }
    }
    // Must follow the Tipo order, since index t ticks caselle_[t].
    const bool spuntate[kNumeroTipi] = {iniziali.lineaIngresso,
                                        iniziali.canaleVolan,
                                        iniziali.alimentazioniCentrale,
                                        iniziali.alimentazioniEspansioni,
                                        iniziali.digitazioniCodice,
                                        iniziali.codiciFalsi,
                                        iniziali.variazioniDaCodici,
                                        iniziali.variazioniDaTimer,
                                        iniziali.variazioniDaInput,
                                        iniziali.variazioniDaTelmod,
                                        iniziali.guastiVarie};
    // Boxes start unticked, so setChecked(false) emits nothing and setChecked(true) only reaches
    // the early return: the chosen values from iniziali survive.
    for (int t = 0; t < kNumeroTipi; ++t) caselle_[t]->setChecked(spuntate[t]);
    // Called explicitly because the starting radio was checked before the toggled connection
    // existed.
    abilitaTipi();
    mostraScelte();

    // What the charts narrowed beyond these fields, and the way to undo it.
    restrizione_ = new QGroupBox(qs(testoStatistiche(stat::kDaiGrafici)), this);
    restrizione_->setObjectName("restrizione");
    testoRestrizione_ = new QLabel(restrizione_);
    testoRestrizione_->setObjectName("testoRestrizione");
    testoRestrizione_->setWordWrap(true);
    // The restriction's text needs the document to name its inputs and users; without one the
    // label stays empty.
    if (documento && iniziali.restrizione.attiva())
        testoRestrizione_->setText(talven::testoRestrizione(iniziali.restrizione, *documento));
    auto* togli = new QPushButton(qs(testoStatistiche(stat::kTogli)), restrizione_);
    togli->setObjectName("togliRestrizione");
    connect(togli, &QPushButton::clicked, this, &CDialogRicercaEventiPerData::togliRestrizione);
    auto* lr = new QHBoxLayout(restrizione_);
    lr->addWidget(testoRestrizione_, 1);
    lr->addWidget(togli);
    // Shown only when iniziali carries an active restriction; after Togli it stays hidden.
    restrizione_->setVisible(iniziali.restrizione.attiva());

    auto* radio = new QHBoxLayout;
    radio->addWidget(tutti_);
    radio->addWidget(seleziona_);
    radio->addStretch();
    auto* l = new QVBoxLayout(this);
    l->addLayout(date);
    l->addLayout(radio);
    l->addWidget(boxTipi);
    l->addWidget(restrizione_);
    l->addWidget(pulsantiOkCancel(this));
}

QString CDialogRicercaEventiPerData::testoRestrizione() const {
    // isHidden reflects an explicit hide rather than on-screen visibility, so the answer is right
    // even before the dialog is shown.
    return restrizione_->isHidden() ? QString() : testoRestrizione_->text();
}

void CDialogRicercaEventiPerData::togliRestrizione() {
    // Cleared in criteri_ at once, not at OK.
    criteri_.restrizione = {};
    restrizione_->hide();
    // Shrinks the dialog to fill the space the removed group leaves.
    adjustSize();
}

QString CDialogRicercaEventiPerData::testoScelta(Tipo t) const {
    switch (t) {
        case Linea: {
            const uint16_t r = criteri_.lineaScelta;
            if (!r) return {};
            // Bit 15 set marks an expansion line; otherwise the whole value is the main-board
            // input number.
            if (!(r & 0x8000))
                return QString("%1  %2 %3").arg(testi::kKorvalVestra, testi::kInputNr).arg(r);
            // Expansion line: the low byte is the zero-based expansion and bits 8..14 the
            // zero-based input, so 0x8302 reads as expansion 3, input 4.
            return QString("%1 %2  %3 %4")
                .arg(testi::kIboIbra)
                .arg((r & 0xFF) + 1)
                .arg(testi::kInputNr)
                .arg(((r >> 8) & 0x7F) + 1);
        }
        case Canale:
            return criteri_.canaleScelto ? QString::number(criteri_.canaleScelto) : QString();
        case AlimEspansioni:
            return criteri_.espansioneScelta ? QString::number(criteri_.espansioneScelta)
                                             : QString();
        case DigitazioniCodice:
            return criteri_.utenteScelto ? QString::number(criteri_.utenteScelto) : QString();
        default:
            return {};
    }
}

void CDialogRicercaEventiPerData::mostraScelte() {
    // Only the four chooser types have a label to fill.
    for (int t = 0; t < kNumeroTipi; ++t)
        if (scelte_[t]) scelte_[t]->setText(testoScelta(Tipo(t)));
}

void CDialogRicercaEventiPerData::abilitaTipi() {
    const bool on = seleziona_->isChecked();
    // Every caselle_ entry exists after the constructor, so no null check is needed here.
    for (auto* c : caselle_) c->setEnabled(on);
    for (auto* p : pulsanti_)
        if (p) p->setEnabled(on);
}

void CDialogRicercaEventiPerData::scegli(Tipo t) {
    // The editors' choosers, by name: the input chooser limited to the lines the selection
    // compares, the expansion and user number choosers.
    auto sceltaRegistrataDa = [this](const char* tipo, uint32_t valore,
                                     uint32_t maschera) -> std::optional<uint32_t> {
        const Sceglitore* sceglitore = sceltaRegistrata(tipo);
        if (!sceglitore) return std::nullopt;
        RichiestaScelta r;
        r.tipo = tipo;
        r.valore = valore;
        r.maschera = maschera;
        return (*sceglitore)(this, r);
    };
    int nuovo = 0;
    switch (t) {
        case Linea: {
            // The mask limits the chooser to the main-board lines (bits 0..4) and the expansion
            // lines (bit 15).
            auto scelto = sceltaRegistrataDa("input", criteri_.lineaScelta, kMascheraLineeEventi);
            if (!scelto) return;
            nuovo = int(*scelto);
            // A result of 0 keeps the previous value instead of clearing it.
            if (nuovo) criteri_.lineaScelta = uint16_t(nuovo);
            break;
        }
        case Canale: {
            // The channel chooser accepts 0..160 and opens on the current channel.
            CDialogSceltaNumero dlg(testi::kSceltaCanaleTitolo, testi::kCanaleNumero, 0, 160,
                                    criteri_.canaleScelto, this);
            if (dlg.exec() != QDialog::Accepted) return;
            nuovo = int(dlg.valore());
            if (nuovo) criteri_.canaleScelto = uint16_t(nuovo);
            break;
        }
        case AlimEspansioni: {
            auto scelto = sceltaRegistrataDa("ibra", criteri_.espansioneScelta, 0);
            if (!scelto) return;
            nuovo = int(*scelto);
            if (nuovo) criteri_.espansioneScelta = uint16_t(nuovo);
            break;
        }
        case DigitazioniCodice: {
            auto scelto = sceltaRegistrataDa("utente", criteri_.utenteScelto, 0);
            if (!scelto) return;
            nuovo = int(*scelto);
            if (nuovo) criteri_.utenteScelto = uint16_t(nuovo);
            break;
        }
        default:
            return;
    }
    // Ticking the box after a non-zero choice emits toggled(true), which clears nothing, so the
    // new value stays.
    if (nuovo) caselle_[t]->setChecked(true);
    mostraScelte();
}

void CDialogRicercaEventiPerData::accept() {
    // Day and year go through CampoIntero::verifica, which fills g and a.
    int64_t g[2], a[2];
    for (int i = 0; i < 2; ++i)
        if (!giorno_[i]->verifica(g[i]) || !anno_[i]->verifica(a[i])) return;
    // The ranges of the fields (0..31 and 0..99) fit uint8_t without loss.
    criteri_.giornoDa = uint8_t(g[0]);
    criteri_.annoDa = uint8_t(a[0]);
    criteri_.meseDa = uint8_t(mese_[0]->currentIndex() + 1);  // 0 when none is chosen
    criteri_.giornoA = uint8_t(g[1]);
    criteri_.annoA = uint8_t(a[1]);
    criteri_.meseA = uint8_t(mese_[1]->currentIndex() + 1);
    criteri_.tuttiGliEventi = tutti_->isChecked();
    // The box values are stored even when tutti_ is checked; tuttiGliEventi decides whether they
    // apply.
    criteri_.lineaIngresso = caselle_[Linea]->isChecked();
    criteri_.canaleVolan = caselle_[Canale]->isChecked();
    criteri_.alimentazioniCentrale = caselle_[AlimCentrale]->isChecked();
    criteri_.alimentazioniEspansioni = caselle_[AlimEspansioni]->isChecked();
    criteri_.digitazioniCodice = caselle_[DigitazioniCodice]->isChecked();
    criteri_.codiciFalsi = caselle_[CodiciFalsi]->isChecked();
    criteri_.variazioniDaCodici = caselle_[VarCodici]->isChecked();
    criteri_.variazioniDaTimer = caselle_[VarTimer]->isChecked();
    criteri_.variazioniDaInput = caselle_[VarInput]->isChecked();
    criteri_.variazioniDaTelmod = caselle_[VarTelmod]->isChecked();
    criteri_.guastiVarie = caselle_[Guasti]->isChecked();
    // Closes with Accepted only once criteri_ holds every field.
    QDialog::accept();
}

}  // namespace talven
