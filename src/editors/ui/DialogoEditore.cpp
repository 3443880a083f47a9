/*
 * Builds an editor dialog from a model's declaration and keeps it in step with that model.
 * Construction lays out a header of caption/value pairs and then the pages, shown as tabs only
 * when more than one page name is declared. Each page has a form in column 0 and further columns
 * of group boxes, and every field gets one control, recorded in legami_ by key together with its
 * label and unit. A control's change runs cambiato, which hands the change to the model,
 * redisplays the other controls and then recomputes enabling and labels in aggiornaStato. accept
 * asks the model to confirm and stays open on an error.
 */
#include "editors/ui/DialogoEditore.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <set>

#include "app/ui/CampoSolaLettura.h"
#include "app/ui/Messaggi.h"
#include "app/ui/NomeModifica.h"
#include "app/ui/PulsantiDialogo.h"
#include "app/ui/TestiApp.h"
#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Righe.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/Controlli.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// A page of the dialog: a form for the fields outside boxes, then columns of boxes.
struct Pagina {
    // Counts the boxes already placed on this page, so that the first box without a declared
    // column lands beside the form.
    QWidget* widget = nullptr;
    QFormLayout* forma = nullptr;
    QHBoxLayout* righe = nullptr;
    // Column layouts inside righe, indexed from 0 and created on demand by colonna.
    std::vector<QVBoxLayout*> colonne;
    int riquadri = 0;

    // Appends empty columns until index k exists, so asking for column 2 on a page holding only
    // column 0 also creates an empty column 1.
    QVBoxLayout* colonna(int k) {
        while (int(colonne.size()) <= k) {
            auto* c = new QVBoxLayout;
            righe->addLayout(c);
            colonne.push_back(c);
        }
        return colonne[size_t(k)];
    }
};

// Column 0 starts with the form, so fields outside boxes always sit left of any box column.
Pagina nuovaPagina(QWidget* genitore) {
    Pagina p;
    p.widget = new QWidget(genitore);
    p.righe = new QHBoxLayout(p.widget);
    p.righe->setContentsMargins(0, 0, 0, 0);
    p.forma = new QFormLayout;
    p.colonna(0)->addLayout(p.forma);
    return p;
}

}  // namespace

// modello_ binds to *posseduto_, which is initialised first only because it is declared first in
// the class.
DialogoEditore::DialogoEditore(std::unique_ptr<ModelloEditore> modello, QWidget* genitore)
    : QDialog(genitore), posseduto_(std::move(modello)), modello_(*posseduto_) {
    setWindowTitle(qsv(modello_.titolo()));
    // A change made here is undone as "Annulla: <title> <item>", the item as the header shows it.
    QStringList voce;
    // Only headers with a value count: headers valued "3" and "A" name changes "<title> 3/A".
    for (const Intestazione& i : modello_.definizione().intestazioni)
        if (!i.valore.empty()) voce << qsv(i.valore);
    nominaModifiche(this, voce.isEmpty() ? windowTitle() : windowTitle() + " " + voce.join("/"));
    costruisci();
    // Controls must all exist before they load their values, and the enabling pass needs those
    // values loaded.
    for (auto& [chiave, l] : legami_) l.controllo->mostra();
    aggiornaStato();
}

DialogoEditore::~DialogoEditore() = default;

