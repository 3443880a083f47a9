/*
 * Drives the panel clock dialog: the fields hold hours, minutes, seconds, weekday, date, month,
 * two-digit year and summer time. They are filled every second from the computer while "Leggi da
 * PC" is down, once from the panel by leggiDaCentrale, or by hand. Any edit the person makes
 * raises that button, which stops the timer. riempiendo_ makes smettiDiSeguire ignore signals
 * raised while mostraOrario is filling the fields. Both panel operations run one recorded
 * conversation and remember the code on the parent widget only after they succeed.
 */
#include "transfer/ui/CDialogSetupOrologio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <ctime>

#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "common/Clock.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "transfer/ui/Conversazione.h"
#include "transfer/ui/ConversazioneRegistrata.h"
#include "transfer/ui/StatoVista.h"
#include "transfer/ui/TestiTrasferimentoUi.h"

namespace talven {

namespace {
// The catalogue texts of this dialog: the days from Sunday (22), the months from January (10).
constexpr int kIdDomenica = 22;
constexpr int kIdGennaio = 10;
}  // namespace

CDialogSetupOrologio::CDialogSetupOrologio(QWidget* genitore, uint8_t tipoCentrale)
    : QDialog(genitore), tipoCentrale_(tipoCentrale) {
    setWindowTitle(testoUi(msg::kTitoloSetupOrologio, 29));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    // The code that last logged in from this view, as the transfers offer it.
    codice_ = new QLineEdit(codiceRicordato(genitore));
    codice_->setObjectName("codice");
    codice_->setEchoMode(QLineEdit::Password);
    codice_->setMaxLength(8);
    f->addRow(testoUi(testi::kCodice, 30), codice_);
    // Builds an integer field that accepts minimo..massimo and adds it as a form row. Typing in it
    // stops the fields following the computer clock.
    auto numero = [&](const char* testo, int id, int minimo, int massimo) {
        auto* c = new CampoIntero(minimo, massimo);
        c->setMaximumWidth(60);
        f->addRow(testoUi(testo, id), c);
        connect(c, &QLineEdit::textEdited, this, [this] { smettiDiSeguire(); });
        return c;
    };
    ore_ = numero(testi::kOre, 31, 0, 23);
    minuti_ = numero(testi::kMinuti, 32, 0, 59);
    secondi_ = numero(testi::kSecondi, 33, 0, 59);
    giorno_ = new QComboBox;
    // Monday first, as the panel counts; the catalogue starts from Sunday.
    for (int i = 0; i < 7; ++i)
        giorno_->addItem(testoUi(testi::kGiorni[i], kIdDomenica + (i + 1) % 7));
    f->addRow(testoUi(testi::kGiorno, 34), giorno_);
    data_ = numero(testi::kData, 35, 1, 31);
    mese_ = new QComboBox;
    for (int i = 0; i < 12; ++i) mese_->addItem(testoUi(testi::kMesi[i], kIdGennaio + i));
    f->addRow(testoUi(testi::kMese, 36), mese_);
    anno_ = numero(testi::kAnno, 37, 0, 99);
    oraLegale_ = new QCheckBox(qs(testi::kOraLegale));
    f->addRow(QString(), oraLegale_);
    for (auto* c : {giorno_, mese_})
        connect(c, &QComboBox::activated, this, [this] { smettiDiSeguire(); });
    connect(oraLegale_, &QCheckBox::clicked, this, [this] { smettiDiSeguire(); });
    l->addLayout(f);

    leggiPc_ = new QPushButton(qs(testi::kLeggiDaPc));
    leggiPc_->setCheckable(true);
    leggi_ = new QPushButton(qs(testi::kLeggiDaCentrale));
    programma_ = new QPushButton(testoUi(testi::kProgramma, 38));
    auto* chiudi = new QPushButton(testoUi(testi::kChiudi, 39));
    // With auto-default off, pressing Enter in a field does not trigger one of these buttons, such
    // as Programma.
    for (auto* b : {leggiPc_, leggi_, programma_, chiudi}) b->setAutoDefault(false);
    auto* riga = new QHBoxLayout;
    for (auto* b : {leggiPc_, leggi_, programma_, chiudi}) riga->addWidget(b);
    l->addLayout(riga);

    // Runs only while seguiComputer(true) has started it; each timeout refreshes every field from
    // the computer.
    segui_ = new QTimer(this);
    segui_->setInterval(1000);
    connect(segui_, &QTimer::timeout, this, [this] { riempiDaComputer(); });
    connect(leggiPc_, &QPushButton::toggled, this, [this](bool si) { seguiComputer(si); });
    connect(leggi_, &QPushButton::clicked, this, [this] { leggiDaCentrale(); });
    connect(programma_, &QPushButton::clicked, this, [this] { programma(); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);

    // The acceptance check for a panel calling the GPRS server runs here too.
    auto* controllo = new QTimer(this);
    connect(controllo, &QTimer::timeout, this, [] { eseguiControlliPeriodici(); });
    controllo->start(200);

    // Comes after the connections because the toggled signal it emits is what fills the fields and
    // starts segui_.
    leggiPc_->setChecked(true);
}

bool CDialogSetupOrologio::segueComputer() const {
    return leggiPc_->isChecked();
}

void CDialogSetupOrologio::seguiComputer(bool si) {
    // Fills at once, so the fields are not a second stale before the first timeout.
    if (si) {
        riempiDaComputer();
        segui_->start();
    } else {
        segui_->stop();
    }
}

// Unchecking leiggiPc_ emits toggled(false), which stops segui_ through seguiComputer.
void CDialogSetupOrologio::smettiDiSeguire() {
    if (riempiendo_) return;
    leggiPc_->setChecked(false);
}

void CDialogSetupOrologio::riempiDaComputer() {
    DataOra d = orologio()();
    std::time_t t = std::time(nullptr);
    std::tm locale{};
    localtime_r(&t, &locale);
    OrarioCentrale o;
    o.ore = uint8_t(d.ora);
    o.minuti = uint8_t(d.minuto);
    o.secondi = uint8_t(std::min(d.secondo, 59));
    o.giornoSettimana = uint8_t(d.giornoSettimana);
    o.giorno = uint8_t(d.giorno);
    o.mese = uint8_t(d.mese);
    o.anno = uint8_t(d.anno % 100);
    o.oraLegale = locale.tm_isdst > 0 ? 1 : 0;
    mostraOrario(o);
}

// An out-of-range weekday (above 6) or month (0 or above 12) selects the first entry. Month 12
// selects index 11.
void CDialogSetupOrologio::mostraOrario(const OrarioCentrale& o) {
    riempiendo_ = true;
    ore_->impostaValore(o.ore);
    minuti_->impostaValore(o.minuti);
    secondi_->impostaValore(o.secondi);
    giorno_->setCurrentIndex(o.giornoSettimana <= 6 ? o.giornoSettimana : 0);
    data_->impostaValore(o.giorno);
    mese_->setCurrentIndex(o.mese >= 1 && o.mese <= 12 ? o.mese - 1 : 0);
    anno_->impostaValore(o.anno);
    oraLegale_->setChecked(o.oraLegale != 0);
    riempiendo_ = false;
}

// Reads the five number fields in order and stops at the first that fails. verifica shows its
// message and valore stays silent. The weekday is stored as the combo index 0..6 and the month as
// index + 1.
std::optional<OrarioCentrale> CDialogSetupOrologio::orario(bool mostra) {
    int64_t v[5];
    CampoIntero* campi[5] = {ore_, minuti_, secondi_, data_, anno_};
    for (int i = 0; i < 5; ++i)
        if (!(mostra ? campi[i]->verifica(v[i]) : campi[i]->valore(v[i]))) return std::nullopt;
    OrarioCentrale o;
    o.ore = uint8_t(v[0]);
    o.minuti = uint8_t(v[1]);
    o.secondi = uint8_t(v[2]);
    o.giornoSettimana = uint8_t(giorno_->currentIndex());
    o.giorno = uint8_t(v[3]);
    o.mese = uint8_t(mese_->currentIndex() + 1);
    o.anno = uint8_t(v[4]);
    o.oraLegale = oraLegale_->isChecked() ? 1 : 0;
    return o;
}

void CDialogSetupOrologio::leggiDaCentrale() {
    // Stopping first keeps the timer from overwriting the values read from the panel.
    smettiDiSeguire();
    if (!codiceUtenteAccettabile(this, codice_->text())) return;
    const std::string codice = codice_->text().toStdString();
    const OpzioniSessione opzioni = opzioniConversazione();
    std::optional<OrarioCentrale> letto;
    const uint8_t tipo = tipoCentrale_;
    // The lambda captures by reference, so `letto` is set by the time the conversation returns.
    // Code, options and type are taken into locals beforehand.
    eseguiConversazioneRegistrata(this, TipoOperazione::Orologio, "get", [&](UserChannel& canale) {
        letto = leggiOrologio(tipo, codice, canale, impostazioni(), opzioni);
        return letto ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita;
    });
    if (!letto) return;
    ricordaCodice(parentWidget(), codice_->text());
    mostraOrario(*letto);
}

void CDialogSetupOrologio::programma() {
    // The time shown at the moment of the press is sent, and the fields stop following.
    smettiDiSeguire();
    // The fields are checked before the code, so a bad number is reported without asking for the
    // code.
    auto o = orario(true);
    if (!o) return;
    if (!codiceUtenteAccettabile(this, codice_->text())) return;
    const std::string codice = codice_->text().toStdString();
    const OpzioniSessione opzioni = opzioniConversazione();
    const uint8_t tipo = tipoCentrale_;
    // A fixed copy is what the conversation sends, whatever happens to the fields meanwhile.
    const OrarioCentrale da = *o;
    bool inviato = false;
    eseguiConversazioneRegistrata(this, TipoOperazione::Orologio, "set", [&](UserChannel& canale) {
        inviato = programmaOrologio(tipo, codice, da, canale, impostazioni(), opzioni);
        return inviato ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita;
    });
    // The code is remembered only when the clock was sent.
    if (inviato) ricordaCodice(parentWidget(), codice_->text());
}

}  // namespace talven
