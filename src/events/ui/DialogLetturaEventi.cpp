/*
 * Builds the "Lettura memoria storica" dialog and the command that uses it. The constructor lays
 * out the code field, the choice between the whole memory and a period, the two period boxes and
 * the two name-table boxes. aggiornaAbilitazioni keeps the period fields enabled only while the
 * period is chosen. accept checks the fields and copies them into an OpzioniLetturaEventi, which
 * comandoLeggeEventi reads once exec returns Accepted. The command then runs the reading in a
 * recorded conversation on a copy of the event memory and moves the copy into the document only if
 * the reading succeeded.
 */
#include "events/ui/DialogLetturaEventi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "events/ui/DocumentoEvn.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "transfer/ui/Conversazione.h"
#include "transfer/ui/ConversazioneRegistrata.h"
#include "transfer/ui/TestiTrasferimentoUi.h"

namespace talven {

namespace {

// Captions with their catalogue numbers.
struct Testo {
    // The Italian text and the catalogue id travel together to testoUi, which gives the caption
    // that is shown.
    const char* italiano;
    int id;
};
constexpr Testo kTitolo{"Lettura memoria storica", 431};
constexpr Testo kCodice{"Codice abilitato letture memoria", 432};
constexpr Testo kStringhe{"Lettura stringhe di sistema", 558};
constexpr Testo kNomiIngressi{"Leggi nomi ingressi e gruppi", 559};
constexpr Testo kNomiUtenti{"Leggi nomi codici utente", 560};
constexpr Testo kTutta{"Lettura completa memoria storica", 561};
constexpr Testo kPeriodo{"Leggi solo nel periodo...", 562};
constexpr Testo kDa{"Da", 434};
constexpr Testo kA{"A", 435};
constexpr Testo kGiorno{"Giorno", 34};
constexpr Testo kMese{"Mese", 36};
constexpr Testo kAnno{"Anno", 37};
constexpr Testo kOk{"OK", 91};
constexpr Testo kCancel{"Cancel", 92};
constexpr int kPrimoMese = 10;  // catalogue numbers of "Gennaio" .. "Dicembre"

QString t(const Testo& x) {
    return testoUi(x.italiano, x.id);
}

}  // namespace

CDialogLetturaMemoriaStorica::CDialogLetturaMemoriaStorica(QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(t(kTitolo));
    auto* l = new QVBoxLayout(this);
    auto* rigaCodice = new QFormLayout;
    codice_ = new QLineEdit;
    // The code is at most eight characters long and is masked as it is typed.
    codice_->setMaxLength(8);
    codice_->setEchoMode(QLineEdit::Password);
    rigaCodice->addRow(t(kCodice), codice_);
    l->addLayout(rigaCodice);

    tutta_ = new QRadioButton(t(kTutta));
    periodo_ = new QRadioButton(t(kPeriodo));
    auto* gruppo = new QButtonGroup(this);
    gruppo->addButton(tutta_);
    gruppo->addButton(periodo_);
    tutta_->setChecked(true);
    l->addWidget(tutta_);
    l->addWidget(periodo_);

    auto* periodi = new QHBoxLayout;
    // Index 0 builds the "Da" box and index 1 the "A" box, the same order in which accept reads
    // them.
    for (int i = 0; i < 2; ++i) {
        auto* box = new QGroupBox(t(i == 0 ? kDa : kA));
        auto* f = new QFormLayout(box);
        // Days are bounded to 1..31 whatever the month; the year field takes 0..99 and starts at
        // 0.
        giorno_[i] = new CampoIntero(1, 31);
        giorno_[i]->impostaValore(1);
        mese_[i] = new QComboBox;
        // Item m stands for month m+1, so accept adds one to currentIndex: index 0 gives month 1.
        for (int m = 0; m < 12; ++m) mese_[i]->addItem(testoUi(testi::kMesi[m], kPrimoMese + m));
        anno_[i] = new CampoIntero(0, 99);
        anno_[i]->impostaValore(0);
        f->addRow(t(kGiorno), giorno_[i]);
        f->addRow(t(kMese), mese_[i]);
        f->addRow(t(kAnno), anno_[i]);
        periodi->addWidget(box);
    }
    l->addLayout(periodi);

    auto* stringhe = new QGroupBox(t(kStringhe));
    auto* ls = new QVBoxLayout(stringhe);
    nomiIngressi_ = new QCheckBox(t(kNomiIngressi));
    nomiUtenti_ = new QCheckBox(t(kNomiUtenti));
    nomiIngressi_->setChecked(true);
    nomiUtenti_->setChecked(true);
    ls->addWidget(nomiIngressi_);
    ls->addWidget(nomiUtenti_);
    l->addWidget(stringhe);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pulsanti->button(QDialogButtonBox::Ok)->setText(t(kOk));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(t(kCancel));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(pulsanti);
    // Only the period button is connected: the two buttons are exclusive in one group, so every
    // change of choice toggles it.
    connect(periodo_, &QRadioButton::toggled, this, [this] { aggiornaAbilitazioni(); });
    // Called once here so that the period fields start disabled, since the whole memory is checked
    // first.
    aggiornaAbilitazioni();
}

void CDialogLetturaMemoriaStorica::aggiornaAbilitazioni() {
    const bool su = periodo_->isChecked();
    for (int i = 0; i < 2; ++i) {
        giorno_[i]->setEnabled(su);
        mese_[i]->setEnabled(su);
        anno_[i]->setEnabled(su);
    }
}

void CDialogLetturaMemoriaStorica::accept() {
    // A missing or malformed code is refused here, before any conversation starts.
    if (!codiceUtenteAccettabile(this, codice_->text())) {
        codice_->setFocus();
        codice_->selectAll();
        return;
    }
    // opzioni_ is written only after every check has passed, so a refused accept leaves the
    // previous options in place.
    OpzioniLetturaEventi o;
    o.codiceUtente = codice_->text().toStdString();
    o.soloPeriodo = periodo_->isChecked();
    // The period fields are read only when the period is chosen; otherwise the date members of o
    // keep their defaults.
    if (o.soloPeriodo) {
        int64_t g[2], a[2];
        for (int i = 0; i < 2; ++i)
            if (!giorno_[i]->verifica(g[i]) || !anno_[i]->verifica(a[i])) return;
        o.giornoDa = uint8_t(g[0]);
        o.meseDa = uint8_t(mese_[0]->currentIndex() + 1);
        o.annoDa = uint8_t(a[0]);
        o.giornoA = uint8_t(g[1]);
        o.meseA = uint8_t(mese_[1]->currentIndex() + 1);
        o.annoA = uint8_t(a[1]);
    }
    o.nomiIngressiEGruppi = nomiIngressi_->isChecked();
    o.nomiUtenti = nomiUtenti_->isChecked();
    opzioni_ = o;
    QDialog::accept();
}

bool comandoLeggeEventi(QWidget* vista, DocumentoEvn& documento) {
    // No second reading is started while a conversation is running.
    if (conversazioneInCorso()) return false;
    CDialogLetturaMemoriaStorica dlg(vista);
    if (dlg.exec() != QDialog::Accepted) return false;
    const OpzioniLetturaEventi opzioni = dlg.opzioni();
    const OpzioniSessione sessione = opzioniConversazione();
    // The reading fills a copy: a reading that fails or is cancelled leaves the document whole.
    auto copia = std::make_unique<DocumentoEventi>(documento.modello());
    bool letta = false;
    // The kind of reading, "period" or "all", is passed along with the operation type to label the
    // recorded conversation.
    auto c = eseguiConversazioneRegistrata(
        vista, TipoOperazione::LetturaEventi, opzioni.soloPeriodo ? "period" : "all",
        [&](UserChannel& canale) {
            // letta is captured by reference, so the check after the conversation sees the
            // reader's own result as well as the conversation's outcome.
            letta = leggiMemoriaStorica(*copia, opzioni, canale, impostazioni(), sessione);
            return letta ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita;
        });
    // If the conversation did not run, was cancelled, or the reader failed, the function returns
    // false, the document is untouched and the copy is freed.
    if (!c.eseguita || c.annullata || !letta) return false;
    // Only here does the document change: the filled copy is moved over the model, and the
    // document is then marked modified and its views refreshed.
    documento.modello() = std::move(*copia);
    documento.segnaModificato();
    documento.aggiornaViste();
    return true;
}

void registraComandiLetturaEventi() {
    // The lambda drops the bool result, since a registered command returns nothing.
    registraComandoEventi(IdComando::LeggeDallaCentrale,
                          [](QWidget* v, DocumentoEvn& d) { comandoLeggeEventi(v, d); });
}

}  // namespace talven