void DialogoEditore::costruisci() {
    auto* principale = new QVBoxLayout(this);
    const DefEditore& def = modello_.definizione();
    if (!def.intestazioni.empty()) {
        auto* testa = new QHBoxLayout;
        for (const Intestazione& i : def.intestazioni) {
            testa->addWidget(new QLabel(
                qsv(i.idCatalogo > 0 ? testoLingua(i.didascalia, i.idCatalogo) : i.didascalia)));
            auto* valore = new CampoSolaLettura;
            valore->mostra(qsv(i.valore));
            valore->setMaximumWidth(60);
            testa->addWidget(valore);
        }
        testa->addStretch();
        principale->addLayout(testa);
    }

    // Pages in the order their boxes are declared; fields outside boxes, and boxes without a
    // page, go on the first.
    std::vector<std::string> nomiPagine;
    // Collects each page name once, keeping the order of its first appearance.
    for (const DefRiquadro& r : def.riquadri)
        if (!r.pagina.empty() &&
            std::find(nomiPagine.begin(), nomiPagine.end(), r.pagina) == nomiPagine.end())
            nomiPagine.push_back(r.pagina);
    // With no named page, a single unnamed page is used and no tab widget is created.
    if (nomiPagine.empty()) nomiPagine.push_back("");
    std::map<std::string, Pagina> pagine;
    if (nomiPagine.size() > 1) {
        pagine_ = new QTabWidget(this);
        for (const std::string& nome : nomiPagine) {
            pagine[nome] = nuovaPagina(pagine_);
            pagine_->addTab(pagine[nome].widget, qsv(nome));
        }
        principale->addWidget(pagine_);
    } else {
        pagine[nomiPagine[0]] = nuovaPagina(this);
        principale->addWidget(pagine[nomiPagine[0]].widget);
    }
    // Both a null box and a box with an empty page name map to the first page.
    auto paginaDi = [&](const DefRiquadro* r) -> Pagina& {
        return pagine[r && !r->pagina.empty() ? r->pagina : nomiPagine[0]];
    };

    // Fields that a row list shows as its rows get no control of their own.
    std::set<std::string> inRighe;
    // Gathers the keys listed by every row-list field, so those fields are skipped in the loop
    // below.
    for (const DefCampo& c : def.campi)
        if (const DefRighe* r = defRighe(c)) inRighe.insert(r->campi.begin(), r->campi.end());

    std::map<std::string, QGridLayout*> griglie;
    std::map<std::string, int> posti;
    for (const DefCampo& c : def.campi) {
        if (inRighe.count(c.chiave)) continue;
        QGridLayout* griglia = nullptr;
        QWidget* genitoreControllo = this;
        const DefRiquadro* r = c.riquadro.empty() ? nullptr : modello_.riquadro(c.riquadro);
        Pagina& pagina = paginaDi(r);
        if (!c.riquadro.empty()) {
            // A box is created when the first field naming it is met, so boxes appear in the order
            // of their first fields.
            auto it = griglie.find(c.riquadro);
            if (it == griglie.end()) {
                auto* box = new QGroupBox(qsv(modello_.testoRiquadro(c.riquadro)));
                box->setObjectName(qsv(c.riquadro));
                auto* g = new QGridLayout(box);
                // Boxes without a column of their own: the first beside the form, the others in
                // the next column.
                int colonna = r && r->colonna >= 0 ? r->colonna : (pagina.riquadri == 0 ? 1 : 2);
                ++pagina.riquadri;
                pagina.colonna(colonna)->addWidget(box);
                // Kept so that aggiornaStato can enable the box and riquadro() can return it.
                riquadri_[c.riquadro] = box;
                it = griglie.emplace(c.riquadro, g).first;
            }
            griglia = it->second;
            genitoreControllo = riquadri_[c.riquadro];
        }
        // The key is captured by value, so every edit of this control reports its own field to
        // cambiato.
        ContestoControllo contesto{modello_, c, this,
                                   [this, chiave = c.chiave] { cambiato(chiave); }};
        Legame& l = legami_[c.chiave];
        l.controllo = creaControllo(contesto);
        QWidget* w = l.controllo->widget();
        w->setParent(genitoreControllo);
        if (!c.unita.empty()) {
            // The unit follows the control on the same line.
            auto* riga = new QWidget(genitoreControllo);
            auto* h = new QHBoxLayout(riga);
            h->setContentsMargins(0, 0, 0, 0);
            // The control keeps its width beside the unit.
            w->setMinimumWidth(std::min(w->sizeHint().width(), w->maximumWidth()));
            h->addWidget(w);
            l.unita =
                new QLabel(qsv(c.idUnita > 0 ? testoLingua(c.unita, c.idUnita) : c.unita), riga);
            h->addWidget(l.unita);
            h->addStretch();
            // From here on the control and its unit are placed as one widget.
            w = riga;
        }
        // A control without a label receives its label text through impostaEtichetta in
        // aggiornaStato.
        if (l.controllo->conEtichetta()) l.etichetta = new QLabel(qsv(modello_.etichetta(c)));
        if (!griglia) {
            if (l.etichetta)
                pagina.forma->addRow(l.etichetta, w);
            else
                pagina.forma->addRow(w);
            continue;
        }
        // Inside a box: label and control side by side, `colonne` pairs to a row.
        int colonne = r ? std::max(1, r->colonne) : 1;
        int& posto = posti[c.riquadro];
        // With colonne = 2, posto 0, 1 and 2 give (row 0, column 0), (row 0, column 2) and (row 1,
        // column 0); each label takes an even grid column and its control the next one.
        int riga = posto / colonne, colonna = 2 * (posto % colonne);
        // Here each field occupies one grid column (colonna/2) and two grid rows: with colonne =
        // 2, posto 3 puts the caption at (2, 1) and the control at (3, 1).
        if (r && r->etichetteSopra) {
            // The caption heads the control's column.
            if (l.etichetta)
                griglia->addWidget(l.etichetta, 2 * riga, colonna / 2, Qt::AlignHCenter);
            griglia->addWidget(w, 2 * riga + 1, colonna / 2);
        } else if (l.etichetta) {
            griglia->addWidget(l.etichetta, riga, colonna);
            griglia->addWidget(w, riga, colonna + 1);
        } else {
            // A control without a label spans both cells of its pair.
            griglia->addWidget(w, riga, colonna, 1, 2);
        }
        ++posto;
    }
    // The trailing stretch keeps every column's content at the top.
    for (auto& [nome, pagina] : pagine)
        for (QVBoxLayout* c : pagina.colonne) c->addStretch();

    // OK and Cancel as every dialog of the workstation has them; a view closes, an OK-only
    // dialog has OK alone.
    QDialogButtonBox* pulsanti;
    // Close has the reject role, so it goes through reject below.
    if (def.soloLettura || def.soloOk) {
        pulsanti = new QDialogButtonBox(
            def.soloLettura ? QDialogButtonBox::Close : QDialogButtonBox::Ok, this);
        connect(pulsanti, &QDialogButtonBox::accepted, this, &DialogoEditore::accept);
        connect(pulsanti, &QDialogButtonBox::rejected, this, &DialogoEditore::reject);
    } else {
        pulsanti = pulsantiOkCancel(this);
    }
    // A Cancel of the editor's own caption.
    if (QPushButton* annulla = pulsanti->button(QDialogButtonBox::Cancel);
        annulla && !def.annulla.empty())
        annulla->setText(qsv(def.annulla));
    principale->addWidget(pulsanti);
}

