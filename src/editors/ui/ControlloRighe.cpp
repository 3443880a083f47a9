// A list of rows inside an editor, with its buttons: each button acts on the selected row
// (through the editor's working copy when the list says so), or opens an editor or a chooser
// for it; a double click runs the list's double-click button. The rows are built again after
// each action.

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Righe.h"
#include "editors/ui/CanaleFinestra.h"
#include "editors/ui/Controlli.h"
#include "editors/ui/DialogoEditore.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// Shows rows described by the field's row definition, each text split into columns at tabs, beside
// a column of buttons with one button per action; a double click or Enter runs the action the
// definition names. Each action first checks for a selected row and asks for confirmation where
// defined. It then does the first that applies: pick a value for the row's field, run an editor,
// run a chooser and hand its answer back, or run its own code. Only an action that reports a
// change rebuilds the rows and calls the dialog's callback.
class Righe : public Controllo {
  public:
    // The field must have a row definition, since the result of defRighe is dereferenced here.
    explicit Righe(ContestoControllo& c)
        : m_(c.modello),
          c_(c.campo),
          def_(*defRighe(c.campo)),
          dialogo_(c.dialogo),
          cambiato_(c.cambiato),
          riquadro_(new QWidget(c.dialogo)) {
        auto* v = new QVBoxLayout(riquadro_);
        v->setContentsMargins(0, 0, 0, 0);
        if (!c_.didascalia.empty()) v->addWidget(new QLabel(qsv(m_.etichetta(c_)), riquadro_));
        auto* h = new QHBoxLayout;
        lista_ = new QTreeWidget(riquadro_);
        lista_->setObjectName(qsv(c_.chiave));
        lista_->setRootIsDecorated(false);
        lista_->setHeaderHidden(true);
        lista_->setUniformRowHeights(true);
        lista_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        lista_->setMinimumSize(360, 160);
        h->addWidget(lista_, 1);
        auto* pulsanti = new QVBoxLayout;
        for (size_t k = 0; k < def_.azioni.size(); ++k) {
            const AzioneRighe& a = def_.azioni[k];
            auto* b = new QPushButton(
                qsv(a.idCatalogo > 0 ? testoLingua(a.didascalia, a.idCatalogo) : a.didascalia),
                riquadro_);
            // Each button is named by the key, an underscore and its untranslated caption, and
            // runs the action at its position k.
            b->setObjectName(qsv(c_.chiave + "_" + a.didascalia));
            b->setAutoDefault(false);
            QObject::connect(b, &QPushButton::clicked, b, [this, k] { esegui(k); });
            pulsanti->addWidget(b);
            pulsanti_.push_back(b);
        }
        pulsanti->addStretch();
        h->addLayout(pulsanti);
        v->addLayout(h);
        // A double click or Enter on a row.
        QObject::connect(lista_, &QTreeWidget::itemActivated, lista_, [this] {
            // A negative or out-of-range double-click index does nothing.
            if (def_.doppioClic >= 0 && size_t(def_.doppioClic) < def_.azioni.size())
                esegui(size_t(def_.doppioClic));
        });
    }
    QWidget* widget() override { return riquadro_; }
    bool conEtichetta() const override { return false; }
    QWidget* fuoco() override { return lista_; }
    void abilita(bool on) override {
        lista_->setEnabled(on);
        for (QPushButton* b : pulsanti_) b->setEnabled(on);
    }
    void mostra() override {
        // The selected row's index survives the rebuild and is selected again if the list still
        // has that many rows; without a count function the list is empty.
        int selezionata = riga();
        lista_->clear();
        int n = def_.numero ? def_.numero(m_) : 0;
        int colonne = 1;
        for (int i = 0; i < n; ++i) {
            QStringList parti = qsv(def_.riga(m_, i)).split('\t');
            colonne = std::max(colonne, int(parti.size()));
            lista_->addTopLevelItem(new QTreeWidgetItem(parti));
        }
        lista_->setColumnCount(colonne);
        int larghezza = 0;
        for (int k = 0; k < colonne; ++k) {
            lista_->resizeColumnToContents(k);
            larghezza += lista_->columnWidth(k);
        }
        // Wide enough for its rows, up to a point (then it scrolls).
        larghezza += 2 * lista_->frameWidth() + lista_->verticalScrollBar()->sizeHint().width();
        // Column widths plus two frames and a scroll bar, held between 360 and 900 pixels: a total
        // of 1000 gives 900, and a total of 200 gives 360.
        lista_->setMinimumWidth(std::clamp(larghezza, 360, 900));
        if (selezionata >= 0 && selezionata < n)
            lista_->setCurrentItem(lista_->topLevelItem(selezionata));
    }

  private:
    int riga() const {
        QTreeWidgetItem* item = lista_->currentItem();
        // -1 when no row is current or the current row is not selected.
        return item && item->isSelected() ? lista_->indexOfTopLevelItem(item) : -1;
    }
    void esegui(size_t k) {
        const AzioneRighe& a = def_.azioni[k];
        int r = riga();
        CanaleFinestra canale(dialogo_);
        if (a.richiedeRiga && r < 0) {
            canale.messaggio(kTitoloComandoNonEseguibile, def_.nessunaSelezione, Icona::Errore);
            return;
        }
        if (!a.conferma.empty() && !canale.domanda(kTitoloRichiestaConferma, a.conferma)) return;
        bool cambiato = false;
        // Picking for a row's field needs a row inside the definition's field list; otherwise the
        // later kinds of action are tried.
        if (a.sceglie && r >= 0 && size_t(r) < def_.campi.size()) {
            const std::string& campo = def_.campi[size_t(r)];
            auto richiesta = m_.richiestaScelta(campo);
            const Sceglitore* s = richiesta ? sceltaRegistrata(richiesta->tipo) : nullptr;
            if (!s) {
                canale.messaggio(kTitoloComandoNonEseguibile, kDialogoNonDisponibile,
                                 Icona::Errore);
                return;
            }
            if (auto scelto = (*s)(dialogo_, *richiesta)) {
                m_.rispostaScelta(campo, *scelto);
                cambiato = true;
            }
        } else if (a.editore) {
            DialogoEditore d(a.editore(m_, r), dialogo_);
            // An editor counts as a change only when it is accepted.
            cambiato = d.exec() == QDialog::Accepted;
        } else if (a.scelta) {
            auto richiesta = a.scelta(m_, r);
            if (!richiesta) return;
            const Sceglitore* s = sceltaRegistrata(richiesta->tipo);
            if (!s) {
                canale.messaggio(kTitoloComandoNonEseguibile, kDialogoNonDisponibile,
                                 Icona::Errore);
                return;
            }
            if (auto scelto = (*s)(dialogo_, *richiesta)) cambiato = a.sceltaFatta(m_, r, *scelto);
        } else if (a.esegui) {
            cambiato = a.esegui(m_, r, canale);
        }
        if (cambiato) {
            mostra();
            cambiato_();
        }
    }

    ModelloEditore& m_;
    const DefCampo& c_;
    const DefRighe& def_;
    QWidget* dialogo_;
    std::function<void()> cambiato_;
    QWidget* riquadro_;
    QTreeWidget* lista_;
    std::vector<QPushButton*> pulsanti_;
};

}  // namespace

void registraControlloRighe() {
    registraControllo("righe", [](ContestoControllo& c) { return std::make_unique<Righe>(c); });
}

}  // namespace talven::editors
