/*
 * Lets the user choose which parts of a Korval or Vestra programming to read or write. Rows are of
 * three kinds: check boxes (caselle_), record ranges (intervalli_) and peripheral ranges with
 * none/all/choice (gamme_). Each row keeps a pointer to its member of SceltaProgrammazioni, so
 * accept fills the result by walking the three lists. aggiornaAbilitazioni runs on every toggle
 * and enables rows from the "all" choice and the panel model, and accept treats disabled rows as
 * unchosen. controllo, campoDa and campoA find a row's widgets by its caption.
 */
#include "transfer/ui/CDialogSceltaProgrammazioni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/CampoIntero.h"
#include "app/ui/Messaggi.h"
#include "transfer/ui/Conversazione.h"
#include "transfer/ui/TestiTrasferimentoUi.h"

namespace talven {

namespace {
// Model tags for rows: shown for both panels, Korval only or Vestra only.
constexpr int kEntrambi = 0, kKorval = 1, kVestra = 2;
}  // namespace

CDialogSceltaProgrammazioni::CDialogSceltaProgrammazioni(QWidget* genitore, bool lettura,
                                                         bool vestra, const QString& codice)
    : QDialog(genitore), vestra_(vestra) {
    setWindowTitle(qs(msg::kTitoloSceltaProgrammazioni));
    auto* l = new QVBoxLayout(this);
    // The panel name fills the header text's placeholder.
    const char* nome = vestra ? "VESTRA" : "KORVAL";
    auto* testa =
        new QLabel(qs(lettura ? msg::kSetupLettura : msg::kSetupProgrammazione).arg(nome));
    QFont f = testa->font();
    f.setBold(true);
    testa->setFont(f);
    l->addWidget(testa);

    auto* rigaCodice = new QHBoxLayout;
    rigaCodice->addWidget(new QLabel(qs(testi::kCodiceAbilitato)));
    codice_ = new QLineEdit(codice);
    codice_->setEchoMode(QLineEdit::Password);
    codice_->setMaxLength(8);
    codice_->setObjectName("codice");
    rigaCodice->addWidget(codice_);
    l->addLayout(rigaCodice);

    tutto_ = new QRadioButton(qs(testi::kTutto));
    sceltaRadio_ = new QRadioButton(qs(testi::kSceltaProgrammazioni));
    auto* gruppo = new QButtonGroup(this);
    gruppo->addButton(tutto_);
    gruppo->addButton(sceltaRadio_);
    tutto_->setChecked(true);
    l->addWidget(tutto_);
    l->addWidget(sceltaRadio_);

    auto* box = new QGroupBox;
    auto* g = new QGridLayout(box);
    int riga = 0;
    // Adds a check box spanning both grid columns and records the box, its result member and its
    // model tag.
    auto casella = [&](const char* testo, bool SceltaProgrammazioni::*campo, int modello) {
        auto* c = new QCheckBox(qs(testo));
        g->addWidget(c, riga++, 0, 1, 2);
        caselle_.push_back({c, campo, modello});
        connect(c, &QCheckBox::toggled, this, [this] { aggiornaAbilitazioni(); });
    };
    // Adds a from/to pair of integer fields in the given grid cell, with limits minimo..massimo
    // and initial values da and a.
    auto daA = [&](int r, int col, int64_t minimo, int64_t massimo, int64_t da, int64_t a,
                   CampoIntero*& campoDa, CampoIntero*& campoA) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(qs(testi::kDa)));
        campoDa = new CampoIntero(minimo, massimo);
        campoDa->impostaValore(da);
        campoDa->setMaximumWidth(70);
        h->addWidget(campoDa);
        h->addWidget(new QLabel(qs(testi::kA)));
        campoA = new CampoIntero(minimo, massimo);
        campoA->impostaValore(a);
        campoA->setMaximumWidth(70);
        h->addWidget(campoA);
        h->addStretch();
        g->addLayout(h, r, col);
    };
    // A record-range row is checked on the left, with from/to starting at the whole range; codes,
    // for example, start at 1..2000.
    auto intervallo = [&](const char* testo, IntervalloSezione SceltaProgrammazioni::*campo,
                          int64_t massimo) {
        Intervallo i;
        i.nome = qs(testo);
        i.check = new QCheckBox(i.nome);
        i.campo = campo;
        g->addWidget(i.check, riga, 0);
        daA(riga++, 1, 1, massimo, 1, massimo, i.da, i.a);
        connect(i.check, &QCheckBox::toggled, this, [this] { aggiornaAbilitazioni(); });
        intervalli_.push_back(i);
    };
    // A peripheral row has none/all/choice radio buttons in their own group; maschile picks the
    // masculine wording. The fields allow 0..massimo and start at 1..1.
    auto gamma = [&](const char* testo, bool maschile,
                     GammaPeriferiche SceltaProgrammazioni::*campo, int64_t massimo,
                     bool soloKorval) {
        Gamma x;
        x.nome = qs(testo);
        x.campo = campo;
        x.soloKorval = soloKorval;
        auto* riquadro = new QGroupBox(x.nome);
        auto* h = new QHBoxLayout(riquadro);
        x.nessuna = new QRadioButton(qs(maschile ? testi::kNessuno : testi::kNessuna));
        x.tutte = new QRadioButton(qs(maschile ? testi::kTutti : testi::kTutte));
        x.scelta = new QRadioButton(qs(testi::kScelta));
        auto* bg = new QButtonGroup(this);
        for (auto* b : {x.nessuna, x.tutte, x.scelta}) {
            bg->addButton(b);
            h->addWidget(b);
            connect(b, &QRadioButton::toggled, this, [this] { aggiornaAbilitazioni(); });
        }
        x.nessuna->setChecked(true);
        g->addWidget(riquadro, riga, 0);
        daA(riga++, 1, 0, massimo, 1, 1, x.da, x.a);
        gamme_.push_back(x);
    };

    using S = SceltaProgrammazioni;
    // The order of these calls is the order of the rows in the grid.
    casella(testi::kProgrammazioneCentrale, &S::centrale, kKorval);
    casella(testi::kCanaliVolan, &S::volan, kKorval);
    casella(testi::kProgrammazioniGenerali, &S::generali, kVestra);
    casella(testi::kLineeAllarme, &S::linee, kVestra);
    intervallo(testi::kCodici, &S::codici, 2000);
    intervallo(testi::kEventiTimer, &S::eventiTimer, 400);
    intervallo(testi::kVariazioniTimer, &S::variazioniTimer, 100);
    intervallo(testi::kEventiTimerUscite, &S::eventiTimerUscite, 5000);
    intervallo(testi::kVariazioniTimerUscite, &S::variazioniTimerUscite, 1000);
    casella(testi::kSchedaTelmod, &S::telmod, kVestra);
    casella(testi::kComunicatore, &S::comunicatore, kEntrambi);
    gamma(testi::kIboIbra, false, &S::espansioniInput, 256, false);
    gamma(testi::kUtoUtra, false, &S::espansioniOutput, 256, false);
    gamma(testi::kTerminali, true, &S::terminali, 256, false);
    // Sirens and Arc modules are the Korval-only peripheral rows.
    gamma(testi::kSirene, false, &S::sirene, 8, true);
    gamma(testi::kArc, true, &S::arc, 128, true);
    l->addWidget(box);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(qs(testi::kAnnulla));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(pulsanti);
    connect(tutto_, &QRadioButton::toggled, this, [this] { aggiornaAbilitazioni(); });
    // Sets the enabled state before the dialog is shown; with "Tutto" checked, every row starts
    // disabled.
    aggiornaAbilitazioni();
    codice_->setFocus();
}