// Visits fields in declaration order; fields with no control, such as rows of a row list, are
// skipped.
void DialogoEditore::aggiornaStato() {
    for (const DefCampo& c : modello_.definizione().campi) {
        auto it = legami_.find(c.chiave);
        if (it == legami_.end()) continue;
        Legame& l = it->second;
        // A computed text is read-only anyway: it reads as active wherever it applies.
        bool on = c.tipo->memorizzato() ? modello_.abilitato(c) : modello_.attivo(c);
        // Labels are rewritten on every pass because the model's rules may change them.
        QString testo = qsv(modello_.etichetta(c));
        if (l.etichetta) {
            l.etichetta->setEnabled(on);
            l.etichetta->setText(testo);
        } else {
            l.controllo->impostaEtichetta(testo);
        }
        if (l.unita) l.unita->setEnabled(on);
        l.controllo->abilita(on);
    }
    // Boxes come last: a disabled box greys all its children, whatever state the loop above gave
    // them.
    for (auto& [nome, box] : riquadri_) box->setEnabled(modello_.riquadroAbilitato(nome));
}

// The model must hear the change before the controls refresh from it.
void DialogoEditore::cambiato(const std::string& chiave) {
    modello_.cambiato(chiave);
    // A rule may have changed other fields: show them again, then the enabling and labels.
    for (auto& [altra, l] : legami_)
        if (altra != chiave) l.controllo->mostra();
    aggiornaStato();
}

void DialogoEditore::cambia(const std::string& chiave) {
    // Does nothing when no button is named "cambia_<key>".
    if (QPushButton* b = pulsanteCambia(chiave)) b->click();
}

void DialogoEditore::accept() {
    // A view stores nothing, so it closes without confirmation.
    if (modello_.definizione().soloLettura) return QDialog::accept();
    CanaleFinestra canale(this);
    if (auto errore = modello_.conferma(&canale)) {
        // An error without its own title falls back to the application title.
        QString titolo =
            errore->titolo.empty() ? qs(testi::kTitoloApplicazione) : qsv(errore->titolo);
        mostraMessaggio(this, titolo, qsv(errore->messaggio), Icona::Avviso);
        auto it = legami_.find(errore->chiave);
        // An error key with no control still shows the message, but moves no focus.
        if (it != legami_.end()) {
            QWidget* w = it->second.controllo->fuoco();
            w->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        }
        return;
    }
    QDialog::accept();
}

void DialogoEditore::reject() {
    // An OK-only dialog has no way out but OK: its close box and Esc answer as OK.
    if (modello_.definizione().soloOk) return accept();
    QDialog::reject();
}

// Returns the control's focus widget, or null for an unknown key.
QWidget* DialogoEditore::controllo(const std::string& chiave) const {
    auto it = legami_.find(chiave);
    return it == legami_.end() ? nullptr : it->second.controllo->fuoco();
}

QLabel* DialogoEditore::etichetta(const std::string& chiave) const {
    auto it = legami_.find(chiave);
    return it == legami_.end() ? nullptr : it->second.etichetta;
}

QLabel* DialogoEditore::unita(const std::string& chiave) const {
    auto it = legami_.find(chiave);
    return it == legami_.end() ? nullptr : it->second.unita;
}

QPushButton* DialogoEditore::pulsanteCambia(const std::string& chiave) const {
    // Looks the button up by object name alone, among all descendants of the dialog.
    return findChild<QPushButton*>(qsv("cambia_" + chiave));
}

// Buttons are named key plus an index from 0, and the search stops at the first gap: "modo0" and
// "modo1" found with no "modo2" returns two.
std::vector<QRadioButton*> DialogoEditore::radio(const std::string& chiave) const {
    std::vector<QRadioButton*> r;
    for (int k = 0;; ++k) {
        auto* b = findChild<QRadioButton*>(qsv(chiave + std::to_string(k)));
        if (!b) return r;
        r.push_back(b);
    }
}

std::vector<QCheckBox*> DialogoEditore::caselle(const std::string& chiave) const {
    std::vector<QCheckBox*> r;
    // Boxes are named key plus item text and are returned in the model's item order; items without
    // a box are skipped.
    for (const VoceMostrata& v : modello_.voci(chiave))
        if (auto* b = findChild<QCheckBox*>(qsv(chiave + v.testo))) r.push_back(b);
    return r;
}

QGroupBox* DialogoEditore::riquadro(const std::string& nome) const {
    auto it = riquadri_.find(nome);
    return it == riquadri_.end() ? nullptr : it->second;
}

}  // namespace talven::editors
