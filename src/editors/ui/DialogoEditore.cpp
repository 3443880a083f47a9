#include "editors/ui/DialogoEditore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "app/ui/TestiApp.h"
#include "editors/pattern/Messaggi.h"
#include "editors/security/SceltaRiferimenti.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {
MostraSceltaOutput& sceltaOutput() {
    static MostraSceltaOutput mostra;
    return mostra;
}
MostraSceltaInput& sceltaInput() {
    static MostraSceltaInput mostra;
    return mostra;
}
QString qsv(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

void impostaSceltaOutput(MostraSceltaOutput mostra) {
    sceltaOutput() = std::move(mostra);
}

void impostaSceltaInput(MostraSceltaInput mostra) {
    sceltaInput() = std::move(mostra);
}

DialogoEditore::DialogoEditore(std::unique_ptr<ModelloEditore> modello, QWidget* genitore)
    : QDialog(genitore), posseduto_(std::move(modello)), modello_(*posseduto_) {
    setWindowTitle(qsv(modello_.titolo()));
    auto* principale = new QVBoxLayout(this);

    const DefEditore& def = modello_.definizione();
    if (!def.intestazioni.empty()) {
        auto* testa = new QHBoxLayout;
        for (const Intestazione& i : def.intestazioni) {
            testa->addWidget(new QLabel(
                qsv(i.idCatalogo > 0 ? testoLingua(i.didascalia, i.idCatalogo) : i.didascalia)));
            auto* valore = new QLineEdit(qsv(i.valore));
            valore->setReadOnly(true);
            valore->setMaximumWidth(60);
            testa->addWidget(valore);
        }
        testa->addStretch();
        principale->addLayout(testa);
    }

    auto* colonne = new QHBoxLayout;
    auto* sinistra = new QFormLayout;
    auto* centro = new QVBoxLayout;
    auto* destra = new QVBoxLayout;
    colonne->addLayout(sinistra);
    colonne->addLayout(centro);
    colonne->addLayout(destra);
    principale->addLayout(colonne);

    std::map<std::string, QFormLayout*> formeRiquadri;
    for (const DefCampo& c : def.campi) {
        QFormLayout* forma = sinistra;
        QWidget* genitoreControllo = this;
        if (!c.riquadro.empty()) {
            auto it = formeRiquadri.find(c.riquadro);
            if (it == formeRiquadri.end()) {
                auto* box = new QGroupBox(qsv(modello_.testoRiquadro(c.riquadro)));
                box->setObjectName(qsv(c.riquadro));
                auto* f = new QFormLayout(box);
                (riquadri_.empty() ? centro : destra)->addWidget(box);
                riquadri_[c.riquadro] = box;
                it = formeRiquadri.emplace(c.riquadro, f).first;
            }
            forma = it->second;
            genitoreControllo = riquadri_[c.riquadro];
        }
        Legame& l = legami_[c.chiave];
        QWidget* w = creaControllo(c, l, genitoreControllo);
        if (c.tipo == TipoCampo::Bit || c.tipo == TipoCampo::RadioBit ||
            (c.tipo == TipoCampo::Bits && c.didascalia.empty())) {
            forma->addRow(w);
        } else {
            l.etichetta = new QLabel(qsv(modello_.etichetta(c)));
            forma->addRow(l.etichetta, w);
        }
    }
    centro->addStretch();
    destra->addStretch();

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &DialogoEditore::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &DialogoEditore::reject);
    principale->addWidget(pulsanti);

    caricamento_ = true;
    for (const DefCampo& c : def.campi) mostraValore(c);
    caricamento_ = false;
    aggiornaStato();
}