QString CDialogSceltaProgrammazioni::codice() const {
    return codice_->text();
}

bool CDialogSceltaProgrammazioni::abilitato(int modello) const {
    // "Tutto" disables every row. Otherwise kEntrambi rows are always enabled and a model row only
    // when it matches the panel. With vestra_ false, kKorval gives true and kVestra gives false.
    if (tutto_->isChecked()) return false;
    return modello == kEntrambi || (modello == kVestra) == vestra_;
}

void CDialogSceltaProgrammazioni::aggiornaAbilitazioni() {
    for (auto& c : caselle_) c.check->setEnabled(abilitato(c.modello));
    for (auto& i : intervalli_) {
        // All record ranges are Vestra rows; their from/to fields also need their check box
        // ticked.
        bool su = abilitato(kVestra);
        i.check->setEnabled(su);
        i.da->setEnabled(su && i.check->isChecked());
        i.a->setEnabled(su && i.check->isChecked());
    }
    for (auto& x : gamme_) {
        // Korval-only peripheral rows follow the Korval tag; the others are enabled for both
        // panels.
        bool su = abilitato(x.soloKorval ? kKorval : kEntrambi);
        for (auto* b : {x.nessuna, x.tutte, x.scelta}) b->setEnabled(su);
        x.da->setEnabled(su && x.scelta->isChecked());
        x.a->setEnabled(su && x.scelta->isChecked());
    }
}