QWidget* DialogoEditore::creaControllo(const DefCampo& c, Legame& l, QWidget* genitore) {
    const std::string chiave = c.chiave;
    switch (c.tipo) {
        case TipoCampo::Numero:
        case TipoCampo::Nome:
        case TipoCampo::Gruppi: {
            l.edit = new QLineEdit(genitore);
            l.edit->setObjectName(qsv(chiave));
            if (c.tipo == TipoCampo::Numero) l.edit->setMaximumWidth(100);
            if (c.tipo == TipoCampo::Nome) l.edit->setMaxLength(int(c.pos.larghezza));
            if (c.tipo == TipoCampo::Gruppi) l.edit->setMaxLength(32);
            if (c.tipo != TipoCampo::Numero) {
                // Room for a whole name or group text.
                l.edit->setMinimumWidth(l.edit->fontMetrics().horizontalAdvance(QString(34, 'M')));
            }
            connect(l.edit, &QLineEdit::textEdited, this, [this, chiave, &c](QString testo) {
                Legame& l = legami_[chiave];
                if (c.soloMaiuscole && testo != testo.toUpper()) {
                    int cursore = l.edit->cursorPosition();
                    testo = testo.toUpper();
                    l.edit->setText(testo);
                    l.edit->setCursorPosition(cursore);
                }
                if (c.tipo == TipoCampo::Numero)
                    modello_.impostaTestoNumero(chiave, testo.toStdString());
                else
                    modello_.impostaTesto(chiave, testo.toStdString());
                cambiato(chiave);
            });
            return l.edit;
        }
        case TipoCampo::Lista: {
            l.lista = new QComboBox(genitore);
            l.lista->setObjectName(qsv(chiave));
            for (const VoceMostrata& v : modello_.voci(chiave))
                l.lista->addItem(qsv(v.testo), v.codice);
            connect(l.lista, &QComboBox::currentIndexChanged, this, [this, chiave](int i) {
                if (caricamento_) return;
                QComboBox* lista = legami_[chiave].lista;
                modello_.impostaCodice(
                    chiave, i < 0 ? std::nullopt : std::optional<int>(lista->itemData(i).toInt()));
                cambiato(chiave);
            });
            return l.lista;
        }
        case TipoCampo::Output: {
            auto* riga = new QWidget(genitore);
            auto* h = new QHBoxLayout(riga);
            h->setContentsMargins(0, 0, 0, 0);
            l.edit = new QLineEdit(riga);
            l.edit->setObjectName(qsv(chiave));
            l.edit->setReadOnly(true);
            l.edit->setMinimumWidth(
                l.edit->fontMetrics().horizontalAdvance("Uto/Utra 256 Out 16  "));
            l.cambia = new QPushButton(qsv(kCambia.testo()), riga);
            l.cambia->setObjectName(qsv("cambia_" + chiave));
            h->addWidget(l.edit, 1);
            h->addWidget(l.cambia);
            connect(l.cambia, &QPushButton::clicked, this, [this, chiave] { cambia(chiave); });
            return riga;
        }
        case TipoCampo::Bit: {
            l.casella = new QCheckBox(qsv(modello_.etichetta(c)), genitore);
            l.casella->setObjectName(qsv(chiave));
            connect(l.casella, &QCheckBox::toggled, this, [this, chiave](bool on) {
                if (caricamento_) return;
                modello_.impostaNumero(chiave, on ? 1 : 0);
                cambiato(chiave);
            });
            return l.casella;
        }
        case TipoCampo::RadioBit: {
            auto* colonna = new QWidget(genitore);
            auto* v = new QVBoxLayout(colonna);
            v->setContentsMargins(0, 0, 0, 0);
            for (size_t k = 0; k < c.didascalie.size(); ++k) {
                const auto& [italiano, id] = c.didascalie[k];
                auto* r =
                    new QRadioButton(qsv(id > 0 ? testoLingua(italiano, id) : italiano), colonna);
                r->setObjectName(qsv(chiave + std::to_string(k)));
                v->addWidget(r);
                l.radio.push_back(r);
                connect(r, &QRadioButton::toggled, this, [this, chiave, k](bool on) {
                    if (caricamento_ || !on) return;
                    modello_.impostaNumero(chiave, int64_t(k));
                    cambiato(chiave);
                });
            }
            return colonna;
        }
        case TipoCampo::Bits: {
            auto* riga = new QWidget(genitore);
            auto* h = new QHBoxLayout(riga);
            h->setContentsMargins(0, 0, 0, 0);
            for (int k = 0; k < 8; ++k) {
                auto* b = new QCheckBox(QString::number(k + 1), riga);
                b->setObjectName(qsv(chiave + std::to_string(k + 1)));
                h->addWidget(b);
                l.bits.push_back(b);
                connect(b, &QCheckBox::toggled, this, [this, chiave, k](bool on) {
                    if (caricamento_) return;
                    int64_t v = modello_.numero(chiave);
                    modello_.impostaNumero(chiave, on ? (v | (1 << k)) : (v & ~(1 << k)));
                    cambiato(chiave);
                });
            }
            return riga;
        }
    }
    return nullptr;
}