// Searches check boxes, then ranges, then peripheral rows, and returns the first match or null.
// For a peripheral row, indice 0 is none, 1 is all and anything else is choice.
QAbstractButton* CDialogSceltaProgrammazioni::controllo(const QString& didascalia,
                                                        int indice) const {
    for (auto& c : caselle_)
        if (c.check->text() == didascalia) return c.check;
    for (auto& i : intervalli_)
        if (i.nome == didascalia) return i.check;
    for (auto& x : gamme_)
        if (x.nome == didascalia) return indice == 0 ? x.nessuna : indice == 1 ? x.tutte : x.scelta;
    return nullptr;
}

CampoIntero* CDialogSceltaProgrammazioni::campoDa(const QString& didascalia) const {
    for (auto& i : intervalli_)
        if (i.nome == didascalia) return i.da;
    for (auto& x : gamme_)
        if (x.nome == didascalia) return x.da;
    return nullptr;
}

CampoIntero* CDialogSceltaProgrammazioni::campoA(const QString& didascalia) const {
    for (auto& i : intervalli_)
        if (i.nome == didascalia) return i.a;
    for (auto& x : gamme_)
        if (x.nome == didascalia) return x.a;
    return nullptr;
}

void CDialogSceltaProgrammazioni::accept() {
    // A missing or malformed code is refused here, before any conversation starts.
    if (!codiceUtenteAccettabile(this, codice_->text())) {
        codice_->setFocus();
        codice_->selectAll();
        return;
    }
    SceltaProgrammazioni s;
    s.tutto = tutto_->isChecked();
    if (!s.tutto) {
        // A disabled box counts as unchosen even if it was ticked before being disabled.
        for (auto& c : caselle_) s.*(c.campo) = c.check->isEnabled() && c.check->isChecked();
        for (auto& i : intervalli_) {
            IntervalloSezione& v = s.*(i.campo);
            v.scelto = i.check->isEnabled() && i.check->isChecked();
            if (!v.scelto) continue;
            int64_t da, a;
            // An invalid from or to value keeps the dialog open without setting scelta_.
            if (!i.da->verifica(da) || !i.a->verifica(a)) return;
            v.da = uint32_t(da);
            v.a = uint32_t(a);
        }
        for (auto& x : gamme_) {
            GammaPeriferiche& v = s.*(x.campo);
            // A disabled peripheral row counts as none, whatever button is checked.
            if (!x.nessuna->isEnabled() || x.nessuna->isChecked())
                v.modo = ModoPeriferiche::Nessuna;
            else if (x.tutte->isChecked())
                v.modo = ModoPeriferiche::Tutte;
            else
                v.modo = ModoPeriferiche::Scelta;
            if (v.modo != ModoPeriferiche::Scelta) continue;
            int64_t da, a;
            if (!x.da->verifica(da) || !x.a->verifica(a)) return;
            v.da = uint32_t(da);
            v.a = uint32_t(a);
        }
    }
    // scelta_ changes only after every chosen field has been validated.
    scelta_ = s;
    QDialog::accept();
}

}  // namespace talven