void DialogoEditore::mostraValore(const DefCampo& c) {
    Legame& l = legami_[c.chiave];
    const Valore& v = modello_.valore(c.chiave);
    bool prima = caricamento_;
    caricamento_ = true;
    switch (c.tipo) {
        case TipoCampo::Numero: {
            // A number the person is still typing (not yet an integer) stays as typed.
            auto mostrato = l.edit->text().toLongLong();
            if (v.valido && (l.edit->text().isEmpty() || mostrato != v.numero))
                l.edit->setText(QString::number(v.numero));
            break;
        }
        case TipoCampo::Nome:
        case TipoCampo::Gruppi:
            if (l.edit->text() != qsv(v.testo)) l.edit->setText(qsv(v.testo));
            break;
        case TipoCampo::Lista:
            l.lista->setCurrentIndex(v.valido ? l.lista->findData(int(v.numero)) : -1);
            break;
        case TipoCampo::Output:
            l.edit->setText(qsv(modello_.testoRiferimento(c.chiave)));
            break;
        case TipoCampo::Bit:
            l.casella->setChecked(v.numero != 0);
            break;
        case TipoCampo::RadioBit:
            if (v.numero >= 0 && size_t(v.numero) < l.radio.size())
                l.radio[size_t(v.numero)]->setChecked(true);
            break;
        case TipoCampo::Bits:
            for (size_t k = 0; k < l.bits.size(); ++k) l.bits[k]->setChecked((v.numero >> k) & 1);
            break;
    }
    caricamento_ = prima;
}

void DialogoEditore::aggiornaStato() {
    for (const DefCampo& c : modello_.definizione().campi) {
        Legame& l = legami_[c.chiave];
        bool on = modello_.abilitato(c);
        if (l.etichetta) {
            l.etichetta->setEnabled(on);
            l.etichetta->setText(qsv(modello_.etichetta(c)));
        }
        for (QWidget* w : std::initializer_list<QWidget*>{l.edit, l.lista, l.casella, l.cambia})
            if (w) w->setEnabled(on);
        for (QRadioButton* r : l.radio) r->setEnabled(on);
        for (QCheckBox* b : l.bits) b->setEnabled(on);
    }
    for (auto& [nome, box] : riquadri_) box->setEnabled(modello_.riquadroAbilitato(nome));
}

void DialogoEditore::cambiato(const std::string& chiave) {
    modello_.cambiato(chiave);
    // A rule may have changed other fields: show them again, then the enabling and labels.
    for (const DefCampo& c : modello_.definizione().campi)
        if (c.chiave != chiave) mostraValore(c);
    aggiornaStato();
}

void DialogoEditore::cambia(const std::string& chiave) {
    bool scelto = false;
    if (modello_.campo(chiave).formato == FormatoRiferimento::Input) {
        if (sceltaInput())
            scelto = cambiaInput(modello_, chiave,
                                 [this](SceltaInput& s) { return sceltaInput()(this, s); });
    } else if (sceltaOutput()) {
        scelto = cambiaOutput(modello_, chiave,
                              [this](SceltaOutput& s) { return sceltaOutput()(this, s); });
    }
    if (scelto) {
        mostraValore(modello_.campo(chiave));
        cambiato(chiave);
    }
}

void DialogoEditore::accept() {
    if (auto errore = modello_.conferma()) {
        mostraMessaggio(this, qs(testi::kTitoloApplicazione), qsv(errore->messaggio),
                        Icona::Avviso);
        if (QWidget* w = controllo(errore->chiave)) w->setFocus();
        return;
    }
    QDialog::accept();
}

QWidget* DialogoEditore::controllo(const std::string& chiave) const {
    auto it = legami_.find(chiave);
    if (it == legami_.end()) return nullptr;
    const Legame& l = it->second;
    if (l.edit) return l.edit;
    if (l.lista) return l.lista;
    if (l.casella) return l.casella;
    if (!l.radio.empty()) return l.radio.front();
    if (!l.bits.empty()) return l.bits.front();
    return nullptr;
}

QLabel* DialogoEditore::etichetta(const std::string& chiave) const {
    auto it = legami_.find(chiave);
    return it == legami_.end() ? nullptr : it->second.etichetta;
}

QPushButton* DialogoEditore::pulsanteCambia(const std::string& chiave) const {
    auto it = legami_.find(chiave);
    return it == legami_.end() ? nullptr : it->second.cambia;
}

std::vector<QRadioButton*> DialogoEditore::radio(const std::string& chiave) const {
    auto it = legami_.find(chiave);
    return it == legami_.end() ? std::vector<QRadioButton*>{} : it->second.radio;
}

std::vector<QCheckBox*> DialogoEditore::caselle(const std::string& chiave) const {
    auto it = legami_.find(chiave);
    return it == legami_.end() ? std::vector<QCheckBox*>{} : it->second.bits;
}

QGroupBox* DialogoEditore::riquadro(const std::string& nome) const {
    auto it = riquadri_.find(nome);
    return it == riquadri_.end() ? nullptr : it->second;
}

}  // namespace talven::editors
